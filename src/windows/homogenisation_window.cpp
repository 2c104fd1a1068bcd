/*
 * Finds a homogenisation point: given a temperature or a pressure, the other quantity at which the
 * defined fluid becomes one phase, as a bubble point (Liquid mode) or a dew point (Vapour mode).
 * The two "given" radio buttons choose which entry is read and relabel the answer's captions and
 * units. "calculate first approach" fills the editable start fields and lists and writes the start
 * temperature and pressure into the shared Globals record. "calculate" then reads the given value,
 * the start value in dataEntry2 and the start compositions as the lists show them, runs
 * Globals::Homogenisation as a long search, shows both phases and marks the solution phase.
 */
#include "windows/homogenisation_window.h"

#include "app/long_run.h"
#include "app/number_text.h"
#include "eos/module_state.h"
#include "equilibrium/first_approach.h"
#include "windows/calculator_rows.h"
#include "windows/equilibrium_display.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = BubbleDewPoint;
using Rows = CalculatorRows<W>;

// The limits set 635 as both width bounds. The upper height bound, 925, equals the height of
// Rectangle1 and Frame's contentHeight.
const WindowSettings Settings{.title = "Bubble-Dew point",
                              .width = 635,
                              .height = 700,
                              .resizable = SizeLimits{635, 400, 635, 925}};

// Both given entries are named here, but only the checked one is read. dataEntry2 holds the start
// value of the sought quantity. The eight result lists are four per phase: molar volume, density,
// composition and fugacity.
const CalculatorDesign Design{
    .temperatureField = "dataEntryTh",
    .pressureField = "dataEntryPh",
    .entries = {"dataEntryTh", "dataEntryPh", "dataEntry2"},
    .results = {"Answer", "ResultText"},
    .resultLists = {"ListBoxVmX", "ListBoxDX", "ListBoxPhaseX1", "ListBoxPhaseX2", "ListBoxVmY",
                    "ListBoxDY", "ListBoxPhaseY1", "ListBoxPhaseY2"},
    .messageField = "ResultText"};

// A plain child of `container`. The size falls to 14 inside the First Approach box and to 10–12
// for small print.
constexpr ControlSettings In(const char* container, int textSize = 16) {
  return {.textSize = textSize, .container = container};
}
constexpr ControlSettings Caption(const char* container) {
  return {.textSize = 16, .italic = true, .container = container};
}
// Only RadioButtonTh is built switched on. The "mode" pair therefore starts with neither button
// chosen.
constexpr ControlSettings Radio(const char* container, const char* group, bool on = false) {
  return {.textSize = 16, .value = on, .container = container, .group = group};
}
// The two-column lists of a phase: formula and value.
constexpr ControlSettings PhaseList(const char* container) {
  // The same layout serves the editable start lists in GroupBox5 and the result lists in
  // Rectangle1.
  return {
      .textSize = 14,
      .italic = true,
      .container = container,
      .list = {
          .count = 2, .widths = "40%, 60%", .verticalGridLines = true, .verticalScrollBar = true}};
}
// A one-row list of one number.
constexpr ControlSettings OneRowList{.textSize = 16, .container = "Rectangle1"};

// clang-format off
const ControlTable<W> Controls{
    {"Rectangle1", Rectangle, "", 0, 0, 620, 925, {.borderWidth = 0}},
    {"GroupBox6", GroupBox, "Select", 20, 15, 480, 130, Caption("Rectangle1")},
    {"RadioButtonTh", RadioButton, "Homogenization Temperature", 35, 45, 260, 25,
     Radio("GroupBox6", "given", true), {Action, &W::RadioButtonTh_Action}},
    {"dataEntryTh", EditField, "", 305, 45, 100, 25, In("GroupBox6")},
    {"StaticText3", StaticText, "Kelvin", 415, 45, 70, 25, In("GroupBox6")},
    {"RadioButtonPh", RadioButton, "Homogenization Pressure", 35, 105, 260, 25,
     Radio("GroupBox6", "given"), {Action, &W::RadioButtonPh_Action}},
    {"dataEntryPh", EditField, "", 305, 105, 100, 25, In("GroupBox6")},
    {"StaticText4", StaticText, "MPa", 415, 105, 70, 25, In("GroupBox6")},
    {"calculate", PushButton, "calculate", 250, 500, 100, 30,
     {.textSize = 18, .defaultButton = true, .startsSearch = true, .container = "Rectangle1"},
     {Action, &W::calculate_Action}},
    Rows::Kelvin(527, 72, "Rectangle1"),
    Rows::Celsius(527, 93, "Rectangle1"),
    {"GroupBox1", GroupBox, "", 520, 65, 70, 54, In("Rectangle1")},
    {"GroupBox7", GroupBox, "Mode", 20, 155, 270, 85, Caption("Rectangle1")},
    {"Vapour1", RadioButton, " Vapour", 28, 183, 110, 25, Radio("GroupBox7", "mode"),
     {Action, &W::Vapour1_Action}},
    {"Liquid1", RadioButton, " Liquid", 28, 206, 110, 25, Radio("GroupBox7", "mode"),
     {Action, &W::Liquid1_Action}},
    {"ImageWell3", ImageWell, "", 155, 185, 120, 45,
     {.visible = false, .container = "GroupBox7", .picture = Picture::Liquid}},
    {"ImageWell4", ImageWell, "", 156, 185, 120, 45,
     {.visible = false, .container = "GroupBox7", .picture = Picture::Vapour}},
    {"MolarVolume", StaticText, "Molar Volume", 20, 605, 120, 25, In("Rectangle1")},
    {"Compositions", StaticText, "Composition", 20, 685, 110, 25, In("Rectangle1")},
    {"PhaseX1", StaticText, "Phase X", 165, 580, 190, 20, In("Rectangle1", 14)},
    {"PhaseY1", StaticText, "Phase Y", 390, 580, 190, 20, In("Rectangle1", 14)},
    {"GroupBox5", GroupBox, "First Approach", 20, 280, 560, 190, Caption("Rectangle1")},
    {"Homogen", StaticText, "Homogenization Pressure", 30, 315, 210, 20, In("GroupBox5", 14)},
    {"dataEntry2", EditField, "", 250, 315, 120, 20, In("GroupBox5", 14)},
    {"Composition", StaticText, "Composition", 30, 355, 90, 20, In("GroupBox5", 14)},
    {"PhaseX", StaticText, "Phase X", 150, 355, 60, 20, In("GroupBox5", 14)},
    {"PhaseY", StaticText, "Phase Y", 370, 355, 60, 20, In("GroupBox5", 14)},
    {"ListBoxPhaseX", Listbox, "", 150, 375, 190, 80, PhaseList("GroupBox5"),
     {CellClick, &W::ListBoxPhaseX_CellClick},
     {CellTextChange, &W::ListBoxPhaseX_CellTextChange}},
    {"ListBoxPhaseY", Listbox, "", 370, 375, 190, 80, PhaseList("GroupBox5"),
     {CellClick, &W::ListBoxPhaseY_CellClick},
     {CellTextChange, &W::ListBoxPhaseY_CellTextChange}},
    {"Dimension", StaticText, "MPa", 380, 315, 50, 20, In("GroupBox5", 14)},
    {"Homogen2", StaticText, "Homogenization Pressure", 20, 545, 240, 25, In("Rectangle1")},
    {"Answer", StaticText, "", 270, 545, 120, 25, In("Rectangle1")},
    {"Dimension2", StaticText, "MPa", 400, 545, 70, 25, In("Rectangle1")},
    {"ListBoxVmX", Listbox, "", 165, 605, 190, 25, OneRowList},
    {"ListBoxVmY", Listbox, "", 390, 605, 190, 25, OneRowList},
    {"ListBoxPhaseX1", Listbox, "", 165, 685, 190, 80, PhaseList("Rectangle1")},
    {"ListBoxPhaseY1", Listbox, "", 390, 685, 190, 80, PhaseList("Rectangle1")},
    {"Fugacity", StaticText, "Fugacity (MPa)", 20, 775, 125, 25, In("Rectangle1")},
    {"ListBoxPhaseX2", Listbox, "", 165, 775, 190, 80, PhaseList("Rectangle1")},
    {"ListBoxPhaseY2", Listbox, "", 390, 775, 190, 80, PhaseList("Rectangle1")},
    {"FirstApproach", PushButton, "calculate first approach", 205, 255, 170, 25,
     In("Rectangle1", 12), {Action, &W::FirstApproach_Action}},
    {"RoundRectangle1", RoundRectangle, "", 20, 875, 560, 25, In("Rectangle1")},
    {"ResultText", StaticText, "", 30, 878, 540, 19, In("RoundRectangle1", 14)},
    {"Density", StaticText, "Density", 20, 645, 120, 25, In("Rectangle1")},
    {"ListBoxDX", Listbox, "", 165, 645, 190, 25, OneRowList},
    {"ListBoxDY", Listbox, "", 390, 645, 190, 25, OneRowList},
    {"StaticText5", StaticText, "* The values in \"First Approach\" can be manually changed",
     290, 470, 290, 15, In("Rectangle1", 10)},
    {"Clear", PushButton, "clear", 550, 20, 50, 20, In("Rectangle1", 10),
     {Action, &W::Clear_Action}},
    {"ScrollBar1", ScrollBar, "", 620, 0, 15, 685,
     {.range = {.minimum = 0, .maximum = 225, .lineStep = 1, .pageStep = 700}},
     {ValueChanged, &W::ScrollBar1_ValueChanged}},
};
// clang-format on

const EquilibriumDesign Equilibrium{.startFields = {"dataEntry2"}};

// These caption texts name the quantity sought. A given temperature shows PressureSought, and a
// given pressure shows TemperatureSought.
const QString PressureSought = QStringLiteral("Homogenization Pressure");
const QString TemperatureSought = QStringLiteral("Homogenization Temperature");

}  // namespace

// The base takes Design and Equilibrium (dataEntry2 as the start field) before Build creates the
// controls and their event links from the table.
BubbleDewPoint::BubbleDewPoint() : PhaseEquilibriumWindow(Design, Equilibrium) {
  Build(Settings, Controls);
}

// Only the pressure button is tested. Any other state counts as a given temperature, which matches
// the button that is on at start.
Globals::GivenQuantity BubbleDewPoint::Given() const {
  return Value("RadioButtonPh") ? Globals::GivenQuantity::Pressure
                                : Globals::GivenQuantity::Temperature;
}

// Dew only when Vapour1 is on. With neither mode chosen, as at start or after Clear, the first
// approach and the run treat the fluid as a bubble point.
Globals::RaoultMode BubbleDewPoint::Mode() const {
  return Value("Vapour1") ? Globals::DewMode : Globals::BubbleMode;
}

std::optional<double> BubbleDewPoint::GivenValue() {
  if (Given() == Globals::GivenQuantity::Pressure)
    return PositiveEntry("dataEntryPh", "pressure", "MPa");
  return PositiveKelvin();
}

// The captions name the sought quantity, not the given one.
void BubbleDewPoint::RadioButtonTh_Action() {
  // Acts only on the button that is now on, so the switch-off of its partner does no relabelling.
  if (!Value("RadioButtonTh")) return;
  // Empties the other given entry, so only the value that will be read stays typed.
  SetText("dataEntryPh", QString());
  for (const char* caption : {"Homogen", "Homogen2"})
    SetText(caption, PressureSought);
  for (const char* unit : {"Dimension", "Dimension2"})
    SetText(unit, QStringLiteral("MPa"));
}

void BubbleDewPoint::RadioButtonPh_Action() {
  if (!Value("RadioButtonPh")) return;
  // As in RadioButtonTh_Action, with the roles swapped: the temperature entry is emptied and the
  // answer is read in Kelvin.
  SetText("dataEntryTh", QString());
  for (const char* caption : {"Homogen", "Homogen2"})
    SetText(caption, TemperatureSought);
  for (const char* unit : {"Dimension", "Dimension2"})
    SetText(unit, QStringLiteral("Kelvin"));
}

void BubbleDewPoint::Vapour1_Action() {
  const bool on = Value("Vapour1");
  // ImageWell4 holds the vapour picture and ImageWell3 the liquid one. They lie almost on top of
  // each other, so at most one should show.
  control("ImageWell4").setVisible(on);
  // The other picture is hidden only when this mode turns on. Switching a mode off leaves no
  // picture.
  if (on) control("ImageWell3").setVisible(false);
}

void BubbleDewPoint::Liquid1_Action() {
  const bool on = Value("Liquid1");
  control("ImageWell3").setVisible(on);
  if (on) control("ImageWell4").setVisible(false);
}

void BubbleDewPoint::FirstApproach_Action() {
  // The start is emptied first, so any refusal below leaves no start of earlier entries on show.
  EmptyFirstApproach();
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  const std::optional<double> given = GivenValue();
  if (!given) return;
  // The start depends on the bulk composition, which quantity is given, its value and the mode.
  const Globals::HomogenisationStart start =
      Globals::HomogenisationFirstApproach(fluid->fraction, Given(), *given, Mode());
  // The refusal names the given quantity, and no shared value is changed.
  if (!start.usable)
    return RefuseEntry(Given() == Globals::GivenQuantity::Pressure
                           ? QStringLiteral("pressure: no usable first approach")
                           : QStringLiteral("temperature: no usable first approach"));
  ClearMessage();
  // Both shared values are set whichever one was given. One of them is the given value and the
  // other the approach's estimate.
  Globals::TempKelvin = start.temperature;
  Globals::PresMPa = start.pressure;
  // The start value is of the sought quantity. With a given temperature it is a pressure in MPa,
  // as calculate_Action reads it back.
  SetText("dataEntry2", Str(start.startValue));
  ShowStart({start.x, start.y, start.K}, fluid->fraction);
}

// The run takes the given value typed in this window, the start value and
// the start compositions as its lists show them. A finished run leaves its
// last pass's compositions in the lists, as the start of the next run, and
// writes them into the shared state; a run that found no phases, or that
// the user stopped, leaves the start and the shared state as they were.
void BubbleDewPoint::calculate_Action() {
  // Results are emptied before any entry is read, so a refused entry leaves no earlier result
  // beside the refusal.
  EmptyResults();
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  // The start is read from the lists as shown, which may have been edited by hand since the first
  // approach.
  const std::optional<PhaseStart> phases = ShownStart();
  if (!phases) return;
  const std::optional<double> given = GivenValue();
  if (!given) return;
  // A given temperature means a pressure is sought. For example, with RadioButtonTh on, dataEntry2
  // is read as a homogenisation pressure in MPa; otherwise it is read as a temperature in K.
  const bool pressureSought = Given() == Globals::GivenQuantity::Temperature;
  const std::optional<double> start =
      pressureSought ? PositiveEntry("dataEntry2", "homogenization pressure", "MPa")
                     : PositiveEntry("dataEntry2", "homogenization temperature", "K");
  if (!start) return;
  // The message line is cleared only after every entry has passed, so a refusal above stays
  // readable.
  ClearMessage();
  const Globals::HomogenisationInput in{fluid->fraction, fluid->salinity, Given(),   *given,
                                        *start,          Mode(),          phases->x, phases->y};
  const Globals::EquilibriumResult result =
      RunLongSearch(*this, [&] { return Globals::Homogenisation(in); });
  // Display, keeping the last pass, then marking. The marks overwrite the headings that
  // EmptyResults reset.
  ShowEquilibrium(*this, result, in.bulk);
  KeepLastPass(result, in.bulk);
  MarkSolutionPhase(result);
}

// No heading stays marked over emptied results.
void BubbleDewPoint::EmptyResults() {
  // The base empties the result lists; the phase headings are reset here because only this window
  // marks them.
  PhaseEquilibriumWindow::EmptyResults();
  SetText("PhaseX1", QStringLiteral("Phase X"));
  SetText("PhaseY1", QStringLiteral("Phase Y"));
}

// A bubble point marks the phase of the smaller molar volume as the
// solution, a dew point the phase of the larger one.
void BubbleDewPoint::MarkSolutionPhase(const Globals::EquilibriumResult& result) {
  // Only a run that ends in a solution marks a phase.
  if (result.message != Globals::EquilibriumMessage::Solution) return;
  const double Vx = result.phaseX.molarVolume;
  const double Vy = result.phaseY.molarVolume;
  const bool bubble = Value("Liquid1");
  const bool dew = Value("Vapour1");
  // With neither mode chosen, the run went as a bubble point, but no phase is marked.
  if (!bubble && !dew) return;
  // Bubble with Vx 50 and Vy 200 marks X only. Dew with the same volumes marks Y only. Equal
  // volumes mark neither.
  const bool xMarked = bubble ? Vx < Vy : Vy < Vx;
  const bool yMarked = bubble ? Vy < Vx : Vx < Vy;
  if (xMarked) SetText("PhaseX1", QStringLiteral("Phase X, solution"));
  if (yMarked) SetText("PhaseY1", QStringLiteral("Phase Y, solution"));
}

// The given-quantity switch, the unit, the captions, the scroll position and
// every shared value stay as they are; the solution marks go with the
// results.
void BubbleDewPoint::Clear_Action() {
  // The mode is switched off, so the next run counts as a bubble point until a mode is chosen
  // again.
  CalculatorWindow::Clear_Action();
  SetValue("Liquid1", false);
  SetValue("Vapour1", false);
  control("ImageWell3").setVisible(false);
  control("ImageWell4").setVisible(false);
  // The start fields and lists are emptied too, so the next run needs a new first approach or
  // typed values.
  EmptyFirstApproach();
}

void BubbleDewPoint::ScrollBar1_ValueChanged() {
  // The scroll bar's maximum of 225 is the 925 of content less the 700 of window height.
  Frame.Scroll(*this);
}

void BubbleDewPoint::Event_Resizing() {
  Frame.Resize(*this);
}

}  // namespace app
