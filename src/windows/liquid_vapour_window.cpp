/*
 * Splits the defined fluid, at a typed molar volume and temperature, into a liquid phase X and a
 * vapour phase Y. "calculate first approach" takes only the temperature. It writes the temperature
 * and the approach's pressure into the shared Globals record, and fills the editable pressure,
 * vapour volume fraction and start lists. "calculate" checks the molar volume against the fluid's
 * co-volume and reads the temperature, pressure and fraction. It runs Globals::LiquidVapourSplit
 * from the shown start's K-values as a long search. It shows both phases with their volume
 * fractions, and keeps the K-values of a run that found phases.
 */
#include "windows/liquid_vapour_window.h"

#include <QTableWidget>
#include <optional>

#include "app/listbox.h"
#include "app/long_run.h"
#include "app/number_text.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "equilibrium/first_approach.h"
#include "equilibrium/liquid_vapour_split.h"
#include "windows/calculator_rows.h"
#include "windows/equilibrium_display.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = LiquidVapourEq;
using Rows = CalculatorRows<W>;

// The width is pinned at 615. The upper height bound, 835, equals the height of Rectangle1.
const WindowSettings Settings{.title = "Liquid-Vapour Equilibrium",
                              .width = 615,
                              .height = 700,
                              .resizable = SizeLimits{615, 64, 615, 835}};

// No temperature field is named here; the pressure field is the start pressure in the First
// Approach box. The ten result lists are five per phase, the volume fraction being the fifth.
const CalculatorDesign Design{
    .pressureField = "dataEntry2",
    .entries = {"dataEntry", "dataEntry1", "dataEntry2", "dataEntry3"},
    .results = {"Answer", "ResultText"},
    .resultLists = {"ListBoxVmX", "ListBoxDX", "ListBoxFracX", "ListBoxPhaseX1", "ListBoxPhaseX2",
                    "ListBoxVmY", "ListBoxDY", "ListBoxFracY", "ListBoxPhaseY1", "ListBoxPhaseY2"},
    .messageField = "ResultText"};

constexpr ControlSettings In(const char* container, int textSize = 16) {
  return {.textSize = textSize, .container = container};
}
// The two-column lists of a phase: formula and value.
constexpr ControlSettings PhaseList(const char* container) {
  return {
      .textSize = 14,
      .italic = true,
      .container = container,
      .list = {
          .count = 2, .widths = "40%, 60%", .verticalGridLines = true, .verticalScrollBar = true}};
}
// A one-row list of one number.
constexpr ControlSettings OneRowList{.textSize = 16, .container = "Rectangle1"};
// The group box that the start entries and lists sit in, named once for all of them.
constexpr const char* Box = "FirstApproach";

// clang-format off
const ControlTable<W> Controls{
    {"Rectangle1", Rectangle, "", 0, 0, 600, 835, {.borderWidth = 0}},
    {"calculate", PushButton, "calculate", 250, 395, 100, 30,
     {.textSize = 18, .defaultButton = true, .startsSearch = true, .container = "Rectangle1"},
     {Action, &W::calculate_Action}},
    {"MolarVolume", StaticText, "Molar Volume", 20, 535, 150, 25, In("Rectangle1")},
    {"Compositions", StaticText, "Composition", 20, 605, 150, 25, In("Rectangle1")},
    {"PhaseX1", StaticText, "Phase X", 180, 475, 60, 20, In("Rectangle1", 14)},
    {"PhaseY1", StaticText, "Phase Y", 390, 475, 60, 20, In("Rectangle1", 14)},
    {"FirstApproach", GroupBox, "First Approach", 20, 155, 560, 215,
     {.textSize = 16, .italic = true, .container = "Rectangle1"}},
    {"Pstart", StaticText, "Pressure", 30, 190, 190, 20, In(Box, 14)},
    {"dataEntry2", EditField, "", 265, 190, 100, 20, In(Box, 14)},
    {"Composition", StaticText, "Composition", 30, 258, 100, 20, In(Box, 14)},
    {"PhaseX", StaticText, "Phase X", 150, 258, 60, 20, In(Box, 14)},
    {"PhaseY", StaticText, "Phase Y", 370, 258, 60, 20, In(Box, 14)},
    {"ListBoxPhaseX", Listbox, "", 150, 278, 190, 80, PhaseList(Box),
     {CellClick, &W::ListBoxPhaseX_CellClick},
     {CellTextChange, &W::ListBoxPhaseX_CellTextChange}},
    {"ListBoxPhaseY", Listbox, "", 370, 278, 190, 80, PhaseList(Box),
     {CellClick, &W::ListBoxPhaseY_CellClick},
     {CellTextChange, &W::ListBoxPhaseY_CellTextChange}},
    {"Dimension", StaticText, "MPa", 375, 190, 50, 20, In(Box, 14)},
    {"FracStart", StaticText, "Volume fraction of vapour phase", 30, 222, 230, 20, In(Box, 14)},
    {"dataEntry3", EditField, "", 265, 222, 100, 20, In(Box, 14)},
    {"ResultPressure", StaticText, "Pressure", 20, 440, 100, 25, In("Rectangle1")},
    {"Answer", StaticText, "", 134, 440, 120, 25, In("Rectangle1")},
    {"Dimension2", StaticText, "MPa", 264, 440, 70, 25, In("Rectangle1")},
    {"ListBoxVmX", Listbox, "", 180, 535, 190, 25, OneRowList},
    {"ListBoxVmY", Listbox, "", 390, 535, 190, 25, OneRowList},
    {"ListBoxPhaseX1", Listbox, "", 180, 605, 190, 80, PhaseList("Rectangle1")},
    {"ListBoxPhaseY1", Listbox, "", 390, 605, 190, 80, PhaseList("Rectangle1")},
    {"Fugacity", StaticText, "Fugacity (MPa)", 20, 695, 150, 25, In("Rectangle1")},
    {"ListBoxPhaseX2", Listbox, "", 180, 695, 190, 80, PhaseList("Rectangle1")},
    {"ListBoxPhaseY2", Listbox, "", 390, 695, 190, 80, PhaseList("Rectangle1")},
    {"MolarVolume1", StaticText, "Molar Volume", 20, 20, 130, 25, In("Rectangle1")},
    {"Temperature", StaticText, "Temperature", 20, 60, 130, 25, In("Rectangle1")},
    Rows::Kelvin(375, 67, "Rectangle1"),
    Rows::Celsius(375, 88, "Rectangle1"),
    {"GroupBox1", GroupBox, "", 368, 60, 70, 54, In("Rectangle1")},
    {"dataEntry", EditField, "", 155, 20, 120, 25, In("Rectangle1")},
    {"dataEntry1", EditField, "", 155, 60, 120, 25, In("Rectangle1")},
    {"StaticText1", StaticText, "cm /mol", 285, 20, 80, 25, In("Rectangle1")},
    {"StaticText2", StaticText, "3", 307, 19, 16, 20, In("Rectangle1", 12)},
    {"StaticText3", StaticText, "Kelvin", 285, 60, 80, 25, In("Rectangle1")},
    {"ResultFraction", StaticText, "Volume Fraction", 20, 500, 150, 25, In("Rectangle1")},
    {"ListBoxFracX", Listbox, "", 180, 500, 190, 25, OneRowList},
    {"ListBoxFracY", Listbox, "", 390, 500, 190, 25, OneRowList},
    {"CalFirstApproach", PushButton, "calculate first approach", 205, 130, 160, 20,
     In("Rectangle1", 12), {Action, &W::CalFirstApproach_Action}},
    {"RoundRectangle1", RoundRectangle, "", 20, 790, 560, 25, In("Rectangle1")},
    {"ResultText", StaticText, "", 30, 793, 540, 19, In("RoundRectangle1", 14)},
    {"Density", StaticText, "Density", 20, 570, 150, 25, In("Rectangle1")},
    {"ListBoxDX", Listbox, "", 180, 570, 190, 25, OneRowList},
    {"ListBoxDY", Listbox, "", 390, 570, 190, 25, OneRowList},
    {"StaticText4", StaticText, "* The values in \"First Approach\" can be manually changed",
     290, 370, 290, 15, In("Rectangle1", 10)},
    {"Clear", PushButton, "clear", 530, 20, 50, 20, In("Rectangle1", 10),
     {Action, &W::Clear_Action}},
    {"ScrollBar1", ScrollBar, "", 600, 0, 15, 685,
     {.range = {.minimum = 0, .maximum = 135, .lineStep = 1, .pageStep = 700}},
     {ValueChanged, &W::ScrollBar1_ValueChanged}},
};
// clang-format on

const EquilibriumDesign Equilibrium{.startFields = {"dataEntry2", "dataEntry3"}};

QTableWidget& ListOf(LiquidVapourEq& window, const char* name) {
  return window.control<QTableWidget>(name);
}

// Emptied first, so a repeated run leaves one row and not a stack of them.
void ShowFraction(LiquidVapourEq& window, const char* list, double value) {
  QTableWidget& rows = ListOf(window, list);
  DeleteAllRows(rows);
  AddRow(rows, {ResultText(value)});
}

}  // namespace

// Both dataEntry2 and dataEntry3 are start fields, which first approach fills and the user may
// edit.
LiquidVapourEq::LiquidVapourEq() : PhaseEquilibriumWindow(Design, Equilibrium) {
  Build(Settings, Controls);
}

// The start is emptied before reading, so a refused temperature leaves no old start on show.
void LiquidVapourEq::CalFirstApproach_Action() {
  EmptyFirstApproach();
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  const std::optional<double> T = PositiveKelvin();
  if (!T) return;
  // The approach depends only on the bulk composition and the temperature; the molar volume does
  // not enter it.
  const Globals::LiquidVapourStart start = Globals::LiquidVapourFirstApproach(fluid->fraction, *T);
  if (!start.usable) return RefuseEntry(QStringLiteral("temperature: no usable first approach"));
  ClearMessage();
  // The shared temperature is the typed one, and the shared pressure is the approach's estimate.
  Globals::TempKelvin = *T;
  Globals::PresMPa = start.pressure;
  // The vapour fraction and pressure go into editable fields, which calculate_Action reads back.
  SetText("dataEntry3", Str(start.vapourVolumeFraction));
  SetText("dataEntry2", Str(start.pressure));
  ShowStart({start.x, start.y, start.K}, fluid->fraction);
}

// A molar volume not above the fluid's co-volume is no state of it.
std::optional<double> LiquidVapourEq::TypedMolarVolume(const Fluid& fluid) {
  // Only "is a number" is checked here; the co-volume is the lower bound. For example, with a
  // co-volume of 20, 20 is refused and 20.5 passes.
  const std::optional<double> V = TypedEntry("dataEntry", "molar volume");
  if (!V) return std::nullopt;
  const double coVolume = Globals::bMixture(fluid.fraction, fluid.salinity);
  if (*V > coVolume) return V;
  RefuseEntry(
      QStringLiteral(u"molar volume: not above the co-volume, %1 cm\u00B3/mol").arg(Str(coVolume)));
  return std::nullopt;
}

// The split starts from the K-values of this window's first approach, or
// of its last finished run, and recomputes both phases from the bulk
// fluid: the edited lists do not enter it. Only the K-values of a finished
// run are kept.
void LiquidVapourEq::calculate_Action() {
  EmptyResults();
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  // The lists must still read as a start, although only their K-values enter the split.
  const std::optional<PhaseStart> phases = ShownStart();
  if (!phases) return;
  const std::optional<double> V = TypedMolarVolume(*fluid);
  if (!V) return;
  const std::optional<double> T = PositiveKelvin();
  if (!T) return;
  const std::optional<double> P = PositiveEntry("dataEntry2", "pressure", "MPa");
  if (!P) return;
  // The fraction is read with no range check here; LiquidVapourSplit receives it as typed.
  const std::optional<double> beta = TypedEntry("dataEntry3", "volume fraction of vapour phase");
  if (!beta) return;
  ClearMessage();
  const Globals::LiquidVapourInput in{fluid->fraction, fluid->salinity, *V, *T, *P,
                                      *beta,           phases->K};
  const Globals::EquilibriumResult result =
      RunLongSearch(*this, [&] { return Globals::LiquidVapourSplit(in); });
  ShowEquilibrium(*this, result, in.bulk);
  // The fraction lists are emptied after the display, so a run that found no phases shows no
  // fraction.
  DeleteRowsOf(*this, {"ListBoxFracX", "ListBoxFracY"});
  if (!result.phasesFound) return;
  // Liquid takes the rest of the volume: a vapour fraction of 0.3 shows 0.7 for X.
  ShowFraction(*this, "ListBoxFracX", 1 - result.vapourVolumeFraction);
  ShowFraction(*this, "ListBoxFracY", result.vapourVolumeFraction);
  // Kept only past the phasesFound check, so a failed run leaves the earlier K-values as the next
  // start.
  KeepCoefficients(result.distributionCoefficients);
}

// The unit, the labels and every shared value stay as they are.
void LiquidVapourEq::Clear_Action() {
  CalculatorWindow::Clear_Action();
  // The start fields and lists are emptied along with the results.
  EmptyFirstApproach();
}

void LiquidVapourEq::ScrollBar1_ValueChanged() {
  // The scroll bar's maximum of 135 is the 835 of content less the 700 of window height.
  Frame.Scroll(*this);
}

void LiquidVapourEq::Event_Resizing() {
  Frame.Resize(*this);
}

}  // namespace app
