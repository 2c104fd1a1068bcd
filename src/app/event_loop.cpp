#include "app/event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <deque>

#include "app/long_run.h"

namespace app {
namespace {

bool handlerRunning = false;
// Handlers raised while another one runs, in the order they were raised.
std::deque<std::function<void()>> waiting;
// Quit was chosen while a handler ran: the waiting ones are not run.
bool quitWhileRunning = false;

struct Running {
  Running() { handlerRunning = true; }
  ~Running() { handlerRunning = false; }
};

// Often enough to keep windows responsive to repaints, rarely enough not to
// slow a tight numerical loop.
constexpr qint64 YieldIntervalMs = 30;

}  // namespace

void RunHandler(const std::function<void()>& handler) {
  if (handlerRunning) {
    waiting.push_back(handler);
    return;
  }
  {
    Running running;
    handler();
  }
  while (!waiting.empty() && !quitWhileRunning) {
    const std::function<void()> next = std::move(waiting.front());
    waiting.pop_front();
    Running running;
    next();
  }
  waiting.clear();
  quitWhileRunning = false;
}

bool YieldToEventLoop() {
  static QElapsedTimer sinceLastYield;
  if (!sinceLastYield.isValid() || sinceLastYield.elapsed() >= YieldIntervalMs) {
    QCoreApplication::processEvents(BusyWindow() ? QEventLoop::AllEvents
                                                 : QEventLoop::ExcludeUserInputEvents);
    sinceLastYield.start();
  }
  return SearchStopRequested();
}

void Quit() {
  StopAnySearch();
  if (handlerRunning) quitWhileRunning = true;
  QCoreApplication::quit();
}

}  // namespace app
