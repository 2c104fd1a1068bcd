/*
 * A static page: Build lays out the definition text, the Vol_250 picture and the note on
 * inconsistent pure end-member volumes. No handler is bound and nothing is read or computed.
 */
#include "windows/excess_window.h"

namespace app {
namespace {

using enum ControlKind;

const WindowSettings Settings{.title = "Excess", .width = 440, .height = 278};

const char* const Definition =
    "Excess molar volume is obtained by comparison of molar volumes of the mixture and that of "
    "pure individual chemical species:";

// Multiline text in a 400 by 98 box below the picture, at y 160.
const char* const Inconsistency =
    "Bowers and Helgeson (1983) define the molar volume of pure H2O according to Haar et al. "
    "(1979, 1984), of CO2 according to their equation of state, similar to the definition of "
    "Holloway (1977), and of NaCl according to Robie et al. (1979), i.e. a constant value of "
    "42.11 cc/mol. Consequently, this definition results in internal inconsistent values.";

// clang-format off
const ControlTable<ExcessWindow> Controls{
    {"StaticText1", StaticText, Definition, 20, 20, 400, 40, {.textSize = 12, .multiline = true}},
    {"Canvas1", Canvas, "", 90, 70, 250, 80, {.picture = Picture::Vol_250}},
    {"StaticText2", StaticText, Inconsistency, 20, 160, 400, 98,
     {.textSize = 12, .multiline = true}},
};
// clang-format on

}  // namespace

// The plain Window base is used, with no CalculatorDesign, so the page has no entries or results.
ExcessWindow::ExcessWindow() {
  Build(Settings, Controls);
}

}  // namespace app
