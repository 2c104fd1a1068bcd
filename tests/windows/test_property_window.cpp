#include <QTest>
#include <array>
#include <cmath>
#include <initializer_list>

#include "calculator_test.h"
#include "eos/cubic.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "thermo/molar_properties.h"
#include "windows/pressure_window.h"
#include "windows/property_window.h"

using namespace app;
using namespace app::test;

namespace {

using Function = double (*)(const Globals::Composition&, double, double, double);

// Each property window as the procedure window opens it, with the function
// it must show and the texts a user reads.
struct Case {
  PropertyWindow& (*open)();
  Function function;
  const char* title;
  const char* captionName;
  const char* caption;
  const char* unit;
  bool delta;             // "∆" before the caption
  const char* shortName;  // of its screenshot
};

enum { U, H, S, A, G };  // the cases in this order

const std::array<Case, 5> Cases{{
    {[]() -> PropertyWindow& { return OpenProcedure<EnergyWindow>("InternalEnergy"); },
     Globals::Energy, "Internal Energy", "IntEnergyText", "Internal Energy", "J /mol", true,
     "Energy"},
    {[]() -> PropertyWindow& { return OpenProcedure<EnthalpyWindow>("Enthalpy"); },
     Globals::Enthalpy, "Enthalpy", "EnthalpyText", "Enthalpy", "J /mol", true, "Enthalpy"},
    {[]() -> PropertyWindow& { return OpenProcedure<EntropyWindow>("Entropy"); }, Globals::Entropy,
     "Entropy", "EntropyText", "Entropy", "J /mol\u00B7K", false, "Entropy"},
    {[]() -> PropertyWindow& { return OpenProcedure<HelmholtzWindow>("HelmholtzEnergy"); },
     Globals::Helmholtz, "Helmholtz Energy", "EntropyText", "Helmholtz Energy", "J /mol", true,
     "Helmholtz"},
    {[]() -> PropertyWindow& { return OpenProcedure<GibbsWindow>("GibbsEnergy"); }, Globals::Gibbs,
     "Gibbs Free Energy", "GibbsText", "Gibbs Energy", "J /mol", true, "Gibbs"},
}};

const char* const Choices[] = {"Choice0", "Choice1", "Choice2"};
const char* const RootTexts[] = {"TextChoice0", "TextChoice1", "TextChoice2"};

// Water with 20 % CO2 at 10 mass % NaCl: NaCl is part of the fluid.
void DefineBrineWithCarbonDioxide() {
  DefineFluid("10", {{"H2Onumber", "0.8"}, {"CO2number", "0.2"}});
}

void Calculate(Window& window, const char* pressure, const char* temperature) {
  TypeInto(window, "dataEntry", pressure);
  TypeInto(window, "dataEntry1", temperature);
  Click(window, "calculate");
}

Globals::CubicRoots Roots(double T, double P) {
  return Globals::Volume(Globals::fraction, Globals::massNaCl, T, P);
}

double ShownNumber(const Window& window, const char* name) {
  return Val(window.Text(name));
}

// Equal within the 7 significant digits that the windows show of each term.
bool AgreeAsShown(double lhs, double rhs, std::initializer_list<double> terms) {
  double scale = 0;
  for (double term : terms)
    scale += std::abs(term);
  return std::abs(lhs - rhs) <= 2e-7 * scale;
}

}  // namespace

class TestPropertyWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void eachWindowShowsItsPropertyOfTheChosenRoot();
  void shownPropertiesObeyTheThermodynamicIdentities();
  void rootsWithoutAPropertyShowTheNeutralZero();
  void rootChoiceKeepsToThisWindowsLastCalculation();
  void celsiusEntryCountsFromTheNextCalculation();
  void calculateAndClearEmptyBothResults();
  void refusedEntryComputesNothing_data();
  void refusedEntryComputesNothing();
  void eachPropertyKeepsItsOwnWindow();
  void screenshots();
};

// Three real roots: each one, chosen, shows its volume and the window's own
// function of the fluid there.
void TestPropertyWindow::eachWindowShowsItsPropertyOfTheChosenRoot() {
  DefineBrineWithCarbonDioxide();
  const Globals::CubicRoots roots = Roots(400, 1);
  for (const Case& c : Cases) {
    PropertyWindow& window = c.open();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QString::fromUtf8(c.title));
    QCOMPARE(window.Text(c.captionName), QString::fromUtf8(c.caption));
    QCOMPARE(window.Text("StaticText9"), QString::fromUtf8(c.unit));
    QCOMPARE(window.Text("StaticText1") == QStringLiteral(u"\u2206"), c.delta);

    Calculate(window, "1", "400");
    for (int k : {1, 2, 0}) {
      QCOMPARE(roots[1][k], 0.0);
      const double V = roots[0][k];
      QCOMPARE(window.Text(RootTexts[k]), Str(V));
      Click(window, Choices[k]);
      QCOMPARE(window.Text("Result"), Str(V));
      QCOMPARE(window.Text("Result1"),
               Str(c.function(Globals::fraction, Globals::massNaCl, 400, V)));
    }
  }
}

// What the five windows show for one root must agree with each other:
// H = U + PV, G = A + PV, A = U − TS and G = H − TS, P the typed pressure.
void TestPropertyWindow::shownPropertiesObeyTheThermodynamicIdentities() {
  DefineBrineWithCarbonDioxide();
  const struct {
    const char* pressure;
    const char* temperature;
    double P, T;
    int root;
  } states[] = {
      {"1", "400", 1, 400, 1},      // the liquid of three roots
      {"1", "400", 1, 400, 2},      // the vapour of three roots
      {"100", "800", 100, 800, 0},  // one real root
      {"0.01", "1500", 0.01, 1500, 0},
  };
  for (const auto& state : states) {
    std::array<double, 5> shown{};
    double V = 0;
    for (int p = U; p <= G; ++p) {
      PropertyWindow& window = Cases[p].open();
      Calculate(window, state.pressure, state.temperature);
      Click(window, Choices[state.root]);
      V = ShownNumber(window, "Result");
      shown[p] = ShownNumber(window, "Result1");
    }
    QVERIFY(V > 0 && shown[S] != 0);
    const double PV = state.P * V, TS = state.T * shown[S];
    QVERIFY2(AgreeAsShown(shown[H], shown[U] + PV, {shown[H], shown[U], PV}), state.pressure);
    QVERIFY2(AgreeAsShown(shown[G], shown[A] + PV, {shown[G], shown[A], PV}), state.pressure);
    QVERIFY2(AgreeAsShown(shown[A], shown[U] - TS, {shown[A], shown[U], TS}), state.pressure);
    QVERIFY2(AgreeAsShown(shown[G], shown[H] - TS, {shown[G], shown[H], TS}), state.pressure);
  }
}

// A complex root (kept as 0), a root at or below 0 and the zeros of a
// pressure of 0 have no property: the window shows "0" for it. A state
// without roots says so.
void TestPropertyWindow::rootsWithoutAPropertyShowTheNeutralZero() {
  DefineBrineWithCarbonDioxide();
  const Globals::CubicRoots negative = Roots(500, -10);
  int below = -1;
  for (int k = 0; k < 3; ++k) {
    if (negative[1][k] == 0 && negative[0][k] < 0) below = k;
  }
  QVERIFY(below >= 0);
  QVERIFY(Roots(800, 100)[1][1] != 0);
  const struct {
    const char* pressure;
    const char* temperature;
    int root;
    QString volume;
  } cases[] = {
      {"100", "800", 1, "0"},
      {"100", "800", 2, "0"},
      {"0", "500", 0, "0"},
      {"-10", "500", below, Str(negative[0][below])},
  };
  for (const Case& c : Cases) {
    PropertyWindow& window = c.open();
    for (const auto& state : cases) {
      Calculate(window, state.pressure, state.temperature);
      Click(window, Choices[state.root]);
      QCOMPARE(window.Text("Result"), state.volume);
      QCOMPARE(window.Text("Result1"), QString("0"));
    }
    // At 0 K the cubic has no solution; nothing shows a number.
    Calculate(window, "10", "0");
    QCOMPARE(window.Text("TextChoice0"), QString("no solution"));
    Click(window, "Choice1");
    QCOMPARE(window.Text("Result"), QString("no solution"));
    QCOMPARE(window.Text("Result1"), QString("no solution"));
  }
}

// Another window's calculation changes the shared record, not what this
// window's roots are; another fluid accepted takes them away at once.
void TestPropertyWindow::rootChoiceKeepsToThisWindowsLastCalculation() {
  DefineBrineWithCarbonDioxide();
  const Globals::Composition brine = Globals::fraction;
  const double salinity = Globals::massNaCl;
  const double vapour = Roots(400, 1)[0][2];
  PropertyWindow& window = Cases[G].open();
  Calculate(window, "1", "400");

  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  Calculate(pressures, "55", "700");
  // As a later calculation in a window with roots would leave them.
  Globals::MolarVolumes[2] = 80;
  Globals::TempKelvin = 700;
  Click(window, "Choice2");
  QCOMPARE(window.Text("Result"), Str(vapour));
  QCOMPARE(window.Text("Result1"), Str(Globals::Gibbs(brine, salinity, 400, vapour)));

  DefineFluid("0", {{"H2Onumber", "1"}, {"CO2number", ""}});
  QCOMPARE(window.Text("Result"), QString());
  Click(window, "Choice2");
  QCOMPARE(window.Text("Result"), QString());
  QCOMPARE(window.Text("Result1"), QString());
}

// The unit applies when "calculate" reads the typed temperature: switching
// it relabels only, and leaves the chosen root and its results; choosing a
// root leaves the unit.
void TestPropertyWindow::celsiusEntryCountsFromTheNextCalculation() {
  DefineBrineWithCarbonDioxide();
  PropertyWindow& window = Cases[S].open();
  Click(window, "Celsius");
  QCOMPARE(window.Text("StaticText3"), QStringLiteral(u"\u02DACelsius"));
  Calculate(window, "10", "25");
  QCOMPARE(Globals::TempKelvin, 298.15);
  Click(window, "Choice0");
  QVERIFY(window.Value("Celsius"));
  const double V = Roots(298.15, 10)[0][0];
  const QString entropy = Str(Globals::Entropy(Globals::fraction, Globals::massNaCl, 298.15, V));
  QCOMPARE(window.Text("Result1"), entropy);

  Click(window, "Kelvin");
  QCOMPARE(window.Text("StaticText3"), QString("Kelvin"));
  QVERIFY(window.Value("Choice0"));
  QCOMPARE(window.Text("TextChoice0"), Str(V));
  QCOMPARE(window.Text("Result1"), entropy);
  Calculate(window, "10", "25");
  QCOMPARE(Globals::TempKelvin, 25.0);
}

void TestPropertyWindow::calculateAndClearEmptyBothResults() {
  DefineBrineWithCarbonDioxide();
  PropertyWindow& window = Cases[H].open();
  // Before this window has calculated, a root has nothing to show.
  Click(window, "Choice0");
  QCOMPARE(window.Text("Result"), QString());
  QCOMPARE(window.Text("Result1"), QString());
  Calculate(window, "1", "400");
  Click(window, "Choice1");
  QVERIFY(!window.Text("Result1").isEmpty());
  // Return in an entry field presses "calculate".
  TypeInto(window, "dataEntry", "2");
  TypeInto(window, "dataEntry1", "450");
  QTest::keyClick(&window.control("dataEntry1"), Qt::Key_Return);
  QVERIFY(!window.Value("Choice0") && !window.Value("Choice1") && !window.Value("Choice2"));
  QCOMPARE(window.Text("Result"), QString());
  QCOMPARE(window.Text("Result1"), QString());

  Click(window, "Choice1");
  const std::array<double, 4> shared = Globals::MolarVolumes;
  Click(window, "Clear");
  for (const char* field : {"dataEntry", "dataEntry1", "TextChoice0", "TextChoice1", "TextChoice2",
                            "Result", "Result1"}) {
    QCOMPARE(window.Text(field), QString());
  }
  QVERIFY(!window.Value("Choice1"));
  QCOMPARE(Globals::MolarVolumes, shared);
  QCOMPARE(Globals::TempKelvin, 450.0);
  QCOMPARE(Globals::PresMPa, 2.0);
  // After "clear" the window has no calculation of its own to show.
  Click(window, "Choice2");
  QCOMPARE(window.Text("Result1"), QString());
}

void TestPropertyWindow::refusedEntryComputesNothing_data() {
  QTest::addColumn<QString>("pressure");
  QTest::addColumn<QString>("temperature");
  QTest::addColumn<QString>("message");  // empty: accepted
  for (const auto& [name, text] : RefusedTexts) {
    QTest::addRow("pressure, %s", name) << text << "400"
                                        << "pressure: not a number";
    QTest::addRow("temperature, %s", name) << "1" << text << "temperature: not a number";
  }
  QTest::newRow("spaces around numbers") << " 1 "
                                         << " 400 "
                                         << "";
}

// A refused entry is named where the roots stand; the window computes
// nothing, changes no shared value and has no root left to show.
void TestPropertyWindow::refusedEntryComputesNothing() {
  QFETCH(QString, pressure);
  QFETCH(QString, temperature);
  QFETCH(QString, message);
  DefineBrineWithCarbonDioxide();
  PropertyWindow& window = Cases[A].open();
  Calculate(window, "2", "450");
  Click(window, "Choice0");
  const std::array<double, 4> volumes = Globals::MolarVolumes;

  Calculate(window, qPrintable(pressure), qPrintable(temperature));
  if (message.isEmpty()) {
    Click(window, "Choice2");
    const double V = Roots(400, 1)[0][2];
    QCOMPARE(window.Text("Result1"),
             Str(Globals::Helmholtz(Globals::fraction, Globals::massNaCl, 400, V)));
    return;
  }
  QCOMPARE(window.Text("TextChoice0"), message);
  for (const char* emptied : {"TextChoice1", "TextChoice2", "Result", "Result1"})
    QCOMPARE(window.Text(emptied), QString());
  QCOMPARE(Globals::PresMPa, 2.0);
  QCOMPARE(Globals::TempKelvin, 450.0);
  QCOMPARE(Globals::MolarVolumes, volumes);
  Click(window, "Choice0");
  QCOMPARE(window.Text("Result1"), QString());
}

// Entropy, then Gibbs, opens two windows; entropy again brings back the
// first one as the user left it.
void TestPropertyWindow::eachPropertyKeepsItsOwnWindow() {
  DefineBrineWithCarbonDioxide();
  PropertyWindow& entropy = Cases[S].open();
  Calculate(entropy, "1", "400");
  Click(entropy, "Choice2");
  const QString shown = entropy.Text("Result1");
  PropertyWindow& gibbs = Cases[G].open();
  QVERIFY(&gibbs != &entropy);
  QCOMPARE(gibbs.Text("Result1"), QString());
  entropy.close();
  QCOMPARE(&Cases[S].open(), &entropy);
  QVERIFY(entropy.isVisible());
  QCOMPARE(entropy.Text("Result1"), shown);
  QVERIFY(entropy.Value("Choice2"));
}

void TestPropertyWindow::screenshots() {
  DefineBrineWithCarbonDioxide();
  for (const Case& c : Cases) {
    PropertyWindow& window = c.open();
    Calculate(window, "100", "800");
    Click(window, "Choice0");
    SaveScreenshot(window, QStringLiteral("PropertyWindow-%1").arg(c.shortName));
  }
}

QTEST_MAIN(TestPropertyWindow)
#include "test_property_window.moc"
