#include "windows/chem_pot_window.h"

#include <QTableWidget>
#include <cmath>

#include "app/listbox.h"
#include "thermo/chemical_potential.h"
#include "windows/calculator_rows.h"
#include "windows/component_list.h"
#include "windows/property_texts.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = ChemPotWindow;
using Rows = CalculatorRows<W>;

const WindowSettings Settings{.title = "Chemical Potentials",
                              .width = 450,
                              .height = 730,
                              .placement = Placement::CentredOnScreen};

// A refused entry is named where the first root would stand.
const CalculatorDesign Design{.rootSelector = true,
                              .results = {"Result"},
                              .resultLists = {"ListBox1"},
                              .messageField = "TextChoice0"};

const ControlSettings Plain{.textSize = 16};
const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};
const ControlSettings RootRadio{.textSize = 18, .font = "palatino"};

// The root footnote reaches down to the result box, so that its three lines
// show whole.
// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 20, 425, 410, 40},
    {"Result", StaticText, "", 190, 432, 120, 25, InBox},
    {"StaticText7", StaticText, "cm /mol", 320, 432, 75, 25, InBox},
    {"StaticText8", StaticText, "3", 342, 431, 16, 20, {.textSize = 12, .container = "RoundRectangle1"}},
    {"MolarVolume", StaticText, "Molar Volume", 30, 432, 130, 25, InBox},
    {"Pressure", StaticText, "Pressure", 20, 130, 130, 25, Plain},
    {"Temperature", StaticText, "Temperature", 20, 170, 130, 25, Plain},
    {"dataEntry", EditField, "", 155, 130, 120, 25, Plain},
    {"dataEntry1", EditField, "", 155, 170, 120, 25, Plain},
    {"calculate", PushButton, "calculate molar volume", 105, 225, 230, 30,
     {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}},
    Rows::TextChoice(0, 125, 305),
    {"StaticText3", StaticText, "Kelvin", 280, 170, 80, 25, Plain},
    {"StaticText4", StaticText, "MPa", 280, 130, 80, 25, Plain},
    Rows::Kelvin(367, 172),
    Rows::Celsius(367, 193),
    Rows::Choice(0, 100, 305, RootRadio),
    Rows::Choice(2, 100, 355, RootRadio),
    Rows::Choice(1, 100, 330, RootRadio),
    {"GroupBox1", GroupBox, "", 360, 165, 70, 54},
    {"GroupBox2", GroupBox, RootFrameCaption, 90, 275, 260, 110, {.textSize = 16, .italic = true}},
    Rows::TextChoice(1, 125, 330, "GroupBox2"),
    Rows::TextChoice(2, 125, 355, "GroupBox2"),
    {"StaticText10", StaticText, "Partial Derivative", 20, 20, 160, 25, {.textSize = 18}},
    {"StaticText11", StaticText, StandardStateNote, 160, 680, 270, 40,
     {.textSize = 10, .multiline = true}},
    {"StaticText12", StaticText, PropertyReference, 210, 90, 130, 10, {.textSize = 10}},
    {"GroupBox3", GroupBox, "Chemical Potentials", 55, 480, 340, 190, {.textSize = 18}},
    {"ListBox1", Listbox, "", 69, 515, 310, 140,
     {.textSize = 14, .italic = true, .container = "GroupBox3",
      .list = {.count = 2, .widths = "30%, 70%", .heading = true,
               .verticalGridLines = true, .verticalScrollBar = true}}},
    Rows::Clear(375, 130),
    {"StaticText1", StaticText, RootFootnote, 245, 386, 195, 39,
     {.textSize = 10, .italic = true, .multiline = true}},
    {"Canvas1", Canvas, "", 205, 20, 129, 60, {.picture = Picture::chem_129}},
};
// clang-format on

QTableWidget& List(ChemPotWindow& window) {
  return window.control<QTableWidget>("ListBox1");
}

}  // namespace

ChemPotWindow::ChemPotWindow() : CalculatorWindow(Design) {
  Build(Settings, Controls);
}

void ChemPotWindow::Event_Activate() {
  SetHeading(List(*this), 0, QStringLiteral("gas"));
  SetHeading(List(*this), 1, QStringLiteral("J/mol"));
}

// The list always belongs to the root chosen last, so a new calculation,
// or a refused one, empties it until a root is chosen.
void ChemPotWindow::calculate_Action() {
  CalculateRoots();
}

// The potentials are those of the fluid whose root was chosen, at the state
// it was computed for, so they belong to the pressure the user typed. A
// complex root, kept as 0, lists the neutral 0 for every component.
void ChemPotWindow::ShowRoot(const RootCalculation& calculation, int k) {
  const double V = calculation.MolarVolume(k);
  SetText("Result", ResultText(V));
  Globals::ComponentVector potentials{};
  for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
    if (!(calculation.fluid[i] > 0)) continue;
    potentials[i] = calculation.IsFinite(k)
                        ? Globals::ChemicalPotential(i, calculation.fluid, calculation.salinity,
                                                     calculation.kelvin, V)
                        : NAN;
  }
  ListPresentComponents(List(*this), calculation.fluid, potentials);
}

}  // namespace app
