/*
 * Checks the temperature window on water with 20 % CO2. A molar volume and a pressure are typed
 * and calculated, and the shown temperature must match Globals::Temperature. Most cases use the
 * pressure that PressureAt57315 computes forward at 573.15 K, so the answer is known and the round
 * trip can be checked. Of the shared values, only TempKelvin is written, and only on a result. "no
 * solution", refused text and Clear leave it alone. The unit switch converts only this window's
 * own last result and shows nothing before a calculation or after Clear.
 */
#include <QTest>
#include <array>

#include "calculator_test.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "windows/temperature_window.h"
#include "windows/volume_window.h"

using namespace app;
using namespace app::test;

namespace {

TemperatureWindow& OpenForWaterWithCarbonDioxide() {
  DefineFluid("0", {{"H2Onumber", "0.8"}, {"CO2number", "0.2"}});
  return OpenProcedure<TemperatureWindow>("Temperatures");
}

// The pressure of the defined fluid at 573.15 K and 30 cm³/mol, as text.
QString PressureAt57315() {
  // At 17 digits the pressure text parses back to the same double, so inverting it gives 573.15 K
  // within 1e-9.
  return Str(Globals::Pressure(Globals::fraction, Globals::massNaCl, 573.15, 30), 17);
}

void Calculate(TemperatureWindow& window, const QString& volume, const QString& pressure) {
  TypeInto(window, "dataEntry", volume);
  TypeInto(window, "dataEntry1", pressure);
  Click(window, "calculate");
}

}  // namespace

class TestTemperatureWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void isHiddenUntilTheProcedureShowsIt();
  void showsTheTemperatureThatGivesThePressure();
  void findsTheTemperatureWhereTheBrineBaseOverflows();
  void unitSwitchReshowsThisWindowsTemperature();
  void noTemperatureGivesNoSolutionAndKeepsTheSharedTemperature();
  void unitSwitchShowsNothingBeforeACalculationOrAfterClear();
  void longestNumbersKeepClearOfTheirUnit();
  void refusesEntriesThatAreNotWholeNumbers_data();
  void refusesEntriesThatAreNotWholeNumbers();
  void screenshot();
};

void TestTemperatureWindow::isHiddenUntilTheProcedureShowsIt() {
  // Before the procedure opens it, the window instance exists but is hidden.
  QVERIFY(!WindowInstance<TemperatureWindow>().isVisible());
  // A fresh start again, so opening through the procedure begins from the usual state.
  StartFresh();
  QVERIFY(OpenForWaterWithCarbonDioxide().isVisible());
}

void TestTemperatureWindow::showsTheTemperatureThatGivesThePressure() {
  TemperatureWindow& window = OpenForWaterWithCarbonDioxide();
  Calculate(window, "30", PressureAt57315());
  // The same inputs as typed, with the pressure parsed from its text as the window does.
  const double T =
      Globals::Temperature(Globals::fraction, Globals::massNaCl, Val(PressureAt57315()), 30);
  QVERIFY(std::abs(T - 573.15) < 1e-9);
  QCOMPARE(Shown(window, "Result"), Str(T));
  QCOMPARE(Globals::TempKelvin, T);
  // Only the temperature is kept for other windows.
  QCOMPARE(Globals::PresMPa, 0.0);
  QCOMPARE(Globals::MolarVolumes, (std::array<double, 4>{}));
  // With "in ˚C" chosen, the next result comes in °C at once.
  Click(window, "Celsius");
  // The same entries again, now read with Celsius chosen.
  Click(window, "calculate");
  QCOMPARE(Shown(window, "Result"), Str(T - 273.15));
}

// The pressure window shows 625.8921 MPa for H2O/N2 at 100 cm³/mol and
// 6000 K, where a0 is about to overflow; the temperature comes back.
void TestTemperatureWindow::findsTheTemperatureWhereTheBrineBaseOverflows() {
  DefineFluid("0", {{"H2Onumber", "0.5"}, {"N2number", "0.5"}});
  TemperatureWindow& window = OpenProcedure<TemperatureWindow>("Temperatures");
  Calculate(window, "100", "625.8921");
  // The result must come back as exactly "6000", the temperature the pressure was read at.
  QCOMPARE(Shown(window, "Result"), QString("6000"));
}

void TestTemperatureWindow::unitSwitchReshowsThisWindowsTemperature() {
  TemperatureWindow& window = OpenForWaterWithCarbonDioxide();
  Calculate(window, "30", PressureAt57315());
  const QString kelvin = Shown(window, "Result");

  // Another window's temperature does not reach this window's result.
  VolumeWindow& volumes = OpenProcedure<VolumeWindow>("MolarVolumes");
  TypeInto(volumes, "dataEntry", "10");
  TypeInto(volumes, "dataEntry1", "900");
  Click(volumes, "calculate");
  // The volume window's calculation writes 900 to the shared temperature.
  QCOMPARE(Globals::TempKelvin, 900.0);

  Click(window, "Celsius");
  QCOMPARE(Shown(window, "StaticText4"), QStringLiteral(u"\u02DACelsius"));
  // The Celsius text is this window's kelvin result minus 273.15, shown at 7 digits, not 900 −
  // 273.15.
  QCOMPARE(Shown(window, "Result"), Str(Val(kelvin) - 273.15, 7));
  Click(window, "Kelvin");
  QCOMPARE(Shown(window, "StaticText4"), QString("Kelvin"));
  // Switching back reshows the original text exactly.
  QCOMPARE(Shown(window, "Result"), kelvin);
}

void TestTemperatureWindow::noTemperatureGivesNoSolutionAndKeepsTheSharedTemperature() {
  TemperatureWindow& window = OpenForWaterWithCarbonDioxide();
  Globals::TempKelvin = 640;
  const struct {
    const char* volume;
    const char* pressure;
  } impossible[] = {{"10", "50"}, {"30", "1e7"}, {"30", "1e300"}};
  for (const auto& entries : impossible) {
    Calculate(window, entries.volume, entries.pressure);
    QCOMPARE(Shown(window, "Result"), QString("no solution"));
    // The preset 640 stays: a failed search writes no temperature.
    QCOMPARE(Globals::TempKelvin, 640.0);
  }
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "Result"), QString("no solution"));
}

void TestTemperatureWindow::unitSwitchShowsNothingBeforeACalculationOrAfterClear() {
  TemperatureWindow& window = OpenForWaterWithCarbonDioxide();
  // A shared temperature from elsewhere must not appear when the unit switch finds no result of
  // this window's own.
  Globals::TempKelvin = 500;
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "Result"), QString());
  Calculate(window, "30", PressureAt57315());
  const double calculated = Globals::TempKelvin;
  Click(window, "Clear");
  // Clear empties the fields but keeps the temperature the calculation wrote.
  QCOMPARE(Globals::TempKelvin, calculated);
  for (const char* field : {"dataEntry", "dataEntry1", "Result"})
    QCOMPARE(Shown(window, field), QString());
  Click(window, "Kelvin");
  QCOMPARE(Shown(window, "Result"), QString());
  QCOMPARE(Shown(window, "StaticText4"), QString("Kelvin"));
}

void TestTemperatureWindow::longestNumbersKeepClearOfTheirUnit() {
  TemperatureWindow& window = OpenForWaterWithCarbonDioxide();
  // Checked without a calculation, using the longest texts a result can take.
  ExpectTextsFit(window, {{"Result", "StaticText4"}}, LongestResultTexts());
}

void TestTemperatureWindow::refusesEntriesThatAreNotWholeNumbers_data() {
  QTest::addColumn<QString>("volume");
  QTest::addColumn<QString>("pressure");
  QTest::addColumn<QString>("message");  // empty: accepted
  for (const auto& [name, text] : RefusedTexts) {
    // Each refused text gets one row per field, and each row expects that field's own message.
    QTest::addRow("volume, %s", name) << text << PressureAt57315() << "volume: not a number";
    QTest::addRow("pressure, %s", name) << "30" << text << "pressure: not a number";
  }
  // Spaces around both entries are accepted and give the usual 573.15 K.
  QTest::newRow("spaces around numbers") << " 30 "
                                         << " " + PressureAt57315() + " "
                                         << "";
}

// Nothing is computed and the shared temperature stays; the unit switch
// leaves the message, with no temperature to show.
void TestTemperatureWindow::refusesEntriesThatAreNotWholeNumbers() {
  QFETCH(QString, volume);
  QFETCH(QString, pressure);
  QFETCH(QString, message);
  TemperatureWindow& window = OpenForWaterWithCarbonDioxide();
  // A sentinel that any write by a refused entry would replace.
  Globals::TempKelvin = 640;

  Calculate(window, volume, pressure);
  if (message.isEmpty()) {
    QVERIFY(std::abs(Globals::TempKelvin - 573.15) < 1e-9);
    QCOMPARE(Shown(window, "Result"), Str(Globals::TempKelvin));
    return;
  }
  QCOMPARE(Shown(window, "Result"), message);
  QCOMPARE(Globals::TempKelvin, 640.0);
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "Result"), message);
  // The unit label stays hidden while the message is on show, even after the switch.
  QVERIFY(!window.control("StaticText4").isVisible());
}

void TestTemperatureWindow::screenshot() {
  TemperatureWindow& window = OpenForWaterWithCarbonDioxide();
  Calculate(window, "30", PressureAt57315());
  SaveScreenshot(window, "TemperatureWindow");
}

QTEST_MAIN(TestTemperatureWindow)
#include "test_temperature_window.moc"
