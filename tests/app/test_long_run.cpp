#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/event_loop.h"
#include "app/listbox.h"
#include "app/long_run.h"
#include "app/number_text.h"
#include "app/window_test.h"
#include "eos/background_task.h"
#include "eos/module_state.h"

using namespace app;
using app::test::Click;
using app::test::StartFresh;

namespace {

struct SlowResult {
  bool stopped = false;
  double value = 0;
};

// A deliberately slow Qt-free search: each pass takes a few milliseconds,
// reports its row and yields; it stops when the yield says so.
SlowResult SlowSearch(int passes, const std::function<void(int pass)>& rowDone) {
  SlowResult result;
  for (int pass = 1; pass <= passes; ++pass) {
    QElapsedTimer work;
    work.start();
    while (work.elapsed() < 4) {
    }
    result.value += pass;
    rowDone(pass);
    if (Globals::RunBackgroundTask()) return {.stopped = true};
  }
  return result;
}

constexpr int Passes = 40;

// Runs the slow search as a window of the program runs a long one; the
// test looks in or acts after each row through `afterRow`.
class Searcher : public Window {
 public:
  Searcher();

  void calculate_Action() {
    ++runs;
    QTableWidget& list = control<QTableWidget>("ListBox1");
    DeleteAllRows(list);
    const SlowResult result = RunLongSearch(*this, [&] {
      return SlowSearch(Passes, [&](int pass) {
        AddRow(list, {Str(pass)});
        if (afterRow) afterRow(pass);
      });
    });
    if (result.stopped) return SetText("Result", SearchStopped);
    Globals::TempKelvin = result.value;
    SetText("Result", Str(result.value));
  }
  void other_Action() { ++others; }

  std::function<void(int pass)> afterRow;
  int runs = 0;
  int others = 0;
};

using enum ControlKind;
using enum Event;

const ControlTable<Searcher> Controls{
    {"dataEntry", EditField, "", 10, 10, 100, 25},
    {"calculate",
     PushButton,
     "calculate",
     10,
     45,
     100,
     30,
     {.defaultButton = true},
     {Action, &Searcher::calculate_Action}},
    {"Result", StaticText, "", 120, 45, 100, 25},
    {"ListBox1", Listbox, "", 10, 85, 200, 100},
};

Searcher::Searcher() {
  Build(WindowSettings{.title = "Searcher", .width = 240, .height = 200}, Controls);
}

// A second window, live while the searcher is busy: "other" counts its
// clicks, "slow" takes a while and yields as a calculation does, "search"
// would start a search of its own.
class Other : public Window {
 public:
  Other() {
    Build(WindowSettings{.title = "Other", .width = 120, .height = 130},
          ControlTable<Other>{
              {"other", PushButton, "other", 10, 10, 100, 30, {}, {Action, &Other::other_Action}},
              {"slow", PushButton, "slow", 10, 50, 100, 30, {}, {Action, &Other::slow_Action}},
              {"search",
               PushButton,
               "search",
               10,
               90,
               100,
               30,
               {.startsSearch = true},
               {Action, &Other::search_Action}}});
  }
  void other_Action() { ++clicks; }
  void slow_Action() {
    if (beforeSlowWork) beforeSlowWork();
    QElapsedTimer work;
    work.start();
    while (work.elapsed() < 100)
      Globals::RunBackgroundTask();
    clicksWhenSlowEnded = clicks;
  }
  void search_Action() { ++searches; }

  std::function<void()> beforeSlowWork;
  int clicks = 0;
  int clicksWhenSlowEnded = -1;
  int searches = 0;
};

// A click that waits in Qt's event queue, as one the user made while the
// program was busy.
void PostClick(QWidget& target) {
  const QPointF centre = QRectF(target.rect()).center();
  const QPointF global = target.mapToGlobal(centre);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        &target, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                 type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                 Qt::NoModifier));
  }
}

// Runs the action once the search yields next, as a user's would.
void AtNextYield(std::function<void()> action) {
  QTimer::singleShot(0, std::move(action));
}

void Settle() {
  QTest::qWait(50);
}

}  // namespace

class TestLongRun : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Globals::SetBackgroundTask(YieldToEventLoop); }
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void busyWindowTakesNoInputAndRowsAppearAsComputed();
  void otherWindowsTakeInputAtOnceInTheOrderGiven();
  void noSecondSearchStartsWhileOneRuns_data();
  void noSecondSearchStartsWhileOneRuns();
  void closingOrQuitStopsTheSearch_data();
  void closingOrQuitStopsTheSearch();
};

void TestLongRun::busyWindowTakesNoInputAndRowsAppearAsComputed() {
  Searcher& searcher = WindowInstance<Searcher>();
  auto& list = searcher.control<QTableWidget>("ListBox1");
  QList<int> rowsSeen;
  bool disabled = true;
  bool busyCursor = true;
  searcher.afterRow = [&](int pass) {
    rowsSeen.append(list.rowCount());
    disabled = disabled && !searcher.control("calculate").isEnabled() &&
               !searcher.control("dataEntry").isEnabled();
    busyCursor = busyCursor && searcher.cursor().shape() == Qt::BusyCursor;
    if (pass == 2) {
      PostClick(searcher.control("calculate"));
      PostClick(searcher.control("calculate"));
      QCoreApplication::postEvent(&searcher.control("dataEntry"),
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    }
  };
  QTest::mouseClick(&searcher.control("calculate"), Qt::LeftButton);
  Settle();

  QCOMPARE(searcher.runs, 1);
  QVERIFY(disabled);
  QVERIFY(busyCursor);
  QCOMPARE(rowsSeen.size(), Passes);
  for (int pass = 1; pass <= Passes; ++pass)
    QCOMPARE(rowsSeen[pass - 1], pass);
  QCOMPARE(searcher.Text("Result"), Str(Passes * (Passes + 1) / 2.0));
  // Usable again as before.
  QVERIFY(searcher.control("calculate").isEnabled());
  QCOMPARE(searcher.cursor().shape(), Qt::ArrowCursor);
  QTest::mouseClick(&searcher.control("calculate"), Qt::LeftButton);
  QCOMPARE(searcher.runs, 2);
}

// A click in another window runs at once, between two passes. A handler
// that yields meanwhile lets nothing else in: a click made during it runs
// after it has ended, still before the search goes on.
void TestLongRun::otherWindowsTakeInputAtOnceInTheOrderGiven() {
  Searcher& searcher = WindowInstance<Searcher>();
  Other& other = WindowInstance<Other>();
  other.beforeSlowWork = [&] { PostClick(other.control("other")); };
  int clicksSeenDuringRun = -1;
  int rowsWhenSlowStarted = -1;
  searcher.afterRow = [&](int pass) {
    if (pass == 2) PostClick(other.control("other"));
    if (pass == 3) {
      AtNextYield([&] {
        rowsWhenSlowStarted = searcher.control<QTableWidget>("ListBox1").rowCount();
        QTest::mouseClick(&other.control("slow"), Qt::LeftButton);
      });
    }
    if (pass == Passes) clicksSeenDuringRun = other.clicks;
  };
  QTest::mouseClick(&searcher.control("calculate"), Qt::LeftButton);
  Settle();
  QVERIFY(rowsWhenSlowStarted >= 3 && rowsWhenSlowStarted < Passes);
  QCOMPARE(other.clicksWhenSlowEnded, 1);
  QCOMPARE(clicksSeenDuringRun, 2);
  QCOMPARE(other.clicks, 2);
  QCOMPARE(searcher.Text("Result"), Str(Passes * (Passes + 1) / 2.0));
}

void TestLongRun::noSecondSearchStartsWhileOneRuns_data() {
  QTest::addColumn<bool>("openedMeanwhile");
  QTest::newRow("window open before") << false;
  QTest::newRow("window opened meanwhile") << true;
}

// Searches run one at a time: a button that starts one is off in every
// window while one runs, in a window opened meanwhile too, and on again
// afterwards.
void TestLongRun::noSecondSearchStartsWhileOneRuns() {
  QFETCH(bool, openedMeanwhile);
  Searcher& searcher = WindowInstance<Searcher>();
  if (!openedMeanwhile) ShowWindow<Other>();
  bool offWhileBusy = true;
  int rowsWithTheWindow = 0;
  searcher.afterRow = [&](int pass) {
    if (pass == 1 && openedMeanwhile) AtNextYield([] { ShowWindow<Other>(); });
    const Window* other = FindWindow(typeid(Other));
    if (!other) return;
    QWidget& button = other->control("search");
    offWhileBusy = offWhileBusy && !button.isEnabled();
    if (++rowsWithTheWindow == 1) QTest::mouseClick(&button, Qt::LeftButton);
  };
  QTest::mouseClick(&searcher.control("calculate"), Qt::LeftButton);
  Settle();
  QVERIFY(rowsWithTheWindow > 0);
  QVERIFY(offWhileBusy);
  QCOMPARE(WindowInstance<Other>().searches, 0);
  QWidget& button = WindowInstance<Other>().control("search");
  QVERIFY(button.isEnabled());
  QTest::mouseClick(&button, Qt::LeftButton);
  QCOMPARE(WindowInstance<Other>().searches, 1);
}

void TestLongRun::closingOrQuitStopsTheSearch_data() {
  using Stop = std::function<void(Searcher&)>;
  QTest::addColumn<Stop>("stop");
  QTest::newRow("close box") << Stop([](Searcher& s) { s.close(); });
  QTest::newRow("Quit in the menu")
      << Stop([](Searcher& s) { s.findChild<QMenu*>("FileMenu")->actions().first()->trigger(); });
  QTest::newRow("Quit by its shortcut")
      << Stop([](Searcher& s) { QTest::keyClick(&s, Qt::Key_Q, Qt::ControlModifier); });
}

// The search ends at its next pass; the window says so and the shared
// state keeps what it held before. A click in another window made before
// has taken effect.
void TestLongRun::closingOrQuitStopsTheSearch() {
  QFETCH(std::function<void(Searcher&)>, stop);
  Other& other = WindowInstance<Other>();
  Searcher& searcher = WindowInstance<Searcher>();
  searcher.Show();
  QVERIFY(QTest::qWaitForWindowActive(&searcher));
  Globals::TempKelvin = 300;
  int stopAt = 0;
  searcher.afterRow = [&](int pass) {
    if (pass == 2) PostClick(other.control("other"));
    if (pass == 3)
      AtNextYield([&] {
        stopAt = searcher.control<QTableWidget>("ListBox1").rowCount();
        stop(searcher);
      });
  };
  QTest::mouseClick(&searcher.control("calculate"), Qt::LeftButton);
  Settle();

  QCOMPARE(searcher.runs, 1);
  QVERIFY(stopAt >= 3);
  QCOMPARE(searcher.control<QTableWidget>("ListBox1").rowCount(), stopAt);
  QCOMPARE(searcher.Text("Result"), QString(SearchStopped));
  QCOMPARE(Globals::TempKelvin, 300.0);
  QVERIFY(searcher.control("calculate").isEnabled());
  QCOMPARE(other.clicks, 1);

  // The next search runs to its end.
  searcher.afterRow = nullptr;
  searcher.Show();
  QTest::mouseClick(&searcher.control("calculate"), Qt::LeftButton);
  QCOMPARE(searcher.Text("Result"), Str(Passes * (Passes + 1) / 2.0));
}

QTEST_MAIN(TestLongRun)
#include "test_long_run.moc"
