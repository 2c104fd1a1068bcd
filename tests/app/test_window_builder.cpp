/*
 * Drives the generic window builder through three small windows declared as ControlTable rows:
 * Sample, Later and Phases. Sample is calculator-like, Later stays hidden until Show and then
 * centres itself, and Phases has a list with editable cells and a height-only resize range. Each
 * row gives a control's name, kind, caption, x, y, width, height, options and handlers bound to
 * member functions; Build turns the rows into widgets placed relative to the content area. The
 * tests read back geometry, fonts and hit testing, then click, type and resize, and use the
 * handlers' counters to see which events fired. They also check that values set by the program
 * raise no events.
 */
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "app/listbox.h"
#include "app/window_test.h"

using namespace app;
using app::test::Click;
using app::test::StartFresh;
using app::test::TypeInto;

namespace {

// A calculator-like window: an entry with a default button, a unit switch
// framed by a group box created after it, a root selector of its own, a
// result box, a list and a scroll bar.
class Sample : public Window {
 public:
  // The counters below start at zero. Only the handlers bound in Controls, and Event_Activate,
  // raise them, so each test reads them as counts of the events that reached the window.
  Sample();

  void calculate_Action() { ++calculations; }
  void Export_Action() { ++exports; }
  void dataEntry_TextChange() { ++edits; }
  void Kelvin_Action() { ++kelvinActions; }
  void Celsius_Action() { ++celsiusActions; }
  void Choice0_Action() { ++choiceActions; }
  // Appends every value the bar reports, including values the bar clamps by itself after its range
  // shrinks.
  void ScrollBar1_ValueChanged() { scrolledTo.append(control<QScrollBar>("ScrollBar1").value()); }

  int calculations = 0;
  int exports = 0;
  int edits = 0;
  int kelvinActions = 0;
  int celsiusActions = 0;
  int choiceActions = 0;
  int activations = 0;
  QList<int> scrolledTo;

 protected:
  void Event_Activate() override { ++activations; }
};

using enum ControlKind;
using enum Event;
using W = Sample;

// The tests compare the content area, not the whole window, with this 700 by 463 size.
const WindowSettings Settings{.title = "Sample", .width = 700, .height = 463};

// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 20, 330, 420, 80},
    {"Result", StaticText, "", 220, 337, 120, 25, {.textSize = 16, .container = "RoundRectangle1"}},
    {"StaticText7", StaticText, "cm /mol", 350, 337, 75, 25,
     {.textSize = 16, .container = "RoundRectangle1"}},
    {"StaticText8", StaticText, "3", 372, 336, 16, 20, {.textSize = 12, .container = "RoundRectangle1"}},
    {"dataEntry", EditField, "", 155, 20, 120, 25, {.textSize = 16},
     {TextChange, &W::dataEntry_TextChange}},
    {"calculate", PushButton, "calculate", 180, 120, 100, 30,
     {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}},
    {"Export", PushButton, "export", 300, 120, 60, 20, {.textSize = 12},
     {Action, &W::Export_Action}},
    {"Kelvin", RadioButton, "in K", 377, 67, 56, 20, {.textSize = 12, .value = true, .group = "unit"},
     {Action, &W::Kelvin_Action}},
    {"Celsius", RadioButton, "in ˚C", 377, 88, 56, 20, {.textSize = 12, .group = "unit"},
     {Action, &W::Celsius_Action}},
    {"Choice0", RadioButton, "", 115, 200, 20, 20, {.group = "roots"}, {Action, &W::Choice0_Action}},
    {"Choice1", RadioButton, "", 115, 225, 20, 20, {.group = "roots"}},
    {"GroupBox1", GroupBox, "", 370, 60, 70, 54},
    {"GroupBox2", GroupBox, "select mathematical solution*", 100, 170, 260, 110,
     {.textSize = 16, .italic = true}},
    {"TextChoice1", StaticText, "", 140, 225, 200, 20,
     {.textSize = 14, .italic = true, .container = "GroupBox2"}},
    {"Plain", StaticText, "plain", 140, 250, 100, 20, {.container = "GroupBox2"}},
    {"ListBox1", Listbox, "", 470, 20, 200, 195,
     {.textSize = 10, .list = {.count = 2, .widths = "50%, 50%", .heading = true}}},
    {"ScrollBar1", ScrollBar, "", 685, 0, 15, 300,
     {.range = {.maximum = 225, .pageStep = 700}}, {ValueChanged, &W::ScrollBar1_ValueChanged}},
    {"Wide", StaticText, "a caption much wider than its box", 470, 250, 50, 20,
     {.textSize = 12, .align = Align::Centre}},
    {"Hidden", StaticText, "not yet", 470, 280, 100, 20, {.visible = false}},
};
// clang-format on

Sample::Sample() {
  // Build nests controls that name a container. "Result" at (220, 337) sits inside RoundRectangle1
  // at (20, 330), so its geometry within the frame is (200, 7). GroupBox1 is listed after Kelvin
  // and Celsius yet covers them, since 370..440 by 60..114 contains both buttons.
  Build(Settings, Controls);
}

// A window that waits for its opener and then stands in the screen's middle.
class Later : public Window {
 public:
  // With visible set to false the window is built but not shown. The centred placement is checked
  // only after Show.
  Later() {
    Build(WindowSettings{.title = "Later",
                         .width = 200,
                         .height = 100,
                         .placement = Placement::CentredOnScreen,
                         .visible = false},
          ControlTable<Later>{{"StaticText1", StaticText, "later", 10, 10, 100, 20}});
  }
};

// A window like the phase-equilibrium ones: taller than most screens allow,
// so resizable in height only, with a list whose cells are edited in place.
class Phases : public Window {
 public:
  Phases();

  // Returning true marks the click as handled, which keeps the list from selecting the row. The x
  // and y are measured from the clicked cell's top-left corner.
  bool ListBoxPhaseX_CellClick(int row, int column, int x, int y) {
    clicks.append({row, column, x, y});
    return handleClicks;
  }
  // Reads the cell when the event arrives, so each record holds the text the list committed.
  void ListBoxPhaseX_CellTextChange(int row, int column) {
    edits.append({row, column, Cell(control<QTableWidget>("ListBoxPhaseX"), row, column)});
  }

  struct Click {
    int row, column, x, y;
  };
  struct Edit {
    int row, column;
    QString text;
  };
  QList<Click> clicks;
  QList<Edit> edits;
  // Set by the tests to choose whether CellClick reports the click as handled.
  bool handleClicks = false;
  QList<int> heightsSeen;

 protected:
  // Records the content height at each resize, so a test can match the handler's view against the
  // clamped size.
  void Event_Resizing() override { heightsSeen.append(content().height()); }
};

const ControlTable<Phases> PhaseControls{
    {"ListBoxPhaseX",
     Listbox,
     "",
     10,
     10,
     190,
     80,
     {.list = {.count = 2, .widths = "40%, 60%"}},
     {CellClick, &Phases::ListBoxPhaseX_CellClick},
     {CellTextChange, &Phases::ListBoxPhaseX_CellTextChange}},
};

Phases::Phases() {
  // The test below shows these limits keep the width at 635 and the height between 400 and 925.
  Build(WindowSettings{.title = "Phases",
                       .width = 635,
                       .height = 700,
                       .resizable = SizeLimits{635, 400, 635, 925}},
        PhaseControls);
}

// Maps the control's top-left into content coordinates, undoing any nesting in frames. For
// example, Result inside RoundRectangle1 yields (220, 337).
QPoint PlaceOf(Window& window, const char* name) {
  return window.control(name).mapTo(&window.content(), QPoint(0, 0));
}

// The control's centre in content coordinates, for hit tests with childAt.
QPoint CentreOf(Window& window, const char* name) {
  QWidget& control = window.control(name);
  return control.mapTo(&window.content(), control.rect().center());
}

}  // namespace

class TestWindowBuilder : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void placesControlsFromTheContentArea();
  void givesEachControlItsOwnFont();
  void containersLetClicksThrough();
  void radioGroupsAreSeparateAndRaiseOneAction();
  void valuesSetByTheProgramRaiseNoEvents();
  void returnPressesTheDefaultButton();
  void focusedPushButtonTakesItsKeys_data();
  void focusedPushButtonTakesItsKeys();
  void activationRunsTheHandler();
  void hiddenWindowWaitsForShow();
  void listboxHasItsColumns();
  void scrollBarReportsEveryValue();
  void oneLineTextWidensItsControl();
  void shownTextKeepsClearOfItsNeighbour();
  void cellClickTellsRowColumnAndPoint();
  void onlyTheUsersEditOfAnEditableCellIsReported();
  void resizableWindowKeepsWithinItsHeights();
  void repeatedControlNameIsFound();
};

void TestWindowBuilder::placesControlsFromTheContentArea() {
  Sample& sample = WindowInstance<Sample>();
  QCOMPARE(sample.content().size(), QSize(700, 463));
  // The content area starts directly below the menu bar.
  QCOMPARE(sample.content().y(), sample.menuWidget()->height());
  QCOMPARE(PlaceOf(sample, "RoundRectangle1"), QPoint(20, 330));
  QCOMPARE(PlaceOf(sample, "Result"), QPoint(220, 337));
  QCOMPARE(PlaceOf(sample, "StaticText8"), QPoint(372, 336));
  QCOMPARE(PlaceOf(sample, "TextChoice1"), QPoint(140, 225));
  QCOMPARE(sample.control("Result").parentWidget(), &sample.control("RoundRectangle1"));
  QCOMPARE(sample.control("calculate").size(), QSize(100, 30));
  QVERIFY(!sample.control("Hidden").isVisible());
  QVERIFY(sample.control("Result").isVisible());
}

void TestWindowBuilder::givesEachControlItsOwnFont() {
  Sample& sample = WindowInstance<Sample>();
  QCOMPARE(sample.control("calculate").font().pixelSize(), 18);
  const QFont inGroup = sample.control("TextChoice1").font();
  QCOMPARE(inGroup.pixelSize(), 14);
  QVERIFY(inGroup.italic());
  const QFont plain = sample.control("Plain").font();
  QVERIFY(!plain.italic());
  // A control given no textSize or italic keeps the application's default font for its class.
  QCOMPARE(plain, QApplication::font(&sample.control("Plain")));
}

// A frame drawn over controls, or holding them, never takes their clicks.
void TestWindowBuilder::containersLetClicksThrough() {
  Sample& sample = WindowInstance<Sample>();
  QWidget& content = sample.content();
  for (const char* name : {"Kelvin", "Celsius", "Choice0", "Result", "TextChoice1"}) {
    // The widget hit at each centre must be the control itself, not the round rectangle or a group
    // box drawn around or over it.
    QCOMPARE(content.childAt(CentreOf(sample, name)), &sample.control(name));
  }
}

void TestWindowBuilder::radioGroupsAreSeparateAndRaiseOneAction() {
  Sample& sample = WindowInstance<Sample>();
  QVERIFY(sample.Value("Kelvin"));
  // Choice0 belongs to the "roots" group, so checking it leaves Kelvin in the "unit" group
  // checked.
  Click(sample, "Choice0");
  QVERIFY(sample.Value("Choice0"));
  QVERIFY(sample.Value("Kelvin"));
  // Checking Celsius unchecks Kelvin, yet only Celsius's Action runs. An unchecked button raises
  // no event of its own.
  Click(sample, "Celsius");
  QVERIFY(!sample.Value("Kelvin"));
  QCOMPARE(sample.celsiusActions, 1);
  QCOMPARE(sample.kelvinActions, 0);
  QCOMPARE(sample.choiceActions, 1);
}

void TestWindowBuilder::valuesSetByTheProgramRaiseNoEvents() {
  Sample& sample = WindowInstance<Sample>();
  Click(sample, "Choice0");
  // Values set through SetValue and SetText change what the controls show but raise no handler.
  // The single choiceActions count comes from the click above.
  sample.SetValue("Celsius", true);
  QVERIFY(!sample.Value("Kelvin"));
  sample.SetValue("Choice0", false);
  QVERIFY(!sample.Value("Choice0"));
  QVERIFY(!sample.Value("Choice1"));
  sample.SetText("dataEntry", "300");
  QCOMPARE(sample.Text("dataEntry"), QStringLiteral("300"));
  QCOMPARE(sample.celsiusActions + sample.kelvinActions, 0);
  QCOMPARE(sample.choiceActions, 1);
  QCOMPARE(sample.edits, 0);
}

void TestWindowBuilder::returnPressesTheDefaultButton() {
  Sample& sample = WindowInstance<Sample>();
  TypeInto(sample, "dataEntry", "300");
  // TypeInto sends one key per character, so "300" raises three TextChange events.
  QCOMPARE(sample.edits, 3);
  QTest::keyClick(&sample.control("dataEntry"), Qt::Key_Return);
  QCOMPARE(sample.calculations, 1);
  // Enter on a focused radio button also presses the default button.
  QTest::keyClick(&sample.control("Celsius"), Qt::Key_Enter);
  QCOMPARE(sample.calculations, 2);
  QVERIFY(sample.control<QPushButton>("calculate").isDefault());
}

// A push button with the focus takes Return, Enter and Space itself, as on
// every desktop; the default button is pressed once, not twice.
void TestWindowBuilder::focusedPushButtonTakesItsKeys_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("calculations");
  QTest::addColumn<int>("exports");
  // In these rows a focused button takes the key itself, so only that button's action runs. Space
  // in the entry just types a space and presses nothing.
  QTest::newRow("Return on export") << "Export" << int(Qt::Key_Return) << 0 << 1;
  QTest::newRow("Enter on export") << "Export" << int(Qt::Key_Enter) << 0 << 1;
  QTest::newRow("Space on export") << "Export" << int(Qt::Key_Space) << 0 << 1;
  QTest::newRow("Return on calculate") << "calculate" << int(Qt::Key_Return) << 1 << 0;
  QTest::newRow("Space on calculate") << "calculate" << int(Qt::Key_Space) << 1 << 0;
  QTest::newRow("Return in the entry") << "dataEntry" << int(Qt::Key_Return) << 1 << 0;
  QTest::newRow("Space in the entry") << "dataEntry" << int(Qt::Key_Space) << 0 << 0;
}

void TestWindowBuilder::focusedPushButtonTakesItsKeys() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, calculations);
  QFETCH(int, exports);
  Sample& sample = WindowInstance<Sample>();
  sample.Show();
  // The window must be active, or setFocus would not move the focus.
  QVERIFY(QTest::qWaitForWindowActive(&sample));
  QWidget& focused = sample.control(qPrintable(focus));
  focused.setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(focused.hasFocus());
  QTest::keyClick(&focused, Qt::Key(key));
  QCOMPARE(sample.calculations, calculations);
  QCOMPARE(sample.exports, exports);
}

void TestWindowBuilder::activationRunsTheHandler() {
  Sample& sample = WindowInstance<Sample>();
  sample.Show();
  QVERIFY(QTest::qWaitForWindowActive(&sample));

  // Checked as at least one, since showing may activate the window more than once.
  QVERIFY(sample.activations >= 1);
}

void TestWindowBuilder::hiddenWindowWaitsForShow() {
  Later& later = WindowInstance<Later>();
  QVERIFY(!later.isVisible());
  later.Show();
  QVERIFY(later.isVisible());
  // The offset between the window's centre and the centre of the screen's available area.
  const QPoint offCentre = later.geometry().center() - later.screen()->availableGeometry().center();
  // Within the few pixels of the desktop's window frame.
  QVERIFY(std::abs(offCentre.x()) <= 3 && std::abs(offCentre.y()) <= 3);
}

void TestWindowBuilder::listboxHasItsColumns() {
  Sample& sample = WindowInstance<Sample>();
  auto& list = sample.control<QTableWidget>("ListBox1");
  QCOMPARE(list.columnCount(), 2);
  QCOMPARE(list.rowCount(), 0);
  QVERIFY(!list.horizontalHeader()->isHidden());
  QVERIFY(list.verticalHeader()->isHidden());
  // "50%, 50%" gives each column half of the 200-pixel list minus its two frame widths, within one
  // pixel of rounding.
  QVERIFY(std::abs(list.columnWidth(0) - (200 - 2 * list.frameWidth()) / 2) <= 1);
  QCOMPARE(list.font().pixelSize(), 10);
  QCOMPARE(list.horizontalHeaderItem(1)->text(), QString());

  // No column can be dragged wider: the user presses on the line between
  // the first two headings and drags.
  const int width = list.columnWidth(0);
  QWidget* heading = list.horizontalHeader()->viewport();
  // One pixel left of the start of the second section is the divider between the first two
  // headings.
  const QPoint line(list.horizontalHeader()->sectionPosition(1) - 1, heading->height() / 2);
  QTest::mousePress(heading, Qt::LeftButton, {}, line);
  QTest::mouseMove(heading, line + QPoint(40, 0));
  QTest::mouseRelease(heading, Qt::LeftButton, {}, line + QPoint(40, 0));
  QCOMPARE(list.columnWidth(0), width);
}

// Also a value the bar clamps after its range shrank reaches the handler.
void TestWindowBuilder::scrollBarReportsEveryValue() {
  Sample& sample = WindowInstance<Sample>();
  auto& bar = sample.control<QScrollBar>("ScrollBar1");
  QCOMPARE(bar.orientation(), Qt::Vertical);
  QCOMPARE(bar.maximum(), 225);
  QCOMPARE(bar.pageStep(), 700);
  QVERIFY(!bar.hasTracking());
  // 200 is within the maximum of 225 and is reported. Lowering the maximum to 150 makes the bar
  // clamp the value, and that 150 is reported too.
  bar.setValue(200);
  bar.setMaximum(150);
  QCOMPARE(sample.scrolledTo, (QList<int>{200, 150}));
}

void TestWindowBuilder::oneLineTextWidensItsControl() {
  Sample& sample = WindowInstance<Sample>();
  auto& wide = sample.control<QLabel>("Wide");
  // "Wide" grows to fit its text around its original centre, 470 + 50/2 = 495, keeping its y of
  // 250.
  QVERIFY(wide.width() >= wide.sizeHint().width());
  const QPoint centre = CentreOf(sample, "Wide");
  QVERIFY(std::abs(centre.x() - (470 + 25)) <= 1);
  QCOMPARE(PlaceOf(sample, "Wide").y(), 250);

  // A text shown later is never cut either; a short one keeps the box.
  sample.SetText("Result", "0.999999999999 and more digits than fit");
  auto& result = sample.control<QLabel>("Result");
  QVERIFY(result.width() >= result.sizeHint().width());
  QCOMPARE(PlaceOf(sample, "Result"), QPoint(220, 337));
  sample.SetText("Plain", "p");
  QCOMPARE(sample.control("Plain").width(), 100);
}

// A number too wide for its field widens it up to the unit beside it and
// is drawn smaller, on the same baseline; a short one gets the field back.
void TestWindowBuilder::shownTextKeepsClearOfItsNeighbour() {
  Sample& sample = WindowInstance<Sample>();
  auto& result = sample.control<QLabel>("Result");
  const QRect unit = sample.control("StaticText7").geometry();
  // The baseline at normal size, measured from the label's top.
  const int baseline = result.fontMetrics().ascent();
  // The long number widens Result only up to StaticText7 and is drawn below 16 pixels. A top
  // margin is added so that margin plus the smaller ascent meets the old baseline.
  sample.SetText("Result", "-8.888888e-308");
  QVERIFY(result.sizeHint().width() <= result.width());
  QVERIFY(!result.geometry().intersects(unit));
  QVERIFY(result.font().pixelSize() < 16);
  QCOMPARE(result.contentsMargins().top() + result.fontMetrics().ascent(), baseline);

  sample.SetText("Result", "1");
  // A short text restores the table geometry within RoundRectangle1: (220 − 20, 337 − 330) = (200,
  // 7), at 120 by 25, with full size and no margin.
  QCOMPARE(result.geometry(), QRect(200, 7, 120, 25));
  QCOMPARE(result.font().pixelSize(), 16);
  QCOMPARE(result.contentsMargins().top(), 0);
}

void TestWindowBuilder::cellClickTellsRowColumnAndPoint() {
  Phases& phases = WindowInstance<Phases>();
  auto& list = phases.control<QTableWidget>("ListBoxPhaseX");
  AddRow(list, {"H2O", "0.9"});
  AddRow(list, {"CO2", "0.1"});
  const QRect cell = list.visualRect(list.model()->index(1, 1));
  // A click 7 pixels right of and 3 pixels below the cell's top-left is reported as x 7, y 3.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(7, 3));
  QCOMPARE(phases.clicks.size(), 1);
  const Phases::Click click = phases.clicks[0];
  QCOMPARE(QList<int>({click.row, click.column, click.x, click.y}), QList<int>({1, 1, 7, 3}));
  // Not handled: the list selects the row as usual; handled: it does not.
  QCOMPARE(list.currentRow(), 1);
  phases.handleClicks = true;
  // This click is handled, so the current row stays 1 although row 0 was clicked.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualRect(list.model()->index(0, 0)).center());
  QCOMPARE(phases.clicks.size(), 2);
  QCOMPARE(list.currentRow(), 1);
  // Below the last row there is no cell and no event.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, list.viewport()->height() - 2));
  QCOMPARE(phases.clicks.size(), 2);
}

void TestWindowBuilder::onlyTheUsersEditOfAnEditableCellIsReported() {
  Phases& phases = WindowInstance<Phases>();
  auto& list = phases.control<QTableWidget>("ListBoxPhaseX");
  AddRow(list, {"H2O", "0.9"});
  AddRow(list, {"CO2", "0.1"});
  // SetCell from the program raises no CellTextChange. The single edit counted below shows that.
  SetCell(list, 1, 1, "0.2");
  QCOMPARE(Cell(list, 1, 1), QString("0.2"));

  // A cell not made editable opens no editor.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                     list.visualRect(list.model()->index(0, 1)).center());
  QVERIFY(!list.findChild<QLineEdit*>());

  SetCellEditable(list, 1, 1);
  EditCell(list, 1, 1);
  auto* editor = list.findChild<QLineEdit*>();
  QVERIFY(editor);
  // Ctrl+A selects the existing "0.2", so the typed text replaces it instead of being appended.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "0.35");
  QTest::keyClick(editor, Qt::Key_Return);
  QTRY_COMPARE(phases.edits.size(), 1);  // the list commits the edit after the key
  QCOMPARE(phases.edits[0].row, 1);
  QCOMPARE(phases.edits[0].column, 1);
  QCOMPARE(phases.edits[0].text, QString("0.35"));
  QCOMPARE(Cell(list, 1, 1), QString("0.35"));
}

// Only the height can change, between its limits; each change reaches the
// window's Resizing handler with the new height.
void TestWindowBuilder::resizableWindowKeepsWithinItsHeights() {
  Phases& phases = WindowInstance<Phases>();
  phases.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&phases));
  QCOMPARE(phases.content().size(), QSize(635, 700));
  // The height outside the content area. Asking for 500 plus this gives a content height of 500.
  const int menu = phases.height() - phases.content().height();
  const struct {
    QSize asked;
    int height;
  } cases[] = {{{635, 500 + menu}, 500}, {{900, 200}, 400}, {{635, 2000}, 925}};
  for (const auto& resize : cases) {
    phases.resize(resize.asked);
    QTRY_COMPARE(phases.content().height(), resize.height);
    QCOMPARE(phases.content().width(), 635);
    QCOMPARE(phases.heightsSeen.last(), resize.height);
  }
}

void TestWindowBuilder::repeatedControlNameIsFound() {
  std::vector<const char*> names;
  // Takes the names from the Sample table itself, which holds no repeated name.
  for (const Control<Sample>& row : Controls)
    names.push_back(row.record.name);
  // RepeatedName gives nullopt when every name is unique, and the repeated name when one occurs
  // twice.
  QCOMPARE(Window::RepeatedName(names), std::nullopt);
  names.push_back("Choice1");  // a table line copied and not renamed
  QCOMPARE(Window::RepeatedName(names), std::optional<std::string>("Choice1"));
}

QTEST_MAIN(TestWindowBuilder)
#include "test_window_builder.moc"
