/*
 * Calculate hands the work to the base's CalculateRoots, and the base then calls ShowRoot with the
 * root index k. ShowRoot writes that root's molar volume and rebuilds the list with the fugacity
 * and coefficient of each component present. The values come from the module-wide Fugacity and
 * Coefficient arrays that Fugacities fills, copied right after the call. Each activation resets
 * the three column headings.
 */
#include "windows/fugacity_window.h"

#include <QTableWidget>
#include <cmath>

#include "app/listbox.h"
#include "eos/components.h"
#include "eos/module_state.h"
#include "thermo/fugacity.h"
#include "windows/calculator_rows.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = FugacityWindow;
using Rows = CalculatorRows<W>;

// Centred on screen, like the chemical-potential window.
const WindowSettings Settings{
    .title = "Fugacities", .width = 460, .height = 590, .placement = Placement::CentredOnScreen};

// A refused entry is named in place of the molar volume and its unit.
const CalculatorDesign Design{.rootSelector = true,
                              .results = {"Result"},
                              .resultLists = {"ListBox1"},
                              .coveredByMessage = {"StaticText7", "StaticText8"}};

const ControlSettings Text16{.textSize = 16};
// InBox places the volume row inside RoundRectangle1 at the same text size as Text16.
const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};

// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 20, 330, 420, 35},
    {"Result", StaticText, "", 190, 335, 120, 25, InBox},
    {"StaticText7", StaticText, "cm /mol", 330, 335, 75, 25, InBox},
    {"StaticText8", StaticText, "3", 352, 334, 16, 20, {.textSize = 12, .container = "RoundRectangle1"}},
    {"MolarVolume", StaticText, "Molar Volume", 30, 335, 140, 25, InBox},
    {"Pressure", StaticText, "Pressure", 20, 20, 130, 25, Text16},
    {"Temperature", StaticText, "Temperature", 20, 60, 130, 25, Text16},
    {"dataEntry", EditField, "", 155, 20, 120, 25, Text16},
    {"dataEntry1", EditField, "", 155, 60, 120, 25, Text16},
    {"calculate", PushButton, "calculate molar volume", 115, 120, 230, 30,
     {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}},
    Rows::TextChoice(0, 140, 200),
    {"StaticText3", StaticText, "Kelvin", 285, 60, 80, 25, Text16},
    {"StaticText4", StaticText, "MPa", 285, 20, 40, 25, Text16},
    Rows::Kelvin(377, 67),
    Rows::Celsius(377, 88),
    Rows::Choice(0, 115, 200),
    Rows::Choice(2, 115, 250),
    Rows::Choice(1, 115, 225),
    {"GroupBox1", GroupBox, "", 370, 60, 70, 54},
    {"GroupBox2", GroupBox, "select mathematical solution*", 100, 170, 260, 110,
     {.textSize = 16, .italic = true}},
    Rows::TextChoice(1, 140, 225, "GroupBox2"),
    Rows::TextChoice(2, 140, 250, "GroupBox2"),
    {"GroupBox3", GroupBox, "Fugacities", 20, 380, 420, 190, {.textSize = 18}},
    {"ListBox1", Listbox, "", 34, 415, 390, 140,
     {.textSize = 14, .italic = true, .container = "GroupBox3",
      .list = {.count = 3, .widths = "20%, 40%, 40%", .heading = true, .verticalScrollBar = true}}},
    Rows::Clear(385, 20),
    {"StaticText1", StaticText,
     "* cubic equatons have three solutions, of which two may be complex numbers",
     245, 285, 195, 44, {.textSize = 10, .italic = true, .multiline = true}},
};
// clang-format on

}  // namespace

FugacityWindow::FugacityWindow() : CalculatorWindow(Design) {
  Build(Settings, Controls);
}

// Reading the entries, computing the roots and refusing bad input are all left to CalculateRoots.
void FugacityWindow::calculate_Action() {
  CalculateRoots();
}

// One row per component of the calculated fluid. A complex root stands as
// the volume 0, for which every coefficient is 1 and every fugacity 0; a
// root that is not there has neither.
void FugacityWindow::ShowRoot(const RootCalculation& calculation, int k) {
  auto& list = control<QTableWidget>("ListBox1");
  // Emptied before anything else, so even a root with no finite volume leaves no rows from an
  // earlier fluid.
  DeleteAllRows(list);
  const double V = calculation.MolarVolume(k);
  SetText("Result", ResultText(V));
  Globals::ComponentVector fugacity, coefficient;
  // Both vectors start as NaN, so for a non-finite root ResultText gets NaN for every component.
  fugacity.fill(NAN);
  coefficient.fill(NAN);
  if (calculation.IsFinite(k)) {
    // Unlike the chemical-potential window, this call also takes the pressure, because it works
    // out fugacities in MPa.
    Globals::Fugacities(calculation.fluid, calculation.salinity, calculation.kelvin,
                        calculation.pressure, V);
    // The results live in module-wide arrays and are copied at once, before any later call can
    // overwrite them.
    fugacity = Globals::Fugacity;
    coefficient = Globals::Coefficient;
  }
  for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
    // Same test as ListPresentComponents: a zero or NaN fraction gets no row.
    if (!(calculation.fluid[i] > 0)) continue;
    AddRow(list, {QString::fromLatin1(Globals::ComponentName(i)), ResultText(fugacity[i]),
                  ResultText(coefficient[i])});
  }
}

void FugacityWindow::Event_Activate() {
  // Three headings fill the three columns that the table gives ListBox1 (widths 20%, 40%, 40%).
  auto& list = control<QTableWidget>("ListBox1");
  SetHeading(list, 0, QStringLiteral("gas"));
  SetHeading(list, 1, QStringLiteral("fugacity (in MPa)"));
  SetHeading(list, 2, QStringLiteral("coefficient"));
}

}  // namespace app
