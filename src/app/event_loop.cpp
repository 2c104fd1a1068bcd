#include "app/event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace app {
namespace {

bool handlerRunning = false;

// Often enough to keep windows responsive to repaints, rarely enough not to
// slow a tight numerical loop.
constexpr qint64 YieldIntervalMs = 30;

}  // namespace

void RunHandler(const std::function<void()>& handler) {
  if (handlerRunning) return;
  struct Running {
    Running() { handlerRunning = true; }
    ~Running() { handlerRunning = false; }
  } running;
  handler();
}

void YieldToEventLoop() {
  static QElapsedTimer sinceLastYield;
  if (sinceLastYield.isValid() && sinceLastYield.elapsed() < YieldIntervalMs) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sinceLastYield.start();
}

}  // namespace app
