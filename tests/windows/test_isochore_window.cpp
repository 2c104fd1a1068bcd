#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/event_loop.h"
#include "app/listbox.h"
#include "calculator_test.h"
#include "eos/background_task.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/isochore.h"
#include "eos/module_state.h"
#include "windows/isochore_window.h"
#include "windows/pressure_window.h"

using namespace app;
using namespace app::test;

namespace {

// Water at 18.01528 cm³/mol (density 1), reached through the pressure
// window as a user does.
Isochore& OpenOnWater(const char* volume = "18.01528") {
  DefineFluid("0", {{"H2Onumber", "1"}});
  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  TypeInto(pressures, "dataEntry", volume);
  TypeInto(pressures, "dataEntry1", "673.15");
  Click(pressures, "calculate");
  Click(pressures, "PushButton1");
  Isochore& isochore = WindowInstance<Isochore>();
  QCoreApplication::processEvents();
  return isochore;
}

void Enter(Isochore& window, const char* minimum, const char* maximum, const char* step) {
  TypeInto(window, "minimum", minimum);
  TypeInto(window, "maximum", maximum);
  TypeInto(window, "interval", step);
}

QTableWidget& List(Isochore& window) {
  return window.control<QTableWidget>("ListBox1");
}

// Another window becomes active, then the isochore again, as when the user
// returns to it.
void Reactivate(Isochore& window) {
  PressureWindow& other = WindowInstance<PressureWindow>();
  other.Show();
  QTRY_VERIFY(other.isActiveWindow());
  window.Show();
  QTRY_VERIFY(window.isActiveWindow());
}

// The longest table: 0 to 999.99 °C in steps of 0.01, for brine at
// 40 cm³/mol, reached as the user does.
constexpr int LongestTable = Globals::MaximumIsochoreRows;
Isochore& OpenOnBrineForTheLongestTable() {
  DefineFluid("10", {{"H2Onumber", "0.9"}, {"CO2number", "0.1"}});
  PressureWindow& pressures = OpenProcedure<PressureWindow>("Pressures");
  TypeInto(pressures, "dataEntry", "40");
  TypeInto(pressures, "dataEntry1", "673.15");
  Click(pressures, "calculate");
  Click(pressures, "PushButton1");
  Isochore& isochore = WindowInstance<Isochore>();
  if (!QTest::qWaitForWindowActive(&isochore)) qWarning("The isochore window is not active");
  Enter(isochore, "0", "999.99", "0.01");
  return isochore;
}

// While the button's table runs, the program yields as it does on the
// desktop, and `user` acts between two passes.
template <class User>
void WhileItRuns(Isochore& window, const char* button, User&& user) {
  Globals::SetBackgroundTask(YieldToEventLoop);
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, user);
  timer.start(0);
  Click(window, button);
  timer.stop();
  Globals::SetBackgroundTask(nullptr);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file the export must write for these rows of (°C, K).
QByteArray ExpectedFile(double V, std::initializer_list<double> kelvins) {
  QByteArray text =
      "Bowers-Helgeson equation of state\n"
      "reference: Bowers & Helgeson (1983)\n"
      "reference: Delvane (1999)\n"
      "Temperature, Pressure\n"
      "(Celsius), (MPa)\n";
  for (double T : kelvins) {
    const double P = Globals::Pressure(Globals::fraction, Globals::massNaCl, T, V);
    text += (Str(T - Globals::ZeroCelsius) + ", " + Str(P) + "\n").toLatin1();
  }
  return text;
}

// How dark the image is within `area` (in widget pixels): the sum over its
// pixels of their darkness, which a glyph's edges share between pixels
// however it falls on them.
int InkIn(const QImage& image, const QRect& area) {
  const qreal scale = image.devicePixelRatio();
  const QRect pixels = QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale)
                           .toAlignedRect()
                           .intersected(image.rect());
  int ink = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      ink += 255 - qGray(image.pixel(x, y));
  }
  return ink;
}

// The ink of the text drawn in one line with room to spare.
int InkOfOneLine(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(10, 10 + metrics.ascent(), text);
  painter.end();
  return InkIn(image, image.rect());
}

// The whole line below the export button is in sight: it lies within the
// window, and the window within its screen, and the window shows as much
// ink there as its text has in one line, so that no character runs out of
// sight to the right or below.
void ExpectWholeExportLineShown(Isochore& window) {
  const auto& line = window.control<QLabel>("ExportResult");
  const QByteArray what = line.text().toUtf8();
  const QRect place(line.mapTo(&window, QPoint(0, 0)), line.size());
  QVERIFY2(window.rect().contains(place), what);
  QVERIFY2(window.screen()->availableGeometry().height() >= window.frameGeometry().height(), what);
  const int shown = InkIn(window.grab().toImage(), place);
  const int whole = InkOfOneLine(line.text(), line.font());
  QVERIFY2(std::abs(shown - whole) <= whole / 1000,
           qPrintable(QString("ink %1 of %2: %3").arg(shown).arg(whole).arg(line.text())));
}

}  // namespace

class TestIsochoreWindow : public QObject {
  Q_OBJECT

 private slots:
  // Each test exports into an empty folder of its own.
  void init() {
    StartFresh();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QDir::setCurrent(folder->path());
  }
  void cleanupTestCase() { FinishTests(); }

  void showsTheStoredVolumeAndItsDensity();
  void tabulatesFromTheMinimumInStepsUpToTheMaximum_data();
  void tabulatesFromTheMinimumInStepsUpToTheMaximum();
  void refusesEntriesWithPutNumber_data();
  void refusesEntriesWithPutNumber();
  void readsNumbersWithSpacesAround();
  void activationEmptiesTheListAndReadsTheVolumeAgain();
  void exportWritesTheFileNamedAfterTheVolume();
  void newTableDropsTheLineOfAnEarlierExport();
  void secondExportReplacesTheFirstCompletely();
  void failedExportSaysWhyAndLeavesNoFile();
  void exportTellsWhereTheFileWentInFull_data();
  void exportTellsWhereTheFileWentInFull();
  void returnOnTheFocusedExportExports();
  void longTableShowsItsRowsAndWholeHeadings();
  void returningDuringTheTableKeepsItsRows();
  void closingStopsTheTableAndTheExport_data();
  void closingStopsTheTableAndTheExport();
  void longestNumbersKeepClearOfTheirUnits();
  void exponentsAdjoinTheirUnits();
  void screenshot();

 private:
  std::unique_ptr<QTemporaryDir> folder;
};

void TestIsochoreWindow::showsTheStoredVolumeAndItsDensity() {
  Isochore& window = OpenOnWater();
  QCOMPARE(Shown(window, "ResultV"), QString("18.01528"));
  QCOMPARE(Shown(window, "ResultV1"), QString("1"));
  QCOMPARE(Cell(List(window), -1, 0), QString());
  QCOMPARE(List(window).horizontalHeaderItem(0)->text(), QStringLiteral(u"Temperature (\u02DAC)"));
  QCOMPARE(List(window).horizontalHeaderItem(1)->text(), QString("Pressure (MPa)"));
  // A stored volume of 0 has no density.
  Globals::MolarVolumes[0] = 0;
  Reactivate(window);
  QCOMPARE(Shown(window, "ResultV1"), QString("no solution"));
}

void TestIsochoreWindow::tabulatesFromTheMinimumInStepsUpToTheMaximum_data() {
  QTest::addColumn<QString>("minimum");
  QTest::addColumn<QString>("maximum");
  QTest::addColumn<QString>("step");
  QTest::addColumn<QStringList>("temperatures");
  QTest::newRow("quarters") << "0"
                            << "100"
                            << "25" << QStringList{"0", "25", "50", "75", "100"};
  // Ten additions of 0.1 overshoot 1: no row for 1 °C.
  QTest::newRow("tenths") << "0"
                          << "1"
                          << "0.1" << QStringList{"0",   "0.1", "0.2", "0.3", "0.4",
                                                  "0.5", "0.6", "0.7", "0.8", "0.9"};
  QTest::newRow("step beyond the range") << "20"
                                         << "30"
                                         << "500" << QStringList{"20"};
  // (273.15 − 1e300) + 1e300 is 0 K: the row must still be the minimum.
  QTest::newRow("step far beyond the range") << "0"
                                             << "600"
                                             << "1e300" << QStringList{"0"};
}

void TestIsochoreWindow::tabulatesFromTheMinimumInStepsUpToTheMaximum() {
  QFETCH(QString, minimum);
  QFETCH(QString, maximum);
  QFETCH(QString, step);
  QFETCH(QStringList, temperatures);
  Isochore& window = OpenOnWater();
  Enter(window, qPrintable(minimum), qPrintable(maximum), qPrintable(step));
  Click(window, "calculate");
  // A second calculation replaces the rows of the first.
  Click(window, "calculate");
  QTableWidget& list = List(window);
  QCOMPARE(list.rowCount(), temperatures.size());
  for (int row = 0; row < list.rowCount(); ++row) {
    QCOMPARE(Cell(list, row, 0), temperatures[row]);
    const double T = Val(temperatures[row]) + Globals::ZeroCelsius;
    const double P = Globals::Pressure(Globals::fraction, Globals::massNaCl, T, 18.01528);
    QCOMPARE(Cell(list, row, 1), Str(P));
  }
}

void TestIsochoreWindow::refusesEntriesWithPutNumber_data() {
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QStringList>("shown");
  const QString refused = "put number";
  QTest::newRow("all zero") << QStringList{"0", "0", "0"} << QStringList{"0", refused, refused};
  QTest::newRow("below absolute zero")
      << QStringList{"-274", "100", "10"} << QStringList{refused, "100", "10"};
  QTest::newRow("minimum equals maximum")
      << QStringList{"50", "50", "10"} << QStringList{"50", refused, "10"};
  QTest::newRow("negative step") << QStringList{"0", "100", "-5"}
                                 << QStringList{"0", "100", refused};
  QTest::newRow("too many rows") << QStringList{"0", "100", "1e-6"}
                                 << QStringList{"0", "100", refused};
  QTest::newRow("step too small to move") << QStringList{"1e6", "1000000.0000001", "1e-11"}
                                          << QStringList{"1e6", "1000000.0000001", refused};
  // Texts that are not wholly a number, which would otherwise be cut to
  // their leading number or read as 0.
  QTest::newRow("decimal comma") << QStringList{"0,5", "100", "10"}
                                 << QStringList{refused, "100", "10"};
  QTest::newRow("trailing text") << QStringList{"0", "100 C", "10"}
                                 << QStringList{"0", refused, "10"};
  QTest::newRow("empty") << QStringList{"0", "100", ""} << QStringList{"0", "100", refused};
  QTest::newRow("left-over message")
      << QStringList{refused, "100", "10"} << QStringList{refused, "100", "10"};
  // Each entry is judged on its own.
  QTest::newRow("all three wrong")
      << QStringList{"abc", "-300", "0"} << QStringList{refused, refused, refused};
  QTest::newRow("maximum below a minimum that is not a number")
      << QStringList{"abc", "-280", "10"} << QStringList{refused, refused, "10"};
  QTest::newRow("step wrong besides a text")
      << QStringList{"0", "hot", "-1"} << QStringList{"0", refused, refused};
}

void TestIsochoreWindow::readsNumbersWithSpacesAround() {
  Isochore& window = OpenOnWater();
  Enter(window, " 0 ", "  100", "50  ");
  Click(window, "calculate");
  QCOMPARE(List(window).rowCount(), 3);
  QCOMPARE(Cell(List(window), 2, 0), QString("100"));
}

// A refused entry empties the table of earlier entries and the line of an
// earlier export, and writes no file.
void TestIsochoreWindow::refusesEntriesWithPutNumber() {
  QFETCH(QStringList, entries);
  QFETCH(QStringList, shown);
  Isochore& window = OpenOnWater();
  for (const char* button : {"calculate", "Export"}) {
    Enter(window, "0", "100", "25");
    Click(window, "calculate");
    QCOMPARE(List(window).rowCount(), 5);
    window.SetText("ExportResult", "written: earlier");
    Enter(window, qPrintable(entries[0]), qPrintable(entries[1]), qPrintable(entries[2]));
    Click(window, button);
    QCOMPARE(Shown(window, "minimum"), shown[0]);
    QCOMPARE(Shown(window, "maximum"), shown[1]);
    QCOMPARE(Shown(window, "interval"), shown[2]);
    QCOMPARE(List(window).rowCount(), 0);
    QCOMPARE(Shown(window, "ExportResult"), QString());
  }
  QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

void TestIsochoreWindow::activationEmptiesTheListAndReadsTheVolumeAgain() {
  Isochore& window = OpenOnWater();
  Enter(window, "0", "100", "50");
  Click(window, "calculate");
  QCOMPARE(List(window).rowCount(), 3);
  Click(window, "Export");
  Globals::MolarVolumes[0] = 36.03056;
  Reactivate(window);
  QCOMPARE(Shown(window, "ResultV"), QString("36.03056"));
  QCOMPARE(Shown(window, "ResultV1"), QString("0.5"));
  QCOMPARE(List(window).rowCount(), 0);
  // The file of the earlier volume is not told beside the new one.
  QCOMPARE(Shown(window, "ExportResult"), QString());
  QCOMPARE(Shown(window, "maximum"), QString("100"));
}

void TestIsochoreWindow::exportWritesTheFileNamedAfterTheVolume() {
  Isochore& window = OpenOnWater();
  Enter(window, "0", "100", "25");
  Click(window, "Export");
  const QString path = folder->filePath("18.01528.txt");
  QCOMPARE(FileBytes(path), ExpectedFile(18.01528, {273.15, 298.15, 323.15, 348.15, 373.15}));
  QCOMPARE(Shown(window, "ExportResult"), "written: " + QDir::toNativeSeparators(path));
  // A refused export says nothing of the earlier one.
  TypeInto(window, "interval", "0");
  Click(window, "Export");
  QCOMPARE(Shown(window, "ExportResult"), QString());
  // No calculation is needed first, and the list is left alone.
  QCOMPARE(List(window).rowCount(), 0);
}

// The file holds the table of the entries at the export; a table
// calculated afterwards is not said to be written.
void TestIsochoreWindow::newTableDropsTheLineOfAnEarlierExport() {
  Isochore& window = OpenOnWater();
  Enter(window, "0", "100", "25");
  Click(window, "Export");
  QVERIFY(Shown(window, "ExportResult").startsWith("written: "));
  Enter(window, "0", "40", "10");
  Click(window, "calculate");
  QCOMPARE(List(window).rowCount(), 5);
  QCOMPARE(Shown(window, "ExportResult"), QString());
}

void TestIsochoreWindow::secondExportReplacesTheFirstCompletely() {
  Isochore& window = OpenOnWater();
  Enter(window, "0", "100", "10");
  Click(window, "Export");
  Enter(window, "200", "300", "50");
  Click(window, "Export");
  QCOMPARE(FileBytes(folder->filePath("18.01528.txt")),
           ExpectedFile(18.01528, {473.15, 523.15, 573.15}));
  QCOMPARE(QDir().entryList(QDir::Files), QStringList{"18.01528.txt"});
}

void TestIsochoreWindow::failedExportSaysWhyAndLeavesNoFile() {
  Isochore& window = OpenOnWater();
  Enter(window, "0", "100", "25");
  // A folder of the file's name stands where the file would go.
  QVERIFY(QDir().mkdir("18.01528.txt"));
  Click(window, "Export");
  const QString shown = Shown(window, "ExportResult");
  const QString tried = QDir::toNativeSeparators(QFileInfo("18.01528.txt").absoluteFilePath());
  QVERIFY2(shown.startsWith("export failed: cannot write " + tried + ": "), qPrintable(shown));
  QVERIFY(shown.size() > QString("export failed: cannot write " + tried + ": ").size());
  QVERIFY(QFileInfo("18.01528.txt").isDir());
}

void TestIsochoreWindow::exportTellsWhereTheFileWentInFull_data() {
  QTest::addColumn<QStringList>("folders");
  QTest::addColumn<QString>("afterwards");
  QTest::addColumn<QString>("screenshot");
  // More than 200 characters, one name wider than the line and with no
  // place to break it between words.
  const QStringList deep{"fluid-inclusions", "quartz-veins-of-the-northern-section-2024",
                         "isochores_of_brine_with_carbon_dioxide_at_forty_cubic_centimetres",
                         "bowers-helgeson", "exports-for-the-homogenisation-temperatures"};
  QTest::newRow("removed folder") << QStringList{"gone"} << "removed" << QString();
  QTest::newRow("folder removed and made again")
      << QStringList{"again"} << "made again" << QString();
  QTest::newRow("long path") << deep << "kept" << QString();
  QTest::newRow("long path, removed") << deep << "removed"
                                      << "IsochoreLongExportPath";
  // Too many lines for the screen's height below the table.
  QStringList deeper;
  for (int i = 0; i < 8; ++i)
    deeper += deep;
  QTest::newRow("path too long for the screen, removed") << deeper << "removed"
                                                         << "IsochoreExportPathLongerThanTheScreen";
}

// The program works in a folder that the user then removes, or removes
// and makes again, before exporting. The line names the file by its whole
// absolute path, and the system's reason where it could not be written;
// however long, every line of it is in sight, and a short line gives the
// window back its size.
void TestIsochoreWindow::exportTellsWhereTheFileWentInFull() {
  QFETCH(QStringList, folders);
  QFETCH(QString, afterwards);
  QFETCH(QString, screenshot);
  Isochore& window = OpenOnWater();
  const QSize tableSize = window.content().size();
  Enter(window, "0", "100", "25");
  const QString place = folder->filePath(folders.join(u'/'));
  QVERIFY(QDir().mkpath(place));
  QVERIFY(QDir::setCurrent(place));
  if (afterwards != "kept") QVERIFY(QDir(folder->filePath(folders[0])).removeRecursively());
  if (afterwards == "made again") QVERIFY(QDir().mkpath(place));
  Click(window, "Export");
  const QString path = QDir::toNativeSeparators(place + "/18.01528.txt");
  if (folders.size() > 1) QVERIFY(path.size() > 200);
  const QString told = afterwards == "removed"
                           ? "export failed: cannot write " + path + ": No such file or directory"
                           : "written: " + path;
  QCOMPARE(Shown(window, "ExportResult"), told);
  if (afterwards != "removed") {
    QCOMPARE(FileBytes(place + "/18.01528.txt"),
             ExpectedFile(18.01528, {273.15, 298.15, 323.15, 348.15, 373.15}));
  }
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  ExpectWholeExportLineShown(window);
  if (QTest::currentTestFailed()) return;
  if (!screenshot.isEmpty()) SaveScreenshot(window, screenshot);
  Click(window, "calculate");
  QCOMPARE(Shown(window, "ExportResult"), QString());
  QCOMPARE(window.content().size(), tableSize);
}

// Return presses the focused "export", not the default "calculate"; from
// an entry field it calculates.
void TestIsochoreWindow::returnOnTheFocusedExportExports() {
  Isochore& window = OpenOnWater();
  Enter(window, "0", "100", "25");
  QTest::keyClick(&window.control("interval"), Qt::Key_Return);
  QCOMPARE(List(window).rowCount(), 5);
  QVERIFY(QDir().entryList(QDir::Files).isEmpty());
  DeleteAllRows(List(window));
  QWidget& exportButton = window.control("Export");
  exportButton.setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(exportButton.hasFocus());
  QTest::keyClick(&exportButton, Qt::Key_Return);
  QCOMPARE(QDir().entryList(QDir::Files), QStringList{"18.01528.txt"});
  QCOMPARE(List(window).rowCount(), 0);
}

// The table is what the window exists for: rows as high as their text
// needs, and both headings whole once the scroll bar shows.
void TestIsochoreWindow::longTableShowsItsRowsAndWholeHeadings() {
  Isochore& window = OpenOnWater();
  Enter(window, "0", "1000", "10");
  Click(window, "calculate");
  QTableWidget& list = List(window);
  QCOMPARE(list.rowCount(), 101);
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(list.verticalScrollBar()->isVisible());
  const int rowHeight = list.rowHeight(0);
  QVERIFY(rowHeight >= list.fontMetrics().height());
  QVERIFY2(list.viewport()->height() / rowHeight >= 10, qPrintable(QString::number(rowHeight)));
  // A heading is whole when its text and the style's margins on both sides
  // fit its section.
  const QHeaderView& heading = *list.horizontalHeader();
  const int margins = 2 * heading.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &heading);
  for (int column = 0; column < 2; ++column) {
    const QString text = list.horizontalHeaderItem(column)->text();
    QVERIFY2(heading.fontMetrics().horizontalAdvance(text) + margins <= heading.sectionSize(column),
             qPrintable(text));
  }
  QCOMPARE(heading.sectionSize(0) + heading.sectionSize(1), list.viewport()->width());
}

// The user clicks the pressure window and the isochore again while the
// table is computed: the isochore's activation is not run afterwards to
// empty the finished table, and the window takes no clicks meanwhile.
void TestIsochoreWindow::returningDuringTheTableKeepsItsRows() {
  Isochore& window = OpenOnBrineForTheLongestTable();
  PressureWindow& other = WindowInstance<PressureWindow>();
  bool disabledWhileBusy = true;
  bool left = false;
  bool returned = false;
  WhileItRuns(window, "calculate", [&] {
    disabledWhileBusy = disabledWhileBusy && !window.control("calculate").isEnabled() &&
                        !window.control("Export").isEnabled() &&
                        !window.control("minimum").isEnabled();
    if (returned || List(window).rowCount() == 0) return;
    if (!left) {
      other.Show();
      left = other.isActiveWindow();
      return;
    }
    window.Show();
    returned = window.isActiveWindow();
  });
  QVERIFY(returned);
  QTest::qWait(50);
  QTableWidget& list = List(window);
  QCOMPARE(list.rowCount(), LongestTable);
  QCOMPARE(Cell(list, LongestTable - 1, 0), QString("999.99"));
  QVERIFY(disabledWhileBusy);
  QCOMPARE(Shown(window, "ExportResult"), QString());
  QVERIFY(window.control("calculate").isEnabled());
}

void TestIsochoreWindow::closingStopsTheTableAndTheExport_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("told");
  QTest::newRow("calculate") << "calculate"
                             << "stopped";
  QTest::newRow("export") << "Export"
                          << "export stopped";
}

// A stopped table keeps the rows it has shown and says it is incomplete;
// a stopped export writes nothing, so the file of an earlier export stays
// whole.
void TestIsochoreWindow::closingStopsTheTableAndTheExport() {
  QFETCH(QString, button);
  QFETCH(QString, told);
  Isochore& window = OpenOnBrineForTheLongestTable();
  const QString path = folder->filePath("40.txt");
  Enter(window, "0", "100", "50");
  Click(window, "Export");
  const QByteArray earlier = FileBytes(path);
  QCOMPARE(earlier.count('\n'), 5 + 3);
  Enter(window, "0", "999.99", "0.01");
  int rowsWhenClosed = -1;
  const bool table = button == "calculate";
  WhileItRuns(window, qPrintable(button), [&] {
    if (rowsWhenClosed >= 0 || (table && List(window).rowCount() == 0)) return;
    rowsWhenClosed = List(window).rowCount();
    window.close();
  });
  QVERIFY(table ? rowsWhenClosed > 0 : rowsWhenClosed == 0);
  QVERIFY(rowsWhenClosed < LongestTable);
  QCOMPARE(List(window).rowCount(), rowsWhenClosed);
  QCOMPARE(Shown(window, "ExportResult"), told);
  QCOMPARE(FileBytes(path), earlier);
  QCOMPARE(QDir().entryList(QDir::Files), QStringList{"40.txt"});
  QVERIFY(window.control("calculate").isEnabled());
}

// 1.2345678e7 cm³/mol reads "1.234568e+07" with a density of
// "1.459238e-06"; a negative volume below b gives the longest forms.
void TestIsochoreWindow::longestNumbersKeepClearOfTheirUnits() {
  const std::initializer_list<FieldRoom> rooms{{"ResultV", "StaticText7"},
                                               {"ResultV1", "StaticText9"}};
  for (const char* volume : {"12345678", "-8.8888888e-300", "1e5"}) {
    StartFresh();
    Isochore& window = OpenOnWater(volume);
    for (const FieldRoom& room : rooms)
      ExpectRoomKept(window, room);
  }
  ExpectTextsFit(WindowInstance<Isochore>(), rooms, LongestResultTexts());
  // A table cell shows the longest text whole.
  QTableWidget& list = List(WindowInstance<Isochore>());
  const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  for (const QString& text : LongestResultTexts()) {
    QVERIFY2(list.fontMetrics().horizontalAdvance(text) + margins <= list.columnWidth(1),
             qPrintable(text));
  }
}

// The raised 3 of cm³/mol stands in the blank after "cm", that of g/cm³
// right after "g/cm", each within a pixel of where the text before it ends.
void TestIsochoreWindow::exponentsAdjoinTheirUnits() {
  Isochore& window = OpenOnWater();
  const struct {
    const char* unit;
    const char* exponent;
    QString base;
  } cubes[] = {{"StaticText7", "StaticText8", "cm"}, {"StaticText9", "StaticText10", "g/cm"}};
  for (const auto& cube : cubes) {
    const auto& unit = window.control<QLabel>(cube.unit);
    const int baseEnd = PlaceOf(window, cube.unit).left() + unit.contentsMargins().left() +
                        unit.fontMetrics().horizontalAdvance(cube.base);
    const int exponentLeft = PlaceOf(window, cube.exponent).left() +
                             window.control<QLabel>(cube.exponent).contentsMargins().left();
    QVERIFY2(std::abs(exponentLeft - baseEnd) <= 1,
             qPrintable(QString("%1: %2 vs %3").arg(cube.base).arg(exponentLeft).arg(baseEnd)));
  }
}

void TestIsochoreWindow::screenshot() {
  Isochore& window = OpenOnWater("12345678");
  Enter(window, "0", "1000", "10");
  Click(window, "calculate");
  Click(window, "Export");
  SaveScreenshot(window, "Isochore");
}

QTEST_MAIN(TestIsochoreWindow)
#include "test_isochore_window.moc"
