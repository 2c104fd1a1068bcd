#pragma once

#include <functional>

// One handler at a time. Long calculations let the event loop run now and
// then so that windows repaint; no user input and no second handler may
// start in the middle of one.
namespace app {

// Runs the handler unless another one is running; a handler raised during
// a running one is dropped.
void RunHandler(const std::function<void()>& handler);

// The core's background task: lets pending events other than user input
// run, at most every 30 ms. User input waits until the running handler ends.
void YieldToEventLoop();

}  // namespace app
