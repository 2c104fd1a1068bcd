/*
 * Drives the pressure window through its controls and checks the text it shows against
 * Globals::Pressure for the same state. Each test starts fresh, defines a water–methane fluid,
 * types a molar volume and a temperature, and presses "calculate". The tests also check what the
 * window writes to shared state. An accepted volume lands in MolarVolumes[0] and survives Clear
 * and refused entries. TempKelvin is never touched. Other cases cover the Celsius switch, results
 * of "0" and "no solution", the isochore button and the room the longest result needs.
 */
#include <QTest>

#include "calculator_test.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "windows/isochore_window.h"
#include "windows/pressure_window.h"

using namespace app;
using namespace app::test;

namespace {

// The fluid is defined before the window opens, so Globals::fraction and massNaCl already hold the
// composition that ExpectedPressure reads.
PressureWindow& OpenForWaterWithMethane() {
  DefineFluid("5", {{"H2Onumber", "0.9"}, {"CH4number", "0.1"}});
  return OpenProcedure<PressureWindow>("Pressures");
}

void Calculate(PressureWindow& window, const char* volume, const char* temperature) {
  TypeInto(window, "dataEntry", volume);
  TypeInto(window, "dataEntry1", temperature);
  Click(window, "calculate");
}

// Built from the same shared composition and formatted by Str, so tests compare exact text rather
// than numbers within a tolerance.
QString ExpectedPressure(double T, double V) {
  return Str(Globals::Pressure(Globals::fraction, Globals::massNaCl, T, V));
}

}  // namespace

class TestPressureWindow : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test, so each test starts from the shared values StartFresh leaves; the 0.0
  // checked for TempKelvin below relies on this.
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void showsThePressureAndKeepsTheVolumeForTheIsochore();
  void readsTheTemperatureInTheChosenUnit();
  void volumeAtOrBelowTheCoVolumeGivesZero();
  void temperatureWithoutSolutionSaysNoSolution();
  void clearLeavesTheStoredVolume();
  void refusesEntriesThatAreNotWholeNumbers_data();
  void refusesEntriesThatAreNotWholeNumbers();
  void isochoreButtonOpensTheIsochoreOnTheVolume();
  void longestNumbersKeepClearOfTheirUnit();
  void screenshot();
};

void TestPressureWindow::showsThePressureAndKeepsTheVolumeForTheIsochore() {
  PressureWindow& window = OpenForWaterWithMethane();
  Calculate(window, "30", "673.15");
  QCOMPARE(Shown(window, "Result"), ExpectedPressure(673.15, 30));
  // The accepted volume is kept for the isochore window.
  QCOMPARE(Globals::MolarVolumes[0], 30.0);
  QCOMPARE(Globals::TempKelvin, 0.0);  // this window keeps its temperature to itself
  // Return presses "calculate".
  TypeInto(window, "dataEntry", "40");
  // Return recalculates with the new volume 40 and the temperature 673.15 still in its field.
  QTest::keyClick(&window.control("dataEntry"), Qt::Key_Return);
  QCOMPARE(Shown(window, "Result"), ExpectedPressure(673.15, 40));
}

void TestPressureWindow::readsTheTemperatureInTheChosenUnit() {
  PressureWindow& window = OpenForWaterWithMethane();
  Calculate(window, "30", "400");
  const QString inKelvin = Shown(window, "Result");
  // The switch only relabels: the result calculated at 400 K stays on show unchanged.
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "StaticText3"), QStringLiteral(u"\u02DACelsius"));
  QCOMPARE(Shown(window, "Result"), inKelvin);
  Click(window, "calculate");
  // The same typed 400, now read as °C, is 400 + 273.15 = 673.15 K.
  QCOMPARE(Shown(window, "Result"), ExpectedPressure(673.15, 30));
}

void TestPressureWindow::volumeAtOrBelowTheCoVolumeGivesZero() {
  PressureWindow& window = OpenForWaterWithMethane();
  // Typed with 17 significant digits, the parsed volume equals b exactly, which tests the boundary
  // V == b itself.
  const double b = Globals::bMixture(Globals::fraction, Globals::massNaCl);
  Calculate(window, qPrintable(Str(b, 17)), "700");
  QCOMPARE(Shown(window, "Result"), QString("0"));
  Calculate(window, "0", "700");
  QCOMPARE(Shown(window, "Result"), QString("0"));
  // An out-of-range volume is still accepted and stored, unlike refused text, which leaves the
  // stored volume alone.
  QCOMPARE(Globals::MolarVolumes[0], 0.0);
}

void TestPressureWindow::temperatureWithoutSolutionSaysNoSolution() {
  PressureWindow& window = OpenForWaterWithMethane();
  for (const char* temperature : {"0", "-10"}) {
    Calculate(window, "30", temperature);
    QCOMPARE(Shown(window, "Result"), QString("no solution"));
  }
}

void TestPressureWindow::clearLeavesTheStoredVolume() {
  PressureWindow& window = OpenForWaterWithMethane();
  Calculate(window, "25", "600");
  Click(window, "Celsius");
  // Clear empties the fields but keeps the Celsius choice and the stored 25.
  Click(window, "Clear");
  for (const char* field : {"dataEntry", "dataEntry1", "Result"})
    QCOMPARE(Shown(window, field), QString());
  QVERIFY(window.Value("Celsius"));
  QCOMPARE(Globals::MolarVolumes[0], 25.0);
}

void TestPressureWindow::refusesEntriesThatAreNotWholeNumbers_data() {
  QTest::addColumn<QString>("volume");
  QTest::addColumn<QString>("temperature");
  QTest::addColumn<QString>("message");  // empty: accepted
  // Each refused text gets one row per field, and each row expects that field's own message.
  for (const auto& [name, text] : RefusedTexts) {
    QTest::addRow("volume, %s", name) << text << "673.15"
                                      << "Molar Volume: not a number";
    QTest::addRow("temperature, %s", name) << "30" << text << "Temperature: not a number";
  }
  // Surrounding spaces are accepted; the entries read as 40.5 and 673.9.
  QTest::newRow("spaces around numbers") << " 40.5 "
                                         << " 673.9  "
                                         << "";
}

// The message takes the unit's place until a pressure is shown again; the
// volume kept for the isochore stays the last accepted one.
void TestPressureWindow::refusesEntriesThatAreNotWholeNumbers() {
  QFETCH(QString, volume);
  QFETCH(QString, temperature);
  QFETCH(QString, message);
  PressureWindow& window = OpenForWaterWithMethane();
  // An accepted first run sets MolarVolumes[0] to 25, so any write by the refused entry would
  // show.
  Calculate(window, "25", "600");

  Calculate(window, qPrintable(volume), qPrintable(temperature));
  if (message.isEmpty()) {
    QCOMPARE(Shown(window, "Result"), ExpectedPressure(673.9, 40.5));
    QCOMPARE(Globals::MolarVolumes[0], 40.5);
    return;
  }
  QCOMPARE(Shown(window, "Result"), message);
  // While the message is on show, the unit label StaticText4 is hidden.
  QVERIFY(!window.control("StaticText4").isVisible());
  QCOMPARE(Globals::MolarVolumes[0], 25.0);
  Calculate(window, "30", "673.15");
  QCOMPARE(Shown(window, "Result"), ExpectedPressure(673.15, 30));
  QVERIFY(window.control("StaticText4").isVisible());
}

void TestPressureWindow::isochoreButtonOpensTheIsochoreOnTheVolume() {
  PressureWindow& window = OpenForWaterWithMethane();
  Calculate(window, "25", "600");
  // QTRY_COMPARE retries until the isochore window shows the volume, in case it fills after the
  // click returns.
  Click(window, "PushButton1");
  Isochore& isochore = WindowInstance<Isochore>();
  QVERIFY(isochore.isVisible());
  QTRY_COMPARE(Shown(isochore, "ResultV"), QString("25"));
}

// Near 0 K the attraction term dwarfs the rest: a pressure of the longest
// form, sign, seven digits and a three-digit exponent.
void TestPressureWindow::longestNumbersKeepClearOfTheirUnit() {
  PressureWindow& window = OpenForWaterWithMethane();
  Calculate(window, "20", "1e-300");
  // Worked example: "-1.234567e+123" is 1 + 8 + 1 + 4 = 14 characters.
  QCOMPARE(Shown(window, "Result").size(), 14);
  ExpectRoomKept(window, {"Result", "StaticText4"});
  ExpectTextsFit(window, {{"Result", "StaticText4"}}, LongestResultTexts());
}

// A pressure of the longest form a result can have.
void TestPressureWindow::screenshot() {
  PressureWindow& window = OpenForWaterWithMethane();
  Calculate(window, "20", "1e-300");
  SaveScreenshot(window, "PressureWindow");
}

QTEST_MAIN(TestPressureWindow)
#include "test_pressure_window.moc"
