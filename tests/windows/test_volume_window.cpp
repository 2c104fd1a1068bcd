/*
 * Tests the molar-volume window through its widgets. Each test defines a fluid, opens the window,
 * types a pressure and a temperature, clicks calculate, and compares the shown texts with
 * Globals::Volume and Globals::Density computed directly. Alongside, the shared record in Globals
 * (TempKelvin, PresMPa, MolarVolumes, fraction) is checked to see what a calculation, a clear, a
 * refused entry or another window changes. init calls StartFresh before each test, and FinishTests
 * runs once after the last one.
 */
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "calculator_test.h"
#include "eos/cubic.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "windows/calculator.h"
#include "windows/excess_window.h"
#include "windows/pressure_window.h"
#include "windows/volume_window.h"

using namespace app;
using namespace app::test;

namespace {

// Water with 20 % CO2 at 10 mass % NaCl, defined in the fluid window.
VolumeWindow& OpenForBrineWithCarbonDioxide() {
  DefineFluid("10", {{"H2Onumber", "0.8"}, {"CO2number", "0.2"}});
  return OpenProcedure<VolumeWindow>("MolarVolumes");
}

// The texts go in exactly as given, so tests can feed malformed or padded entries. Pressure goes
// into dataEntry and temperature into dataEntry1.
void Calculate(VolumeWindow& window, const char* pressure, const char* temperature) {
  TypeInto(window, "dataEntry", pressure);
  TypeInto(window, "dataEntry1", temperature);
  Click(window, "calculate");
}

// Expected roots come from the fluid and salt that Globals currently holds, so this must run after
// DefineFluid. Row 0 holds the real parts and row 1 the imaginary parts, one column per root slot.
Globals::CubicRoots Roots(double T, double P) {
  return Globals::Volume(Globals::fraction, Globals::massNaCl, T, P);
}

}  // namespace

class TestVolumeWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void listsThreeRealRootsAsMiddleSmallestLargest();
  void showsComplexRootsWithTheirImaginaryParts();
  void choosingARootShowsItsVolumeAndDensity();
  void negativeRootHasANegativeDensity();
  void zeroPressureGivesZeroRoots();
  void rootChoiceKeepsToThisWindowsLastCalculation();
  void rootChoiceShowsNothingBeforeACalculationOrAfterClear();
  void unitSwitchChangesOnlyTheLabelUntilTheNextCalculation();
  void statesWithoutSolutionSayNoSolution();
  void refusesEntriesThatAreNotWholeNumbers_data();
  void refusesEntriesThatAreNotWholeNumbers();
  void excessButtonShowsOneWindow();
  void longestNumbersKeepClearOfTheirUnits();
  void screenshots();
};

// At 1 MPa and 400 K all three roots are real. The check below fixes the slot order: slot 1 is the
// smallest, slot 0 the middle and slot 2 the largest.
void TestVolumeWindow::listsThreeRealRootsAsMiddleSmallestLargest() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  Calculate(window, "1", "400");
  QCOMPARE(Globals::TempKelvin, 400.0);
  QCOMPARE(Globals::PresMPa, 1.0);
  const Globals::CubicRoots roots = Roots(400, 1);
  double shown[3];
  for (int k = 0; k < 3; ++k) {
    QCOMPARE(roots[1][k], 0.0);
    const char* label[] = {"TextChoice0", "TextChoice1", "TextChoice2"};
    QCOMPARE(Shown(window, label[k]), Str(roots[0][k]));
    // MolarVolumes mirrors the real roots slot by slot.
    QCOMPARE(Globals::MolarVolumes[k], roots[0][k]);
    shown[k] = roots[0][k];
  }
  QVERIFY(shown[1] < shown[0] && shown[0] < shown[2]);

  // A new calculation takes back the choice and the results of the last.
  Click(window, "Choice2");
  QVERIFY(!Shown(window, "Result").isEmpty());
  // Recalculating at 2 MPa and 450 K must uncheck every radio and empty both results, so a stale
  // choice cannot show a volume from other inputs.
  Calculate(window, "2", "450");
  QVERIFY(!window.Value("Choice0") && !window.Value("Choice1") && !window.Value("Choice2"));
  QCOMPARE(Shown(window, "Result"), QString());
  QCOMPARE(Shown(window, "DensityResult"), QString());
}

// At 100 MPa and 800 K only slot 0 is real. Slots 1 and 2 are shown as real part, "and", imaginary
// part followed by "·i". Their MolarVolumes entries stay 0.
void TestVolumeWindow::showsComplexRootsWithTheirImaginaryParts() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  Calculate(window, "100", "800");
  const Globals::CubicRoots roots = Roots(800, 100);
  QCOMPARE(Shown(window, "TextChoice0"), Str(roots[0][0]));
  for (int k = 1; k < 3; ++k) {
    QVERIFY(roots[1][k] != 0);
    const QString expected =
        Str(roots[0][k]) + " and " + Str(roots[1][k]) + QStringLiteral(u"\u00B7i");
    QCOMPARE(Shown(window, k == 1 ? "TextChoice1" : "TextChoice2"), expected);
    QCOMPARE(Globals::MolarVolumes[k], 0.0);
  }
  // A complex root chosen shows the volume 0 and the density "0".
  Click(window, "Choice2");
  QCOMPARE(Shown(window, "Result"), QString("0"));
  QCOMPARE(Shown(window, "DensityResult"), QString("0"));
}

void TestVolumeWindow::choosingARootShowsItsVolumeAndDensity() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  Calculate(window, "1", "400");
  const Globals::CubicRoots roots = Roots(400, 1);
  const struct {
    const char* radio;
    int slot;
  } choices[] = {{"Choice1", 1}, {"Choice2", 2}, {"Choice0", 0}};
  for (const auto& choice : choices) {
    Click(window, choice.radio);
    const double V = roots[0][choice.slot];
    QCOMPARE(Shown(window, "Result"), Str(V));
    QCOMPARE(Shown(window, "DensityResult"), Str(Globals::Density(Globals::fraction, V)));
  }
}

void TestVolumeWindow::negativeRootHasANegativeDensity() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  // Negative pressure is used here to reach a real negative root. The test first searches for it,
  // so it does not depend on which slot holds that root.
  Calculate(window, "-10", "500");
  const Globals::CubicRoots roots = Roots(500, -10);
  int negative = -1;
  for (int k = 0; k < 3; ++k) {
    if (roots[1][k] == 0 && roots[0][k] < 0) negative = k;
  }
  QVERIFY(negative >= 0);
  const char* radio[] = {"Choice0", "Choice1", "Choice2"};
  Click(window, radio[negative]);
  const double V = roots[0][negative];
  QCOMPARE(Shown(window, "Result"), Str(V));
  QCOMPARE(Shown(window, "DensityResult"), Str(Globals::Density(Globals::fraction, V)));
  // The density is derived from the negative volume, so it must come out negative as well.
  QVERIFY(Val(Shown(window, "DensityResult")) < 0);
}

void TestVolumeWindow::zeroPressureGivesZeroRoots() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  // At zero pressure every slot shows "0", and choosing any of them shows 0 for both results.
  Calculate(window, "0", "500");
  for (const char* label : {"TextChoice0", "TextChoice1", "TextChoice2"})
    QCOMPARE(Shown(window, label), QString("0"));
  Click(window, "Choice1");
  QCOMPARE(Shown(window, "Result"), QString("0"));
  QCOMPARE(Shown(window, "DensityResult"), QString("0"));
}

// Another window's calculation changes the shared record, not what this
// window's roots are; another fluid accepted takes them away at once.
void TestVolumeWindow::rootChoiceKeepsToThisWindowsLastCalculation() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  Calculate(window, "1", "400");
  const double middle = Roots(400, 1)[0][0];
  // The fluid is copied now because the density must be computed for this fluid, whatever later
  // steps do to Globals.
  const Globals::Composition fluid = Globals::fraction;

  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  TypeInto(pressures, "dataEntry", "55");
  TypeInto(pressures, "dataEntry1", "700");
  Click(pressures, "calculate");
  // The pressure window overwrites MolarVolumes[0], yet Choice0 below must still show this
  // window's middle root.
  QCOMPARE(Globals::MolarVolumes[0], 55.0);

  Click(window, "Choice0");
  QCOMPARE(Shown(window, "Result"), Str(middle));
  QCOMPARE(Shown(window, "DensityResult"), Str(Globals::Density(fluid, middle)));

  // Accepting a pure-water fluid empties the roots without a new calculation, and a choice then
  // shows nothing.
  DefineFluid("0", {{"H2Onumber", "1"}, {"CO2number", ""}});
  QCOMPARE(Shown(window, "TextChoice0"), QString());
  Click(window, "Choice0");
  QCOMPARE(Shown(window, "Result"), QString());
  QCOMPARE(Shown(window, "DensityResult"), QString());
}

void TestVolumeWindow::rootChoiceShowsNothingBeforeACalculationOrAfterClear() {
  // The shared volumes are preset, so a choice that read them before any calculation would show 33
  // instead of an empty result.
  Globals::MolarVolumes = {33, 44, 55, 0};
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  Click(window, "Choice0");
  QCOMPARE(Shown(window, "Result"), QString());
  QCOMPARE(Shown(window, "DensityResult"), QString());

  Calculate(window, "1", "400");
  Click(window, "Choice1");
  const std::array<double, 4> shared = Globals::MolarVolumes;
  // Clear empties only this window's fields and radios. The shared volumes, temperature and
  // pressure stay as the calculation left them.
  Click(window, "Clear");
  QCOMPARE(Globals::MolarVolumes, shared);
  QCOMPARE(Globals::TempKelvin, 400.0);
  QCOMPARE(Globals::PresMPa, 1.0);
  for (const char* field : {"dataEntry", "dataEntry1", "TextChoice0", "TextChoice1", "TextChoice2",
                            "Result", "DensityResult"}) {
    QCOMPARE(Shown(window, field), QString());
  }
  QVERIFY(!window.Value("Choice1"));
  Click(window, "Choice2");
  QCOMPARE(Shown(window, "Result"), QString());
}

void TestVolumeWindow::unitSwitchChangesOnlyTheLabelUntilTheNextCalculation() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  Calculate(window, "50", "300");
  const QString root = Shown(window, "TextChoice0");
  // The unit radio only relabels StaticText3. The root already shown and the entered 300 are left
  // unconverted.
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "StaticText3"), QStringLiteral(u"\u02DACelsius"));
  QCOMPARE(Shown(window, "TextChoice0"), root);
  QCOMPARE(Shown(window, "dataEntry1"), QString("300"));
  Click(window, "Clear");
  // The unit choice survives Clear, so the next 300 is read as Celsius: 300 + 273.15 gives 573.15
  // K.
  QVERIFY(window.Value("Celsius"));
  Calculate(window, "50", "300");
  QCOMPARE(Globals::TempKelvin, 573.15);
  Click(window, "Kelvin");
  QCOMPARE(Shown(window, "StaticText3"), QString("Kelvin"));
}

void TestVolumeWindow::statesWithoutSolutionSayNoSolution() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  // A temperature of -5 K gives "no solution" in every slot, MolarVolumes[0] becomes 0, and a
  // chosen root shows the same text.
  Calculate(window, "10", "-5");
  for (const char* label : {"TextChoice0", "TextChoice1", "TextChoice2"})
    QCOMPARE(Shown(window, label), QString("no solution"));
  QCOMPARE(Globals::MolarVolumes[0], 0.0);
  Click(window, "Choice0");
  QCOMPARE(Shown(window, "Result"), QString("no solution"));
}

void TestVolumeWindow::refusesEntriesThatAreNotWholeNumbers_data() {
  QTest::addColumn<QString>("pressure");
  QTest::addColumn<QString>("temperature");
  QTest::addColumn<QString>("message");  // empty: accepted
  // Each refused text is tried once in each field, with a valid value in the other. The expected
  // message is the text shown in TextChoice0.
  for (const auto& [name, text] : RefusedTexts) {
    QTest::addRow("pressure, %s", name) << text << "400"
                                        << "pressure: not a number";
    QTest::addRow("temperature, %s", name) << "1" << text << "temperature: not a number";
  }
  // Surrounding spaces are accepted and parsed as 1.5 MPa and 400 K.
  QTest::newRow("spaces around numbers") << " 1.5 "
                                         << "  400 "
                                         << "";
}

// A refused entry computes nothing: no roots, no results, no shared value
// changed, and a root choice shows nothing of the calculation before.
void TestVolumeWindow::refusesEntriesThatAreNotWholeNumbers() {
  QFETCH(QString, pressure);
  QFETCH(QString, temperature);
  QFETCH(QString, message);
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  // A valid calculation at 2 MPa and 450 K, with a root chosen, gives a state that a refused entry
  // must leave untouched.
  Calculate(window, "2", "450");
  Click(window, "Choice0");
  const std::array<double, 4> volumes = Globals::MolarVolumes;

  // qPrintable converts each row's QString into the char text that Calculate takes.
  Calculate(window, qPrintable(pressure), qPrintable(temperature));
  if (message.isEmpty()) {
    QCOMPARE(Globals::PresMPa, 1.5);
    QCOMPARE(Globals::TempKelvin, 400.0);
    QCOMPARE(Shown(window, "TextChoice0"), Str(Roots(400, 1.5)[0][0]));
    return;
  }
  QCOMPARE(Shown(window, "TextChoice0"), message);
  for (const char* emptied : {"TextChoice1", "TextChoice2", "Result", "DensityResult"})
    QCOMPARE(Shown(window, emptied), QString());
  QCOMPARE(Globals::PresMPa, 2.0);
  QCOMPARE(Globals::TempKelvin, 450.0);
  QCOMPARE(Globals::MolarVolumes, volumes);
  Click(window, "Choice0");
  QCOMPARE(Shown(window, "Result"), QString());
}

// The excess button reuses a single ExcessWindow. After it is closed, the button shows the same
// instance again, and exactly one exists among the top-level widgets.
void TestVolumeWindow::excessButtonShowsOneWindow() {
  VolumeWindow& window = OpenForBrineWithCarbonDioxide();
  Click(window, "Excesses");
  ExcessWindow& excess = WindowInstance<ExcessWindow>();
  QVERIFY(excess.isVisible());
  excess.close();
  Click(window, "Excesses");
  QCOMPARE(&WindowInstance<ExcessWindow>(), &excess);
  QVERIFY(excess.isVisible());
  const QWidgetList windows = QApplication::topLevelWidgets();
  QCOMPARE(std::count_if(windows.begin(), windows.end(),
                         [](QWidget* w) { return dynamic_cast<ExcessWindow*>(w) != nullptr; }),
           1);
}

// Water under a slight tension has a root of minus 4e8 cm³/mol, whose
// volume and density are among the longest texts a result can have.
VolumeWindow& OpenOnLongNumbers() {
  DefineFluid("0", {{"H2Onumber", "1"}});
  VolumeWindow& window = OpenProcedure<VolumeWindow>("MolarVolumes");
  // Slot 1 holds the smallest root, which at this tiny negative pressure and 600 K gives the long
  // texts.
  Calculate(window, "-1.2345678e-5", "600");
  Click(window, "Choice1");
  return window;
}

void TestVolumeWindow::longestNumbersKeepClearOfTheirUnits() {
  VolumeWindow& window = OpenOnLongNumbers();
  // Both results are 13 characters long. The unit labels StaticText7 and StaticText12 must keep
  // clear of them.
  QCOMPARE(Shown(window, "Result").size(), 13);
  QCOMPARE(Shown(window, "DensityResult").size(), 13);
  ExpectRoomKept(window, {"Result", "StaticText7"});
  ExpectRoomKept(window, {"DensityResult", "StaticText12"});
  // Beyond this state, the longest texts any result or root can take must also fit beside their
  // units and inside GroupBox2.
  ExpectTextsFit(window, {{"Result", "StaticText7"}, {"DensityResult", "StaticText12"}},
                 LongestResultTexts());
  ExpectTextsFit(window,
                 {{"TextChoice0", "GroupBox2", true},
                  {"TextChoice1", "GroupBox2", true},
                  {"TextChoice2", "GroupBox2", true}},
                 LongestResultTexts() + LongestRootTexts());
}

void TestVolumeWindow::screenshots() {
  // The screenshots reuse the long-number state, so the images show the widest texts.
  VolumeWindow& window = OpenOnLongNumbers();
  SaveScreenshot(window, "VolumeWindow");
  Click(window, "Excesses");
  SaveScreenshot(WindowInstance<ExcessWindow>(), "ExcessWindow");
}

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestVolumeWindow)
#include "test_volume_window.moc"
