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

// A search is letting events through: the user's handlers run at once.
bool searchYielding = false;
// A handler runs between two passes of a search; what it raises runs
// right after it, still before the search goes on.
bool runningBetweenPasses = false;
std::deque<std::function<void()>> waitingBetweenPasses;

// Sets a flag for as long as it lives.
struct Raised {
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  ~Raised() { flag_ = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& flag_;
};

// Often enough to keep windows responsive to repaints, rarely enough not to
// slow a tight numerical loop.
constexpr qint64 YieldIntervalMs = 30;

void RunBetweenPasses(const std::function<void()>& handler) {
  if (runningBetweenPasses) {
    waitingBetweenPasses.push_back(handler);
    return;
  }
  const Raised running(runningBetweenPasses);
  handler();
  while (!waitingBetweenPasses.empty()) {
    const std::function<void()> next = std::move(waitingBetweenPasses.front());
    waitingBetweenPasses.pop_front();
    next();
  }
}

}  // namespace

void RunHandler(const std::function<void()>& handler) {
  if (searchYielding) return RunBetweenPasses(handler);
  if (handlerRunning) {
    waiting.push_back(handler);
    return;
  }
  {
    const Raised running(handlerRunning);
    handler();
  }
  while (!waiting.empty() && !quitWhileRunning) {
    const std::function<void()> next = std::move(waiting.front());
    waiting.pop_front();
    const Raised running(handlerRunning);
    next();
  }
  waiting.clear();
  quitWhileRunning = false;
}

bool YieldToEventLoop() {
  if (runningBetweenPasses) return false;
  static QElapsedTimer sinceLastYield;
  if (!sinceLastYield.isValid() || sinceLastYield.elapsed() >= YieldIntervalMs) {
    if (BusyWindow()) {
      const Raised yielding(searchYielding);
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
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
