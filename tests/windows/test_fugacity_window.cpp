/*
 * Tests the fugacity window. A pressure and temperature go into its two entries and "calculate"
 * finds the roots of the cubic, and choosing a root's radio fills the ListBox1 table with one row
 * per component, holding formula, fugacity and coefficient. The helpers below read that table as
 * text and pick a root's radio from the shared composition, salinity, temperature and pressure.
 * The tests check the physics (one fugacity in both roots at saturation, the ideal-gas limit), how
 * complex and missing roots and refused entries appear, that the list follows only this window's
 * own last calculation, and what clearing and reopening do.
 */
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "app/listbox.h"
#include "calculator_test.h"
#include "eos/cubic.h"
#include "eos/module_state.h"
#include "windows/fugacity_window.h"
#include "windows/pressure_window.h"

using namespace app;
using namespace app::test;

namespace {

// Only types and clicks. Refused texts can be passed, and the caller reads the result.
void Calculate(FugacityWindow& window, const char* pressure, const char* temperature) {
  TypeInto(window, "dataEntry", pressure);
  TypeInto(window, "dataEntry1", temperature);
  Click(window, "calculate");
}

QTableWidget& List(FugacityWindow& window) {
  return window.control<QTableWidget>("ListBox1");
}

// The rows as (formula, fugacity, coefficient) texts.
QList<QStringList> Rows(FugacityWindow& window) {
  QTableWidget& list = List(window);
  QList<QStringList> rows;
  // Each row becomes three cell texts, so two lists compare equal only when every shown text
  // matches.
  for (int row = 0; row < list.rowCount(); ++row)
    rows.append({Cell(list, row, 0), Cell(list, row, 1), Cell(list, row, 2)});
  return rows;
}

// The radio of the smallest and of the largest of three real roots.
const char* RadioOfRoot(bool largest) {
  // Reads the shared temperature and pressure, so it is only meaningful straight after this
  // window's calculation, before another window changes them.
  const Globals::CubicRoots roots =
      Globals::Volume(Globals::fraction, Globals::massNaCl, Globals::TempKelvin, Globals::PresMPa);
  int chosen = 0;
  for (int k = 1; k < 3; ++k) {
    // With largest set, the index moves to any larger value; otherwise it moves to any value not
    // larger. For {25, 400, 30} the smallest picks index 0 (Choice0) and the largest picks index 1
    // (Choice1). The radio index is the root's index.
    if ((roots[0][k] > roots[0][chosen]) == largest) chosen = k;
  }
  static const char* const radios[] = {"Choice0", "Choice1", "Choice2"};
  return radios[chosen];
}

// The tolerance is relative to the expected value, so an expected 0 would need an exact match.
bool Close(const QString& shown, double expected, double relTol) {
  return std::abs(Val(shown) - expected) <= relTol * std::abs(expected);
}

}  // namespace

class TestFugacityWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void saturatedWaterHasOneFugacityInBothRoots();
  void dilutePhaseHasIdealFugacities();
  void complexRootListsTheNeutralValues();
  void rootThatIsNotThereListsNoSolution_data();
  void rootThatIsNotThereListsNoSolution();
  void refusedEntryEmptiesTheResultsAndTheList();
  void rootChoiceKeepsToThisWindowsLastCalculation();
  void nothingIsListedBeforeACalculationOrAfterClear();
  void headingsAreSetOnEveryActivation();
  void screenshots();
};

// At the pressure where pure water boils in the model, liquid and vapour
// have one fugacity; one row, "H2O", for each.
void TestFugacityWindow::saturatedWaterHasOneFugacityInBothRoots() {
  DefineFluid("0", {{"H2Onumber", "1"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  QVERIFY(window.isVisible());
  // The smallest root is taken as the liquid and the largest as the vapour, and each one's list is
  // read after its radio is clicked.
  Calculate(window, "8.50476001551", "573.15");
  Click(window, RadioOfRoot(false));
  const QList<QStringList> liquid = Rows(window);
  Click(window, RadioOfRoot(true));
  const QList<QStringList> vapour = Rows(window);
  QCOMPARE(liquid.size(), 1);
  QCOMPARE(vapour.size(), 1);
  QCOMPARE(liquid[0][0], QString("H2O"));
  QVERIFY(Close(liquid[0][1], Val(vapour[0][1]), 2e-6));
  QVERIFY(Close(liquid[0][2], Val(vapour[0][2]), 2e-6));
  // f = φ·P for a pure fluid.
  QVERIFY(Close(vapour[0][1], Val(vapour[0][2]) * 8.50476001551, 2e-6));
}

// A brine with CO2 lists NaCl first and no absent component; at 1 kPa and
// 573.15 K its vapour root is nearly an ideal gas: φ ≈ 1 and f ≈ x·P.
void TestFugacityWindow::dilutePhaseHasIdealFugacities() {
  DefineFluid("10", {{"H2Onumber", "0.8"}, {"CO2number", "0.2"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  // Only the temperature is retyped. The pressure entry still holds 0.001, so the listed rows come
  // from 0.001 MPa and 573.15 K.
  Calculate(window, "0.001", "300");
  TypeInto(window, "dataEntry1", "573.15");
  Click(window, "calculate");
  Click(window, RadioOfRoot(true));
  const QList<QStringList> rows = Rows(window);
  // A salinity of "10" adds NaCl as a listed component ahead of the gases, and its fraction comes
  // from Globals::fraction like the others.
  QCOMPARE(rows.size(), 3);
  const char* formulas[] = {"NaCl", "H2O", "CO2"};
  const int components[] = {Globals::NaCl, Globals::H2O, Globals::CO2};
  for (int row = 0; row < 3; ++row) {
    QCOMPARE(rows[row][0], QString(formulas[row]));
    QVERIFY2(Close(rows[row][2], 1.0, 1e-3), qPrintable(rows[row][2]));
    // For an ideal gas f = x·P. With P = 0.001 MPa, a fraction of 0.2 would give 0.0002.
    QVERIFY(Close(rows[row][1], Globals::fraction[components[row]] * 0.001, 1e-3));
  }
}

// A complex root is the volume 0: no phase, every coefficient 1 and every
// fugacity 0.
void TestFugacityWindow::complexRootListsTheNeutralValues() {
  DefineFluid("0", {{"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  // At 100 MPa and 800 K the second root is shown with an imaginary part, marked by "·i".
  Calculate(window, "100", "800");
  QVERIFY(window.Text("TextChoice1").contains(QStringLiteral(u"\u00B7i")));
  Click(window, "Choice1");
  QCOMPARE(window.Text("Result"), QString("0"));
  for (const QStringList& row : Rows(window)) {
    QCOMPARE(row[1], QString("0"));
    QCOMPARE(row[2], QString("1"));
  }
  // Without salt only H2O and CO2 are listed.
  QCOMPARE(Rows(window).size(), 2);
}

void TestFugacityWindow::rootThatIsNotThereListsNoSolution_data() {
  QTest::addColumn<QString>("temperature");
  // Zero, negative and overflowing temperatures all leave the cubic without a finite root.
  for (const char* T : {"0", "-5", "1e308"})
    QTest::newRow(T) << T;
}

// Where the cubic has no finite root, no root has a fugacity either: the
// list says so for every component, as the property windows do.
void TestFugacityWindow::rootThatIsNotThereListsNoSolution() {
  QFETCH(QString, temperature);
  DefineFluid("0", {{"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  Calculate(window, "100", qPrintable(temperature));
  for (const char* radio : {"Choice0", "Choice1", "Choice2"}) {
    Click(window, radio);
    QCOMPARE(window.Text("Result"), QString(NoSolution));
    const QList<QStringList> rows = Rows(window);
    // The component rows stay, but each fugacity and coefficient reads NoSolution.
    QCOMPARE(rows.size(), 2);
    for (const QStringList& row : rows)
      QCOMPARE(row.mid(1), QStringList({NoSolution, NoSolution}));
  }
}

// A refused entry takes the place of the molar volume and its unit, and
// leaves no root, volume or fugacity of the earlier calculation on show.
void TestFugacityWindow::refusedEntryEmptiesTheResultsAndTheList() {
  DefineFluid("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  // Each refused text follows a good calculation with two rows listed, so the test sees the
  // refusal take them away.
  for (const auto& [name, text] : RefusedTexts) {
    Calculate(window, "20", "600");
    Click(window, "Choice0");
    QCOMPARE(List(window).rowCount(), 2);
    Calculate(window, text, "600");
    QCOMPARE(window.Text("Result"), QString("pressure: not a number"));
    QCOMPARE(List(window).rowCount(), 0);
    for (const char* root : {"TextChoice0", "TextChoice1", "TextChoice2"})
      QCOMPARE(window.Text(root), QString());
    QVERIFY(!window.Value("Choice0"));
    QVERIFY(!window.control("StaticText7").isVisible());
    QVERIFY(!window.control("StaticText8").isVisible());
    ExpectRoomKept(window, {"Result", "RoundRectangle1", true});
    // The loop stops at the first failing text so that later texts do not run from a broken state.
    if (QTest::currentTestFailed()) return;
  }
  Calculate(window, "20", "abc");
  QCOMPARE(window.Text("Result"), QString("temperature: not a number"));
  // A root chosen now has nothing to show, and the refusal stays.
  Click(window, "Choice0");
  // Choosing a root after a refused temperature neither lists rows nor replaces the message.
  QCOMPARE(window.Text("Result"), QString("temperature: not a number"));
  QCOMPARE(List(window).rowCount(), 0);
  ExpectRoomKept(window, {"Result", "RoundRectangle1", true});
  // A valid calculation shows both unit labels again.
  Calculate(window, "20", "600");
  QVERIFY(window.control("StaticText7").isVisible());
  QVERIFY(window.control("StaticText8").isVisible());
}

// Another window's calculation changes the shared state, not the roots this
// window lists; another fluid accepted takes them away at once.
void TestFugacityWindow::rootChoiceKeepsToThisWindowsLastCalculation() {
  DefineFluid("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  Calculate(window, "20", "600");
  Click(window, "Choice0");
  const QList<QStringList> before = Rows(window);
  const QString volume = window.Text("Result");

  // This calculation at 55 MPa and 700 K changes the shared temperature and pressure.
  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  TypeInto(pressures, "dataEntry", "55");
  TypeInto(pressures, "dataEntry1", "700");
  Click(pressures, "calculate");

  // Switching roots and back makes the window list again, and the rows and volume still match this
  // window's own calculation.
  Click(window, "Choice1");
  Click(window, "Choice0");
  QCOMPARE(Rows(window), before);
  QCOMPARE(window.Text("Result"), volume);

  // Accepting a fluid without CO2 empties the list at once, before any root is clicked.
  DefineFluid("0", {{"H2Onumber", "1"}, {"CO2number", ""}});
  QCOMPARE(Rows(window), QList<QStringList>());
  Click(window, "Choice0");
  QCOMPARE(Rows(window), QList<QStringList>());
  QCOMPARE(window.Text("Result"), QString());
}

void TestFugacityWindow::nothingIsListedBeforeACalculationOrAfterClear() {
  DefineFluid("0", {{"H2Onumber", "1"}});
  // The shared state is set by hand, molar volumes included, but the window has made no
  // calculation of its own, so choosing a root lists nothing.
  Globals::TempKelvin = 573.15;
  Globals::PresMPa = 10;
  Globals::MolarVolumes = {25, 30, 400, 0};
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  Click(window, "Choice0");
  QCOMPARE(List(window).rowCount(), 0);
  QCOMPARE(window.Text("Result"), QString());

  Calculate(window, "10", "573.15");
  Click(window, "Choice2");
  QCOMPARE(List(window).rowCount(), 1);
  // A new calculation empties the list until a root is chosen again.
  Calculate(window, "11", "573.15");
  QCOMPARE(List(window).rowCount(), 0);
  Click(window, "Choice2");
  // Clear empties the entries, the root text and the result, and a root chosen afterwards lists
  // nothing.
  Click(window, "Clear");
  QCOMPARE(List(window).rowCount(), 0);
  for (const char* field : {"dataEntry", "dataEntry1", "TextChoice0", "Result"})
    QCOMPARE(window.Text(field), QString());
  Click(window, "Choice1");
  QCOMPARE(List(window).rowCount(), 0);
}

void TestFugacityWindow::headingsAreSetOnEveryActivation() {
  DefineFluid("0", {{"H2Onumber", "1"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  QTableWidget& list = List(window);
  // The heading is changed and the window closed, so reopening must set it again.
  list.horizontalHeaderItem(1)->setText("changed");
  window.close();
  OpenProcedure<FugacityWindow>("Fugacities");
  // Headings are set on activation, which comes after the window is shown, so the check waits for
  // them.
  QTRY_COMPARE(list.horizontalHeaderItem(0)->text(), QString("gas"));
  QTRY_COMPARE(list.horizontalHeaderItem(1)->text(), QString("fugacity (in MPa)"));
  QCOMPARE(list.horizontalHeaderItem(2)->text(), QString("coefficient"));
}

void TestFugacityWindow::screenshots() {
  DefineFluid("10", {{"H2Onumber", "0.8"}, {"CO2number", "0.15"}, {"CH4number", "0.05"}});
  FugacityWindow& window = OpenProcedure<FugacityWindow>("Fugacities");
  Calculate(window, "10", "573.15");
  Click(window, RadioOfRoot(true));
  // Waits for the headings so that the screenshot shows them.
  QTRY_COMPARE(List(window).horizontalHeaderItem(0)->text(), QString("gas"));
  SaveScreenshot(window, "FugacityWindow");
}

QTEST_MAIN(TestFugacityWindow)
#include "test_fugacity_window.moc"
