/*
 * Opens the explanation window the way a user reaches it, through the "pseudo" button of the
 * critical-point window for pure CO2, and checks that it is visible, titled "Explanation", and
 * that its seven canvases show the expected formula pictures. A second test saves a screenshot of
 * it, and StartFresh runs before each test.
 */
#include <QSvgRenderer>
#include <QTest>

#include "app/shapes.h"
#include "calculator_test.h"
#include "windows/critical_point_window.h"
#include "windows/explain_window.h"

using namespace app;
using namespace app::test;

namespace {

// Each call defines a new fluid and returns the explanation window that the button opened.
Explain& OpenFromTheCriticalPointWindow() {
  DefineFluid("0", {{"CO2number", "1"}});
  Click(OpenProcedure<CriticalPointWindow>("CriticalPoint"), "pseudo");
  return WindowInstance<Explain>();
}

}  // namespace

class TestExplainWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void showsTheSevenFormulas();
  void screenshot();
};

void TestExplainWindow::showsTheSevenFormulas() {
  Explain& window = OpenFromTheCriticalPointWindow();
  QVERIFY(window.isVisible());
  QCOMPARE(window.windowTitle(), QString("Explanation"));
  const struct {
    const char* canvas;
    Picture picture;
  } formulas[] = {
      {"Canvas1", Picture::dpdv_323}, {"Canvas2", Picture::dpdv2_346}, {"Canvas3", Picture::Vc_113},
      {"Canvas4", Picture::Tc_233},   {"Canvas5", Picture::Pc_240},    {"Canvas6", Picture::ac_290},
      {"Canvas7", Picture::bc_251},
  };
  // Each canvas must hold a valid picture equal to the one loaded for its entry.
  for (const auto& [canvas, picture] : formulas) {
    const PictureData& shown = window.control<PictureView>(canvas).picture();
    QVERIFY2(shown && shown->isValid(), canvas);
    QCOMPARE(shown, LoadPicture(picture));
  }
}

void TestExplainWindow::screenshot() {
  SaveScreenshot(OpenFromTheCriticalPointWindow(), "Explain");
}

QTEST_MAIN(TestExplainWindow)
#include "test_explain_window.moc"
