#pragma once

namespace Globals {

// Long iterations call the background task once per outer pass so that a
// GUI can keep its window live. The default does nothing; no result may
// depend on what it does.
using BackgroundTask = void (*)();

void SetBackgroundTask(BackgroundTask task);
void RunBackgroundTask();

}  // namespace Globals
