/*
 * Builds the File and Edit menus from one table. The constructor makes a QAction, owned by
 * actions_, for each table item that is neither a menu nor a separator. AddTo walks the table
 * again for each window's menu bar and reuses those actions by name. Instance makes the object on
 * first use, and Release destroys it with its actions. Edit items act on the QLineEdit that has
 * the focus; every other action calls Quit.
 */
#include "app/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <array>
#include <memory>

#include "app/event_loop.h"

namespace app {
namespace {

using EditOperation = void (*)(QLineEdit&);

// One row of the menu table; an item with no menu is itself a menu in the bar.
struct MenuItem {
  const char* name;
  const char* text;      // "-": a separator
  const char* shortcut;  // nullptr: none
  const char* menu;      // the menu it is appended to; nullptr: the menu bar
  EditOperation edit;    // nullptr: not an Edit item
};

// In the order the items are appended.
const std::array<MenuItem, 11> Items{{
    {"FileMenu", "&File", nullptr, nullptr, nullptr},
    {"FileQuit", "&Quit", "Ctrl+Q", "FileMenu", nullptr},
    {"EditMenu", "&Edit", nullptr, nullptr, nullptr},
    {"EditUndo", "&Undo", "Ctrl+Z", "EditMenu", [](QLineEdit& field) { field.undo(); }},
    {"UntitledMenu1", "-", nullptr, "EditMenu", nullptr},
    {"EditCut", "Cu&t", "Ctrl+X", "EditMenu", [](QLineEdit& field) { field.cut(); }},
    {"EditCopy", "&Copy", "Ctrl+C", "EditMenu", [](QLineEdit& field) { field.copy(); }},
    {"EditPaste", "&Paste", "Ctrl+V", "EditMenu", [](QLineEdit& field) { field.paste(); }},
    {"EditClear", "&Delete", nullptr, "EditMenu", [](QLineEdit& field) { field.del(); }},
    {"UntitledMenu0", "-", nullptr, "EditMenu", nullptr},
    {"EditSelectAll", "Select &All", "Ctrl+A", "EditMenu",
     [](QLineEdit& field) { field.selectAll(); }},
}};

bool IsMenu(const MenuItem& item) {
  return item.menu == nullptr;
}
bool IsSeparator(const MenuItem& item) {
  return QByteArray(item.text) == "-";
}

void EditFocusedField(EditOperation edit) {
  // When the focus is not on a QLineEdit the Edit items have no effect.
  if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit(*field);
}

std::unique_ptr<MenuBar1> instance;

}  // namespace

MenuBar1& MenuBar1::Instance() {
  if (!instance) instance.reset(new MenuBar1);
  return *instance;
}

void MenuBar1::Release() {
  instance.reset();
}

MenuBar1::MenuBar1() {
  for (const MenuItem& item : Items) {
    if (IsMenu(item) || IsSeparator(item)) continue;
    auto* action = new QAction(QString::fromUtf8(item.text), &actions_);
    action->setObjectName(QString::fromLatin1(item.name));
    if (item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    if (item.edit) {
      QObject::connect(action, &QAction::triggered, [edit = item.edit] { EditFocusedField(edit); });
    } else {
      // Every item without an edit operation lands here; in the table that is only Quit.
      QObject::connect(action, &QAction::triggered, &Quit);
    }
  }
}

void MenuBar1::AddTo(QMainWindow& window) const {
  QMenuBar& bar = *window.menuBar();
  for (const MenuItem& item : Items) {
    const QString name = QString::fromLatin1(item.name);
    if (IsMenu(item)) {
      bar.addMenu(QString::fromUtf8(item.text))->setObjectName(name);
      continue;
    }
    // The table lists each menu before its items, so the menu is already in the bar when this
    // lookup by name runs.
    QMenu& menu = *bar.findChild<QMenu*>(QString::fromLatin1(item.menu));
    if (IsSeparator(item)) {
      menu.addSeparator()->setObjectName(name);
    } else {
      menu.addAction(actions_.findChild<QAction*>(name));
    }
  }
}

}  // namespace app
