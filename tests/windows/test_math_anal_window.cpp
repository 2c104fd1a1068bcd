#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/event_loop.h"
#include "app/listbox.h"
#include "app/long_run.h"
#include "calculator_test.h"
#include "eos/background_task.h"
#include "eos/module_state.h"
#include "redlich_kwong.h"
#include "windows/critical_point_window.h"
#include "windows/explain_window.h"
#include "windows/math_anal_window.h"

using namespace app;
using namespace app::test;

namespace {

constexpr int Rows = 250;

// The list is emptied and headed on activation, which the desktop
// delivers after the window is shown.
MathAnal& OpenFor(Entries fractions) {
  DefineFluid("0", fractions);
  Click(OpenProcedure<CriticalPointWindow>("CriticalPoint"), "Analysis");
  MathAnal& window = WindowInstance<MathAnal>();
  if (!QTest::qWaitForWindowActive(&window)) qWarning("The analysis window is not active");
  return window;
}

MathAnal& OpenForArgon() {
  return OpenFor({{"Arnumber", "1"}});
}

QTableWidget& List(MathAnal& window) {
  return window.control<QTableWidget>("ListBox1");
}

double CellNumber(MathAnal& window, int row, int column) {
  return Val(Cell(List(window), row, column));
}

bool Near(double actual, double expected, double scale) {
  return std::abs(actual - expected) <= 1e-6 * scale;
}

// The program's yield, without its pause between two passes that let
// events through, so that the test acts at the pass it chooses.
bool EveryPassLetsEventsThrough() {
  QCoreApplication::processEvents();
  return SearchStopRequested();
}

// A user who acts while the second row is computed, at the first pass of
// its search: the program lets the action through at that very pass, as it
// does once its pause between two passes that let events through is over.
// Install with Globals::SetBackgroundTask(UserInTheSecondRow::Yield).
struct UserInTheSecondRow {
  static inline MathAnal* window = nullptr;
  static inline std::function<void()> action;
  static inline int passesAfterTheFirstRow = 0;

  static bool Yield() {
    if (action && List(*window).rowCount() == 1 && ++passesAfterTheFirstRow == 2) {
      bool done = false;
      QTimer::singleShot(0, [&] {
        std::exchange(action, nullptr)();
        done = true;
      });
      while (!done)
        YieldToEventLoop();
    }
    return SearchStopRequested();
  }
};

void ExpectHeadingsOnly(MathAnal& window) {
  QTableWidget& list = List(window);
  QCOMPARE(list.rowCount(), 0);
  const char* const headings[] = {"Molar Volume", "Temp. Spinodal", "Pressure", "Zero Funktion"};
  for (int column = 0; column < 4; ++column)
    QCOMPARE(list.horizontalHeaderItem(column)->text(), QString(headings[column]));
}

}  // namespace

class TestMathAnalWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void rowsOfARedlichKwongGas();
  void pressesAppendAndActivationEmpties();
  void closingTheWindowStopsAddingRows();
  void stoppedTableTakesNoLaterRowAndSaysSo_data();
  void stoppedTableTakesNoLaterRowAndSaysSo();
  void returningDuringTheTableKeepsItsRows();
  void screenshot();
};

// Volumes 2, 4, … 500 above the co-volume plus 4 cut to a whole number;
// the spinodal, its pressure and ∂³A/∂V³ there by their closed forms, and
// the zero of that determinant at the critical volume.
void TestMathAnalWindow::rowsOfARedlichKwongGas() {
  MathAnal& window = OpenForArgon();
  QVERIFY(window.isVisible());
  ExpectHeadingsOnly(window);
  Globals::TempKelvin = 500;
  Globals::PresMPa = 7.5;
  Globals::MolarVolumes = {1, 2, 3, 0};
  const auto volumes = Globals::MolarVolumes;

  Click(window, "calculate");
  QCOMPARE(List(window).rowCount(), Rows);
  const int first = static_cast<int>(Argon.b() + 4) + 2;
  QCOMPARE(first, 28);
  int signChanges = 0;
  for (int row = 0; row < Rows; ++row) {
    const double V = first + 2 * row;
    QCOMPARE(Cell(List(window), row, 0), QString::number(first + 2 * row));
    const double T = Argon.SpinodalTemperature(V);
    QVERIFY2(Near(CellNumber(window, row, 1), T, T), qPrintable(Cell(List(window), row, 1)));
    const double P = Argon.Pressure(T, V);
    QVERIFY(Near(CellNumber(window, row, 2), P, RedlichKwongGas::R * T / (V - Argon.b())));
    const double D = CellNumber(window, row, 3);
    QVERIFY2(Near(D, Argon.AVVV(T, V), Argon.AVVVScale(T, V)), qPrintable(QString::number(V)));
    if (row > 0 && (D > 0) != (CellNumber(window, row - 1, 3) > 0)) {
      ++signChanges;
      QVERIFY(V - 2 < Argon.Vc() && Argon.Vc() < V);
    }
  }
  QCOMPARE(signChanges, 1);
  QCOMPARE(Globals::TempKelvin, 500.0);
  QCOMPARE(Globals::PresMPa, 7.5);
  QCOMPARE(Globals::MolarVolumes, volumes);
}

void TestMathAnalWindow::pressesAppendAndActivationEmpties() {
  MathAnal& window = OpenForArgon();
  Click(window, "calculate");
  Click(window, "calculate");
  QTableWidget& list = List(window);
  QCOMPARE(list.rowCount(), 2 * Rows);
  for (int column = 0; column < 4; ++column)
    QCOMPARE(Cell(list, Rows + 7, column), Cell(list, 7, column));

  Explain& other = WindowInstance<Explain>();
  other.Show();
  QTRY_VERIFY(other.isActiveWindow());
  window.Show();
  QTRY_VERIFY(window.isActiveWindow());
  ExpectHeadingsOnly(window);
}

void TestMathAnalWindow::closingTheWindowStopsAddingRows() {
  Globals::SetBackgroundTask(EveryPassLetsEventsThrough);
  MathAnal& window = OpenFor({{"CO2number", "0.2"},
                              {"CH4number", "0.2"},
                              {"N2number", "0.2"},
                              {"O2number", "0.2"},
                              {"Arnumber", "0.2"}});
  int rowsWhenClosed = -1;
  bool disabledWhileBusy = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (BusyWindow() != &window || List(window).rowCount() == 0) return;
    disabledWhileBusy = !window.control("calculate").isEnabled();
    rowsWhenClosed = List(window).rowCount();
    window.close();
  });
  closer.start(0);
  Click(window, "calculate");
  closer.stop();
  Globals::SetBackgroundTask(nullptr);
  QVERIFY(disabledWhileBusy);
  QVERIFY(rowsWhenClosed > 0 && rowsWhenClosed < Rows);
  QCOMPARE(List(window).rowCount(), rowsWhenClosed + 1);
  QCOMPARE(Cell(List(window), rowsWhenClosed, 0), QString(SearchStopped));
  QVERIFY(window.control("calculate").isEnabled());
}

void TestMathAnalWindow::stoppedTableTakesNoLaterRowAndSaysSo_data() {
  QTest::addColumn<std::function<void()>>("stop");
  QTest::addColumn<int>("rowsKept");
  QTest::newRow("window closed") << std::function<void()>([] {
    WindowInstance<MathAnal>().close();
  }) << 1;
  // "clear" empties the list; the same fluid accepted again keeps what the
  // window shows of it.
  QTest::newRow("fluid cleared, the same one continued") << std::function<void()>([] {
    Click(WindowInstance<Start2Window>(), "Clear");
    DefineFluid("0", {{"Arnumber", "1"}});
  }) << 0;
}

// The row being computed when the table is stopped is not added: the list
// keeps what it showed, and says that the table stopped there.
void TestMathAnalWindow::stoppedTableTakesNoLaterRowAndSaysSo() {
  QFETCH(std::function<void()>, stop);
  QFETCH(int, rowsKept);
  MathAnal& window = OpenForArgon();
  UserInTheSecondRow::window = &window;
  UserInTheSecondRow::action = stop;
  UserInTheSecondRow::passesAfterTheFirstRow = 0;
  Globals::SetBackgroundTask(UserInTheSecondRow::Yield);
  Click(window, "calculate");
  Globals::SetBackgroundTask(nullptr);
  QVERIFY(!UserInTheSecondRow::action);
  QTableWidget& list = List(window);
  QCOMPARE(list.rowCount(), rowsKept + 1);
  QCOMPARE(Cell(list, rowsKept, 0), QString(SearchStopped));
  QCOMPARE(list.columnSpan(rowsKept, 0), 4);
  QVERIFY(window.control("calculate").isEnabled());
}

// The user clicks another window and comes back while the table is being
// computed: the activation does not empty the finished table afterwards.
void TestMathAnalWindow::returningDuringTheTableKeepsItsRows() {
  Globals::SetBackgroundTask(EveryPassLetsEventsThrough);
  MathAnal& window = OpenFor({{"CO2number", "0.5"}, {"CH4number", "0.5"}});
  Explain& other = WindowInstance<Explain>();
  bool returned = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (BusyWindow() != &window || List(window).rowCount() == 0 || returned) return;
    if (!other.isActiveWindow()) return other.Show();
    window.Show();
    returned = true;
  });
  user.start(0);
  Click(window, "calculate");
  user.stop();
  Globals::SetBackgroundTask(nullptr);
  QVERIFY(returned);
  QTRY_VERIFY(window.isActiveWindow());
  QTest::qWait(50);
  QCOMPARE(List(window).rowCount(), Rows);
}

void TestMathAnalWindow::screenshot() {
  MathAnal& window = OpenForArgon();
  Click(window, "calculate");
  SaveScreenshot(window, "MathAnal");
}

QTEST_MAIN(TestMathAnalWindow)
#include "test_math_anal_window.moc"
