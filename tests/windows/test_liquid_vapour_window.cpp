/*
 * Drives the liquid–vapour equilibrium window the way a user does and checks what it shows
 * together with the shared Globals values (K_liq_vap, TempKelvin, PresMPa, xgas, ygas). Each test
 * defines a fluid, opens the window, types entries and clicks the first approach and then
 * "calculate", and compares texts, list rows and Globals afterwards. The anonymous-namespace
 * helpers wrap those steps, and init resets everything before each test. Order matters:
 * "calculate" needs a first approach of the fluid accepted now, or it answers NoFirstApproach and
 * computes nothing.
 */
#include <QTest>

#include "calculator_test.h"
#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "equilibrium_window_test.h"
#include "windows/liquid_vapour_window.h"

using namespace app;
using namespace app::test;

namespace {

// Defines the fluid before the window opens, so the window starts with that fluid accepted; the
// returned reference is used by every later step of the test.
LiquidVapourEq& OpenFor(const char* salinity, Entries fractions) {
  DefineFluid(salinity, fractions);
  return OpenProcedure<LiquidVapourEq>("LiquidVapour");
}

// dataEntry holds the molar volume and dataEntry1 the temperature, as the refusal texts in
// entriesThatAreNoNumberAreRefused name them.
void Enter(LiquidVapourEq& window, const char* volume, const char* kelvin) {
  TypeInto(window, "dataEntry", volume);
  TypeInto(window, "dataEntry1", kelvin);
}

// The first approach and the split from it.
void SplitAt(LiquidVapourEq& window, const char* volume, const char* kelvin) {
  Enter(window, volume, kelvin);
  // The first approach must come first: "calculate" refuses to run without it (see
  // runsThatFindNoSplitSaySo).
  Click(window, "CalFirstApproach");
  Click(window, "calculate");
}

// Reads the number in column 0 of row 0, for lists that hold a single row, such as the vapour
// fraction β in ListBoxFracY.
double Shown(LiquidVapourEq& window, const char* oneRowList) {
  return Val(ColumnOf(window, oneRowList, 0).value(0));
}

}  // namespace

class TestLiquidVapourWindow : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test, so no test depends on the windows or Globals left by another.
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void scrollsOverTheContentsThatDoNotFit();
  void firstApproachStartsHalfwayAtTheMeanRaoultPressure();
  void waterSplitsAtItsSaturationPressure();
  void splitHoldsTheFluidAndFillsTheVolume();
  void runsThatFindNoSplitSaySo();
  void editedListsStoreButDoNotEnterTheSplit();
  void entriesThatAreNoNumberAreRefused();
  void refusalsEmptyEveryResult();
  void messagesShowWhereTheUserLooks();
  void molarVolumesNotAboveTheCoVolumeAreRefused();
  void firstApproachesWithoutFiniteValuesFillNothing();
  void clearKeepsUnitAndSharedState();
  void closingTheWindowStopsARunThatWritesNothing();
  void screenshots();
};

void TestLiquidVapourWindow::scrollsOverTheContentsThatDoNotFit() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "1"}});
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The content keeps 615×700 while the window is smaller, and the bar scrolls over the part that
  // does not fit.
  QCOMPARE(window.content().size(), QSize(615, 700));
  QScrollBar& bar = ScrollBarOf(window);
  QCOMPARE(bar.maximum(), 135);
  bar.setValue(100);
  // Scrolling moves Rectangle1 up by the bar's value: value 100 gives y −100.
  QCOMPARE(window.control("Rectangle1").y(), -100);
  const struct {
    int height, maximum, barHeight;
  } sizes[] = {{835, 0, 820}, {64, 771, 49}, {700, 135, 685}};
  for (const auto& size : sizes) {
    ResizeTo(window, size.height);
    QCOMPARE(bar.maximum(), size.maximum);
    QCOMPARE(bar.height(), size.barHeight);
    // Whatever value the bar keeps after a resize, the content stays offset by exactly that value.
    QCOMPARE(window.control("Rectangle1").y(), -bar.value());
  }
}

// Pure water: both Raoult pressures are its vapour pressure, and both
// phases start as the bulk fluid.
void TestLiquidVapourWindow::firstApproachStartsHalfwayAtTheMeanRaoultPressure() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "1"}});
  // With Celsius chosen, 300 is read as °C and stored as 573.15 K in Globals::TempKelvin.
  Click(window, "Celsius");
  Enter(window, "100", "300");
  // The typed vapour fraction is overwritten: the first approach sets its own start of 0.5.
  TypeInto(window, "dataEntry3", "0.9");
  Click(window, "CalFirstApproach");
  QCOMPARE(Globals::TempKelvin, 573.15);
  QCOMPARE(window.Text("dataEntry3"), QString("0.5"));
  // dataEntry2 receives the start pressure; for pure water it is the one Raoult pressure, 8.587869
  // MPa.
  QVERIFY(ShowsValue(window.Text("dataEntry2"), 8.587869, 1e-6));
  QCOMPARE(ColumnOf(window, "ListBoxPhaseX", 0), QStringList({"H2O"}));
  QCOMPARE(ColumnOf(window, "ListBoxPhaseY"), QStringList({"1"}));

  // The fluid is redefined while the window stays open; the next first approach lists both
  // components, and CO2 gathers in the vapour (y > 0.1 > x).
  DefineFluid("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Click(window, "CalFirstApproach");
  QCOMPARE(ColumnOf(window, "ListBoxPhaseX", 0), QStringList({"H2O", "CO2"}));
  QVERIFY(Globals::ygas[Globals::CO2] > 0.1 && Globals::xgas[Globals::CO2] < 0.1);
}

void TestLiquidVapourWindow::waterSplitsAtItsSaturationPressure() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "1"}});
  SplitAt(window, "100", "573.15");
  QVERIFY(window.Text("ResultText").startsWith("Solution after "));
  // The converged pressure, 8.50476 MPa, is what Answer shows.
  QVERIFY(ShowsValue(window.Text("Answer"), 8.50476, 1e-5));
  const double beta = Shown(window, "ListBoxFracY");
  QVERIFY(beta > 0 && beta < 1);
  // The two volume fractions add up to one.
  QVERIFY(ShowsValue(QString::number(Shown(window, "ListBoxFracX")), 1 - beta));
  // For the single component, the row in ListBoxPhaseX2 must equal the row in ListBoxPhaseY2.
  QVERIFY(ShowsValue(ColumnOf(window, "ListBoxPhaseX2")[0],
                     Val(ColumnOf(window, "ListBoxPhaseY2")[0])));
}

// One mole at V: the phases hold (1 − β)·V/Vx and β·V/Vy moles, which add
// up to one and hold every component of the bulk fluid.
void TestLiquidVapourWindow::splitHoldsTheFluidAndFillsTheVolume() {
  LiquidVapourEq& window = OpenFor("5", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  SplitAt(window, "100", "573.15");
  QVERIFY(window.Text("ResultText").startsWith("Solution after "));
  const double beta = Shown(window, "ListBoxFracY");
  // Worked numbers: β = 0.5, V = 100, Vx = 60 and Vy = 300 give 50/60 + 50/300 = 0.833 + 0.167 = 1
  // mole.
  const double liquid = (1 - beta) * 100 / Shown(window, "ListBoxVmX");
  const double vapour = beta * 100 / Shown(window, "ListBoxVmY");
  QVERIFY(std::abs(liquid + vapour - 1) < 1e-5);
  const QStringList x = ColumnOf(window, "ListBoxPhaseX1");
  const QStringList y = ColumnOf(window, "ListBoxPhaseY1");
  // Salinity 5 puts NaCl in the first row, ahead of H2O and CO2, in the order that
  // Globals::fraction is indexed.
  QCOMPARE(ColumnOf(window, "ListBoxPhaseX1", 0), QStringList({"NaCl", "H2O", "CO2"}));
  for (int i = 0; i < 3; ++i) {
    // Mole balance for each component: the liquid's share plus the vapour's share must give the
    // bulk fraction.
    const double held = liquid * Val(x[i]) + vapour * Val(y[i]);
    QVERIFY2(std::abs(held - Globals::fraction[i]) < 1e-5, qPrintable(x[i] + " " + y[i]));
  }
  const QStringList fX = ColumnOf(window, "ListBoxPhaseX2");
  const QStringList fY = ColumnOf(window, "ListBoxPhaseY2");
  for (int i = 0; i < 3; ++i)
    QVERIFY(ShowsValue(fX[i], Val(fY[i]), 2e-6));
}

// Below the liquid's own volume no split fills the volume; before any
// first approach there are no K-values to start from, and the window says
// so rather than run.
void TestLiquidVapourWindow::runsThatFindNoSplitSaySo() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Enter(window, "100", "573.15");
  // Start values typed by hand do not replace a first approach, so "calculate" still refuses.
  TypeInto(window, "dataEntry2", "10");
  TypeInto(window, "dataEntry3", "0.5");
  Click(window, "calculate");
  QCOMPARE(window.Text("ResultText"), NoFirstApproach);
  QCOMPARE(window.Text("Answer"), QString());
  QCOMPARE(ListOf(window, "ListBoxFracY").rowCount(), 0);

  // Water alone (CO2 emptied) at 20 cm³/mol is below the liquid's volume, so the β found is
  // negative and is still shown.
  DefineFluid("0", {{"H2Onumber", "1"}, {"CO2number", ""}});
  SplitAt(window, "20", "573.15");
  QCOMPARE(window.Text("ResultText"), QString("The fractions must have a number between 0 and 1"));
  QVERIFY(Shown(window, "ListBoxFracY") < 0);
}

void TestLiquidVapourWindow::editedListsStoreButDoNotEnterTheSplit() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Enter(window, "100", "573.15");
  Click(window, "CalFirstApproach");
  // K is kept so that the first approach can be rerun later from the same values.
  const Globals::ComponentVector K = Globals::K_liq_vap;
  EditFraction(window, "ListBoxPhaseY", "CO2", "0.7");
  EditFraction(window, "ListBoxPhaseX", "H2O", "0.99");
  // Edits in the phase lists are written through to Globals::ygas and Globals::xgas.
  QCOMPARE(Globals::ygas[Globals::CO2], 0.7);
  QCOMPARE(Globals::xgas[Globals::H2O], 0.99);
  Click(window, "calculate");
  const QString edited = window.Text("Answer");
  // With K restored, a fresh first approach gives the same answer as the edited lists did, so the
  // split starts from K and not from the edited fractions.
  Globals::K_liq_vap = K;
  Click(window, "CalFirstApproach");
  Click(window, "calculate");
  QCOMPARE(window.Text("Answer"), edited);
}

void TestLiquidVapourWindow::entriesThatAreNoNumberAreRefused() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  SplitAt(window, "100", "573.15");
  const Globals::ComponentVector K = Globals::K_liq_vap;
  const QString answer = window.Text("Answer");
  const struct {
    const char* field;
    const char* text;
    const char* refused;
  } cases[] = {{"dataEntry", "100,5", "molar volume"},
               {"dataEntry1", "", "temperature"},
               {"dataEntry2", "put number", "pressure"},
               {"dataEntry3", "0.5 0.5", "volume fraction of vapour phase"}};
  // Each case starts from a full split with K restored, so each refusal is checked from the same
  // state and must leave K untouched.
  for (const auto& c : cases) {
    SplitAt(window, "100", "573.15");
    Globals::K_liq_vap = K;
    TypeInto(window, c.field, c.text);
    Click(window, "calculate");
    QCOMPARE(window.Text("ResultText"), c.refused + QString(": not a number"));
    QCOMPARE(Globals::K_liq_vap, K);
  }
  // The first approach reads the temperature too, and refuses it with the same message.
  TypeInto(window, "dataEntry1", "x");
  Click(window, "CalFirstApproach");
  QCOMPARE(window.Text("ResultText"), QString("temperature: not a number"));
}

// After a split, a refused entry of "calculate" or of the first approach,
// or a refused fluid, leaves no answer and no result row; a refused first
// approach also takes back its start values.
void TestLiquidVapourWindow::refusalsEmptyEveryResult() {
  LiquidVapourEq& window = OpenFor("5", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  const struct {
    const char* field;
    const char* text;
    const char* button;
    QString message;
  } cases[] = {
      {"dataEntry", "100,5", "calculate", "molar volume: not a number"},
      {"dataEntry1", "-5", "calculate", "temperature: not above 0 K"},
      {"dataEntry2", "0", "calculate", "pressure: not above 0 MPa"},
      {"dataEntry3", "", "calculate", "volume fraction of vapour phase: not a number"},
      {"dataEntry1", "0", "CalFirstApproach", "temperature: not above 0 K"},
  };
  for (const auto& c : cases) {
    SplitAt(window, "100", "573.15");
    // Three result rows (NaCl, H2O, CO2) exist before each refusal, so ExpectNoResults shows that
    // the refusal emptied them.
    QCOMPARE(ListOf(window, "ListBoxPhaseY2").rowCount(), 3);
    TypeInto(window, c.field, c.text);
    Click(window, c.button);
    QCOMPARE(window.Text("ResultText"), c.message);
    ExpectNoResults(window, SplitResultLists);
    // Only a refused first approach also takes back the start entries and the phase lists.
    if (QString(c.button) == "CalFirstApproach") {
      for (const char* start : {"dataEntry2", "dataEntry3"})
        QCOMPARE(window.Text(start), QString());
      QCOMPARE(ListOf(window, "ListBoxPhaseY").rowCount(), 0);
    }
  }

  SplitAt(window, "100", "573.15");
  // "5,5" is typed into the fluid window but not accepted, so "calculate" reports
  // FluidNeedsAdjusting.
  TypeInto(WindowInstance<Start2Window>(), "NaClnumber", "5,5");
  Click(window, "calculate");
  QCOMPARE(window.Text("ResultText"), QString(FluidNeedsAdjusting));
  ExpectNoResults(window, SplitResultLists);
}

// From the top of the window, where the entries are, each message is
// brought into view, and the pressure and volume fractions it qualifies
// stay in view beside it.
void TestLiquidVapourWindow::messagesShowWhereTheUserLooks() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The message line starts out of view, below the entries at the top.
  QVERIFY(!InView(window, "ResultText"));
  ExpectMessagesInView(
      window,
      {
          {"refused temperature",
           [&] {
             Enter(window, "100", "-5");
             Click(window, "CalFirstApproach");
           },
           "temperature: not above 0 K", false},
          {"refused fluid",
           [&] {
             TypeInto(WindowInstance<Start2Window>(), "NaClnumber", "5,5");
             Click(window, "CalFirstApproach");
           },
           FluidNeedsAdjusting, false},
          {"no first approach",
           [&] {
             // A fluid accepted anew leaves no first approach, so "calculate" meets
             // NoFirstApproach.
             DefineFluid("0", {});
             Enter(window, "100", "573.15");
             TypeInto(window, "dataEntry2", "10");
             TypeInto(window, "dataEntry3", "0.5");
             Click(window, "calculate");
           },
           NoFirstApproach, false},
          {"volume fractions out of range",
           [&] {
             DefineFluid("0", {{"H2Onumber", "1"}, {"CO2number", ""}});
             SplitAt(window, "20", "573.15");
           },
           "The fractions must have a number between 0 and 1", true},
          {"solution", [&] { SplitAt(window, "100", "573.15"); }, "Solution after ", true},
      },
      {"ResultPressure", "Answer", "ListBoxFracX", "ListBoxFracY"});
}

// Water at 550.27 K and a molar volume of -10, 0 or 2 cm³/mol, none above
// its co-volume: once split at 6.15 MPa into halves, or shown with volume
// fractions of 11.32 and -10.32. Now the entry is refused and nothing is
// computed.
void TestLiquidVapourWindow::molarVolumesNotAboveTheCoVolumeAreRefused() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "1"}});
  Enter(window, "100", "550.27");
  Click(window, "CalFirstApproach");
  const Globals::ComponentVector K = Globals::K_liq_vap;
  // The refusal quotes the mixture's co-volume at salinity 0, formatted by Str.
  const QString refusal = QStringLiteral(u"molar volume: not above the co-volume, %1 cm\u00B3/mol")
                              .arg(Str(Globals::bMixture(Globals::fraction, 0)));
  // −10, 0 and 2 cm³/mol all lie at or below that co-volume.
  for (const char* volume : {"-10", "0", "2"}) {
    TypeInto(window, "dataEntry", volume);
    Click(window, "calculate");
    QCOMPARE(window.Text("ResultText"), refusal);
    ExpectNoResults(window, SplitResultLists);
    QCOMPARE(Globals::K_liq_vap, K);
  }
}

// At -5 K the entry is refused; at 1e308 K the first approach has no
// finite start, and at 2 K its pressure underflows to 0, which "calculate"
// would refuse: the window says so, shows nothing and keeps the shared
// values. No nan or inf is ever shown.
void TestLiquidVapourWindow::firstApproachesWithoutFiniteValuesFillNothing() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "1"}});
  // A split first puts values into K, T and P, which each refused first approach must then leave
  // unchanged.
  SplitAt(window, "100", "573.15");
  const Globals::ComponentVector K = Globals::K_liq_vap;
  const double T = Globals::TempKelvin, P = Globals::PresMPa;
  const std::pair<const char*, QString> cases[] = {
      {"-5", "temperature: not above 0 K"},
      {"1e308", "temperature: no usable first approach"},
      {"2", "temperature: no usable first approach"},
  };
  // −5 K fails the entry check; 1e308 K and 2 K pass it but give no usable start.
  for (const auto& [kelvin, message] : cases) {
    TypeInto(window, "dataEntry1", kelvin);
    Click(window, "CalFirstApproach");
    QCOMPARE(window.Text("ResultText"), message);
    for (const char* start : {"dataEntry2", "dataEntry3"})
      QCOMPARE(window.Text(start), QString());
    QCOMPARE(ListOf(window, "ListBoxPhaseX").rowCount(), 0);
    QCOMPARE(Globals::K_liq_vap, K);
    QCOMPARE(Globals::TempKelvin, T);
    QCOMPARE(Globals::PresMPa, P);
    // No nan or inf may appear in any field of the window.
    ExpectOnlyNumbersShown(window);
  }
}

void TestLiquidVapourWindow::clearKeepsUnitAndSharedState() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "1"}});
  Click(window, "Celsius");
  // 300 °C, so the stored temperature differs from the typed text and Clear has to keep the unit.
  SplitAt(window, "100", "300");
  const Globals::ComponentVector K = Globals::K_liq_vap;
  const double T = Globals::TempKelvin, P = Globals::PresMPa;
  // Clear empties all four entries, Answer, ResultText and all twelve lists, but keeps the Celsius
  // choice, its label and the Globals.
  Click(window, "Clear");
  for (const char* text :
       {"dataEntry", "dataEntry1", "dataEntry2", "dataEntry3", "Answer", "ResultText"})
    QCOMPARE(window.Text(text), QString());
  for (const char* list : {"ListBoxVmX", "ListBoxDX", "ListBoxFracX", "ListBoxPhaseX",
                           "ListBoxPhaseX1", "ListBoxPhaseX2", "ListBoxVmY", "ListBoxDY",
                           "ListBoxFracY", "ListBoxPhaseY", "ListBoxPhaseY1", "ListBoxPhaseY2"})
    QCOMPARE(ListOf(window, list).rowCount(), 0);
  QVERIFY(window.Value("Celsius"));
  QCOMPARE(window.Text("StaticText3"), QStringLiteral(u"\u02DACelsius"));
  QCOMPARE(Globals::K_liq_vap, K);
  QCOMPARE(Globals::TempKelvin, T);
  QCOMPARE(Globals::PresMPa, P);
}

// Closing the window stops a split: nothing is written, and nothing of the
// split before it stays on show.
void TestLiquidVapourWindow::closingTheWindowStopsARunThatWritesNothing() {
  LiquidVapourEq& window = OpenFor("0", {{"H2Onumber", "1"}});
  SplitAt(window, "100", "573.15");
  QCOMPARE(ListOf(window, "ListBoxFracY").rowCount(), 1);
  const Globals::ComponentVector K = Globals::K_liq_vap;
  ImpatientUser::window = &window;
  ImpatientUser::passes = 0;
  // The task is installed only for this click and removed right after, so later tests run without
  // it.
  Globals::SetBackgroundTask(ImpatientUser::Yield);
  Click(window, "calculate");
  Globals::SetBackgroundTask(nullptr);
  // Waiting lets events still pending after the stopped run arrive before the checks.
  QTest::qWait(50);
  QCOMPARE(ImpatientUser::passes, 3);
  QCOMPARE(window.Text("ResultText"), QString("stopped"));
  ExpectNoResults(window, SplitResultLists);
  QCOMPARE(Globals::K_liq_vap, K);
}

void TestLiquidVapourWindow::screenshots() {
  LiquidVapourEq& window = OpenFor("5", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // At 835 the content fits without scrolling (maximum 0 above), so the screenshot shows the whole
  // window.
  ResizeTo(window, 835);
  SplitAt(window, "100", "573.15");
  SaveScreenshot(window, "LiquidVapourEq");
}

QTEST_MAIN(TestLiquidVapourWindow)
#include "test_liquid_vapour_window.moc"
