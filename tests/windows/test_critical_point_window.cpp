#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>

#include "app/long_run.h"
#include "calculator_test.h"
#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "stability/critical/critical_function.h"
#include "stability/spinodal/spinodal_temperature.h"
#include "windows/critical_point_window.h"
#include "windows/explain_window.h"
#include "windows/math_anal_window.h"

using namespace app;
using namespace app::test;

namespace {

// The estimate comes with the window's activation, which the desktop
// delivers after the window is shown.
CriticalPointWindow& OpenFor(Entries fractions, const char* salinity = "0") {
  DefineFluid(salinity, fractions);
  CriticalPointWindow& window = OpenProcedure<CriticalPointWindow>("CriticalPoint");
  if (!QTest::qWaitForWindowActive(&window)) qWarning("The critical-point window is not active");
  return window;
}

bool NearRelative(double actual, double expected, double tolerance) {
  return std::abs(actual - expected) <= tolerance * std::abs(expected);
}

double ShownNumber(const Window& window, const char* name) {
  return Val(window.Text(name));
}

// The field of component i in the fluid window ("H2Snumber").
QByteArray FractionField(Globals::Component i) {
  return QByteArray::fromStdString(std::string(Globals::ComponentName(i)) + "number");
}

// Another window becomes active, then this one again, as when the user
// returns to it.
void Reactivate(CriticalPointWindow& window, Window& other) {
  other.Show();
  QTRY_VERIFY(other.isActiveWindow());
  window.Show();
  QTRY_VERIFY(window.isActiveWindow());
}

// The program's yield, without its pause between two passes that let
// events through, so that the test acts at the pass it chooses.
bool EveryPassLetsEventsThrough() {
  QCoreApplication::processEvents();
  return SearchStopRequested();
}

const QString NoCriticalPoint = QStringLiteral("no solution");

}  // namespace

class TestCriticalPointWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void pureGasesHaveTheirTableConstants();
  void pureGasReadsNoGuess();
  void mixtureCriticalPointLiesWhereTheCriticalFunctionChangesSign_data();
  void mixtureCriticalPointLiesWhereTheCriticalFunctionChangesSign();
  void criticalPointWithinTheGuessesReach_data();
  void criticalPointWithinTheGuessesReach();
  void noCriticalPointShowsNoSolution_data();
  void noCriticalPointShowsNoSolution();
  void refusesGuessesThatAreNotWholeNumbers_data();
  void refusesGuessesThatAreNotWholeNumbers();
  void activationReplacesTypedGuesses();
  void unitSwitchShowsThisWindowsLastResult();
  void analysisAndExplanationOpenOneWindowEach();
  void closingTheWindowStopsTheSearchWithoutAResult();
  void screenshot();
};

// H2S to nC4H10 take a and b from their critical constants alone: their
// pseudo-critical and critical points are the table's, at R·Tc/(3·Pc).
void TestCriticalPointWindow::pureGasesHaveTheirTableConstants() {
  for (Globals::Component i = Globals::H2S; i < Globals::ComponentCount; ++i) {
    StartFresh();
    const QByteArray field = FractionField(i);
    CriticalPointWindow& window = OpenFor({{field.constData(), "1"}});
    Globals::CriticalValues();
    const double Tc = Globals::Tcrit[i], Pc = Globals::Pcrit[i];
    const double Vc = Globals::R * Tc / (3 * Pc);
    const QByteArray gas = field.chopped(6);
    QVERIFY2(NearRelative(ShownNumber(window, "ResultPseudoV"), Vc, 1e-6), gas);
    QVERIFY2(NearRelative(ShownNumber(window, "ResultPseudoT"), Tc, 1e-6), gas);
    QVERIFY2(NearRelative(ShownNumber(window, "ResultPseudoP"), Pc, 1e-6), gas);

    Click(window, "calculate");
    QCOMPARE(Shown(window, "ResultV"), Shown(window, "ResultPseudoV"));
    QVERIFY2(NearRelative(ShownNumber(window, "ResultT"), Tc, 1e-6), gas);
    QVERIFY2(NearRelative(ShownNumber(window, "ResultP"), Pc, 1e-6), gas);
    QVERIFY2(NearRelative(Globals::TempKelvin, Tc, 1e-10), gas);
    QVERIFY2(NearRelative(Globals::PresMPa, Pc, 1e-10), gas);
  }
}

// A pure gas is searched at its pseudo-critical volume alone: guesses that
// are empty or no number stop nothing. CO2 takes its a(T) from its own
// correlation; its critical point is where the isotherm has a horizontal
// inflection, dP/dV = 0.
void TestCriticalPointWindow::pureGasReadsNoGuess() {
  CriticalPointWindow& window = OpenFor({{"CO2number", "1"}});
  TypeInto(window, "dataEntry1", "");
  TypeInto(window, "dataEntry2", "V2?");
  Click(window, "calculate");
  QCOMPARE(Shown(window, "ResultV"), QString("114.2543"));
  QCOMPARE(Shown(window, "ResultT"), QString("322.3087"));
  QCOMPARE(Shown(window, "ResultP"), QString("7.818312"));
  const double V = ShownNumber(window, "ResultV"), h = 1e-3 * V;
  const auto P = [&](double volume) {
    return Globals::Pressure(Globals::fraction, 0, Globals::TempKelvin, volume);
  };
  const double slope = (P(V + h) - P(V - h)) / (2 * h);
  QVERIFY(std::abs(slope) * V < 1e-5 * Globals::PresMPa);
}

void TestCriticalPointWindow::mixtureCriticalPointLiesWhereTheCriticalFunctionChangesSign_data() {
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  QTest::newRow("O2-Ar") << "O2number"
                         << "Arnumber";
  QTest::newRow("C3H8-nC4H10") << "C3H8number"
                               << "nC4H10number";
}

// Half and half of two gases that take a and b from their critical
// constants, checked by the conditions themselves: the spinodal
// temperature at the shown volume, the pressure of the equation of state
// there, a sign change of D across it, and a critical temperature between
// those of the two gases.
void TestCriticalPointWindow::mixtureCriticalPointLiesWhereTheCriticalFunctionChangesSign() {
  QFETCH(QString, first);
  QFETCH(QString, second);
  const QByteArray firstField = first.toLatin1(), secondField = second.toLatin1();
  CriticalPointWindow& window =
      OpenFor({{firstField.constData(), "0.5"}, {secondField.constData(), "0.5"}});
  Click(window, "calculate");
  const double V = ShownNumber(window, "ResultV");
  const double T = ShownNumber(window, "ResultT");
  QVERIFY2(V > 0 && T > 0, qPrintable(Shown(window, "ResultV")));
  QCOMPARE(Shown(window, "ResultT"), Str(Globals::TempKelvin));
  QCOMPARE(Shown(window, "ResultP"), Str(Globals::PresMPa));

  const Globals::Composition& x = Globals::fraction;
  const double s = Globals::massNaCl;
  QVERIFY(NearRelative(Globals::SpinodalTemperature(x, s, V), T, 1e-6));
  QVERIFY(NearRelative(Globals::Pressure(x, s, Globals::TempKelvin, V), Globals::PresMPa, 1e-6));
  auto D = [&](double volume) {
    return Globals::CriticalFunction(x, s, Globals::SpinodalTemperature(x, s, volume), volume);
  };
  QVERIFY(D(V * 0.999) * D(V * 1.001) < 0);

  Globals::CriticalValues();
  std::vector<double> Tc;
  for (int i = 0; i < Globals::ComponentCount; ++i) {
    if (x[i] > 0) Tc.push_back(Globals::Tcrit[i]);
  }
  QVERIFY(T > *std::min_element(Tc.begin(), Tc.end()));
  QVERIFY(T < *std::max_element(Tc.begin(), Tc.end()));
}

void TestCriticalPointWindow::criticalPointWithinTheGuessesReach_data() {
  QTest::addColumn<QString>("fluid");
  QTest::addColumn<QString>("salinity");
  // Typed guesses; none for the window's own.
  QTest::addColumn<QString>("firstGuess");
  QTest::addColumn<QString>("secondGuess");
  QTest::addColumn<double>("V");
  QTest::addColumn<double>("T");
  const QString waterTrace = "water 0.1 % in CO2-N2", water = "water 0.3 in CO2";
  QTest::newRow("no salt") << waterTrace << "0" << QString() << QString() << 88.5156842675
                           << 307.618336851;
  QTest::newRow("1 % NaCl") << waterTrace << "1" << QString() << QString() << 88.5059136736
                            << 307.6254963;
  QTest::newRow("5 % NaCl") << waterTrace << "5" << QString() << QString() << 88.3040026287
                            << 307.691077826;
  QTest::newRow("a third branch") << water << "5"
                                  << "62.3"
                                  << "62.0" << 62.2351931409 << 444.017461542;
  QTest::newRow("a guess far beyond 20 co-volumes") << "CO2-H2S"
                                                    << "0"
                                                    << "114.60504"
                                                    << "1e308" << 114.605042474 << 318.70209931;
}

// Water 0.1 % in CO2 and N2, from the window's own guesses: the gases'
// critical point, which a few millionths of salt move by a few
// thousandths of a kelvin. At 1 % the window said "no solution", at 5 %
// 945.04 K at 207.6 cm³/mol, on a branch of the spinodal of the brine's
// own. Typed guesses either side of a critical point find it: water 0.3
// in CO2 at 5 % NaCl, whose point lies on neither the branch nearest the
// gas's own spinodal nor the one the restarts reach (the window showed
// 944.55 K at 181.6 cm³/mol, outside the guesses' reach), and CO2 with
// H2S, where a second guess beyond 20 co-volumes stands for 20 (the window
// said "no solution"). Points computed in high precision by
// tests/stability/critical_points.py.
void TestCriticalPointWindow::criticalPointWithinTheGuessesReach() {
  QFETCH(QString, fluid);
  QFETCH(QString, salinity);
  QFETCH(QString, firstGuess);
  QFETCH(QString, secondGuess);
  QFETCH(double, V);
  QFETCH(double, T);
  const QByteArray salt = salinity.toLatin1();
  CriticalPointWindow& window =
      fluid == "CO2-H2S" ? OpenFor({{"CO2number", "0.75"}, {"H2Snumber", "0.25"}}, salt.constData())
      : fluid == "water 0.3 in CO2"
          ? OpenFor({{"H2Onumber", "0.3"}, {"CO2number", "0.7"}}, salt.constData())
          : OpenFor({{"H2Onumber", "0.001"}, {"CO2number", "0.7992"}, {"N2number", "0.1998"}},
                    salt.constData());
  if (!firstGuess.isEmpty()) {
    TypeInto(window, "dataEntry1", firstGuess);
    TypeInto(window, "dataEntry2", secondGuess);
  }
  Click(window, "calculate");
  // The window shows seven digits.
  QVERIFY2(NearRelative(ShownNumber(window, "ResultV"), V, 1e-6),
           qPrintable(Shown(window, "ResultV")));
  QVERIFY2(NearRelative(ShownNumber(window, "ResultT"), T, 1e-6),
           qPrintable(Shown(window, "ResultT")));
}

void TestCriticalPointWindow::noCriticalPointShowsNoSolution_data() {
  QTest::addColumn<QString>("firstGuess");
  QTest::addColumn<QString>("secondGuess");
  QTest::newRow("guesses of 0") << "0"
                                << "0";
  QTest::newRow("a guess below the co-volume") << "10"
                                               << "85";
}

void TestCriticalPointWindow::noCriticalPointShowsNoSolution() {
  QFETCH(QString, firstGuess);
  QFETCH(QString, secondGuess);
  CriticalPointWindow& window = OpenFor({{"O2number", "0.5"}, {"Arnumber", "0.5"}});
  Click(window, "Celsius");
  TypeInto(window, "dataEntry1", firstGuess);
  TypeInto(window, "dataEntry2", secondGuess);
  Globals::TempKelvin = 500;
  Globals::PresMPa = 7.5;
  Click(window, "calculate");
  for (const char* result : {"ResultV", "ResultT", "ResultP"})
    QCOMPARE(Shown(window, result), NoCriticalPoint);
  QCOMPARE(Globals::TempKelvin, 0.0);
  QCOMPARE(Globals::PresMPa, 0.0);
  QVERIFY(window.Value("Kelvin"));
  QCOMPARE(Shown(window, "StaticText8"), QString("Kelvin"));
  // Neither unit turns the failure into a temperature.
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "ResultT"), NoCriticalPoint);
}

void TestCriticalPointWindow::refusesGuessesThatAreNotWholeNumbers_data() {
  QTest::addColumn<QByteArray>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  for (const auto& [name, text] : RefusedTexts) {
    QTest::addRow("V1, %s", name) << QByteArray("dataEntry1") << text << "V1: not a number";
    QTest::addRow("V2, %s", name) << QByteArray("dataEntry2") << text << "V2: not a number";
  }
}

// No search, no shared value changes, the results of the search before are
// gone; the next search shows its results with their units again.
void TestCriticalPointWindow::refusesGuessesThatAreNotWholeNumbers() {
  QFETCH(QByteArray, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  CriticalPointWindow& window = OpenFor({{"O2number", "0.5"}, {"Arnumber", "0.5"}});
  const QString guess = Shown(window, field.constData());
  Click(window, "calculate");
  QVERIFY(!Shown(window, "ResultT").isEmpty());
  QVERIFY(!Shown(window, "ResultP").isEmpty());
  Globals::TempKelvin = 500;
  Globals::PresMPa = 7.5;
  TypeInto(window, field.constData(), text);
  Click(window, "calculate");
  QCOMPARE(Shown(window, "ResultV"), message);
  QCOMPARE(Shown(window, "ResultT"), QString());
  QCOMPARE(Shown(window, "ResultP"), QString());
  QVERIFY(!window.control("StaticText6").isVisible());
  QCOMPARE(Globals::TempKelvin, 500.0);
  QCOMPARE(Globals::PresMPa, 7.5);

  TypeInto(window, field.constData(), guess);
  Click(window, "calculate");
  QVERIFY(window.control("StaticText6").isVisible());
  QCOMPARE(Shown(window, "ResultT"), Str(Globals::TempKelvin));
}

void TestCriticalPointWindow::activationReplacesTypedGuesses() {
  CriticalPointWindow& window = OpenFor({{"O2number", "0.5"}, {"Arnumber", "0.5"}});
  const QString first = Shown(window, "dataEntry1"), second = Shown(window, "dataEntry2");
  QCOMPARE(first, Shown(window, "ResultPseudoV"));
  const double b = Globals::bMixture(Globals::fraction, Globals::massNaCl);
  QVERIFY(NearRelative(Val(second), b + (Val(first) - b) / 2, 1e-6));
  TypeInto(window, "dataEntry1", "123");
  TypeInto(window, "dataEntry2", "456");
  Click(window, "pseudo");
  Reactivate(window, WindowInstance<Explain>());
  QCOMPARE(Shown(window, "dataEntry1"), first);
  QCOMPARE(Shown(window, "dataEntry2"), second);
}

void TestCriticalPointWindow::unitSwitchShowsThisWindowsLastResult() {
  CriticalPointWindow& window = OpenFor({{"Arnumber", "1"}});
  Click(window, "Celsius");
  Click(window, "calculate");
  QVERIFY(window.Value("Kelvin"));
  QCOMPARE(Shown(window, "StaticText8"), QString("Kelvin"));
  const QString kelvin = Shown(window, "ResultT");
  const QString pseudo = Shown(window, "ResultPseudoT");
  Globals::TempKelvin = 900;
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "StaticText8"), QStringLiteral(u"\u02DACelsius"));
  QVERIFY(NearRelative(ShownNumber(window, "ResultT"), Val(kelvin) - 273.15, 1e-6));
  QCOMPARE(Shown(window, "ResultPseudoT"), pseudo);
  Click(window, "Kelvin");
  QCOMPARE(Shown(window, "ResultT"), kelvin);
}

void TestCriticalPointWindow::analysisAndExplanationOpenOneWindowEach() {
  CriticalPointWindow& window = OpenFor({{"Arnumber", "1"}});
  Click(window, "Analysis");
  MathAnal& analysis = WindowInstance<MathAnal>();
  QVERIFY(analysis.isVisible());
  Click(window, "pseudo");
  Explain& explanation = WindowInstance<Explain>();
  QVERIFY(explanation.isVisible());
  window.Show();
  Click(window, "Analysis");
  Click(window, "pseudo");
  QCOMPARE(&WindowInstance<MathAnal>(), &analysis);
  QCOMPARE(&WindowInstance<Explain>(), &explanation);
  QTRY_VERIFY(explanation.isActiveWindow());
}

void TestCriticalPointWindow::closingTheWindowStopsTheSearchWithoutAResult() {
  CriticalPointWindow& window = OpenFor({{"O2number", "0.5"}, {"Arnumber", "0.5"}});
  Click(window, "calculate");
  QVERIFY(Shown(window, "ResultT") != SearchStopped);
  Globals::SetBackgroundTask(EveryPassLetsEventsThrough);
  Globals::TempKelvin = 500;
  Globals::PresMPa = 7.5;
  bool disabledWhileBusy = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (BusyWindow() != &window) return;
    disabledWhileBusy = !window.control("calculate").isEnabled();
    window.close();
  });
  closer.start(0);
  Click(window, "calculate");
  closer.stop();
  Globals::SetBackgroundTask(nullptr);
  QVERIFY(disabledWhileBusy);
  for (const char* result : {"ResultV", "ResultT", "ResultP"})
    QCOMPARE(Shown(window, result), QString(SearchStopped));
  QCOMPARE(Globals::TempKelvin, 500.0);
  QCOMPARE(Globals::PresMPa, 7.5);
  QVERIFY(window.control("calculate").isEnabled());
  // The unit switch does not bring back the temperature of the run before.
  window.Show();
  Click(window, "Celsius");
  QCOMPARE(Shown(window, "ResultT"), QString(SearchStopped));
}

void TestCriticalPointWindow::screenshot() {
  CriticalPointWindow& window = OpenFor({{"O2number", "0.5"}, {"Arnumber", "0.5"}});
  Click(window, "calculate");
  SaveScreenshot(window, "CriticalPointWindow");
}

QTEST_MAIN(TestCriticalPointWindow)
#include "test_critical_point_window.moc"
