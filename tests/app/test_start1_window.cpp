#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "app/start1_window.h"
#include "app/start2_window.h"
#include "app/window_test.h"

using namespace app;
using app::test::Click;
using app::test::SaveScreenshot;
using app::test::StartFresh;
using app::test::TypeInto;

class TestStart1Window : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }
  void showsItselfWhenBuilt();
  void referencesAreWholeAndFitTheirLabels();
  void continueOpensTheFluidWindowOnce();
  void returnPressesContinue();
  void screenshot();
};

void TestStart1Window::showsItselfWhenBuilt() {
  Start1Window& start = WindowInstance<Start1Window>();
  QVERIFY(start.isVisible());
  QCOMPARE(start.windowTitle(), QStringLiteral("Start"));
  QCOMPARE(start.content().size(), QSize(540, 665));
  QVERIFY(start.Text("StaticText21").startsWith(QLatin1String("Delvane (1999) ")));
}

// Both references give authors, year and title; the equation of state's
// also its journal, volume and pages (the extension's are not known here,
// and a made-up citation would mislead). Every wrapped text shows all its
// lines within its label.
void TestStart1Window::referencesAreWholeAndFitTheirLabels() {
  Start1Window& start = WindowInstance<Start1Window>();
  const QRegularExpression authorsYearTitle(
      QStringLiteral(R"(^[A-Z][^(]+ \((1983|1999)\) [A-Z].+\.$)"));
  for (const char* name : {"StaticText3", "StaticText21"})
    QVERIFY2(authorsYearTitle.match(start.Text(name)).hasMatch(), name);
  QVERIFY(start.Text("StaticText3")
              .endsWith(QLatin1String("Geochimica et Cosmochimica Acta, vol. 47, 1247-1275.")));
  for (const char* name : {"StaticText3", "StaticText21", "StaticText22", "StaticText4"}) {
    const auto& label = start.control<QLabel>(name);
    QVERIFY2(label.heightForWidth(label.width()) <= label.height(), name);
  }
}

// A second "continue" brings back the same fluid window with what was typed
// in it; the start window stays open behind it.
void TestStart1Window::continueOpensTheFluidWindowOnce() {
  Start1Window& start = WindowInstance<Start1Window>();
  Click(start, "continue1");
  Window* fluid = FindWindow(typeid(Start2Window));
  QVERIFY(fluid && fluid->isVisible());
  TypeInto(*fluid, "H2Onumber", "0.25");
  fluid->close();
  QVERIFY(!fluid->isVisible());

  Click(start, "continue1");
  QCOMPARE(FindWindow(typeid(Start2Window)), fluid);
  QVERIFY(fluid->isVisible());
  QCOMPARE(fluid->Text("H2Onumber"), QStringLiteral("0.25"));
  QVERIFY(start.isVisible());
}

void TestStart1Window::returnPressesContinue() {
  Start1Window& start = WindowInstance<Start1Window>();
  QTest::keyClick(&start, Qt::Key_Return);
  QVERIFY(FindWindow(typeid(Start2Window)));
}

void TestStart1Window::screenshot() {
  Start1Window& start = WindowInstance<Start1Window>();
  QVERIFY(QTest::qWaitForWindowExposed(&start));
  SaveScreenshot(start, "Start1Window");
}

QTEST_MAIN(TestStart1Window)
#include "test_start1_window.moc"
