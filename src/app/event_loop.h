#pragma once

#include <functional>

// One handler at a time. Long calculations let the event loop run now and
// then so that windows repaint; no second handler may start in the middle
// of one. How a window runs a search that may take long: long_run.h.
namespace app {

// Runs the handler, or, when another one is running, after that one ends:
// handlers raised meanwhile (a window activated, a value set by the
// program) run one after the other, never inside each other. During a
// search (long_run.h) the other windows take the user's input: a handler
// raised then runs at once and to its end between two passes of the
// search, which keeps to the inputs it started with, so that everything
// takes effect in the order the user did it.
void RunHandler(const std::function<void()>& handler);

// The core's background task: lets pending events run, at most every
// 30 ms, and returns whether the running search should stop. User input
// waits until the running handler ends, except during a search, when it
// goes through to every window but the busy one. Inside a handler run
// during a search it does nothing: that handler runs to its end first.
bool YieldToEventLoop();

// What Quit does: stops the running search, drops the handlers waiting for
// it and ends the event loop.
void Quit();

}  // namespace app
