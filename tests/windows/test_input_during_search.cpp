#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/event_loop.h"
#include "app/long_run.h"
#include "eos/background_task.h"
#include "eos/isochore.h"
#include "equilibrium_window_test.h"
#include "windows/homogenisation_window.h"
#include "windows/isochore_window.h"
#include "windows/pressure_window.h"

using namespace app;
using namespace app::test;

namespace {

using Action = std::function<void()>;

Start2Window& FluidWindow() {
  return WindowInstance<Start2Window>();
}
PressureWindow& Pressures() {
  return WindowInstance<PressureWindow>();
}
Isochore& IsochoreTable() {
  return WindowInstance<Isochore>();
}
BubbleDewPoint& Homogenisation() {
  return WindowInstance<BubbleDewPoint>();
}

// Where the isochore exports; emptied for each run of the windows.
QTemporaryDir& ExportFolder() {
  static QTemporaryDir folder;
  return folder;
}

// Brine of 10 % with CO2; its pressure at 40 cm³/mol; a first approach of
// the homogenisation window; the isochore window set for its longest table.
void OpenTheWindows() {
  StartFresh();
  QDir::setCurrent(ExportFolder().path());
  for (const QString& file : QDir().entryList(QDir::Files))
    QDir().remove(file);
  DefineFluid("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  BubbleDewPoint& homogenisation = OpenProcedure<BubbleDewPoint>("Homogenisation");
  Click(homogenisation, "Liquid1");
  TypeInto(homogenisation, "dataEntryTh", "573.15");
  Click(homogenisation, "FirstApproach");
  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  TypeInto(pressures, "dataEntry", "40");
  TypeInto(pressures, "dataEntry1", "673.15");
  Click(pressures, "calculate");
  Click(pressures, "PushButton1");
  Isochore& isochore = IsochoreTable();
  QVERIFY(QTest::qWaitForWindowActive(&isochore));
  TypeInto(isochore, "minimum", "0");
  TypeInto(isochore, "maximum", "999.99");
  TypeInto(isochore, "interval", "0.01");
}

// Everything the window shows: labels, entry fields and list cells (of a
// long list its length and last row).
QStringList ShownIn(Window& window) {
  QStringList shown;
  for (const QLabel* label : window.content().findChildren<QLabel*>())
    shown << label->objectName() + "=" + label->text();
  for (const QLineEdit* field : window.content().findChildren<QLineEdit*>())
    shown << field->objectName() + "=" + field->text();
  for (QTableWidget* list : window.content().findChildren<QTableWidget*>()) {
    const int rows = list->rowCount();
    shown << list->objectName() + " rows=" + QString::number(rows);
    for (int row = rows > 50 ? rows - 1 : 0; row < rows; ++row) {
      for (int column = 0; column < list->columnCount(); ++column)
        shown << Cell(*list, row, column);
    }
  }
  return shown;
}

QString FluidText(const std::optional<Fluid>& fluid) {
  if (!fluid) return QStringLiteral("none");
  QString text = Str(fluid->salinity, 17);
  for (double x : fluid->fraction)
    text += " " + Str(x, 17);
  return text;
}

// Each exported file: its name, its length in lines and its first row.
QStringList ExportedFiles() {
  QStringList files;
  for (const QString& name : QDir().entryList(QDir::Files)) {
    QFile file(name);
    const QList<QByteArray> lines =
        file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    files << name + " lines=" + QString::number(lines.size()) + " " + lines.value(5);
  }
  return files;
}

// What the user sees in the windows and the files, and the fluid they
// compute with.
QStringList Outcome() {
  const FluidReading reading = ReadAcceptedFluid();
  QStringList outcome{"fluid: " + FluidText(reading.fluid), "why: " + reading.why,
                      "accepted: " + FluidText(reading.accepted)};
  for (Window* window : std::initializer_list<Window*>{&FluidWindow(), &Pressures(),
                                                       &IsochoreTable(), &Homogenisation()})
    outcome << ShownIn(*window);
  return outcome << ExportedFiles();
}

// Presses the isochore's button and does the first `whileItRuns` actions
// one by one while its table runs, as a user would between two of its
// yields, and the rest after it has ended; how many were done while it
// ran.
int DuringTheTable(const char* button, const std::vector<Action>& actions, int whileItRuns) {
  Globals::SetBackgroundTask(YieldToEventLoop);
  std::size_t next = 0;
  bool acting = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (acting || next == static_cast<std::size_t>(whileItRuns) || BusyWindow() != &IsochoreTable())
      return;
    acting = true;
    actions[next++]();
    acting = false;
  });
  timer.start(0);
  Click(IsochoreTable(), button);
  timer.stop();
  Globals::SetBackgroundTask(nullptr);
  const int whileItRan = static_cast<int>(next);
  while (next < actions.size())
    actions[next++]();
  QTest::qWait(20);
  return whileItRan;
}

// The same when the table has ended first.
void AfterTheTable(const char* button, const std::vector<Action>& actions) {
  Click(IsochoreTable(), button);
  for (const Action& action : actions)
    action();
  QTest::qWait(20);
}

void CalculatePressure() {
  Click(Pressures(), "calculate");
}

// The user clicks the pressure window, then the isochore window again.
void ReturnToTheIsochore() {
  Pressures().Show();
  QTRY_VERIFY(Pressures().isActiveWindow());
  IsochoreTable().Show();
  QTRY_VERIFY(IsochoreTable().isActiveWindow());
}

// The isochore's button that starts the run, the actions, and how many of
// them the user does while it runs: another fluid accepted, or none,
// stops it.
struct Sequence {
  const char* name;
  const char* button;
  std::vector<Action> actions;
  int whileItRuns;
};

const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> all{
      {"continue, typing, continue again",
       "calculate",
       {[] { Click(FluidWindow(), "continue2"); },
        [] { TypeInto(FluidWindow(), "H2Onumber", "0.6"); }, CalculatePressure,
        [] { Click(FluidWindow(), "continue2"); }, CalculatePressure},
       5},
      {"typing, another fluid continued",
       "calculate",
       {[] { TypeInto(FluidWindow(), "NaClnumber", "20"); },
        [] { Click(FluidWindow(), "continue2"); }, CalculatePressure},
       2},
      {"typing, then clear",
       "calculate",
       {[] { TypeInto(FluidWindow(), "CO2number", "1"); }, [] { Click(FluidWindow(), "Clear"); },
        CalculatePressure},
       2},
      {"clear, then typing",
       "calculate",
       {[] { Click(FluidWindow(), "Clear"); }, [] { TypeInto(FluidWindow(), "CO2number", "1"); },
        CalculatePressure},
       1},
      {"a list edit",
       "calculate",
       {[] { EditFraction(Homogenisation(), "ListBoxPhaseY", "CO2", "0.3"); }},
       1},
      {"the pressure window computing",
       "calculate",
       {[] { TypeInto(Pressures(), "dataEntry", "50"); }, CalculatePressure},
       2},
      // The table and the file keep to the molar volume they started with;
      // the next table takes the one computed meanwhile.
      {"the pressure window computing during the export",
       "Export",
       {[] { TypeInto(Pressures(), "dataEntry", "50"); }, CalculatePressure},
       2},
      {"another volume, the isochore clicked, calculate again",
       "calculate",
       {[] { TypeInto(Pressures(), "dataEntry", "80"); }, CalculatePressure, ReturnToTheIsochore,
        [] { Click(IsochoreTable(), "calculate"); }},
       3},
      {"another volume, the isochore clicked, export",
       "calculate",
       {[] { TypeInto(Pressures(), "dataEntry", "80"); }, CalculatePressure, ReturnToTheIsochore,
        [] { Click(IsochoreTable(), "Export"); }},
       3},
  };
  return all;
}

}  // namespace

// What the user does in other windows while a search runs takes effect as
// if done after it, in the order done: the search keeps to the fluid, the
// entries and the molar volume it started with, and what no longer
// belongs to the fluid goes.
class TestInputDuringSearch : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase() { FinishTests(); }

  void actionsTakeEffectInTheOrderDone_data();
  void actionsTakeEffectInTheOrderDone();
  void anotherFluidEmptiesEveryOpenWindowAtOnce();
};

void TestInputDuringSearch::actionsTakeEffectInTheOrderDone_data() {
  QTest::addColumn<int>("sequence");
  for (int k = 0; k < static_cast<int>(Sequences().size()); ++k)
    QTest::newRow(Sequences()[k].name) << k;
}

void TestInputDuringSearch::actionsTakeEffectInTheOrderDone() {
  QFETCH(int, sequence);
  const std::vector<Action>& actions = Sequences()[sequence].actions;
  const char* button = Sequences()[sequence].button;
  const int whileItRuns = Sequences()[sequence].whileItRuns;
  OpenTheWindows();
  AfterTheTable(button, actions);
  const QStringList oneAfterAnother = Outcome();

  OpenTheWindows();
  QCOMPARE(DuringTheTable(button, actions, whileItRuns), whileItRuns);
  QCOMPARE(Outcome(), oneAfterAnother);
}

// "continue" with salinity 20 while the table of the 10 % brine runs: the
// pressure, the density and the table go at once, and the table shows
// nothing of the old fluid when its run has ended.
void TestInputDuringSearch::anotherFluidEmptiesEveryOpenWindowAtOnce() {
  OpenTheWindows();
  QVERIFY(!Pressures().Text("Result").isEmpty());
  QVERIFY(!IsochoreTable().Text("ResultV1").isEmpty());
  QStringList leftAtOnce;
  int rowsBefore = 0;
  const std::vector<Action> actions{
      [] { TypeInto(FluidWindow(), "NaClnumber", "20"); },
      [&] {
        rowsBefore = ListOf(IsochoreTable(), "ListBox1").rowCount();
        Click(FluidWindow(), "continue2");
        leftAtOnce << Pressures().Text("Result") << IsochoreTable().Text("ResultV1")
                   << QString::number(ListOf(IsochoreTable(), "ListBox1").rowCount())
                   << QString::number(ColumnOf(Homogenisation(), "ListBoxPhaseX").size())
                   << Homogenisation().Text("dataEntry2");
      }};
  QCOMPARE(DuringTheTable("calculate", actions, 2), 2);
  QVERIFY(rowsBefore > 0);
  QCOMPARE(leftAtOnce, QStringList({"", "", "0", "0", ""}));
  QCOMPARE(ListOf(IsochoreTable(), "ListBox1").rowCount(), 0);
  QCOMPARE(IsochoreTable().Text("ResultV1"), QString());
  QCOMPARE(IsochoreTable().Text("ExportResult"), QString());
  QVERIFY(IsochoreTable().control("calculate").isEnabled());
}

QTEST_MAIN(TestInputDuringSearch)
#include "test_input_during_search.moc"
