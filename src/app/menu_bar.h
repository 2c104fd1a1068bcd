#pragma once

#include <QObject>

class QMainWindow;

// The menu bar every window carries: File (Quit) and Edit (Undo, Cut, Copy,
// Paste, Delete, Select All). The actions exist once and are shared by the
// menus of all windows; the Edit actions work on the entry field that has
// the keyboard focus, in whichever window.
namespace app {

class MenuBar1 {
 public:
  // The one menu bar, made on the first call.
  static MenuBar1& Instance();
  // Destroys it; the menus of the windows lose their actions.
  static void Release();

  // Puts the File and Edit menus into the window's menu bar.
  void AddTo(QMainWindow& window) const;

 private:
  MenuBar1();

  QObject actions_;  // owns the shared actions, found by their names
};

}  // namespace app
