#pragma once

#include "app/control_table.h"

// Rows of the control table that every calculator window shares, bound to
// the handlers of CalculatorWindow. A window places them where its layout
// puts them and keeps its own creation order:
//
//   const ControlTable<EntropyWindow> Controls{
//       ...
//       Rows::Kelvin(377, 67),
//       Rows::Celsius(377, 88),
//       Rows::Choice(0, 115, 200),
//       ...
//   };
//   using Rows = CalculatorRows<EntropyWindow>;
namespace app {

template <class W>
struct CalculatorRows {
  // "in K", chosen at the start, and "in ˚C" below it; `container` is the
  // control the pair lies in, if any.
  static Control<W> Kelvin(int left, int top, const char* container = nullptr) {
    return {"Kelvin",
            ControlKind::RadioButton,
            "in K",
            left,
            top,
            56,
            20,
            {.textSize = 12, .value = true, .container = container, .group = "unit"},
            {Event::Action, &W::Kelvin_Action}};
  }
  static Control<W> Celsius(int left, int top, const char* container = nullptr) {
    return {"Celsius",
            ControlKind::RadioButton,
            "in \u02DAC",
            left,
            top,
            56,
            20,
            {.textSize = 12, .container = container, .group = "unit"},
            {Event::Action, &W::Celsius_Action}};
  }

  // The radio of root k (0, 1, 2); `settings` gives its text size and font.
  static Control<W> Choice(int k, int left, int top, ControlSettings settings = {}) {
    static const char* const names[] = {"Choice0", "Choice1", "Choice2"};
    static constexpr void (W::*handlers[])() = {&W::Choice0_Action, &W::Choice1_Action,
                                                &W::Choice2_Action};
    settings.group = "root";
    return {names[k], ControlKind::RadioButton,    "", left, top, 20, 20,
            settings, {Event::Action, handlers[k]}};
  }

  // The label of root k, in italics.
  static Control<W> TextChoice(int k, int left, int top, const char* container = nullptr) {
    static const char* const names[] = {"TextChoice0", "TextChoice1", "TextChoice2"};
    return {names[k], ControlKind::StaticText,
            "",       left,
            top,      200,
            20,       {.textSize = 14, .italic = true, .container = container}};
  }

  // The small "clear" button at the window's right-hand side.
  static Control<W> Clear(int left, int top) {
    return {"Clear",          ControlKind::PushButton,          "clear", left, top, 50, 20,
            {.textSize = 10}, {Event::Action, &W::Clear_Action}};
  }
};

}  // namespace app
