/*
 * Checks that a click delivered while a handler yields to the event loop runs only after that
 * handler returns, never inside it.
 */
#include <QPushButton>
#include <QTest>

#include "app/event_loop.h"
#include "app/window_test.h"
#include "eos/background_task.h"

using namespace app;
using app::test::Click;
using app::test::StartFresh;

namespace {

// "calculate" stands for a long calculation: it yields to the event loop
// until a click on "other", queued meanwhile, has been delivered.
class Busy : public Window {
 public:
  Busy();

  // The queued lambda refers to the local delivered, so the loop must not end before the lambda
  // has run; the flag is set only after click() returns.
  void calculate_Action() {
    calculating = true;
    bool delivered = false;
    QMetaObject::invokeMethod(
        this,
        [this, &delivered] {
          control<QPushButton>("other").click();
          delivered = true;
        },
        Qt::QueuedConnection);
    while (!delivered)
      Globals::RunBackgroundTask();
    calculating = false;
  }
  void other_Action() {
    ++others;
    // Records whether this handler ever ran while calculate_Action was still in its loop; the test
    // expects it never did.
    ranInsideCalculation = ranInsideCalculation || calculating;
  }

  bool calculating = false;
  bool ranInsideCalculation = false;
  int others = 0;
};

using enum ControlKind;
using enum Event;

const WindowSettings Settings{.title = "Busy", .width = 200, .height = 100};

const ControlTable<Busy> Controls{
    {"calculate", PushButton, "calculate", 10, 10, 100, 30, {}, {Action, &Busy::calculate_Action}},
    {"other", PushButton, "other", 10, 50, 100, 30, {}, {Action, &Busy::other_Action}},
};

Busy::Busy() {
  Build(Settings, Controls);
}

}  // namespace

class TestEventLoop : public QObject {
  Q_OBJECT

 private slots:
  // Installed before any test, so that RunBackgroundTask in calculate_Action's loop processes the
  // queued click.
  void initTestCase() { Globals::SetBackgroundTask(YieldToEventLoop); }
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void aHandlerRaisedDuringARunningOneRunsAfterIt();
};

void TestEventLoop::aHandlerRaisedDuringARunningOneRunsAfterIt() {
  Busy& busy = WindowInstance<Busy>();
  Click(busy, "calculate");
  QCOMPARE(busy.others, 1);
  QVERIFY(!busy.ranInsideCalculation);
  Click(busy, "other");
  QCOMPARE(busy.others, 2);
}

QTEST_MAIN(TestEventLoop)
#include "test_event_loop.moc"
