/*
 * Tests the procedures window: fourteen radio buttons that form one exclusive choice, and a
 * "PushButton1" or Return that opens the window for the checked procedure.
 * RegisterCalculationWindows runs once before all tests, and each test then starts fresh. The
 * tests snapshot the visible top-level widgets before and after a press to see exactly what
 * opened, and they compare returned pointers to show that asking again reuses the same window
 * instance.
 */
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app/start3_window.h"
#include "app/window_test.h"
#include "windows/chem_pot_window.h"
#include "windows/critical_point_window.h"
#include "windows/fugacity_window.h"
#include "windows/homogenisation_window.h"
#include "windows/liquid_vapour_window.h"
#include "windows/pressure_window.h"
#include "windows/property_window.h"
#include "windows/registration.h"
#include "windows/spinodal_window.h"
#include "windows/temperature_window.h"
#include "windows/volume_window.h"

using namespace app;
using app::test::Click;
using app::test::SaveScreenshot;
using app::test::StartFresh;

namespace {

// The procedures from top to bottom as they stand on screen.
const QStringList Captions = {"Molar Volumes",
                              "Pressures",
                              "Temperatures",
                              "Fugacities",
                              "Homogenization",
                              "Liquid-Vapour equilibria",
                              "Spinodal",
                              "Critical Point",
                              "Relative internal energy (U)",
                              "Relative enthalpy (H)",
                              "Entropy (S)",
                              "Relative Helmholtz energy (A)",
                              "Relative Gibbs energy (G)",
                              "Chemical potentials"};

// Sorts the buttons by vertical position, so the list matches the on-screen order top to bottom.
// Both the comparison with Captions and the index-based clicks rely on that order.
QList<QRadioButton*> ButtonsTopDown(Start3Window& procedures) {
  QList<QRadioButton*> buttons = procedures.findChildren<QRadioButton*>();
  std::sort(buttons.begin(), buttons.end(),
            [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
  return buttons;
}

// Collects the visible top-level widgets. Two of these lists show which windows a press opened.
QWidgetList VisibleWindows() {
  QWidgetList visible;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) visible.append(window);
  }
  return visible;
}

}  // namespace

class TestStart3Window : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterCalculationWindows(); }
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void offersTheProceduresAsOneChoice();
  void continueOpensTheChosenProceduresWindow();
  void windowsOpenedOneAfterTheOtherStayOpen();
  void screenshot();
};

void TestStart3Window::offersTheProceduresAsOneChoice() {
  Start3Window& procedures = WindowInstance<Start3Window>();
  const QList<QRadioButton*> buttons = ButtonsTopDown(procedures);
  QStringList shown;
  for (QRadioButton* button : buttons) {
    shown.append(button->text());
    QVERIFY(!button->isChecked());
  }
  QCOMPARE(shown, Captions);

  // By the sorted order, buttons[9] is "Relative enthalpy (H)" and buttons[6] is "Spinodal". After
  // both clicks only Spinodal may stay checked.
  QTest::mouseClick(buttons[9], Qt::LeftButton);
  QTest::mouseClick(buttons[6], Qt::LeftButton);
  QVERIFY(procedures.Value("Spinodal"));
  QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                         [](QRadioButton* button) { return button->isChecked(); }),
           1);
}

// Each procedure opens its own window, with the button or with Return, and
// asking again brings back the same one; the procedures whose windows are
// not built yet open nothing.
void TestStart3Window::continueOpensTheChosenProceduresWindow() {
  const struct {
    const char* radioButton;
    std::function<QWidget*()> window;  // nullptr: nothing opens yet
  } procedures[] = {
      {"MolarVolumes", [] { return &WindowInstance<VolumeWindow>(); }},
      {"Pressures", [] { return &WindowInstance<PressureWindow>(); }},
      {"Temperatures", [] { return &WindowInstance<TemperatureWindow>(); }},
      {"Fugacities", [] { return &WindowInstance<FugacityWindow>(); }},
      {"Homogenisation", [] { return &WindowInstance<BubbleDewPoint>(); }},
      {"LiquidVapour", [] { return &WindowInstance<LiquidVapourEq>(); }},
      {"Spinodal", [] { return &WindowInstance<SpinodalWindow>(); }},
      {"CriticalPoint", [] { return &WindowInstance<CriticalPointWindow>(); }},
      {"InternalEnergy", [] { return &WindowInstance<EnergyWindow>(); }},
      {"Enthalpy", [] { return &WindowInstance<EnthalpyWindow>(); }},
      {"Entropy", [] { return &WindowInstance<EntropyWindow>(); }},
      {"HelmholtzEnergy", [] { return &WindowInstance<HelmholtzWindow>(); }},
      {"GibbsEnergy", [] { return &WindowInstance<GibbsWindow>(); }},
      {"ChemicalPotentials", [] { return &WindowInstance<ChemPotWindow>(); }},
  };
  Start3Window& window = WindowInstance<Start3Window>();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (const auto& procedure : procedures) {
    const QWidgetList before = VisibleWindows();
    Click(window, procedure.radioButton);
    Click(window, "PushButton1");
    QVERIFY(window.Value(procedure.radioButton));
    if (!procedure.window) {
      QCOMPARE(VisibleWindows(), before);
      continue;
    }
    QWidget* opened = procedure.window();
    QVERIFY(opened->isVisible());
    // Exactly one more window is visible: the chosen procedure's own window, with nothing else
    // opened along with it.
    QCOMPARE(VisibleWindows().size(), before.size() + 1);
    // The opened window is hidden and the procedures window is shown again. Return, not the
    // button, must then bring back the same instance.
    opened->hide();
    window.Show();
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(procedure.window(), opened);
    QVERIFY(opened->isVisible());
  }
}

void TestStart3Window::windowsOpenedOneAfterTheOtherStayOpen() {
  Start3Window& window = WindowInstance<Start3Window>();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QWidgetList alone = VisibleWindows();
  Click(window, "PushButton1");  // nothing chosen: nothing opens
  QCOMPARE(VisibleWindows(), alone);
  Click(window, "Pressures");
  Click(window, "PushButton1");
  Click(window, "Temperatures");
  Click(window, "PushButton1");
  // Choosing a second procedure does not close the first one's window. The procedures window stays
  // visible with Temperatures still checked.
  QVERIFY(WindowInstance<PressureWindow>().isVisible());
  QVERIFY(WindowInstance<TemperatureWindow>().isVisible());
  QVERIFY(window.isVisible());
  QVERIFY(window.Value("Temperatures"));
}

void TestStart3Window::screenshot() {
  Start3Window& procedures = WindowInstance<Start3Window>();
  // A procedure is checked so that the screenshot shows a chosen row.
  Click(procedures, "InternalEnergy");
  QVERIFY(QTest::qWaitForWindowExposed(&procedures));
  SaveScreenshot(procedures, "Start3Window");
}

QTEST_MAIN(TestStart3Window)
#include "test_start3_window.moc"
