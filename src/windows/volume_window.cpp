/*
 * Builds the molar volumes window from fixed tables. The calculate button runs the shared root
 * calculation, and ShowRoot shows the chosen root's molar volume and the density there. The root
 * selector is three Choice buttons beside three TextChoice labels, the second and third labels
 * inside GroupBox2, with refusals written to TextChoice0. The excess button opens the excess molar
 * volume window.
 */
#include "windows/volume_window.h"

#include "app/window_registry.h"
#include "eos/equation_of_state.h"
#include "windows/calculator_rows.h"
#include "windows/excess_window.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = VolumeWindow;
using Rows = CalculatorRows<W>;

const WindowSettings Settings{
    .title = "Molar Volumes", .width = 460, .height = 463, .placement = Placement::CentredOnScreen};

const CalculatorDesign Design{
    .rootSelector = true, .results = {"Result", "DensityResult"}, .messageField = "TextChoice0"};

const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};
// Only the root buttons use this setting, 18 points in palatino; the property windows' Choice rows
// take no settings.
const ControlSettings RootRadio{.textSize = 18, .font = "palatino"};

// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 20, 330, 420, 80},
    {"Result", StaticText, "", 220, 337, 120, 25, InBox},
    {"StaticText7", StaticText, "cm /mol", 350, 337, 75, 25, InBox},
    {"StaticText8", StaticText, "3", 372, 336, 16, 20, {.textSize = 12, .container = "RoundRectangle1"}},
    {"MolarVolume", StaticText, "Molar Volume", 30, 337, 180, 25, InBox},
    {"Density", StaticText, "Density", 30, 377, 180, 25, InBox},
    {"DensityResult", StaticText, "", 220, 377, 120, 25, InBox},
    {"StaticText12", StaticText, "g/cm", 350, 377, 55, 25, InBox},
    {"StaticText13", StaticText, "3", 390, 376, 16, 20, {.textSize = 12, .container = "RoundRectangle1"}},
    {"Pressure", StaticText, "Pressure", 20, 20, 130, 25, {.textSize = 16}},
    {"Temperature", StaticText, "Temperature", 20, 60, 130, 25, {.textSize = 16}},
    {"dataEntry", EditField, "", 155, 20, 120, 25, {.textSize = 16}},
    {"dataEntry1", EditField, "", 155, 60, 120, 25, {.textSize = 16}},
    {"calculate", PushButton, "calculate", 180, 120, 100, 30,
     {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}},
    Rows::TextChoice(0, 140, 200),
    {"StaticText3", StaticText, "Kelvin", 285, 60, 80, 25, {.textSize = 16}},
    {"StaticText4", StaticText, "MPa", 285, 20, 80, 25, {.textSize = 16}},
    Rows::Kelvin(377, 67),
    Rows::Celsius(377, 88),
    Rows::Choice(0, 115, 200, RootRadio),
    Rows::Choice(2, 115, 250, RootRadio),
    Rows::Choice(1, 115, 225, RootRadio),
    {"GroupBox1", GroupBox, "", 370, 60, 70, 54},
    {"GroupBox2", GroupBox, "select mathematical solution*", 100, 170, 260, 110,
     {.textSize = 16, .italic = true}},
    Rows::TextChoice(1, 140, 225, "GroupBox2"),
    Rows::TextChoice(2, 140, 250, "GroupBox2"),
    Rows::Clear(385, 20),
    {"StaticText1", StaticText,
     "* cubic equatons have three solutions, of which two may be complex numbers",
     250, 285, 195, 44, {.textSize = 10, .italic = true, .multiline = true}},
    {"Excesses", PushButton, "excess molar volume", 265, 420, 174, 23, {},
     {Action, &W::Excesses_Action}},
};
// clang-format on

}  // namespace

VolumeWindow::VolumeWindow() : CalculatorWindow(Design) {
  Build(Settings, Controls);
}

void VolumeWindow::calculate_Action() {
  CalculateRoots();
}

void VolumeWindow::ShowRoot(const RootCalculation& calculation, int k) {
  const double V = calculation.MolarVolume(k);
  // Example: a complex root gives V = 0, so DensityResult shows "0". A real root of 45.0 gives
  // Density(fluid, 45.0), with the fluid stored in the calculation, not the one now defined.
  SetText("Result", ResultText(V));
  // Only a volume of exactly 0, left by a complex root or a pressure of 0,
  // has no density.
  SetText("DensityResult", V != 0 ? ResultText(Globals::Density(calculation.fluid, V)) : "0");
}

void VolumeWindow::Excesses_Action() {
  // Opens the excess window through ShowWindow, the same opener the procedure names are registered
  // with.
  ShowWindow<ExcessWindow>();
}

}  // namespace app
