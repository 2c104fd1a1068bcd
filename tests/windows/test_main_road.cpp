#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/listbox.h"
#include "app/start1_window.h"
#include "calculator_test.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "windows/isochore_window.h"
#include "windows/pressure_window.h"

using namespace app;
using namespace app::test;

// From the start window to an exported isochore of pure water, with the
// keyboard and mouse only.
class TestMainRoad : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { StartFresh(); }
  void cleanupTestCase() { FinishTests(); }

  void pureWaterIsochoreFromStartToExport();
  void salinityCountsOnceContinued();
};

void TestMainRoad::pureWaterIsochoreFromStartToExport() {
  QTemporaryDir folder;
  QVERIFY(QDir::setCurrent(folder.path()));

  Click(WindowInstance<Start1Window>(), "continue1");
  DefineFluid("", {{"H2Onumber", "1"}});
  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  QVERIFY(pressures.isVisible());

  TypeInto(pressures, "dataEntry", "18.01528");
  TypeInto(pressures, "dataEntry1", "673.15");
  QTest::keyClick(&pressures.control("dataEntry1"), Qt::Key_Return);
  const double P = Globals::Pressure(Globals::fraction, 0, 673.15, 18.01528);
  QCOMPARE(pressures.Text("Result"), Str(P));

  Click(pressures, "PushButton1");
  Isochore& isochore = WindowInstance<Isochore>();
  QTRY_COMPARE(isochore.Text("ResultV1"), QString("1"));

  TypeInto(isochore, "minimum", "0");
  TypeInto(isochore, "maximum", "100");
  TypeInto(isochore, "interval", "25");
  QTest::keyClick(&isochore.control("interval"), Qt::Key_Return);
  auto& list = isochore.control<QTableWidget>("ListBox1");
  QCOMPARE(list.rowCount(), 5);
  QCOMPARE(Cell(list, 4, 0), QString("100"));

  Click(isochore, "Export");
  QFile file(folder.filePath("18.01528.txt"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  QCOMPARE(lines.size(), 5 + 5 + 1);  // header, rows, nothing after the last line end
  for (int row = 0; row < 5; ++row) {
    QCOMPARE(QString::fromLatin1(lines[5 + row]), Cell(list, row, 0) + ", " + Cell(list, row, 1));
  }
  QCOMPARE(lines.last(), QByteArray());
}

// Water with 10 % CO2 at 40 cm³/mol and 673.15 K: 49.00 MPa at salinity
// 10 and 48.27 MPa at 20, but only once "continue" has accepted the 20;
// the typed 20 alone once gave 55.44 MPa, the fluid without its NaCl.
void TestMainRoad::salinityCountsOnceContinued() {
  StartFresh();
  DefineFluid("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  TypeInto(pressures, "dataEntry", "40");
  TypeInto(pressures, "dataEntry1", "673.15");
  Click(pressures, "calculate");
  QCOMPARE(QString::number(Val(pressures.Text("Result")), 'f', 2), QString("49.00"));

  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "NaClnumber", "20");
  Click(pressures, "calculate");
  QCOMPARE(pressures.Text("Result"), QString(FluidChanged));

  Click(fluid, "continue2");
  Click(pressures, "calculate");
  // NaCl per mole of salt-free fluid: 0.9 mol H2O carry 20 g NaCl per 80 g water.
  const double molNaCl = 0.9 * 18.01528 * 20 / 80 / 58.442468;
  const Globals::Composition brine{molNaCl / (1 + molNaCl), 0.9 / (1 + molNaCl),
                                   0.1 / (1 + molNaCl)};
  const double P = Globals::Pressure(brine, 20, 673.15, 40);
  QCOMPARE(QString::number(P, 'f', 2), QString("48.27"));
  QVERIFY(std::abs(Val(pressures.Text("Result")) - P) <= 1e-6 * P);
}

QTEST_MAIN(TestMainRoad)
#include "test_main_road.moc"
