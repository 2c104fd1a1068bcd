/*
 * Builds the spinodal window from fixed tables. On calculate, it turns an accepted fluid and a
 * typed molar volume into the spinodal temperature and the pressure there. The temperature search
 * runs as a long run that can be stopped; a stop leaves the shared TempKelvin and PresMPa
 * untouched. A found temperature writes both. A volume without spinodal writes its non-positive
 * result to TempKelvin only and shows the window's own no-solution text. Kelvin_Action and
 * Celsius_Action wrap the shared unit switch so that text survives a change of unit.
 */
#include "windows/spinodal_window.h"

#include <cmath>
#include <optional>

#include "app/long_run.h"
#include "app/number_text.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "stability/spinodal/spinodal_temperature.h"
#include "windows/calculator_rows.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = SpinodalWindow;
using Rows = CalculatorRows<W>;

const WindowSettings Settings{.title = "Untitled", .width = 460, .height = 510};

const CalculatorDesign Design{.unitMode = UnitMode::Result,
                              .unitLabel = "StaticText4",
                              .temperatureField = "ResultT",
                              .entries = {"dataEntry"},
                              .results = {"ResultT", "ResultP"},
                              .messageField = "ResultT",
                              .coveredByMessage = {"StaticText4"}};

// The temperature field's own text for a volume without spinodal.
const char* const NoSpinodalTemperature = "no soluton";

const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};
const ControlSettings Text12{.textSize = 12, .multiline = true};

// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 20, 365, 420, 95},
    {"Pressure", StaticText, "Pressure", 34, 425, 115, 25, InBox},
    {"ResultP", StaticText, "", 160, 425, 120, 25, InBox},
    {"StaticText4", StaticText, "Kelvin", 290, 375, 70, 25, InBox},
    Rows::Kelvin(367, 382, "RoundRectangle1"),
    Rows::Celsius(367, 403, "RoundRectangle1"),
    {"GroupBox1", GroupBox, "", 360, 375, 70, 54, {.container = "RoundRectangle1"}},
    {"Temperature", StaticText, "Temperature", 34, 375, 115, 25, InBox},
    {"ResultT", StaticText, "", 160, 375, 120, 25, InBox},
    {"StaticText10", StaticText, "MPa", 290, 425, 60, 25, InBox},
    {"StaticText1", StaticText, "Spinodal\ndefinition", 20, 20, 110, 50,
     {.textSize = 18, .multiline = true}},
    {"calculate", PushButton, "calculate", 180, 315, 100, 30,
     {.textSize = 18, .defaultButton = true, .startsSearch = true}, {Action, &W::calculate_Action}},
    {"StaticText2", StaticText, "cm /mol", 280, 260, 80, 25, {.textSize = 16}},
    {"StaticText3", StaticText, "3", 302, 257, 16, 20, {.textSize = 12}},
    {"StaticText5", StaticText, "where", 20, 160, 45, 20, Text12},
    {"StaticText6", StaticText, "where A represents the Helmholtz Energy", 20, 215, 400, 20,
     Text12},
    {"StaticText7", StaticText, "*", 100, 20, 10, 10, {.textSize = 12}},
    {"StaticText8", StaticText, "* Spinodal is also known as the \"stability limit\"", 190, 475,
     250, 15, {.textSize = 10}},
    {"StaticText9", StaticText, "etc.", 405, 160, 40, 20, Text12},
    {"MolarVolume", StaticText, "Molar Volume", 20, 260, 125, 25, {.textSize = 16}},
    {"dataEntry", EditField, "", 150, 260, 120, 25, {.textSize = 16}},
    Rows::Clear(390, 262),
    {"Canvas1", Canvas, "", 145, 20, 295, 100, {.picture = Picture::spinodal_295}},
    {"Canvas2", Canvas, "", 68, 140, 166, 60, {.picture = Picture::ANV_166}},
    {"Canvas3", Canvas, "", 238, 140, 161, 60, {.picture = Picture::AVV_161}},
};
// clang-format on

}  // namespace

SpinodalWindow::SpinodalWindow() : CalculatorWindow(Design) {
  Build(Settings, Controls);
}

void SpinodalWindow::calculate_Action() {
  // Each refusal, of the fluid or of the typed volume, returns before any shared value changes.
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  const std::optional<double> V = TypedEntry("dataEntry", "molar volume");
  if (!V) return;
  // Only a volume above the co-volume is one the fluid can have; the
  // solver would otherwise report a temperature where the pressure is 0.
  const bool aboveCoVolume = *V > Globals::bMixture(fluid->fraction, fluid->salinity);
  // At or below the co-volume the search is skipped and T becomes 0.0, which takes the no-spinodal
  // branch below.
  const std::optional<double> T = aboveCoVolume ? SpinodalAt(*fluid, *V) : 0.0;
  // A stopped search shows the stop and returns before TempKelvin or PresMPa is touched.
  if (!T) return ShowStopped();
  // Each result is shown in K, whichever unit the switch showed before.
  SetValue("Kelvin", true);
  // TempKelvin takes the result before the check, so a volume without spinodal leaves 0 or the
  // solver's non-positive value there while PresMPa keeps its last value.
  Globals::TempKelvin = *T;
  if (*T <= 0) return ShowNoSpinodal();
  // The pressure comes from the equation of state at the found temperature and the typed volume;
  // it is stored for other windows, then shown.
  Globals::PresMPa = Globals::Pressure(fluid->fraction, fluid->salinity, *T, *V);
  ShowTemperature(*T);
  SetText("ResultP", ResultText(Globals::PresMPa));
}

std::optional<double> SpinodalWindow::SpinodalAt(const Fluid& fluid, double V) {
  return RunLongSearch(*this, [&]() -> std::optional<double> {
    // This has the same shape as RunStoppableSearch in stoppable_search.h: the solver's answer is
    // taken first and dropped only if a stop was requested meanwhile.
    const double T = Globals::SpinodalTemperature(fluid.fraction, fluid.salinity, V,
                                                  Globals::SpinodalWindowStarts);
    // The solver runs its passes to the end even when asked to stop; its
    // answer then goes unused.
    if (SearchStopRequested()) return std::nullopt;
    return T;
  });
}

void SpinodalWindow::ShowNoSpinodal() {
  // KeepNoSpinodalText replaces ResultT only if it reads NoSolution, so this relies on
  // ShowTemperature of a NaN leaving that text there.
  ShowTemperature(NAN);
  KeepNoSpinodalText();
  SetText("ResultP", NoSolution);
}

void SpinodalWindow::KeepNoSpinodalText() {
  // Only the exact NoSolution text is replaced; a shown temperature or a refusal message stays as
  // it is.
  if (Text("ResultT") == NoSolution) SetText("ResultT", NoSpinodalTemperature);
}

void SpinodalWindow::Kelvin_Action() {
  // The check runs after the base action so that it sees whatever text the base leaves in ResultT
  // after switching the unit.
  CalculatorWindow::Kelvin_Action();
  KeepNoSpinodalText();
}

void SpinodalWindow::Celsius_Action() {
  CalculatorWindow::Celsius_Action();
  KeepNoSpinodalText();
}

}  // namespace app
