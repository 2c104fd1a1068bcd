#pragma once

// What the window tests do as a user would: type into fields, click
// controls, read what is shown; and a fresh program for every test.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "app/application.h"
#include "app/pictures.h"
#include "app/window_builder.h"
#include "app/window_registry.h"
#include "eos/module_state.h"

namespace app::test {

// No windows, no cached pictures, the module state as at start-up.
inline void StartFresh() {
  ReleaseWindows();
  ReleasePictures();
  Globals::CreateModuleState();
}

// Everything Qt-made goes before the application object does.
inline void FinishTests() {
  ShutDown();
}

// Replaces the field's text by typing, as a user who selects all first.
inline void TypeInto(Window& window, const char* field, const QString& text) {
  auto& edit = window.control<QLineEdit>(field);
  QTest::mouseClick(&edit, Qt::LeftButton);
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(&edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(&edit, text);
  }
}

// Replaces the field's text in one edit, as a user who pastes it.
inline void PasteInto(Window& window, const char* field, const QString& text) {
  auto& edit = window.control<QLineEdit>(field);
  QGuiApplication::clipboard()->setText(text);
  QTest::mouseClick(&edit, Qt::LeftButton);
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

inline void Click(Window& window, const char* name) {
  QTest::mouseClick(&window.control(name), Qt::LeftButton);
}

// Equal to 13 significant digits, which every stored fraction keeps.
inline bool Near(double actual, double expected) {
  return std::abs(actual - expected) <= 1e-13 * std::abs(expected);
}

// Saves the window as the user sees it, menu bar included.
inline void SaveScreenshot(QWidget& window, const QString& windowClass) {
  QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(windowClass)));
}

}  // namespace app::test
