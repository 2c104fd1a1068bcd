#include "eos/background_task.h"

namespace Globals {
namespace {

void DoNothing() {}

BackgroundTask currentTask = DoNothing;

}  // namespace

void SetBackgroundTask(BackgroundTask task) {
  currentTask = task ? task : DoNothing;
}

void RunBackgroundTask() {
  currentTask();
}

}  // namespace Globals
