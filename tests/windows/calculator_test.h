#pragma once

// What the calculation-window tests share: a fluid defined in the fluid
// window and a procedure opened from the procedure window, as a user does.

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "app/number_text.h"
#include "app/start2_window.h"
#include "app/start3_window.h"
#include "app/window_test.h"
#include "windows/calculator.h"
#include "windows/registration.h"

namespace app::test {

using Entries = std::initializer_list<std::pair<const char*, const char*>>;

// Types the salinity and the fractions (field, text) into the fluid
// window and presses "continue".
inline void DefineFluid(const char* salinity, Entries fractions) {
  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "NaClnumber", salinity);
  for (const auto& [field, text] : fractions)
    TypeInto(fluid, field, text);
  Click(fluid, "continue2");
}

// Chooses the procedure in the procedure window and presses "continue",
// with the windows registered as the program registers them.
template <class W>
W& OpenProcedure(const char* radioButton) {
  RegisterCalculationWindows();
  Start3Window& procedures = WindowInstance<Start3Window>();
  Click(procedures, radioButton);
  Click(procedures, "PushButton1");
  return WindowInstance<W>();
}

inline QString Shown(const Window& window, const char* name) {
  return window.Text(name);
}

// The longest texts Str gives, a sign, seven digits and a three-digit
// exponent, or a small fraction in fixed form, and the text of a missing
// result.
inline QStringList LongestResultTexts() {
  return {Str(-8.888888e-308), Str(-8.888888e+307), Str(-0.0008888888), QString(NoSolution)};
}

// The longest root text: a complex root of two such parts.
inline QStringList LongestRootTexts() {
  const Globals::CubicRoots roots{{{-8.888888e-308, 0, 0}, {-8.888888e-308, 0, 0}}};
  return {RootText(roots, 0)};
}

// A field that shows results and the control it must keep to: the label
// beside it that it must not run into, or the frame it must stay within.
struct FieldRoom {
  const char* field;
  const char* neighbour;
  bool within = false;
};

inline QRect PlaceOf(const Window& window, const char* name) {
  const QWidget& control = window.control(name);
  return {control.mapTo(&window.content(), QPoint(0, 0)), control.size()};
}

// The field shows its whole text, keeps clear of its neighbour or within
// its frame, and stays within the window.
inline void ExpectRoomKept(const Window& window, const FieldRoom& room) {
  const auto& label = window.control<QLabel>(room.field);
  const QByteArray what = QByteArray(room.field) + ": " + label.text().toUtf8();
  QVERIFY2(label.sizeHint().width() <= label.width(), what);
  QVERIFY2(label.contentsMargins().top() + label.fontMetrics().height() <= label.height(), what);
  const QRect place = PlaceOf(window, room.field);
  const QRect other = PlaceOf(window, room.neighbour);
  QVERIFY2(room.within ? other.contains(place) : !place.intersects(other), what);
  QVERIFY2(window.content().rect().contains(place), what);
}

// Shows each text in each field as the window's handlers would and checks
// that it keeps its room.
inline void ExpectTextsFit(Window& window, std::initializer_list<FieldRoom> rooms,
                           const QStringList& texts) {
  for (const FieldRoom& room : rooms) {
    for (const QString& text : texts) {
      window.SetText(room.field, text);
      ExpectRoomKept(window, room);
      if (QTest::currentTestFailed()) return;
    }
  }
}

// Texts that are not wholly a number, typed into one entry of a window
// whose other entry holds a valid number: (test name, text).
inline const std::pair<const char*, const char*> RefusedTexts[] = {
    {"decimal comma", "1,5"},
    {"trailing text", "400 K"},
    {"empty", ""},
    {"left-over message", "put number"},
};

}  // namespace app::test
