#pragma once

namespace Globals {

// Long iterations call the background task once per outer pass so that a
// GUI can keep its window live. The task returns true once the user has
// asked the running search to stop: a search that can be stopped then
// returns at once with its "stopped" result and leaves no partial result in
// the module state; any other loop goes on. The default does nothing and
// never asks to stop; no finished result may depend on what the task does.
using BackgroundTask = bool (*)();

void SetBackgroundTask(BackgroundTask task);
bool RunBackgroundTask();

}  // namespace Globals
