#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/listbox.h"
#include "app/start1_window.h"
#include "calculator_test.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "windows/isochore_window.h"
#include "windows/pressure_window.h"
#include "windows/temperature_window.h"
#include "windows/volume_window.h"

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
  void refusedFluidEntryStopsEveryCalculation();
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

// While the fluid window shows a refused text, the calculators do not go on
// with the fluid accepted before it (the salinity "10" typed on the way to
// "10,5"): they compute nothing and say the fluid needs adjusting.
void TestMainRoad::refusedFluidEntryStopsEveryCalculation() {
  StartFresh();
  DefineFluid("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  TypeInto(pressures, "dataEntry", "40");
  TypeInto(pressures, "dataEntry1", "673.15");
  Click(pressures, "calculate");
  Click(pressures, "PushButton1");
  Isochore& isochore = WindowInstance<Isochore>();
  TypeInto(isochore, "minimum", "0");
  TypeInto(isochore, "maximum", "100");
  TypeInto(isochore, "interval", "50");
  VolumeWindow& volumes = OpenProcedure<VolumeWindow>("MolarVolumes");
  TypeInto(volumes, "dataEntry", "50");
  TypeInto(volumes, "dataEntry1", "700");
  TemperatureWindow& temperatures = OpenProcedure<TemperatureWindow>("Temperatures");
  TypeInto(temperatures, "dataEntry", "40");
  TypeInto(temperatures, "dataEntry1", "80");
  const double shared[] = {Globals::TempKelvin, Globals::PresMPa, Globals::MolarVolumes[0]};

  Start2Window& fluidWindow = WindowInstance<Start2Window>();
  for (const char* salinity : {"10,5", "1e308", "ten"}) {
    TypeInto(fluidWindow, "NaClnumber", salinity);
    for (Window* window : std::initializer_list<Window*>{&pressures, &volumes, &temperatures}) {
      Click(*window, "calculate");
    }
    Click(isochore, "calculate");
    QCOMPARE(pressures.Text("Result"), QString(FluidNeedsAdjusting));
    QCOMPARE(volumes.Text("TextChoice0"), QString(FluidNeedsAdjusting));
    QCOMPARE(temperatures.Text("Result"), QString(FluidNeedsAdjusting));
    QCOMPARE(isochore.Text("ExportResult"), QString(FluidNeedsAdjusting));
    QCOMPARE(isochore.control<QTableWidget>("ListBox1").rowCount(), 0);
    QCOMPARE(Globals::TempKelvin, shared[0]);
    QCOMPARE(Globals::PresMPa, shared[1]);
    QCOMPARE(Globals::MolarVolumes[0], shared[2]);
  }

  // A valid salinity again: the calculators compute with the fluid as the
  // fluid window now holds it.
  TypeInto(fluidWindow, "NaClnumber", "10.5");
  QCOMPARE(Globals::massNaCl, 10.5);
  Click(pressures, "calculate");
  QCOMPARE(pressures.Text("Result"), Str(Globals::Pressure(Globals::fraction, 10.5, 673.15, 40)));
  Click(isochore, "calculate");
  QCOMPARE(isochore.control<QTableWidget>("ListBox1").rowCount(), 3);
  QCOMPARE(isochore.Text("ExportResult"), QString());
}

QTEST_MAIN(TestMainRoad)
#include "test_main_road.moc"
