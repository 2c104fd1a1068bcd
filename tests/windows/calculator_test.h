#pragma once

// What the calculation-window tests share: a fluid defined in the fluid
// window and a procedure opened from the procedure window, as a user does.

#include <QLabel>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "app/number_text.h"
#include "app/start2_window.h"
#include "app/start3_window.h"
#include "app/window_test.h"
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

}  // namespace app::test
