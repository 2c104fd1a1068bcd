/*
 * Shows a pseudo-critical estimate of the accepted fluid and runs a critical-point search from it.
 * Each activation recomputes the estimate from the fractions and salinity, fills the three pseudo
 * fields and overwrites both guess fields. The calculate action reads the guesses (only for a
 * mixture), runs the search through RunLongSearch and writes volume, temperature and pressure to
 * the result fields and the module-wide TempKelvin and PresMPa. The forget and refuse overrides
 * call the base version first, then blank the pseudo fields, so a stale estimate never outlives
 * its fluid.
 */
#include "windows/critical_point_window.h"

#include <cmath>
#include <optional>

#include "app/long_run.h"
#include "app/number_text.h"
#include "app/window_registry.h"
#include "eos/module_state.h"
#include "stability/critical/critical_point_search.h"
#include "stability/critical/pseudo_critical.h"
#include "windows/calculator_rows.h"
#include "windows/explain_window.h"
#include "windows/math_anal_window.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = CriticalPointWindow;
using Rows = CalculatorRows<W>;

// No placement is given here, unlike the chemical-potential and fugacity windows, which centre
// themselves.
const WindowSettings Settings{.title = "Critical Point", .width = 450, .height = 660};

// The entries list is empty, so no pressure or temperature is typed here; the only typed inputs
// are the two guesses read by TypedEntry. Messages go into ResultV, and StaticText6 and
// StaticText7, the unit and exponent beside it, are listed as covered while a message shows.
const CalculatorDesign Design{.unitMode = UnitMode::Result,
                              .unitLabel = "StaticText8",
                              .temperatureField = "ResultT",
                              .entries = {},
                              .results = {"ResultV", "ResultT", "ResultP"},
                              .messageField = "ResultV",
                              .coveredByMessage = {"StaticText6", "StaticText7"}};

const char* const Definition =
    "Determinant of matrices with elements of the derivatives of the Helmholtz Energy as a "
    "function of volume (V), temperature (T) and amount of substance (n)";

// The asterisk refers to the "Molar Volume*" label of the pseudo-critical block.
const char* const PureGasNote =
    "* for pure gases: the pseudo-critical molar volume is equal to the critical molar volume, "
    "whereas temperature and pressure may differ.";

// Pseudo is for the pseudo-critical block at the top; the three Search and Exponent settings put
// their controls inside GroupBox1.
const ControlSettings Pseudo{.textSize = 14};
const ControlSettings Search14{.textSize = 14, .container = "GroupBox1"};
const ControlSettings Search16{.textSize = 16, .container = "GroupBox1"};
// The superscript 3 of cm³/mol is drawn as its own small text: VcmText1 sits at x 354, y 320 and
// its "3" at x 375, y 316, raised 4 pixels over the gap in "cm /mol".
const ControlSettings Exponent{.textSize = 11, .container = "GroupBox1"};

// clang-format off
const ControlTable<W> Controls{
    {"StaticText1", StaticText, Definition, 140, 20, 270, 60, {.textSize = 12, .multiline = true}},
    {"StaticText2", StaticText, "Definition", 20, 20, 110, 25, {.textSize = 18}},
    {"ResultPseudoV", StaticText, "", 190, 135, 80, 18, Pseudo},
    {"ResultPseudoT", StaticText, "", 190, 160, 80, 18, Pseudo},
    {"ResultPseudoP", StaticText, "", 190, 185, 80, 18, Pseudo},
    {"GroupBox1", GroupBox, "Sectant Method (root-finding)", 20, 280, 410, 300,
     {.textSize = 16, .italic = true}},
    {"Homogen", StaticText, "First-guess Molar Volume", 30, 320, 180, 22, Search14},
    {"Homogen1", StaticText, "V2", 214, 350, 22, 22, Search14},
    {"VcmText1", StaticText, "cm /mol", 354, 320, 65, 22, Search14},
    {"VcmText11", StaticText, "cm /mol", 354, 350, 65, 22, Search14},
    {"StaticText3", StaticText, "3", 375, 316, 12, 16, Exponent},
    {"StaticText4", StaticText, "3", 375, 346, 12, 16, Exponent},
    {"dataEntry1", EditField, "", 238, 320, 110, 22, Search14},
    {"dataEntry2", EditField, "", 238, 350, 110, 22, Search14},
    {"MolarVolume", StaticText, "Molar Volume", 30, 445, 130, 25, Search16},
    {"calculate", PushButton, "calculate", 175, 395, 100, 30,
     {.textSize = 18, .defaultButton = true, .startsSearch = true, .container = "GroupBox1"},
     {Action, &W::calculate_Action}},
    {"Temperature", StaticText, "Temperature", 30, 485, 130, 25, Search16},
    {"StaticText5", StaticText, "MPa", 270, 545, 60, 25, Search16},
    Rows::Kelvin(357, 487, "GroupBox1"),
    Rows::Celsius(357, 508, "GroupBox1"),
    {"GroupBox2", GroupBox, "", 350, 480, 70, 54, {.container = "GroupBox1"}},
    {"Pressure", StaticText, "Pressure", 30, 545, 130, 25, Search16},
    {"ResultV", StaticText, "", 165, 445, 100, 25, Search16},
    {"StaticText6", StaticText, "cm /mol", 270, 445, 75, 25, Search16},
    {"StaticText7", StaticText, "3", 292, 441, 14, 18, {.textSize = 12, .container = "GroupBox1"}},
    {"StaticText8", StaticText, "Kelvin", 270, 485, 75, 25, Search16},
    {"ResultT", StaticText, "", 165, 485, 100, 25, Search16},
    {"ResultP", StaticText, "", 165, 545, 100, 25, Search16},
    {"StaticText10", StaticText, PureGasNote, 170, 215, 250, 40,
     {.textSize = 10, .multiline = true}},
    {"Homogen11", StaticText, "V1", 214, 320, 22, 22, Search14},
    {"StaticText11", StaticText, "Pseudo-critical Conditions", 20, 100, 300, 25, {.textSize = 18}},
    {"PseudoV", StaticText, "Molar Volume*", 80, 135, 105, 18, Pseudo},
    {"Analysis", PushButton, "Mathematical Analysis", 280, 602, 150, 25, {.textSize = 12},
     {Action, &W::Analysis_Action}},
    {"StaticText12", StaticText, "In case of a curious solution:", 20, 605, 200, 20,
     {.textSize = 12}},
    {"PseudoT", StaticText, "Temperature", 80, 160, 105, 18, Pseudo},
    {"PseudoP", StaticText, "Pressure", 80, 185, 105, 18, Pseudo},
    {"VcmText", StaticText, "cm /mol", 275, 135, 65, 18, Pseudo},
    {"KelvinText", StaticText, "Kelvin", 275, 160, 65, 18, Pseudo},
    {"MPaText", StaticText, "MPa", 275, 185, 65, 18, Pseudo},
    {"StaticText13", StaticText, "3", 296, 131, 12, 16, {.textSize = 11}},
    {"pseudo", PushButton, "Explain", 360, 100, 70, 22, {.textSize = 10},
     {Action, &W::pseudo_Action}},
};
// clang-format on

}  // namespace

// The base receives Design before Build lays out the table in the body.
CriticalPointWindow::CriticalPointWindow() : CalculatorWindow(Design) {
  Build(Settings, Controls);
}

// Typed first guesses give way to the estimate of the fluid as it is now.
void CriticalPointWindow::Event_Activate() {
  const std::optional<Fluid> fluid = AcceptedFluid();
  // Without an accepted fluid the activation returns early, and the fields keep whatever they
  // showed.
  if (!fluid) return;
  // Only fractions and salinity go in; the estimate does not depend on any typed pressure or
  // temperature.
  const Globals::PseudoCriticalEstimate estimate =
      Globals::PseudoCritical(fluid->fraction, fluid->salinity);
  SetText("ResultPseudoV", ResultText(estimate.volume));
  SetText("ResultPseudoT", ResultText(estimate.temperature));
  SetText("ResultPseudoP", ResultText(estimate.pressure));
  SetText("dataEntry1", ResultText(estimate.firstGuess));
  SetText("dataEntry2", ResultText(estimate.secondGuess));
}

// A pure gas is searched at its pseudo-critical volume, and the guesses are
// not read; a mixture from the two guesses as they stand in their fields.
void CriticalPointWindow::calculate_Action() {
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  // For a pure fluid both guesses are 0.0 and the fields are never read, so even empty or invalid
  // text there cannot stop the search.
  const bool pure = Globals::IsPureFluid(fluid->fraction);
  const std::optional<double> firstGuess = pure ? 0.0 : TypedEntry("dataEntry1", "V1");
  // An empty optional from TypedEntry ends the action; when the first guess fails, the second is
  // not read.
  if (!firstGuess) return;
  const std::optional<double> secondGuess = pure ? 0.0 : TypedEntry("dataEntry2", "V2");
  if (!secondGuess) return;
  // The lambda captures the fluid and guesses by reference, so they must outlive the run. For a
  // pure gas the search gets guesses 0 and 0 with the estimated volume; for a mixture it gets the
  // typed guesses with a volume of 0.
  const Globals::CriticalPointResult result = RunLongSearch(*this, [&] {
    const double pseudoCriticalVolume =
        pure ? Globals::PseudoCritical(fluid->fraction, fluid->salinity).volume : 0.0;
    return Globals::CriticalPointSearch(fluid->fraction, fluid->salinity, *firstGuess, *secondGuess,
                                        pseudoCriticalVolume);
  });
  // A stopped search changes neither the result fields nor the module-wide temperature and
  // pressure.
  if (result.stopped) return ShowStopped();
  ClearMessage();
  // Kelvin is selected before the temperature is shown, matching result.temperature, which is also
  // stored as TempKelvin.
  SetValue("Kelvin", true);
  // These two assignments happen whether or not found is true.
  Globals::TempKelvin = result.temperature;
  Globals::PresMPa = result.pressure;
  // When found is false, ShowTemperature gets NaN, and volume and pressure show NoSolution.
  ShowTemperature(result.found ? result.temperature : NAN);
  SetText("ResultV", result.found ? ResultText(result.volume) : NoSolution);
  SetText("ResultP", result.found ? ResultText(result.pressure) : NoSolution);
}

// The estimate goes with the results: the next activation makes it anew
// for the fluid accepted then.
void CriticalPointWindow::ForgetFluidResults() {
  // The base version runs first; only the pseudo fields are cleared here, never the guesses.
  CalculatorWindow::ForgetFluidResults();
  ClearPseudoCritical();
}

// Without an accepted fluid there is no estimate either; the first guesses
// stay for the user to keep or retype.
void CriticalPointWindow::RefuseFluid(const QString& why) {
  CalculatorWindow::RefuseFluid(why);
  ClearPseudoCritical();
}

// Touches only the three pseudo results; the guess fields and the search results are left as they
// stand.
void CriticalPointWindow::ClearPseudoCritical() {
  for (const char* shown : {"ResultPseudoV", "ResultPseudoT", "ResultPseudoP"})
    SetText(shown, QString());
}

void CriticalPointWindow::Analysis_Action() {
  // Opens the analysis window; nothing from this window is passed to it.
  ShowWindow<MathAnal>();
}

void CriticalPointWindow::pseudo_Action() {
  ShowWindow<Explain>();
}

}  // namespace app
