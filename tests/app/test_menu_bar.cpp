/*
 * Checks the File and Edit menus that the start and fluid windows carry: their items and
 * shortcuts, that the Edit items act on the focused field as the user's own edits do, and that
 * Quit ends a running event loop.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "app/start1_window.h"
#include "app/start2_window.h"
#include "app/window_test.h"

using namespace app;
using app::test::StartFresh;
using app::test::TypeInto;

namespace {

// The items of a menu as "text shortcut", "-" for a separator.
QStringList ItemsOf(Window& window, const char* menu) {
  QStringList items;
  for (QAction* action : window.findChild<QMenu*>(menu)->actions()) {
    // An item without a shortcut still gets the space, which is why "&Delete " ends in one.
    items.append(action->isSeparator() ? QStringLiteral("-")
                                       : action->text() + " " + action->shortcut().toString());
  }
  return items;
}

QAction& Item(Window& window, const char* menu, const char* name) {
  for (QAction* action : window.findChild<QMenu*>(menu)->actions()) {
    if (action->objectName() == QLatin1String(name)) return *action;
  }
  // qFatal does not return, so the function needs no action to return after the loop.
  qFatal("No menu item %s", name);
}

}  // namespace

class TestMenuBar : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void everyWindowCarriesFileAndEdit();
  void editItemsWorkOnTheFocusedField();
  void quitEndsTheEventLoop();
};

void TestMenuBar::everyWindowCarriesFileAndEdit() {
  Start1Window& start = WindowInstance<Start1Window>();
  Start2Window& fluid = WindowInstance<Start2Window>();
  for (Window* window : {static_cast<Window*>(&start), static_cast<Window*>(&fluid)}) {
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
      menus.append(menu->text());
    QCOMPARE(menus, (QStringList{"&File", "&Edit"}));
    QCOMPARE(ItemsOf(*window, "FileMenu"), QStringList{"&Quit Ctrl+Q"});
    QCOMPARE(ItemsOf(*window, "EditMenu"),
             (QStringList{"&Undo Ctrl+Z", "-", "Cu&t Ctrl+X", "&Copy Ctrl+C", "&Paste Ctrl+V",
                          "&Delete ", "-", "Select &All Ctrl+A"}));
  }
  // Both windows' Edit menus hold the same QAction object, not one copy per window.
  QCOMPARE(&Item(start, "EditMenu", "EditCopy"), &Item(fluid, "EditMenu", "EditCopy"));
}

// The Edit items change the field as the user's own edits do, so the fluid
// window stores what they leave.
void TestMenuBar::editItemsWorkOnTheFocusedField() {
  Start2Window& fluid = WindowInstance<Start2Window>();
  QVERIFY(QTest::qWaitForWindowActive(&fluid));
  TypeInto(fluid, "CO2number", "0.5");
  QCOMPARE(QApplication::focusWidget(), &fluid.control("CO2number"));
  const auto choose = [&fluid](const char* item) { Item(fluid, "EditMenu", item).trigger(); };

  choose("EditSelectAll");
  choose("EditCut");
  QCOMPARE(fluid.Text("CO2number"), QString());
  // "Sum" follows every change of CO2number, with an empty field counting as 0.
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("0"));
  choose("EditPaste");
  // The second paste appends to the first, giving text that is not one number; a single Undo then
  // takes back only that last paste.
  choose("EditPaste");
  QCOMPARE(fluid.Text("CO2number"), QStringLiteral("0.50.5"));
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("CO2: not a number"));
  choose("EditUndo");
  QCOMPARE(fluid.Text("CO2number"), QStringLiteral("0.5"));
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("0.5"));
  choose("EditSelectAll");
  choose("EditClear");
  QCOMPARE(fluid.Text("CO2number"), QString());
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("0"));
}

void TestMenuBar::quitEndsTheEventLoop() {
  Start2Window& fluid = WindowInstance<Start2Window>();
  // Queued with zero delay, so Quit fires only once exec below is running; exec must then return
  // 0.
  QTimer::singleShot(0, &Item(fluid, "FileMenu", "FileQuit"), &QAction::trigger);
  QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestMenuBar)
#include "test_menu_bar.moc"
