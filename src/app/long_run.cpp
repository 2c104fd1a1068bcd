/*
 * Keeps the busy window and its stop flag in file-level state. LongRun sets both, disables the
 * window's content and every window's search starters, and undoes it all when destroyed. The stop
 * functions only raise the flag while a window is busy.
 */
#include "app/long_run.h"

#include <QApplication>

#include "app/window_registry.h"

namespace app {
namespace {

const Window* busyWindow = nullptr;
bool stopRequested = false;

}  // namespace

LongRun::LongRun(Window& window) : window_(window) {
  if (busyWindow) qFatal("A search started inside another one");
  busyWindow = &window;
  stopRequested = false;
  QWidget* focused = QApplication::focusWidget();
  // Only a focus inside the busy window is remembered, to be given back when the search ends.
  if (focused && window.content().isAncestorOf(focused)) focus_ = focused;
  window.content().setEnabled(false);
  window.setCursor(Qt::BusyCursor);
  ForEachWindow([](Window& each) { each.EnableSearchStarters(false); });
}

LongRun::~LongRun() {
  ForEachWindow([](Window& each) { each.EnableSearchStarters(true); });
  window_.unsetCursor();
  window_.content().setEnabled(true);
  if (focus_) focus_->setFocus();
  busyWindow = nullptr;
  stopRequested = false;
}

void StopSearchOf(const Window& window) {
  if (busyWindow == &window) stopRequested = true;
}

void StopAnySearch() {
  if (busyWindow) stopRequested = true;
}

const Window* BusyWindow() {
  return busyWindow;
}

bool SearchStopRequested() {
  return stopRequested;
}

}  // namespace app
