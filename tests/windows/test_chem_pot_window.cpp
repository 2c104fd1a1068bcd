#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "app/listbox.h"
#include "calculator_test.h"
#include "eos/cubic.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "thermo/chemical_potential.h"
#include "thermo/molar_properties.h"
#include "windows/chem_pot_window.h"
#include "windows/property_window.h"
#include "windows/volume_window.h"

using namespace app;
using namespace app::test;

namespace {

const char* const Choices[] = {"Choice0", "Choice1", "Choice2"};

// Water with 20 % CO2 at 10 mass % NaCl: NaCl is part of the fluid.
void DefineBrineWithCarbonDioxide() {
  DefineFluid("10", {{"H2Onumber", "0.8"}, {"CO2number", "0.2"}});
}

ChemPotWindow& OpenChemicalPotentials() {
  return OpenProcedure<ChemPotWindow>("ChemicalPotentials");
}

void Calculate(Window& window, const char* pressure, const char* temperature) {
  TypeInto(window, "dataEntry", pressure);
  TypeInto(window, "dataEntry1", temperature);
  Click(window, "calculate");
}

QTableWidget& List(ChemPotWindow& window) {
  return window.control<QTableWidget>("ListBox1");
}

QStringList Column(ChemPotWindow& window, int column) {
  QStringList texts;
  for (int row = 0; row < List(window).rowCount(); ++row)
    texts.append(Cell(List(window), row, column));
  return texts;
}

}  // namespace

class TestChemPotWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void listsThePotentialOfEachPresentComponent();
  void potentialsBelongToTheTypedPressure();
  void showsTheSameMolarVolumeAsThePropertyWindows();
  void complexRootListsZeroForEveryComponent();
  void listBelongsToTheLastRootChosen();
  void refusedEntryOrFluidEmptiesTheList();
  void screenshot();
};

// One row per component with a fraction above 0, in component order, NaCl
// included; each value is the component's potential at the chosen root,
// and together they make up the Gibbs energy: G = Σ x_i·μ_i.
void TestChemPotWindow::listsThePotentialOfEachPresentComponent() {
  DefineBrineWithCarbonDioxide();
  ChemPotWindow& window = OpenChemicalPotentials();
  QTRY_COMPARE(List(window).horizontalHeaderItem(0)->text(), QString("gas"));
  QCOMPARE(List(window).horizontalHeaderItem(1)->text(), QString("J/mol"));
  Calculate(window, "1", "400");
  const Globals::CubicRoots roots = Globals::Volume(Globals::fraction, Globals::massNaCl, 400, 1);
  for (int k : {1, 2}) {
    const double V = roots[0][k];
    Click(window, Choices[k]);
    QCOMPARE(window.Text("Result"), Str(V));
    QCOMPARE(Column(window, 0), QStringList({"NaCl", "H2O", "CO2"}));
    double sum = 0, scale = 0;
    for (int i = 0; i < 3; ++i) {
      const double mu = Globals::ChemicalPotential(i, Globals::fraction, Globals::massNaCl, 400, V);
      QCOMPARE(Cell(List(window), i, 1), Str(mu));
      sum += Globals::fraction[i] * Val(Cell(List(window), i, 1));
      scale += std::abs(Globals::fraction[i] * mu);
    }
    const double G = Globals::Gibbs(Globals::fraction, Globals::massNaCl, 400, V);
    QVERIFY2(std::abs(sum - G) <= 2e-7 * scale, qPrintable(Str(sum) + " vs " + Str(G)));
  }
}

// The roots are those of the whole fluid, NaCl included, so the fluid at
// the volume shown has the pressure the user typed.
void TestChemPotWindow::potentialsBelongToTheTypedPressure() {
  DefineBrineWithCarbonDioxide();
  ChemPotWindow& window = OpenChemicalPotentials();
  Calculate(window, "100", "573.15");
  Click(window, "Choice0");
  const double V = Globals::Volume(Globals::fraction, Globals::massNaCl, 573.15, 100)[0][0];
  QCOMPARE(window.Text("Result"), Str(V));
  const double P = Globals::Pressure(Globals::fraction, Globals::massNaCl, 573.15, V);
  QVERIFY2(std::abs(P - 100) < 1e-9, qPrintable(Str(P, 17)));
}

// The same entries give the same roots and volumes in all six windows.
void TestChemPotWindow::showsTheSameMolarVolumeAsThePropertyWindows() {
  DefineBrineWithCarbonDioxide();
  QList<Window*> windows{&OpenProcedure<EnergyWindow>("InternalEnergy"),
                         &OpenProcedure<EnthalpyWindow>("Enthalpy"),
                         &OpenProcedure<EntropyWindow>("Entropy"),
                         &OpenProcedure<HelmholtzWindow>("HelmholtzEnergy"),
                         &OpenProcedure<GibbsWindow>("GibbsEnergy"),
                         &OpenProcedure<VolumeWindow>("MolarVolumes")};
  ChemPotWindow& potentials = OpenChemicalPotentials();
  for (const char* temperature : {"400", "600"}) {
    Calculate(potentials, "1", temperature);
    for (Window* window : windows)
      Calculate(*window, "1", temperature);
    for (const char* choice : Choices) {
      Click(potentials, choice);
      QVERIFY(!potentials.Text("Result").isEmpty());
      for (Window* window : windows) {
        Click(*window, choice);
        QCOMPARE(window->Text("Result"), potentials.Text("Result"));
      }
    }
  }
}

// A complex root is kept as 0: the volume and every potential read "0".
// Components the fluid lacks get no row. A state without roots says so.
void TestChemPotWindow::complexRootListsZeroForEveryComponent() {
  DefineFluid("0", {{"H2Onumber", "0.7"}, {"CH4number", "0.3"}});
  ChemPotWindow& window = OpenChemicalPotentials();
  Calculate(window, "100", "800");
  QVERIFY(window.Text("TextChoice1").contains(" and "));
  Click(window, "Choice1");
  QCOMPARE(window.Text("Result"), QString("0"));
  QCOMPARE(Column(window, 0), QStringList({"H2O", "CH4"}));
  QCOMPARE(Column(window, 1), QStringList({"0", "0"}));

  // A pressure of 0 leaves only zeros as well.
  Calculate(window, "0", "800");
  Click(window, "Choice2");
  QCOMPARE(Column(window, 1), QStringList({"0", "0"}));

  // At 0 K the cubic has no solution; no potential shows a number.
  Calculate(window, "100", "0");
  Click(window, "Choice0");
  QCOMPARE(window.Text("Result"), QString("no solution"));
  QCOMPARE(Column(window, 1), QStringList({"no solution", "no solution"}));
}

// Calculating and "clear" empty the list; choosing again replaces it;
// another window's calculation does not change what this window's roots
// are, another fluid accepted takes them away at once.
void TestChemPotWindow::listBelongsToTheLastRootChosen() {
  DefineBrineWithCarbonDioxide();
  const Globals::Composition brine = Globals::fraction;
  const double salinity = Globals::massNaCl;
  ChemPotWindow& window = OpenChemicalPotentials();
  Calculate(window, "1", "400");
  QCOMPARE(List(window).rowCount(), 0);
  Click(window, "Choice1");
  Click(window, "Choice2");
  Click(window, "Choice2");
  QCOMPARE(List(window).rowCount(), 3);

  const double vapour = Globals::MolarVolumes[2];
  Globals::MolarVolumes[2] = 80;
  Globals::TempKelvin = 700;
  Click(window, "Choice1");
  Click(window, "Choice2");
  QCOMPARE(Column(window, 0), QStringList({"NaCl", "H2O", "CO2"}));
  QCOMPARE(Cell(List(window), 2, 1),
           Str(Globals::ChemicalPotential(2, brine, salinity, 400, vapour)));

  DefineFluid("0", {{"H2Onumber", "1"}, {"CO2number", ""}});
  QCOMPARE(List(window).rowCount(), 0);
  Click(window, "Choice2");
  QCOMPARE(List(window).rowCount(), 0);

  Calculate(window, "2", "400");
  QCOMPARE(List(window).rowCount(), 0);
  QCOMPARE(window.Text("Result"), QString());
  Click(window, "Choice0");
  QCOMPARE(Column(window, 0), QStringList({"H2O"}));
  Click(window, "Clear");
  QCOMPARE(List(window).rowCount(), 0);
  QCOMPARE(window.Text("Result"), QString());
  QVERIFY(!window.Value("Choice0"));
  Click(window, "Choice0");
  QCOMPARE(List(window).rowCount(), 0);
}

// A refused entry, or a fluid window holding a refused text, computes
// nothing and leaves no list of an earlier root.
void TestChemPotWindow::refusedEntryOrFluidEmptiesTheList() {
  DefineBrineWithCarbonDioxide();
  ChemPotWindow& window = OpenChemicalPotentials();
  const struct {
    const char* salinity;  // typed into the fluid window before, if any
    const char* pressure;
    const char* message;
  } cases[] = {
      {nullptr, "1,5", "pressure: not a number"},
      {"10,5", "1", FluidNeedsAdjusting},
  };
  for (const auto& refused : cases) {
    Calculate(window, "1", "400");
    Click(window, "Choice1");
    QCOMPARE(List(window).rowCount(), 3);
    const std::array<double, 4> volumes = Globals::MolarVolumes;
    if (refused.salinity) TypeInto(WindowInstance<Start2Window>(), "NaClnumber", refused.salinity);
    Calculate(window, refused.pressure, "400");
    QCOMPARE(window.Text("TextChoice0"), QString(refused.message));
    QCOMPARE(List(window).rowCount(), 0);
    QCOMPARE(window.Text("Result"), QString());
    QCOMPARE(Globals::MolarVolumes, volumes);
    Click(window, "Choice2");
    QCOMPARE(List(window).rowCount(), 0);
  }
}

void TestChemPotWindow::screenshot() {
  DefineBrineWithCarbonDioxide();
  ChemPotWindow& window = OpenChemicalPotentials();
  Calculate(window, "1", "400");
  Click(window, "Choice1");
  QTRY_COMPARE(List(window).horizontalHeaderItem(1)->text(), QString("J/mol"));
  SaveScreenshot(window, "ChemPotWindow");
}

QTEST_MAIN(TestChemPotWindow)
#include "test_chem_pot_window.moc"
