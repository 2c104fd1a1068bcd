#include <QTableWidget>
#include <QTest>
#include <functional>
#include <iterator>
#include <vector>

#include "app/listbox.h"
#include "calculator_test.h"
#include "eos/module_state.h"
#include "windows/chem_pot_window.h"
#include "windows/critical_point_window.h"
#include "windows/fugacity_window.h"
#include "windows/homogenisation_window.h"
#include "windows/isochore_window.h"
#include "windows/liquid_vapour_window.h"
#include "windows/math_anal_window.h"
#include "windows/pressure_window.h"
#include "windows/property_window.h"
#include "windows/spinodal_window.h"
#include "windows/temperature_window.h"
#include "windows/volume_window.h"

using namespace app;
using namespace app::test;

namespace {

// Every computation with the fluid, as the user starts it: the window with
// its entries typed, what the user does to compute, where the window says
// why it computed nothing, the results that must then be empty, and the
// control that shows a computation (a field with text, a list with rows).
struct Computation {
  const char* name;
  std::function<Window&()> open;
  std::function<void(Window&)> run;
  const char* said;  // nullptr: the first list holds the note
  std::vector<const char*> results;
  std::vector<const char*> lists;
  const char* evidence;
};

void Type(Window& window, Entries entries) {
  for (const auto& [field, text] : entries)
    TypeInto(window, field, text);
}

void Calculate(Window& window) {
  Click(window, "calculate");
}

// Computes the roots and chooses the first, so that every result shows.
void CalculateAndChoose(Window& window) {
  Click(window, "calculate");
  Click(window, "Choice0");
}

// The user goes to the fluid window and comes back.
void Reactivate(Window& window) {
  Window& other = WindowInstance<Start2Window>();
  other.Show();
  QTRY_VERIFY(other.isActiveWindow());
  window.Show();
  QTRY_VERIFY(window.isActiveWindow());
}

template <class W>
Window& OpenWith(const char* radioButton, Entries entries) {
  W& window = OpenProcedure<W>(radioButton);
  Type(window, entries);
  return window;
}

Window& OpenIsochore() {
  Window& pressures =
      OpenWith<PressureWindow>("Pressures", {{"dataEntry", "40"}, {"dataEntry1", "673.15"}});
  Click(pressures, "calculate");
  Click(pressures, "PushButton1");
  Isochore& isochore = WindowInstance<Isochore>();
  Type(isochore, {{"minimum", "0"}, {"maximum", "100"}, {"interval", "50"}});
  return isochore;
}

Window& OpenAnalysis() {
  Window& critical = OpenProcedure<CriticalPointWindow>("CriticalPoint");
  Click(critical, "Analysis");
  return WindowInstance<MathAnal>();
}

const Entries RootEntries = {{"dataEntry", "100"}, {"dataEntry1", "673.15"}};

template <class W>
Computation RootWindow(const char* name, const char* radioButton, std::vector<const char*> results,
                       std::vector<const char*> lists = {}) {
  return {name,
          [radioButton]() -> Window& { return OpenWith<W>(radioButton, RootEntries); },
          CalculateAndChoose,
          "TextChoice0",
          results,
          lists,
          "TextChoice0"};
}

const std::vector<Computation>& Computations() {
  static const std::vector<Computation> all{
      {"molar volumes",
       []() -> Window& { return OpenWith<VolumeWindow>("MolarVolumes", RootEntries); },
       CalculateAndChoose,
       "TextChoice0",
       {"TextChoice1", "TextChoice2", "Result", "DensityResult"},
       {},
       "TextChoice0"},
      {"pressure",
       []() -> Window& {
         return OpenWith<PressureWindow>("Pressures",
                                         {{"dataEntry", "40"}, {"dataEntry1", "673.15"}});
       },
       Calculate,
       "Result",
       {},
       {},
       "Result"},
      {"temperature",
       []() -> Window& {
         return OpenWith<TemperatureWindow>("Temperatures",
                                            {{"dataEntry", "40"}, {"dataEntry1", "50"}});
       },
       Calculate,
       "Result",
       {},
       {},
       "Result"},
      {"isochore table",
       OpenIsochore,
       Calculate,
       "ExportResult",
       {"ResultV1"},
       {"ListBox1"},
       "ListBox1"},
      {"isochore activation",
       OpenIsochore,
       Reactivate,
       "ExportResult",
       {"ResultV1"},
       {"ListBox1"},
       "ResultV1"},
      {"fugacities",
       []() -> Window& { return OpenWith<FugacityWindow>("Fugacities", RootEntries); },
       Calculate,
       "Result",
       {"TextChoice0", "TextChoice1", "TextChoice2"},
       {"ListBox1"},
       "TextChoice0"},
      {"homogenisation first approach",
       []() -> Window& {
         Window& window = OpenWith<BubbleDewPoint>("Homogenisation", {{"dataEntryTh", "500"}});
         Click(window, "Liquid1");
         return window;
       },
       [](Window& window) {
         TypeInto(window, "dataEntry2", "");
         Click(window, "FirstApproach");
       },
       "ResultText",
       {},
       {},
       "dataEntry2"},
      {"homogenisation",
       []() -> Window& {
         Window& window = OpenWith<BubbleDewPoint>("Homogenisation",
                                                   {{"dataEntryTh", "500"}, {"dataEntry2", "3"}});
         Click(window, "Liquid1");
         return window;
       },
       Calculate,
       "ResultText",
       {"Answer"},
       {},
       "ResultText"},
      {"liquid-vapour first approach",
       []() -> Window& {
         return OpenWith<LiquidVapourEq>("LiquidVapour", {{"dataEntry1", "500"}});
       },
       [](Window& window) {
         TypeInto(window, "dataEntry3", "");
         Click(window, "CalFirstApproach");
       },
       "ResultText",
       {},
       {},
       "dataEntry3"},
      {"liquid-vapour split",
       []() -> Window& {
         return OpenWith<LiquidVapourEq>("LiquidVapour", {{"dataEntry", "40"},
                                                          {"dataEntry1", "500"},
                                                          {"dataEntry2", "3"},
                                                          {"dataEntry3", "0.5"}});
       },
       Calculate,
       "ResultText",
       {"Answer"},
       {},
       "ResultText"},
      RootWindow<EnergyWindow>("internal energy", "InternalEnergy", {"Result", "Result1"}),
      RootWindow<EnthalpyWindow>("enthalpy", "Enthalpy", {"Result", "Result1"}),
      RootWindow<EntropyWindow>("entropy", "Entropy", {"Result", "Result1"}),
      RootWindow<HelmholtzWindow>("Helmholtz energy", "HelmholtzEnergy", {"Result", "Result1"}),
      RootWindow<GibbsWindow>("Gibbs energy", "GibbsEnergy", {"Result", "Result1"}),
      RootWindow<ChemPotWindow>("chemical potentials", "ChemicalPotentials", {"Result"},
                                {"ListBox1"}),
      {"spinodal",
       []() -> Window& {
         return OpenWith<SpinodalWindow>("Spinodal", {{"dataEntry", "60"}});
       },
       Calculate,
       "ResultT",
       {"ResultP"},
       {},
       "ResultT"},
      {"critical point",
       []() -> Window& { return OpenProcedure<CriticalPointWindow>("CriticalPoint"); },
       Calculate,
       "ResultV",
       {"ResultT", "ResultP", "ResultPseudoV", "ResultPseudoT", "ResultPseudoP"},
       {},
       "ResultV"},
      {"critical point activation",
       []() -> Window& { return OpenProcedure<CriticalPointWindow>("CriticalPoint"); },
       Reactivate,
       "ResultV",
       {"ResultPseudoV", "ResultPseudoT", "ResultPseudoP"},
       {},
       "ResultPseudoV"},
      {"analysis table", OpenAnalysis, Calculate, nullptr, {}, {"ListBox1"}, "ListBox1"},
  };
  return all;
}

QTableWidget* ListOrNull(Window& window, const char* name) {
  return qobject_cast<QTableWidget*>(&window.control(name));
}

QString Said(Window& window, const Computation& computation) {
  if (computation.said) return window.Text(computation.said);
  QTableWidget& list = window.control<QTableWidget>(computation.lists.front());
  return ShowsNote(list) ? Cell(list, 0, 0) : QString();
}

bool ShowsComputation(Window& window, const Computation& computation) {
  if (QTableWidget* list = ListOrNull(window, computation.evidence)) {
    return list->rowCount() > 0 && !ShowsNote(*list);
  }
  const QString shown = window.Text(computation.evidence);
  return !shown.isEmpty() && !IsFluidMessage(shown);
}

// Neither the computation nor any of its results shows.
void ExpectNothingComputedShown(Window& window, const Computation& computation) {
  QVERIFY(!ShowsComputation(window, computation));
  for (const char* result : computation.results)
    QVERIFY2(window.Text(result).isEmpty(), result);
  for (const char* name : computation.lists)
    QVERIFY2(window.control<QTableWidget>(name).rowCount() == 0, name);
}

// What the windows share; a computation that does not happen changes none.
struct Shared {
  double kelvin, pressure;
  Globals::ComponentVector volumes, x, y, K;
  bool operator==(const Shared&) const = default;
};

Shared SharedNow() {
  Globals::ComponentVector volumes{};
  for (int k = 0; k < 3; ++k)
    volumes[k] = Globals::MolarVolumes[k];
  return {Globals::TempKelvin, Globals::PresMPa, volumes,
          Globals::xgas,       Globals::ygas,    Globals::K_liq_vap};
}

// Everything the window shows but what the user types: each label, each
// list cell, and the computation's own evidence and message.
QStringList ShownResults(Window& window, const Computation& computation) {
  QStringList shown;
  for (const QLabel* label : window.content().findChildren<QLabel*>())
    shown << label->objectName() + "=" + label->text();
  for (const QTableWidget* list : window.content().findChildren<QTableWidget*>()) {
    for (int row = 0; row < list->rowCount(); ++row) {
      for (int column = 0; column < list->columnCount(); ++column)
        shown << list->objectName() + "=" + Cell(*list, row, column);
    }
  }
  // The lists are in already; entry fields are not.
  if (!ListOrNull(window, computation.evidence)) shown << window.Text(computation.evidence);
  if (computation.said) shown << window.Text(computation.said);
  return shown;
}

// An edit in the fluid window after "continue" accepted the fluid, with
// "continue" pressed again or not, and what the calculation windows then
// say: a refused text or sum needs adjusting; an accepted text that
// "continue" has not yet taken is a changed fluid.
struct FluidEdit {
  const char* name;
  const char* field;
  const char* text;
  bool continued;
  const char* why;
};

const FluidEdit FluidEdits[] = {
    {"refused salinity", "NaClnumber", "10,5", false, FluidNeedsAdjusting},
    {"salinity not continued", "NaClnumber", "20", false, FluidChanged},
    {"sum of 0.9 refused by continue", "H2Onumber", "0.8", true, FluidNeedsAdjusting},
};

// What the window shows once the fluid is defined and the window opened,
// its entries typed, before it computed anything.
QStringList ShownBeforeComputing(const Computation& computation, const char* salinity) {
  StartFresh();
  DefineFluid(salinity, {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Window& window = computation.open();
  Reactivate(window);
  return ShownResults(window, computation);
}

}  // namespace

// While the fluid window holds refused text, fractions "continue" refused
// for their sum, or a salinity "continue" has not accepted, no window
// computes with the fluid: each says why where its result would be, and
// after "continue" computes again.
class TestAcceptedFluid : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase() { FinishTests(); }

  void nothingIsComputedFromAFluidNotAccepted_data();
  void nothingIsComputedFromAFluidNotAccepted();
  void nothingOfAFluidNoLongerAcceptedRemains_data();
  void nothingOfAFluidNoLongerAcceptedRemains();
};

void TestAcceptedFluid::nothingIsComputedFromAFluidNotAccepted_data() {
  QTest::addColumn<int>("computation");
  QTest::addColumn<int>("edit");
  for (int k = 0; k < static_cast<int>(Computations().size()); ++k) {
    for (int e = 0; e < static_cast<int>(std::size(FluidEdits)); ++e)
      QTest::addRow("%s, %s", Computations()[k].name, FluidEdits[e].name) << k << e;
  }
}

void TestAcceptedFluid::nothingIsComputedFromAFluidNotAccepted() {
  QFETCH(int, computation);
  QFETCH(int, edit);
  const FluidEdit& e = FluidEdits[edit];
  const Computation& c = Computations()[computation];
  StartFresh();
  DefineFluid("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Window& window = c.open();
  c.run(window);
  QVERIFY(ShowsComputation(window, c));

  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, e.field, e.text);
  if (e.continued) Click(fluid, "continue2");
  const Shared before = SharedNow();
  c.run(window);
  QCOMPARE(Said(window, c), QString(e.why));
  // The whole text shows.
  if (auto* label = c.said ? qobject_cast<QLabel*>(&window.control(c.said)) : nullptr)
    QVERIFY(label->sizeHint().width() <= label->width());
  for (const char* result : c.results)
    QVERIFY2(window.Text(result).isEmpty(), result);
  for (const char* name : c.lists) {
    QTableWidget& list = window.control<QTableWidget>(name);
    QVERIFY2(list.rowCount() == 0 || ShowsNote(list), name);
  }
  QVERIFY(SharedNow() == before);

  DefineFluid("20", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  // What the window said of the fluid goes once it is accepted again.
  Reactivate(window);
  QVERIFY(!IsFluidMessage(Said(window, c)));
  c.run(window);
  QVERIFY(ShowsComputation(window, c));
  QVERIFY(!IsFluidMessage(Said(window, c)));
}

void TestAcceptedFluid::nothingOfAFluidNoLongerAcceptedRemains_data() {
  QTest::addColumn<int>("computation");
  QTest::addColumn<bool>("cleared");
  for (int k = 0; k < static_cast<int>(Computations().size()); ++k) {
    const char* name = Computations()[k].name;
    QTest::addRow("%s, another fluid continued", name) << k << false;
    QTest::addRow("%s, fluid cleared", name) << k << true;
  }
}

// Computes with brine at salinity 10, then "continue" accepts salinity 20
// (or "clear" leaves no fluid): at once, open beside the fluid window, the
// window shows nothing of the brine; once the user comes back it shows
// just what it shows before any computation, whatever the user typed stays.
void TestAcceptedFluid::nothingOfAFluidNoLongerAcceptedRemains() {
  QFETCH(int, computation);
  QFETCH(bool, cleared);
  const Computation& c = Computations()[computation];
  const QStringList fresh = ShownBeforeComputing(c, "20");

  StartFresh();
  DefineFluid("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Window& window = c.open();
  c.run(window);
  QVERIFY(ShowsComputation(window, c));
  if (cleared) {
    Click(WindowInstance<Start2Window>(), "Clear");
    ExpectNothingComputedShown(window, c);
    DefineFluid("20", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  } else {
    DefineFluid("20", {});
  }
  ExpectNothingComputedShown(window, c);
  Reactivate(window);
  QCOMPARE(ShownResults(window, c), fresh);
}

QTEST_MAIN(TestAcceptedFluid)
#include "test_accepted_fluid.moc"
