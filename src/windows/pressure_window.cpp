/*
 * Computes the pressure of the accepted fluid at a typed molar volume and temperature, and opens
 * the isochore window. calculate_Action checks the fluid, then the volume, then the temperature,
 * and stops at the first refusal. Only when all three are accepted does it clear the message,
 * store the volume in the shared MolarVolumes[0] and show the pressure from Globals::Pressure.
 */
#include "windows/pressure_window.h"

#include "app/window_registry.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "windows/calculator_rows.h"
#include "windows/isochore_window.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = PressureWindow;
using Rows = CalculatorRows<W>;

const WindowSettings Settings{
    .title = "Pressures", .width = 470, .height = 290, .placement = Placement::CentredOnScreen};

// StaticText4, the MPa unit inside the result box, is the control named as covered by the message.
const CalculatorDesign Design{.coveredByMessage = {"StaticText4"}};

// Every control using InBox sits in RoundRectangle1, the result box at y 195.
const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};

// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 20, 195, 430, 35},
    {"Pressure", StaticText, "Pressure", 80, 200, 100, 25, InBox},
    {"Result", StaticText, "", 205, 200, 120, 25, InBox},
    {"StaticText4", StaticText, "MPa", 340, 200, 45, 25, InBox},
    {"MolarVolume", StaticText, "Molar Volume", 20, 20, 130, 25, {.textSize = 16}},
    {"Temperature", StaticText, "Temperature", 20, 60, 130, 25, {.textSize = 16}},
    {"dataEntry", EditField, "", 155, 20, 120, 25, {.textSize = 16}},
    {"dataEntry1", EditField, "", 155, 60, 120, 25, {.textSize = 16}},
    {"calculate", PushButton, "calculate", 185, 140, 100, 30,
     {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}},
    {"StaticText1", StaticText, "cm /mol", 285, 20, 75, 25, {.textSize = 16}},
    {"StaticText2", StaticText, "3", 307, 19, 16, 20, {.textSize = 12}},
    {"StaticText3", StaticText, "Kelvin", 285, 60, 70, 25, {.textSize = 16}},
    Rows::Kelvin(382, 67),
    Rows::Celsius(382, 88),
    {"GroupBox1", GroupBox, "", 375, 60, 70, 54},
    Rows::Clear(400, 20),
    {"PushButton1", PushButton, "Isochore calculation", 310, 245, 140, 25, {.textSize = 12},
     {Action, &W::PushButton1_Action}},
};
// clang-format on

}  // namespace

PressureWindow::PressureWindow() : CalculatorWindow(Design) {
  Build(Settings, Controls);
}

void PressureWindow::calculate_Action() {
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  const std::optional<double> V = TypedEntry("dataEntry", "volume");
  if (!V) return;
  const std::optional<double> T = TypedKelvin();
  if (!T) return;
  // The message is cleared only after all three values are accepted, so a refusal from any check
  // stays on show.
  ClearMessage();
  // The volume is kept in the shared state for the isochore window before the pressure is written.
  Globals::MolarVolumes[0] = *V;
  SetText("Result", ResultText(Globals::Pressure(fluid->fraction, fluid->salinity, *T, *V)));
}

void PressureWindow::PushButton1_Action() {
  // No calculation is needed first; MolarVolumes[0] holds whatever the last accepted calculation
  // stored.
  ShowWindow<Isochore>();
}

}  // namespace app
