/*
 * The opening window: texts, the logo, the equation and mixing-rule pictures and one continue
 * button, all built by Build from the Controls table. Pressing continue shows the second start
 * window.
 */
#include "app/start1_window.h"

#include "app/start2_window.h"
#include "app/window_registry.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using enum Picture;

// A fixed size of 540 x 665 pixels; the positions in the table are laid out within it, with Line1
// at y 90 running the full width of 540.
const WindowSettings Settings{.title = "Start", .width = 540, .height = 665};

// Shown in StaticText3, a multiline text 490 by 80 pixels.
const char* const EquationReference =
    "Bowers, T.S. and Helgeson, H.C. (1983) Calculation of the thermodynamic and geochemical "
    "consequences of nonideal mixing in the system H2O-CO2-NaCl on phase relations in geologic "
    "systems: Equation of state for H2O-CO2-NaCl fluids at high pressures and temperatures. "
    "Geochimica et Cosmochimica Acta, vol. 47, 1247-1275.";

// Shown in StaticText21, just below the first reference.
const char* const ExtensionReference =
    "Delvane (1999) Extension of the Bowers & Helgeson equation of state to fluids of many "
    "gas components.";

// clang-format off
const ControlTable<Start1Window> Controls{
    {"StaticText1", StaticText, "Software Package Maresco, v.2", 145, 155, 255, 25,
     {.textSize = 18, .align = Align::Centre}},
    {"StaticText2", StaticText, "Tovik B", 210, 120, 110, 30,
     {.textSize = 24, .align = Align::Centre}},
    {"StaticText3", StaticText, EquationReference, 20, 200, 490, 80,
     {.textSize = 12, .multiline = true}},
    {"continue1", PushButton, "continue", 445, 620, 75, 25,
     {.textSize = 12, .defaultButton = true}, {Action, &Start1Window::continue1_Action}},
    {"ImageWell2", ImageWell, "", 1, 1, 368, 87, {.picture = Logo10}},
    {"Line1", Line, "", 0, 90, 540, 0},
    {"StaticText19", StaticText, "Equation:", 20, 375, 80, 20, {.textSize = 12}},
    {"StaticText20", StaticText, "Fluid system:", 20, 555, 88, 20, {.textSize = 12}},
    {"StaticText4", StaticText, "gas-mixtures are defined according to mixing rules:",
     20, 455, 360, 20, {.textSize = 12, .multiline = true}},
    {"Canvas1", Canvas, "", 100, 375, 223, 55, {.picture = eos_223}},
    {"Canvas2", Canvas, "", 110, 485, 173, 50, {.picture = amix_173}},
    {"Canvas3", Canvas, "", 330, 485, 134, 50, {.picture = bmix_134}},
    {"StaticText21", StaticText, ExtensionReference, 20, 285, 490, 50,
     {.textSize = 12, .multiline = true}},
    {"StaticText22", StaticText, "New: extended to a multiple gas system", 20, 340, 490, 20,
     {.textSize = 12, .multiline = true}},
    {"Canvas4", Canvas, "", 110, 554, 254, 70, {.picture = gases_254}},
};
// clang-format on

}  // namespace

Start1Window::Start1Window() {
  // Build creates every control of the table in this window and ties continue1's Action event to
  // continue1_Action.
  Build(Settings, Controls);
}

void Start1Window::continue1_Action() {
  // The only handler of this window, reached through the Action entry of continue1 in the table.
  ShowWindow<Start2Window>();
}

}  // namespace app
