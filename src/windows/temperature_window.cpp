/*
 * Builds the temperatures window from fixed tables. On calculate, it solves the equation of state
 * for the temperature at the typed molar volume and pressure. The inputs are checked in order: the
 * fluid, then the volume, then the pressure, and the first refusal ends the action. The result
 * reaches the shared TempKelvin only when it is positive. ShowTemperature displays it in the unit
 * the Kelvin/Celsius pair chooses, and the unit can be switched afterwards.
 */
#include "windows/temperature_window.h"

#include <cmath>

#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "windows/calculator_rows.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = TemperatureWindow;
using Rows = CalculatorRows<W>;

const WindowSettings Settings{.title = "Temperatures",
                              .width = 470,
                              .height = 270,
                              .placement = Placement::CentredOnScreen,
                              .visible = false};

const CalculatorDesign Design{.unitMode = UnitMode::Result,
                              .unitLabel = "StaticText4",
                              .temperatureField = "Result",
                              .coveredByMessage = {"StaticText4"}};

const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};

// clang-format off
const ControlTable<W> Controls{
    {"MolarVolume", StaticText, "Molar Volume", 20, 20, 130, 25, {.textSize = 16}},
    {"RoundRectangle1", RoundRectangle, "", 20, 180, 430, 70},
    {"Temperature", StaticText, "Temperature", 34, 188, 115, 25, InBox},
    {"Result", StaticText, "", 160, 188, 120, 25, InBox},
    {"StaticText4", StaticText, "Kelvin", 290, 188, 80, 25, InBox},
    Rows::Kelvin(377, 195, "RoundRectangle1"),
    Rows::Celsius(377, 216, "RoundRectangle1"),
    {"GroupBox1", GroupBox, "", 370, 188, 70, 54, {.container = "RoundRectangle1"}},
    {"Pressure", StaticText, "Pressure", 20, 60, 130, 25, {.textSize = 16}},
    {"dataEntry", EditField, "", 155, 20, 120, 25, {.textSize = 16}},
    {"dataEntry1", EditField, "", 155, 60, 120, 25, {.textSize = 16}},
    {"calculate", PushButton, "calculate", 185, 120, 100, 30,
     {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}},
    {"StaticText1", StaticText, "cm /mol", 285, 20, 80, 25, {.textSize = 16}},
    {"StaticText2", StaticText, "3", 307, 19, 16, 20, {.textSize = 12}},
    {"StaticText3", StaticText, "MPa", 285, 60, 80, 25, {.textSize = 16}},
    Rows::Clear(400, 20),
};
// clang-format on

}  // namespace

TemperatureWindow::TemperatureWindow() : CalculatorWindow(Design) {
  Build(Settings, Controls);
}

void TemperatureWindow::calculate_Action() {
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  // dataEntry is the molar volume field beside "Molar Volume" at top 20, and dataEntry1 the
  // pressure field at top 60; a refusal names them "volume" and "pressure".
  const std::optional<double> V = TypedEntry("dataEntry", "volume");
  if (!V) return;
  const std::optional<double> P = TypedEntry("dataEntry1", "pressure");
  if (!P) return;
  // The arguments go pressure first, then volume, the reverse of the fields' order on screen.
  const double T = Globals::Temperature(fluid->fraction, fluid->salinity, *P, *V);
  // 0 K is the core's answer when no temperature gives the pressure: the
  // window says so, and the failure does not replace the last temperature
  // other windows read.
  if (T > 0) Globals::TempKelvin = T;
  // A NaN asks ShowTemperature for its no-result text instead of a number; for example, a T of 0
  // shows that text and TempKelvin keeps its last value.
  ShowTemperature(T > 0 ? T : NAN);
}

}  // namespace app
