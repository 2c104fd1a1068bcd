#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "calculator_test.h"
#include "equilibrium_window_test.h"
#include "windows/homogenisation_window.h"
#include "windows/liquid_vapour_window.h"

using namespace app;
using namespace app::test;

namespace {

// One of the two phase-equilibrium windows, opened for H2O 0.9 and CO2
// 0.1 as the user does: how the user types what its first approach reads,
// the temperature field among those entries, the first approach's button,
// the start values the first approach fills in (as the user may type them
// too), and the lists a run fills.
struct EquilibriumWindow {
  const char* name;
  std::function<Window&()> open;
  std::function<void(Window&)> enter;
  const char* temperatureField;
  const char* firstApproach;
  std::vector<std::pair<const char*, const char*>> startValues;
  std::vector<const char*> resultLists;
};

const std::vector<EquilibriumWindow>& EquilibriumWindows() {
  static const std::vector<EquilibriumWindow> all{
      {"homogenisation",
       []() -> Window& { return OpenProcedure<BubbleDewPoint>("Homogenisation"); },
       [](Window& window) {
         Click(window, "Liquid1");
         TypeInto(window, "dataEntryTh", "573.15");
       },
       "dataEntryTh",
       "FirstApproach",
       {{"dataEntry2", "30"}},
       HomogenisationResultLists},
      {"liquid-vapour",
       []() -> Window& { return OpenProcedure<LiquidVapourEq>("LiquidVapour"); },
       [](Window& window) {
         TypeInto(window, "dataEntry", "100");
         TypeInto(window, "dataEntry1", "573.15");
       },
       "dataEntry1",
       "CalFirstApproach",
       {{"dataEntry2", "10"}, {"dataEntry3", "0.5"}},
       SplitResultLists},
  };
  return all;
}

// The entries, the first approach and a run from it.
void Solve(Window& window, const EquilibriumWindow& w) {
  w.enter(window);
  Click(window, w.firstApproach);
  Click(window, "calculate");
}

void TypeStartValues(Window& window, const EquilibriumWindow& w) {
  for (const auto& [field, value] : w.startValues)
    TypeInto(window, field, value);
}

// What leaves the window without a first approach of the fluid accepted
// now, its entries typed.
struct NoStart {
  const char* what;
  std::function<void(Window&, const EquilibriumWindow&)> act;
};

const std::vector<NoStart>& NoStarts() {
  static const std::vector<NoStart> all{
      {"fresh window", [](Window& window, const EquilibriumWindow& w) { w.enter(window); }},
      {"start values no number",
       [](Window& window, const EquilibriumWindow& w) {
         w.enter(window);
         for (const auto& [field, value] : w.startValues)
           TypeInto(window, field, "abc");
       }},
      {"another fluid accepted",
       [](Window& window, const EquilibriumWindow& w) {
         Solve(window, w);
         DefineFluid("5", {});
       }},
      {"clear",
       [](Window& window, const EquilibriumWindow& w) {
         Solve(window, w);
         Click(window, "Clear");
         w.enter(window);
         TypeStartValues(window, w);
       }},
      {"refused first approach",
       [](Window& window, const EquilibriumWindow& w) {
         Solve(window, w);
         TypeInto(window, w.temperatureField, "0");
         Click(window, w.firstApproach);
         TypeInto(window, w.temperatureField, "573.15");
       }},
  };
  return all;
}

}  // namespace

// What the homogenisation and liquid–vapour windows share beyond their own
// procedures.
class TestPhaseEquilibriumWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void calculateWithoutAFirstApproachSaysWhatToDo_data();
  void calculateWithoutAFirstApproachSaysWhatToDo();
};

void TestPhaseEquilibriumWindow::calculateWithoutAFirstApproachSaysWhatToDo_data() {
  QTest::addColumn<int>("window");
  QTest::addColumn<int>("noStart");
  for (int w = 0; w < static_cast<int>(EquilibriumWindows().size()); ++w) {
    for (int k = 0; k < static_cast<int>(NoStarts().size()); ++k)
      QTest::addRow("%s, %s", EquilibriumWindows()[w].name, NoStarts()[k].what) << w << k;
  }
}

// Before a first approach of the fluid accepted now, "calculate" says what
// to do before it reads any start value, and computes nothing.
void TestPhaseEquilibriumWindow::calculateWithoutAFirstApproachSaysWhatToDo() {
  QFETCH(int, window);
  QFETCH(int, noStart);
  const EquilibriumWindow& w = EquilibriumWindows()[window];
  DefineFluid("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Window& shown = w.open();
  NoStarts()[noStart].act(shown, w);
  Click(shown, "calculate");
  QCOMPARE(shown.Text("ResultText"), NoFirstApproach);
  ExpectNoResults(shown, w.resultLists);
  QCOMPARE(shown.Text("PhaseX1"), QString("Phase X"));
}

QTEST_MAIN(TestPhaseEquilibriumWindow)
#include "test_phase_equilibrium_window.moc"
