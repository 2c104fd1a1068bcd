#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "app/start3_window.h"
#include "app/window_test.h"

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

QList<QRadioButton*> ButtonsTopDown(Start3Window& procedures) {
  QList<QRadioButton*> buttons = procedures.findChildren<QRadioButton*>();
  std::sort(buttons.begin(), buttons.end(),
            [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
  return buttons;
}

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
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void offersTheProceduresAsOneChoice();
  void continueKeepsTheChoiceAndOpensNoWindowYet();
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

  QTest::mouseClick(buttons[9], Qt::LeftButton);
  QTest::mouseClick(buttons[6], Qt::LeftButton);
  QVERIFY(procedures.Value("Spinodal"));
  QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                         [](QRadioButton* button) { return button->isChecked(); }),
           1);
}

// The calculation windows come with later subsystems; until then a
// procedure opens nothing, with the button or with Return.
void TestStart3Window::continueKeepsTheChoiceAndOpensNoWindowYet() {
  Start3Window& procedures = WindowInstance<Start3Window>();
  QVERIFY(QTest::qWaitForWindowExposed(&procedures));
  const QWidgetList before = VisibleWindows();
  Click(procedures, "PushButton1");
  for (QRadioButton* button : ButtonsTopDown(procedures)) {
    QTest::mouseClick(button, Qt::LeftButton);
    Click(procedures, "PushButton1");
    QTest::keyClick(&procedures, Qt::Key_Return);
    QVERIFY(button->isChecked());
    QCOMPARE(VisibleWindows(), before);
  }
}

void TestStart3Window::screenshot() {
  Start3Window& procedures = WindowInstance<Start3Window>();
  Click(procedures, "InternalEnergy");
  QVERIFY(QTest::qWaitForWindowExposed(&procedures));
  SaveScreenshot(procedures, "Start3Window");
}

QTEST_MAIN(TestStart3Window)
#include "test_start3_window.moc"
