#pragma once

#include <functional>

// One handler at a time. Long calculations let the event loop run now and
// then so that windows repaint; no user input and no second handler may
// start in the middle of one.
namespace app {

// Runs the handler, or, when another one is running, after that one ends:
// handlers raised meanwhile (a window activated, a value set by the
// program) run one after the other, never inside each other.
void RunHandler(const std::function<void()>& handler);

// The core's background task: lets pending events other than user input
// run, at most every 30 ms. User input waits until the running handler ends.
void YieldToEventLoop();

}  // namespace app
