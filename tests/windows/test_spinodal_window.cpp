/*
 * Checks the spinodal window on pure argon against closed forms from the Redlich–Kwong model in
 * redlich_kwong.h. A molar volume typed and calculated must set TempKelvin and PresMPa to the
 * model's spinodal temperature and the pressure there, and the window must show both through Str.
 * Volumes at or below the co-volume give no spinodal, and refused text computes nothing. In both
 * cases the shared pressure stays as it was. The unit switch reshows only this window's own last
 * temperature, and Clear empties the fields only. The last case closes the window in the middle of
 * a search run through an installed background task.
 */
#include <QTest>
#include <QTimer>

#include "app/long_run.h"
#include "calculator_test.h"
#include "eos/background_task.h"
#include "eos/module_state.h"
#include "redlich_kwong.h"
#include "windows/spinodal_window.h"

using namespace app;
using namespace app::test;

namespace {

// Argon alone, with "0" in the first entry, matches the fluid that the Argon model describes.
SpinodalWindow& OpenForArgon() {
  DefineFluid("0", {{"Arnumber", "1"}});
  return OpenProcedure<SpinodalWindow>("Spinodal");
}

void Calculate(SpinodalWindow& window, const QString& volume) {
  TypeInto(window, "dataEntry", volume);
  Click(window, "calculate");
}

// The tolerance is relative to the expected value, so an expected 0 passes only an exact 0.
bool NearRelative(double actual, double expected, double tolerance) {
  return std::abs(actual - expected) <= tolerance * std::abs(expected);
}

// The label StaticText4 shows this text while Celsius is chosen.
const QString Celsius = QStringLiteral(u"\u02DACelsius");

}  // namespace

class TestSpinodalWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void showsTheSpinodalOfARedlichKwongGas_data();
  void showsTheSpinodalOfARedlichKwongGas();
  void noMolarVolumeAboveTheCoVolumeHasNoSpinodal_data();
  void noMolarVolumeAboveTheCoVolumeHasNoSpinodal();
  void refusesEntriesThatAreNotWholeNumbers_data();
  void refusesEntriesThatAreNotWholeNumbers();
  void unitSwitchShowsThisWindowsLastResult();
  void clearEmptiesEntryAndResultsOnly();
  void closingTheWindowStopsTheSearchWithoutAResult();
  void screenshot();
};

void TestSpinodalWindow::showsTheSpinodalOfARedlichKwongGas_data() {
  QTest::addColumn<double>("volume");
  QTest::addColumn<double>("tolerance");
  QTest::newRow("near the co-volume") << 23.0 << 1e-9;
  QTest::newRow("liquid side") << 40.0 << 1e-9;
  // At the critical volume, the spinodal must meet the critical point; checked further down in the
  // test.
  QTest::newRow("critical volume") << Argon.Vc() << 1e-9;
  QTest::newRow("vapour side") << 300.0 << 1e-9;
  // Determinants of at most 1e-12 count as zero; in a dilute gas ∂P/∂V is
  // that small already a little away from the spinodal.
  QTest::newRow("dilute gas") << 1e5 << 1e-4;
}

// Against the closed form of ∂P/∂V = 0, and the critical point itself at
// the critical volume.
void TestSpinodalWindow::showsTheSpinodalOfARedlichKwongGas() {
  QFETCH(double, volume);
  QFETCH(double, tolerance);
  SpinodalWindow& window = OpenForArgon();
  // Typed with 17 digits, the window gets exactly the double the expected values use.
  Calculate(window, Str(volume, 17));
  const double T = Argon.SpinodalTemperature(volume);
  QVERIFY2(NearRelative(Globals::TempKelvin, T, tolerance),
           qPrintable(Str(Globals::TempKelvin, 17)));
  // The pressure is taken at the window's own temperature, so the 1e-12 tolerance tests the
  // pressure step alone and not the temperature error.
  const double P = Argon.Pressure(Globals::TempKelvin, volume);
  QVERIFY2(NearRelative(Globals::PresMPa, P, 1e-12), qPrintable(Str(Globals::PresMPa, 17)));
  QCOMPARE(Shown(window, "ResultT"), Str(Globals::TempKelvin));
  QCOMPARE(Shown(window, "ResultP"), Str(Globals::PresMPa));
  // An exact == works here because the volume is the same double the data row returned for Vc().
  if (volume == Argon.Vc()) {
    QVERIFY(NearRelative(T, Argon.Tc, 1e-12));
    QVERIFY(NearRelative(Argon.Pressure(T, volume), Argon.Pc, 1e-12));
  }
}

void TestSpinodalWindow::noMolarVolumeAboveTheCoVolumeHasNoSpinodal_data() {
  QTest::addColumn<QString>("entry");
  QTest::newRow("zero") << QString("0");
  QTest::newRow("negative") << QString("-40");
  QTest::newRow("below the co-volume") << QString("20");
  // At 17 digits the entry parses to b itself, the boundary case.
  QTest::newRow("the co-volume") << Str(Argon.b(), 17);
}

// The solver would answer with a temperature where the pressure is 0: the
// window shows no spinodal instead, and the pressure others read stays.
void TestSpinodalWindow::noMolarVolumeAboveTheCoVolumeHasNoSpinodal() {
  QFETCH(QString, entry);
  SpinodalWindow& window = OpenForArgon();
  // A good run and a Celsius choice come first, then PresMPa is set by hand, so the test can see
  // that the failed run keeps both the pressure and, as it checks, resets the unit to kelvin.
  Calculate(window, "40");
  Click(window, "Celsius");
  Globals::PresMPa = 7.5;
  Calculate(window, entry);
  QCOMPARE(Shown(window, "ResultT"), QString("no soluton"));
  QCOMPARE(Shown(window, "ResultP"), QString("no solution"));
  // The temperature is reset to 0 while the pressure stays at 7.5.
  QCOMPARE(Globals::TempKelvin, 0.0);
  QCOMPARE(Globals::PresMPa, 7.5);
  QVERIFY(window.Value("Kelvin"));
  QCOMPARE(Shown(window, "StaticText4"), QString("Kelvin"));
  // The switch has no temperature to show in either unit.
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "ResultT"), QString("no soluton"));
  QCOMPARE(Shown(window, "StaticText4"), Celsius);
  Click(window, "Kelvin");
  QCOMPARE(Shown(window, "ResultT"), QString("no soluton"));
  QCOMPARE(Shown(window, "ResultP"), QString("no solution"));
}

void TestSpinodalWindow::refusesEntriesThatAreNotWholeNumbers_data() {
  QTest::addColumn<QString>("entry");
  for (const auto& [name, text] : RefusedTexts)
    QTest::newRow(name) << QString(text);
}

// Nothing is computed, no shared value changes, and the unit switch leaves
// the message, with no temperature to show.
void TestSpinodalWindow::refusesEntriesThatAreNotWholeNumbers() {
  QFETCH(QString, entry);
  SpinodalWindow& window = OpenForArgon();
  Calculate(window, "40");
  // Values set by hand after a good run: any write by the refused entry would change them.
  Globals::TempKelvin = 640;
  Globals::PresMPa = 7.5;
  Calculate(window, entry);
  const QString message = QStringLiteral("molar volume: not a number");
  QCOMPARE(Shown(window, "ResultT"), message);
  QCOMPARE(Shown(window, "ResultP"), QString());
  // While the message is on show, the unit label is hidden.
  QVERIFY(!window.control("StaticText4").isVisible());
  QCOMPARE(Globals::TempKelvin, 640.0);
  QCOMPARE(Globals::PresMPa, 7.5);
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "ResultT"), message);
  // The next result brings the unit label back.
  Calculate(window, "40");
  QVERIFY(window.control("StaticText4").isVisible());
  QCOMPARE(Shown(window, "ResultT"), Str(Globals::TempKelvin));
}

void TestSpinodalWindow::unitSwitchShowsThisWindowsLastResult() {
  SpinodalWindow& window = OpenForArgon();
  Click(window, "Celsius");
  Calculate(window, "40");
  // Every result comes in K, whichever unit was chosen before.
  QVERIFY(window.Value("Kelvin"));
  QCOMPARE(Shown(window, "StaticText4"), QString("Kelvin"));
  const double T = Argon.SpinodalTemperature(40);
  // The shown text is rounded, so it is compared within 1e-6 relative rather than as exact text.
  QVERIFY(NearRelative(Val(Shown(window, "ResultT")), T, 1e-6));
  const QString pressure = Shown(window, "ResultP");

  // A temperature another window leaves behind is not this window's.
  Globals::TempKelvin = 900;
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "StaticText4"), Celsius);
  // Converted from this window's own temperature T, not from the 900 set above.
  QVERIFY(NearRelative(Val(Shown(window, "ResultT")), T - 273.15, 1e-6));
  Click(window, "Kelvin");
  QVERIFY(NearRelative(Val(Shown(window, "ResultT")), T, 1e-6));
  QCOMPARE(Shown(window, "ResultP"), pressure);
  QCOMPARE(Globals::TempKelvin, 900.0);
}

void TestSpinodalWindow::clearEmptiesEntryAndResultsOnly() {
  SpinodalWindow& window = OpenForArgon();
  Calculate(window, "40");
  Click(window, "Celsius");
  // Kept to check that Clear leaves both shared values and the unit choice alone.
  const double T = Globals::TempKelvin, P = Globals::PresMPa;
  Click(window, "Clear");
  for (const char* field : {"dataEntry", "ResultT", "ResultP"})
    QCOMPARE(Shown(window, field), QString());
  QVERIFY(window.Value("Celsius"));
  QCOMPARE(Shown(window, "StaticText4"), Celsius);
  QCOMPARE(Globals::TempKelvin, T);
  QCOMPARE(Globals::PresMPa, P);
}

// The run before leaves nothing on show, not even through the unit switch.
void TestSpinodalWindow::closingTheWindowStopsTheSearchWithoutAResult() {
  SpinodalWindow& window = OpenForArgon();
  Calculate(window, "40");
  const double T = Globals::TempKelvin, P = Globals::PresMPa;
  // The task processes pending events on each call, so the timer below can fire during the search.
  // It returns SearchStopRequested(), which ends the search once the window has been closed.
  Globals::SetBackgroundTask([] {
    QCoreApplication::processEvents();
    return SearchStopRequested();
  });
  QTimer closer;
  // With an interval of 0, the timer checks on every pass of the event loop and closes the window
  // only while BusyWindow reports it busy, that is, mid-search.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (BusyWindow() == &window) window.close();
  });
  closer.start(0);
  Calculate(window, "60");
  // The timer and the task are removed once the search has ended, so later calls run without them.
  closer.stop();
  Globals::SetBackgroundTask(nullptr);
  // The window is reopened to see what the stopped run left on show.
  window.Show();
  Click(window, "Celsius");
  for (const char* result : {"ResultT", "ResultP"})
    QCOMPARE(Shown(window, result), QString(SearchStopped));
  // The stopped run wrote nothing shared; the values from the run at 40 stay.
  QCOMPARE(Globals::TempKelvin, T);
  QCOMPARE(Globals::PresMPa, P);
}

void TestSpinodalWindow::screenshot() {
  SpinodalWindow& window = OpenForArgon();
  Calculate(window, "40");
  SaveScreenshot(window, "SpinodalWindow");
}

QTEST_MAIN(TestSpinodalWindow)
#include "test_spinodal_window.moc"
