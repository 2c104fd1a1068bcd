#include <QTest>

#include "calculator_test.h"
#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/module_state.h"
#include "equilibrium/first_approach.h"
#include "equilibrium/homogenisation.h"
#include "equilibrium_window_test.h"
#include "windows/homogenisation_window.h"
#include "windows/liquid_vapour_window.h"
#include "windows/volume_window.h"

using namespace app;
using namespace app::test;

namespace {

BubbleDewPoint& OpenFor(const char* salinity, Entries fractions) {
  DefineFluid(salinity, fractions);
  return OpenProcedure<BubbleDewPoint>("Homogenisation");
}

// Mode radio (" Liquid" or " Vapour"), given temperature in K, then the
// first approach and the iteration from it.
void SolveAt(BubbleDewPoint& window, const char* mode, const char* kelvin) {
  Click(window, mode);
  TypeInto(window, "dataEntryTh", kelvin);
  Click(window, "FirstApproach");
  Click(window, "calculate");
}

const QString NoSolutionText = "No solution, adjust First Approach and try again";

const QString TrivialText =
    "Possible trivial solution, optional: adjust First Approach and try again";

}  // namespace

class TestHomogenisationWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void scrollsOverTheContentsThatDoNotFit();
  void givenQuantitySwitchRenamesTheSoughtQuantity();
  void modeRadiosShowTheirPicture();
  void firstApproachSplitsTheBulkFluidByTheMode();
  void editedFractionsAreStoredUnlessTheyAreNoNumber();
  void waterBoilsAtOnePressureInBothModes();
  void bubblePointOfABrineIsAnEquilibrium();
  void runsThatFindNoSolutionSaySo();
  void givenTemperatureIsThisWindowsOwn();
  void runStartsFromWhatItsListsShow();
  void secondRunContinuesFromTheLastPass();
  void noSolutionMarkStaysOverEmptiedResults();
  void entriesThatAreNoNumberAreRefused();
  void refusalsEmptyEveryResult();
  void messagesShowWhereTheUserLooks();
  void firstApproachesWithoutFiniteValuesFillNothing();
  void clearKeepsModesCaptionsAndSharedState();
  void closingTheWindowStopsARunThatWritesNothing();
  void screenshots();
};

// Stored height 700 of 925: the bar scrolls over 225 rows. Its range
// follows the height, and a range that shrinks moves the contents back.
void TestHomogenisationWindow::scrollsOverTheContentsThatDoNotFit() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.content().size(), QSize(635, 700));
  QScrollBar& bar = ScrollBarOf(window);
  QCOMPARE(bar.maximum(), 225);
  QWidget& frame = window.control("Rectangle1");
  bar.setValue(225);
  QCOMPARE(frame.y(), -225);
  // The result line (top 875) is now in view.
  QVERIFY(window.control("RoundRectangle1").mapTo(&window.content(), QPoint(0, 0)).y() < 700);

  const struct {
    int height, maximum, barHeight;
  } sizes[] = {{400, 525, 385}, {925, 0, 910}, {700, 225, 685}};
  for (const auto& size : sizes) {
    ResizeTo(window, size.height);
    QCOMPARE(bar.maximum(), size.maximum);
    QCOMPARE(bar.height(), size.barHeight);
    QCOMPARE(window.content().width(), 635);
    QCOMPARE(frame.y(), -bar.value());
  }
  QCOMPARE(frame.y(), 0);
}

void TestHomogenisationWindow::givenQuantitySwitchRenamesTheSoughtQuantity() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  TypeInto(window, "dataEntryTh", "500");
  TypeInto(window, "dataEntry2", "3");
  Click(window, "RadioButtonPh");
  QCOMPARE(window.Text("dataEntryTh"), QString());
  QCOMPARE(window.Text("dataEntry2"), QString("3"));
  for (const char* caption : {"Homogen", "Homogen2"})
    QCOMPARE(window.Text(caption), QString("Homogenization Temperature"));
  for (const char* unit : {"Dimension", "Dimension2"})
    QCOMPARE(window.Text(unit), QString("Kelvin"));
  TypeInto(window, "dataEntryPh", "20");
  Click(window, "RadioButtonTh");
  QCOMPARE(window.Text("dataEntryPh"), QString());
  QCOMPARE(window.Text("Homogen2"), QString("Homogenization Pressure"));
  QCOMPARE(window.Text("Dimension"), QString("MPa"));
  Click(window, "Celsius");
  QCOMPARE(window.Text("StaticText3"), QStringLiteral(u"\u02DACelsius"));
  QCOMPARE(window.Text("Dimension"), QString("MPa"));
}

void TestHomogenisationWindow::modeRadiosShowTheirPicture() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  QWidget& liquid = window.control("ImageWell3");
  QWidget& vapour = window.control("ImageWell4");
  QVERIFY(liquid.isHidden() && vapour.isHidden());
  Click(window, "Liquid1");
  QVERIFY(!liquid.isHidden() && vapour.isHidden());
  Click(window, "Vapour1");
  QVERIFY(liquid.isHidden() && !vapour.isHidden());
  Click(window, "Clear");
  QVERIFY(liquid.isHidden() && vapour.isHidden());
  QVERIFY(!window.Value("Liquid1") && !window.Value("Vapour1"));
}

// Bubble: phase X is the bulk fluid; dew: phase Y is. The given
// temperature in °C is the temperature of the start; with a given pressure
// the start temperature is 298.15 K.
void TestHomogenisationWindow::firstApproachSplitsTheBulkFluidByTheMode() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  Click(window, "Celsius");
  Click(window, "Liquid1");
  TypeInto(window, "dataEntryTh", "300");
  Click(window, "FirstApproach");
  QCOMPARE(Globals::TempKelvin, 573.15);
  QCOMPARE(Val(window.Text("dataEntry2")), Val(Str(Globals::PresMPa)));
  QCOMPARE(ColumnOf(window, "ListBoxPhaseX", 0), QStringList({"H2O", "CO2"}));
  QCOMPARE(ColumnOf(window, "ListBoxPhaseX"), QStringList({"0.9", "0.1"}));
  QVERIFY(Globals::ygas[Globals::CO2] > 0.1);  // the vapour is richer in CO2

  Click(window, "Vapour1");
  Click(window, "FirstApproach");
  QCOMPARE(ColumnOf(window, "ListBoxPhaseY"), QStringList({"0.9", "0.1"}));
  QVERIFY(Globals::xgas[Globals::CO2] < 0.1);

  Click(window, "RadioButtonPh");
  TypeInto(window, "dataEntryPh", "25");
  Click(window, "FirstApproach");
  QCOMPARE(window.Text("dataEntry2"), QString("298.15"));
  QCOMPARE(Globals::TempKelvin, 298.15);
  QCOMPARE(Globals::PresMPa, 25.0);
}

void TestHomogenisationWindow::editedFractionsAreStoredUnlessTheyAreNoNumber() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  SolveAt(window, "Liquid1", "573.15");
  const Globals::Composition before = Globals::xgas;
  EditFraction(window, "ListBoxPhaseY", "CO2", "0.3");
  QCOMPARE(Globals::ygas[Globals::CO2], 0.3);
  QCOMPARE(Globals::xgas, before);
  EditFraction(window, "ListBoxPhaseX", "H2O", "2");
  QCOMPARE(Globals::xgas[Globals::H2O], 2.0);
  QCOMPARE(ListOf(window, "ListBoxPhaseX1").rowCount(), 2);

  EditFraction(window, "ListBoxPhaseX", "H2O", "0,8");
  QCOMPARE(Globals::xgas[Globals::H2O], 2.0);
  QCOMPARE(Cell(ListOf(window, "ListBoxPhaseX"), RowOf(window, "ListBoxPhaseX", "H2O"), 1),
           QString("2"));
  QCOMPARE(window.Text("ResultText"), QString("Phase X: not a number"));
  ExpectNoResults(window, HomogenisationResultLists);
}

// Pure water has no bubble point but its saturation pressure: a bubble and
// a dew point at one temperature meet at one pressure, where liquid and
// vapour have one fugacity.
void TestHomogenisationWindow::waterBoilsAtOnePressureInBothModes() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  SolveAt(window, "Liquid1", "573.15");
  const QString bubble = window.Text("Answer");
  QVERIFY(window.Text("ResultText").startsWith("Solution after "));
  QCOMPARE(window.Text("PhaseX1"), QString("Phase X, solution"));
  QCOMPARE(window.Text("PhaseY1"), QString("Phase Y"));
  const QStringList fX = ColumnOf(window, "ListBoxPhaseX2");
  const QStringList fY = ColumnOf(window, "ListBoxPhaseY2");
  QCOMPARE(fX.size(), 1);
  QVERIFY(ShowsValue(fX[0], Val(fY[0])));

  SolveAt(window, "Vapour1", "573.15");
  QCOMPARE(window.Text("Answer"), bubble);
  QCOMPARE(window.Text("PhaseY1"), QString("Phase Y, solution"));
  QCOMPARE(window.Text("PhaseX1"), QString("Phase X"));
  QVERIFY(ShowsValue(bubble, 8.50476, 1e-5));
  QVERIFY(Val(ColumnOf(window, "ListBoxVmX", 0)[0]) < Val(ColumnOf(window, "ListBoxVmY", 0)[0]));
}

// The bubble point of a brine with CO2 at 573.15 K: every component has
// one fugacity in both phases, the liquid is the bulk fluid, and the shared
// phase compositions and K-values are those of the solution.
void TestHomogenisationWindow::bubblePointOfABrineIsAnEquilibrium() {
  BubbleDewPoint& window = OpenFor("5", {{"H2Onumber", "0.95"}, {"CO2number", "0.05"}});
  SolveAt(window, "Liquid1", "573.15");
  QVERIFY(window.Text("ResultText").startsWith("Solution after "));
  QCOMPARE(ColumnOf(window, "ListBoxPhaseX1", 0), QStringList({"NaCl", "H2O", "CO2"}));
  const QStringList fX = ColumnOf(window, "ListBoxPhaseX2");
  const QStringList fY = ColumnOf(window, "ListBoxPhaseY2");
  for (int row = 1; row < 3; ++row)
    QVERIFY2(ShowsValue(fX[row], Val(fY[row]), 2e-6), qPrintable(fX[row] + " " + fY[row]));
  const QStringList x = ColumnOf(window, "ListBoxPhaseX1");
  for (int row = 0; row < 3; ++row) {
    const Globals::Component i = row;
    QCOMPARE(x[row], Str(Globals::fraction[i]));
    QVERIFY(ShowsValue(x[row], Globals::xgas[i]));
    QVERIFY(ShowsValue(ColumnOf(window, "ListBoxPhaseY1")[row], Globals::ygas[i]));
  }
  QVERIFY(ShowsValue(QString::number(Globals::ygas[Globals::CO2] / Globals::xgas[Globals::CO2]),
                     Globals::K_liq_vap[Globals::CO2]));
}

// Above the critical curve one root serves both phases; without a bubble
// point the pressure climbs until no liquid root is left.
void TestHomogenisationWindow::runsThatFindNoSolutionSaySo() {
  BubbleDewPoint& trivial = OpenFor("0", {{"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  SolveAt(trivial, "Liquid1", "673.15");
  QCOMPARE(trivial.Text("ResultText"), TrivialText);
  QCOMPARE(trivial.Text("PhaseX1"), QString("Phase X"));

  DefineFluid("0", {{"H2Onumber", "0.98"}, {"CO2number", ""}, {"CH4number", "0.02"}});
  SolveAt(trivial, "Liquid1", "523.15");
  QCOMPARE(trivial.Text("ResultText"), NoSolutionText);
  QCOMPARE(trivial.Text("Answer"), QString());
  QCOMPARE(ListOf(trivial, "ListBoxVmX").rowCount(), 0);
  for (double xi : Globals::xgas)
    QVERIFY(std::isfinite(xi));
}

// A temperature left by another window between the first approach and
// "calculate" changes nothing: the run takes the one typed here.
void TestHomogenisationWindow::givenTemperatureIsThisWindowsOwn() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  SolveAt(window, "Liquid1", "573.15");
  const QString alone = window.Text("Answer");

  Click(window, "FirstApproach");
  VolumeWindow& volumes = OpenProcedure<VolumeWindow>("MolarVolumes");
  TypeInto(volumes, "dataEntry", "40");
  TypeInto(volumes, "dataEntry1", "400");
  Click(volumes, "calculate");
  QCOMPARE(Globals::TempKelvin, 400.0);
  Click(window, "calculate");
  QCOMPARE(window.Text("Answer"), alone);
}

// Phases another window leaves in the shared state between the first
// approach and "calculate" change nothing: a bulk-composition preview of
// entries typed and typed back, and a liquid–vapour first approach.
void TestHomogenisationWindow::runStartsFromWhatItsListsShow() {
  BubbleDewPoint& window = OpenFor("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  SolveAt(window, "Liquid1", "573.15");
  const QStringList alone = {window.Text("Answer"), window.Text("ResultText")};
  QVERIFY(alone[1].startsWith("Solution after "));

  Click(window, "FirstApproach");
  const QStringList listed = ColumnOf(window, "ListBoxPhaseX") + ColumnOf(window, "ListBoxPhaseY");
  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "H2Onumber", "0.5");
  TypeInto(fluid, "CO2number", "0.5");
  Click(fluid, "PushButton1");
  TypeInto(fluid, "H2Onumber", "0.9");
  TypeInto(fluid, "CO2number", "0.1");
  LiquidVapourEq& split = OpenProcedure<LiquidVapourEq>("LiquidVapour");
  TypeInto(split, "dataEntry1", "400");
  Click(split, "CalFirstApproach");
  QCOMPARE(split.Text("ResultText"), QString());

  window.Show();
  QTRY_VERIFY(window.isActiveWindow());
  QCOMPARE(ColumnOf(window, "ListBoxPhaseX") + ColumnOf(window, "ListBoxPhaseY"), listed);
  Click(window, "calculate");
  QCOMPARE(QStringList({window.Text("Answer"), window.Text("ResultText")}), alone);
}

// CH4 0.5 / nC4H10 0.5 at 373.15 K has two dew pressures. From the first
// approach the run finds the lower one. Pressed again without a new first
// approach it continues from its last pass, which its lists now show, and
// finds the upper one, whatever another window left in the shared phases
// meanwhile; an edit of the lists changes that start. Each press is the
// library's run from the same start, and each dew point has one fugacity
// per component in both phases.
void TestHomogenisationWindow::secondRunContinuesFromTheLastPass() {
  BubbleDewPoint& window = OpenFor("0", {{"CH4number", "0.5"}, {"nC4H10number", "0.5"}});
  SolveAt(window, "Vapour1", "373.15");
  Globals::Composition z{};
  z[Globals::CH4] = 0.5;
  z[Globals::nC4H10] = 0.5;
  const Globals::HomogenisationStart approach = Globals::HomogenisationFirstApproach(
      z, Globals::GivenQuantity::Temperature, 373.15, Globals::DewMode);
  Globals::HomogenisationInput in{z,
                                  0,
                                  Globals::GivenQuantity::Temperature,
                                  373.15,
                                  Val(window.Text("dataEntry2")),
                                  Globals::DewMode,
                                  approach.x,
                                  approach.y};
  Globals::EquilibriumResult run;
  auto expectRun = [&](const char* what) {
    run = Globals::Homogenisation(in);
    QVERIFY2(run.message == Globals::EquilibriumMessage::Solution, what);
    QCOMPARE(window.Text("ResultText"), QString("Solution after %1 iterations").arg(run.lastPass));
    QCOMPARE(window.Text("Answer"), Str(run.answer));
    QCOMPARE(window.Text("PhaseY1"), QString("Phase Y, solution"));
    const QStringList fX = ColumnOf(window, "ListBoxPhaseX2");
    const QStringList fY = ColumnOf(window, "ListBoxPhaseY2");
    for (int row = 0; row < 2; ++row)
      QVERIFY2(ShowsValue(fX[row], Val(fY[row]), 2e-6), qPrintable(fX[row] + " " + fY[row]));
    const auto shownPhase = [&](const Globals::Composition& phase) {
      return QStringList({Str(phase[Globals::CH4]), Str(phase[Globals::nC4H10])});
    };
    QCOMPARE(ColumnOf(window, "ListBoxPhaseX"), shownPhase(run.phaseX.composition));
    QCOMPARE(ColumnOf(window, "ListBoxPhaseY"), shownPhase(run.phaseY.composition));
    in.startX = run.phaseX.composition;
    in.startY = run.phaseY.composition;
  };
  expectRun("from the first approach");
  if (QTest::currentTestFailed()) return;
  QCOMPARE(window.Text("ResultText"), QString("Solution after 35 iterations"));
  QCOMPARE(window.Text("Answer"), QString("5.2533"));

  LiquidVapourEq& split = OpenProcedure<LiquidVapourEq>("LiquidVapour");
  TypeInto(split, "dataEntry1", "400");
  Click(split, "CalFirstApproach");
  QVERIFY(Globals::xgas != in.startX);
  window.Show();
  QTRY_VERIFY(window.isActiveWindow());
  Click(window, "calculate");
  expectRun("from the last pass");
  if (QTest::currentTestFailed()) return;
  QCOMPARE(window.Text("ResultText"), QString("Solution after 1073 iterations"));
  QCOMPARE(window.Text("Answer"), QString("9.068545"));

  // Continued once more unedited, the run would end elsewhere.
  const Globals::EquilibriumResult unedited = Globals::Homogenisation(in);
  EditFraction(window, "ListBoxPhaseX", "CH4", "0.3");
  in.startX[Globals::CH4] = 0.3;
  Click(window, "calculate");
  expectRun("from the edited last pass");
  QVERIFY(run.answer != unedited.answer);
}

// A dew point marks the vapour's heading "Phase Y, solution". Whatever
// empties the results takes the mark with them: a refused edit of the
// lists, "clear", another fluid accepted.
void TestHomogenisationWindow::noSolutionMarkStaysOverEmptiedResults() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"refused list edit", [&] { EditFraction(window, "ListBoxPhaseY", "H2O", "x"); }},
      {"clear", [&] { Click(window, "Clear"); }},
      {"another fluid accepted",
       [&] {
         DefineFluid("5", {});
         window.Show();
         QTRY_VERIFY(window.isActiveWindow());
       }},
  };
  for (const auto& c : cases) {
    DefineFluid("0", {{"H2Onumber", "1"}});
    SolveAt(window, "Vapour1", "573.15");
    QVERIFY2(window.Text("PhaseY1") == "Phase Y, solution", c.what);
    c.act();
    ExpectNoResults(window, HomogenisationResultLists);
    QVERIFY2(ListOf(window, "ListBoxPhaseY1").rowCount() == 0, c.what);
    QVERIFY2(window.Text("PhaseX1") == "Phase X", c.what);
    QVERIFY2(window.Text("PhaseY1") == "Phase Y", c.what);
  }
}

void TestHomogenisationWindow::entriesThatAreNoNumberAreRefused() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  SolveAt(window, "Liquid1", "573.15");
  const Globals::Composition x = Globals::xgas;
  const double T = Globals::TempKelvin;
  const struct {
    const char* field;
    const char* text;
    const char* button;
  } cases[] = {{"dataEntryTh", "573,15", "FirstApproach"},
               {"dataEntryTh", "", "calculate"},
               {"dataEntry2", "put number", "calculate"},
               {"dataEntry2", "12 MPa", "calculate"}};
  for (const auto& c : cases) {
    TypeInto(window, "dataEntryTh", "573.15");
    Click(window, "FirstApproach");
    TypeInto(window, "dataEntry2", "30");
    TypeInto(window, c.field, c.text);
    Click(window, c.button);
    QVERIFY2(window.Text("ResultText").endsWith(": not a number"), c.text);
    QCOMPARE(Globals::xgas, x);
    QCOMPARE(Globals::TempKelvin, T);
  }
  TypeInto(window, "dataEntryTh", " 573.15 ");
  Click(window, "FirstApproach");
  QCOMPARE(window.Text("ResultText"), QString());
}

// After a solution, a refused entry of "calculate" or of the first
// approach, or a refused fluid, leaves no answer, no result row and no
// marked phase; a refused first approach also takes back its start values.
void TestHomogenisationWindow::refusalsEmptyEveryResult() {
  BubbleDewPoint& window = OpenFor("5", {{"H2Onumber", "0.95"}, {"CO2number", "0.05"}});
  const struct {
    const char* field;
    const char* text;
    const char* button;
    QString message;
  } cases[] = {
      {"dataEntry2", "37,4", "calculate", "homogenization pressure: not a number"},
      {"dataEntry2", "0", "calculate", "homogenization pressure: not above 0 MPa"},
      {"dataEntry2", "-37.4", "calculate", "homogenization pressure: not above 0 MPa"},
      {"dataEntryTh", "-5", "calculate", "temperature: not above 0 K"},
      {"dataEntryTh", "0", "FirstApproach", "temperature: not above 0 K"},
      {"dataEntryTh", "abc", "FirstApproach", "temperature: not a number"},
  };
  for (const auto& c : cases) {
    SolveAt(window, "Liquid1", "573.15");
    QCOMPARE(ListOf(window, "ListBoxPhaseY2").rowCount(), 3);
    QCOMPARE(window.Text("PhaseX1"), QString("Phase X, solution"));
    TypeInto(window, c.field, c.text);
    Click(window, c.button);
    QCOMPARE(window.Text("ResultText"), c.message);
    ExpectNoResults(window, HomogenisationResultLists);
    QCOMPARE(window.Text("PhaseX1"), QString("Phase X"));
    if (QString(c.button) == "FirstApproach") {
      QCOMPARE(window.Text("dataEntry2"), QString());
      QCOMPARE(ListOf(window, "ListBoxPhaseX").rowCount(), 0);
    }
  }

  Click(window, "RadioButtonPh");
  TypeInto(window, "dataEntryPh", "-1");
  Click(window, "FirstApproach");
  QCOMPARE(window.Text("ResultText"), QString("pressure: not above 0 MPa"));

  Click(window, "RadioButtonTh");
  SolveAt(window, "Liquid1", "573.15");
  TypeInto(WindowInstance<Start2Window>(), "NaClnumber", "5,5");
  Click(window, "calculate");
  QCOMPARE(window.Text("ResultText"), QString(FluidNeedsAdjusting));
  ExpectNoResults(window, HomogenisationResultLists);
}

// From the top of the window, where the entries are, each message is
// brought into view, and the answer it qualifies stays in view beside it.
void TestHomogenisationWindow::messagesShowWhereTheUserLooks() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(!InView(window, "ResultText"));
  ExpectMessagesInView(
      window,
      {
          {"no first approach",
           [&] {
             TypeInto(window, "dataEntryTh", "573.15");
             Click(window, "calculate");
           },
           NoFirstApproach, false},
          {"refused temperature",
           [&] {
             TypeInto(window, "dataEntryTh", "-5");
             Click(window, "FirstApproach");
           },
           "temperature: not above 0 K", false},
          {"refused fluid",
           [&] {
             TypeInto(WindowInstance<Start2Window>(), "NaClnumber", "5,5");
             Click(window, "FirstApproach");
           },
           FluidNeedsAdjusting, false},
          {"no solution",
           [&] {
             DefineFluid("0", {{"H2Onumber", "0.98"}, {"CH4number", "0.02"}});
             SolveAt(window, "Liquid1", "523.15");
           },
           NoSolutionText, false},
          {"trivial solution",
           [&] {
             DefineFluid("0", {{"H2Onumber", "0.5"}, {"CO2number", "0.5"}, {"CH4number", ""}});
             SolveAt(window, "Liquid1", "673.15");
           },
           TrivialText, true},
          {"solution",
           [&] {
             DefineFluid("0", {{"H2Onumber", "1"}, {"CO2number", ""}});
             SolveAt(window, "Vapour1", "573.15");
           },
           "Solution after ", true},
      },
      {"Homogen2", "Answer", "Dimension2"});
}

// Far outside the start correlations (2 K, 1e-300 K, 1e308 K, or a
// pressure of 1e999 read as the largest double) the first approach of a
// brine has no finite start: the window says so, shows nothing, and keeps
// the shared values; below 0 K the entry is refused. No nan or inf is
// ever shown, and the next "calculate" says there is no first approach.
void TestHomogenisationWindow::firstApproachesWithoutFiniteValuesFillNothing() {
  BubbleDewPoint& window = OpenFor("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  SolveAt(window, "Liquid1", "573.15");
  const Globals::Composition x = Globals::xgas, y = Globals::ygas;
  const double T = Globals::TempKelvin, P = Globals::PresMPa;
  const struct {
    const char* given;
    const char* text;
    QString message;
  } cases[] = {
      {"RadioButtonTh", "2", "temperature: no usable first approach"},
      {"RadioButtonTh", "1e-300", "temperature: no usable first approach"},
      {"RadioButtonTh", "1e308", "temperature: no usable first approach"},
      {"RadioButtonTh", "-5", "temperature: not above 0 K"},
      {"RadioButtonPh", "1e999", "pressure: no usable first approach"},
  };
  for (const auto& c : cases) {
    Click(window, c.given);
    TypeInto(window, c.given == QString("RadioButtonTh") ? "dataEntryTh" : "dataEntryPh", c.text);
    Click(window, "FirstApproach");
    QCOMPARE(window.Text("ResultText"), c.message);
    QCOMPARE(window.Text("dataEntry2"), QString());
    QCOMPARE(ListOf(window, "ListBoxPhaseX").rowCount(), 0);
    QCOMPARE(ListOf(window, "ListBoxPhaseY").rowCount(), 0);
    QCOMPARE(Globals::xgas, x);
    QCOMPARE(Globals::ygas, y);
    QCOMPARE(Globals::TempKelvin, T);
    QCOMPARE(Globals::PresMPa, P);
    ExpectOnlyNumbersShown(window);
    Click(window, "calculate");
    QCOMPARE(window.Text("ResultText"), NoFirstApproach);
    ExpectNoResults(window, HomogenisationResultLists);
    ExpectOnlyNumbersShown(window);
  }
}

// "clear" takes the solution mark with the results it marked.
void TestHomogenisationWindow::clearKeepsModesCaptionsAndSharedState() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  Click(window, "Celsius");
  SolveAt(window, "Liquid1", "300");
  QCOMPARE(window.Text("PhaseX1"), QString("Phase X, solution"));
  const Globals::Composition x = Globals::xgas;
  const double T = Globals::TempKelvin, P = Globals::PresMPa;
  Click(window, "Clear");
  for (const char* text : {"dataEntryTh", "dataEntryPh", "dataEntry2", "Answer", "ResultText"})
    QCOMPARE(window.Text(text), QString());
  for (const char* list :
       {"ListBoxVmX", "ListBoxDX", "ListBoxPhaseX", "ListBoxPhaseX1", "ListBoxPhaseX2",
        "ListBoxVmY", "ListBoxDY", "ListBoxPhaseY", "ListBoxPhaseY1", "ListBoxPhaseY2"})
    QCOMPARE(ListOf(window, list).rowCount(), 0);
  QVERIFY(window.Value("Celsius") && window.Value("RadioButtonTh"));
  QCOMPARE(window.Text("PhaseX1"), QString("Phase X"));
  QCOMPARE(Globals::xgas, x);
  QCOMPARE(Globals::TempKelvin, T);
  QCOMPARE(Globals::PresMPa, P);
}

// While a run goes on the window takes no clicks, none is replayed after
// it, and closing the window ends the run with nothing written and nothing
// of the run before it on show.
void TestHomogenisationWindow::closingTheWindowStopsARunThatWritesNothing() {
  BubbleDewPoint& window = OpenFor("0", {{"H2Onumber", "1"}});
  SolveAt(window, "Liquid1", "573.15");
  QCOMPARE(ListOf(window, "ListBoxVmX").rowCount(), 1);
  const Globals::Composition x = Globals::xgas, y = Globals::ygas;
  const Globals::ComponentVector K = Globals::K_liq_vap;
  ImpatientUser::window = &window;
  ImpatientUser::passes = 0;
  Globals::SetBackgroundTask(ImpatientUser::Yield);
  Click(window, "calculate");
  Globals::SetBackgroundTask(nullptr);
  QTest::qWait(50);
  QCOMPARE(ImpatientUser::passes, 3);
  QCOMPARE(window.Text("ResultText"), QString("stopped"));
  ExpectNoResults(window, HomogenisationResultLists);
  QCOMPARE(window.Text("PhaseX1"), QString("Phase X"));
  QCOMPARE(Globals::xgas, x);
  QCOMPARE(Globals::ygas, y);
  QCOMPARE(Globals::K_liq_vap, K);
  QVERIFY(window.content().isEnabled());
}

void TestHomogenisationWindow::screenshots() {
  BubbleDewPoint& window = OpenFor("5", {{"H2Onumber", "0.95"}, {"CO2number", "0.05"}});
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  ResizeTo(window, 925);
  SolveAt(window, "Liquid1", "573.15");
  SaveScreenshot(window, "BubbleDewPoint");
}

QTEST_MAIN(TestHomogenisationWindow)
#include "test_homogenisation_window.moc"
