#pragma once

#include <functional>

// One handler at a time. Long calculations let the event loop run now and
// then so that windows repaint; no second handler may start in the middle
// of one. How a window runs a search that may take long: long_run.h.
namespace app {

// Runs the handler, or, when another one is running, after that one ends:
// handlers raised meanwhile (a window activated, a value set by the
// program, a click in another window during a search) run one after the
// other, never inside each other.
void RunHandler(const std::function<void()>& handler);

// The core's background task: lets pending events run, at most every
// 30 ms, and returns whether the running search should stop. User input
// waits until the running handler ends, except during a search
// (long_run.h), when it goes through to every window but the busy one.
bool YieldToEventLoop();

// What Quit does: stops the running search, drops the handlers waiting for
// it and ends the event loop.
void Quit();

}  // namespace app
