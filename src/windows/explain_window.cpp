/*
 * A static page of captions and seven pictures that lays out the pseudo-critical equations; it
 * takes no input and binds no handler. The critical-point window opens it from its Explain button
 * through ShowWindow.
 */
#include "windows/explain_window.h"

namespace app {
namespace {

using enum ControlKind;

const WindowSettings Settings{.title = "Explanation", .width = 450, .height = 630};

// Multiline lets the longer caption of StaticText7 wrap within its 396 by 28 box.
const ControlSettings Text12{.textSize = 12, .multiline = true};

// clang-format off
const ControlTable<Explain> Controls{
    {"StaticText1", StaticText, "Pseudo-critical Conditions", 20, 20, 300, 25, {.textSize = 18}},
    {"StaticText3", StaticText, "The solution of these two equations:", 20, 220, 240, 20, Text12},
    {"StaticText5", StaticText, "Critical temperature:", 20, 270, 200, 20, Text12},
    {"StaticText6", StaticText, "Critical pressure:", 20, 370, 200, 20, Text12},
    {"StaticText7", StaticText,
     "a and b values for pure gases are obtained from critical properties:", 20, 475, 396, 28,
     Text12},
    {"Canvas1", Canvas, "", 60, 60, 323, 60, {.picture = Picture::dpdv_323}},
    {"Canvas2", Canvas, "", 60, 130, 346, 60, {.picture = Picture::dpdv2_346}},
    {"Canvas3", Canvas, "", 265, 205, 113, 50, {.picture = Picture::Vc_113}},
    {"Canvas4", Canvas, "", 60, 295, 233, 60, {.picture = Picture::Tc_233}},
    {"Canvas5", Canvas, "", 60, 395, 240, 60, {.picture = Picture::Pc_240}},
    {"Canvas6", Canvas, "", 60, 500, 290, 50, {.picture = Picture::ac_290}},
    {"Canvas7", Canvas, "", 60, 560, 251, 50, {.picture = Picture::bc_251}},
};
// clang-format on

}  // namespace

// Build only; nothing is computed on activation.
Explain::Explain() {
  Build(Settings, Controls);
}

}  // namespace app
