/*
 * Holds the current task; setting null restores DoNothing, so RunBackgroundTask never calls a null
 * pointer.
 */
#include "eos/background_task.h"

namespace Globals {
namespace {

bool DoNothing() {
  return false;
}

BackgroundTask currentTask = DoNothing;

}  // namespace

void SetBackgroundTask(BackgroundTask task) {
  currentTask = task ? task : DoNothing;
}

bool RunBackgroundTask() {
  return currentTask();
}

}  // namespace Globals
