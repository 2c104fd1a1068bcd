/*
 * Builds each of the five property windows from its PropertyDesign record. ControlsOf turns the
 * record's texts and layout into one control table in creation order. SettingsOf gives the title,
 * the size and a centred placement, and the constructor passes both to Build. The calculate button
 * hands the work to CalculatorWindow's CalculateRoots. ShowRoot, overriding the base, shows a
 * root's molar volume and the record's property at that volume. The window keeps a reference to
 * the record DesignOf returns, not a copy.
 */
#include "windows/property_window.h"

#include <initializer_list>

#include "windows/calculator_rows.h"
#include "windows/property_texts.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = PropertyWindow;
using Rows = CalculatorRows<W>;

// A refused entry is named where the first root would stand.
const CalculatorDesign Design{
    .rootSelector = true, .results = {"Result", "Result1"}, .messageField = "TextChoice0"};

const ControlSettings Plain{.textSize = 16};
const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};

// Spreads one Bounds into the left, top, width and height of a control row, so every position
// comes from the record's layout; settings and binding default to empty.
Control<W> At(const char* name, ControlKind kind, const char* text, const Bounds& at,
              ControlSettings settings = {}, Binding<W> binding = {}) {
  return {name, kind, text, at.left, at.top, at.width, at.height, settings, binding};
}

// Rows go to the end, so the order of the Append calls is the order in which the controls are
// created.
void Append(ControlTable<W>& table, std::initializer_list<Control<W>> rows) {
  table.insert(table.end(), rows);
}

// The one form of the five windows, in creation order.
ControlTable<W> ControlsOf(const PropertyDesign& design) {
  const PropertyLayout& at = design.layout;
  // clang-format off
  ControlTable<W> table{
      At("RoundRectangle1", RoundRectangle, "", at.box),
      At("Result", StaticText, "", at.result, InBox),
      At("StaticText7", StaticText, "cm /mol", at.volumeUnit, InBox),
      At("StaticText8", StaticText, "3", at.cube, {.textSize = 12, .container = "RoundRectangle1"}),
      At("MolarVolume", StaticText, "Molar Volume", at.volumeCaption, InBox),
      At("Result1", StaticText, "", at.result1, InBox),
      At("StaticText9", StaticText, design.unit, at.propertyUnit, InBox),
      At(design.captionName, StaticText, design.caption, at.caption, InBox),
  };
  // Only a record with delta set gets StaticText1; otherwise at.delta is never read and the table
  // has no control by that name.
  if (design.delta) {
    Append(table, {At("StaticText1", StaticText, "\u2206", at.delta,
                      {.textSize = 24, .container = "RoundRectangle1"})});
  }
  // The three Choice rows are created in the order 0, 2, 1, not by index. GroupBox2 stands in the
  // table before the two TextChoice rows that name it as their container.
  Append(table, {
      At("Pressure", StaticText, "Pressure", at.pressure, Plain),
      At("Temperature", StaticText, "Temperature", at.temperature, Plain),
      At("dataEntry", EditField, "", at.dataEntry, Plain),
      At("dataEntry1", EditField, "", at.dataEntry1, Plain),
      At("calculate", PushButton, "calculate molar volume", at.calculate,
         {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}),
      Rows::TextChoice(0, at.textChoice0.left, at.textChoice0.top),
      At("StaticText3", StaticText, "Kelvin", at.temperatureUnit, Plain),
      At("StaticText4", StaticText, "MPa", at.pressureUnit, Plain),
      Rows::Kelvin(at.kelvin.left, at.kelvin.top),
      Rows::Celsius(at.celsius.left, at.celsius.top),
      Rows::Choice(0, at.choice0.left, at.choice0.top),
      Rows::Choice(2, at.choice2.left, at.choice2.top),
      Rows::Choice(1, at.choice1.left, at.choice1.top),
      At("GroupBox1", GroupBox, "", at.unitFrame),
      At("GroupBox2", GroupBox, RootFrameCaption, at.rootFrame, {.textSize = 16, .italic = true}),
      Rows::TextChoice(1, at.textChoice1.left, at.textChoice1.top, "GroupBox2"),
      Rows::TextChoice(2, at.textChoice2.left, at.textChoice2.top, "GroupBox2"),
      At("StaticText10", StaticText, design.heading, at.heading, {.textSize = 18}),
  });
  // Both labels are built first so that the record's noteBeforeReference alone picks their order;
  // their texts are the same for all five windows.
  const Control<W> reference = At("StaticText12", StaticText, PropertyReference, at.reference,
                                  {.textSize = 10});
  const Control<W> note = At(design.noteName, StaticText, StandardStateNote, at.note,
                             {.textSize = 10, .multiline = true});
  if (design.noteBeforeReference) {
    Append(table, {note, reference});
  } else {
    Append(table, {reference, note});
  }
  Append(table, {
      Rows::Clear(at.clear.left, at.clear.top),
      At(design.footnoteName, StaticText, RootFootnote, at.footnote,
         {.textSize = 10, .italic = true, .multiline = true}),
      At("Canvas1", Canvas, "", at.picture, {.picture = design.picture}),
  });
  // clang-format on
  return table;
}

// Only the title and size vary between records; every property window is centred on screen.
WindowSettings SettingsOf(const PropertyDesign& design) {
  return {.title = design.title,
          .width = design.width,
          .height = design.height,
          .placement = Placement::CentredOnScreen};
}

}  // namespace

// The base is built from Design first, then property_ binds to the record, and only then does
// Build read it through SettingsOf and ControlsOf.
PropertyWindow::PropertyWindow(Property property)
    : CalculatorWindow(Design), property_(DesignOf(property)) {
  Build(SettingsOf(property_), ControlsOf(property_));
}

void PropertyWindow::calculate_Action() {
  CalculateRoots();
}

// Only a root above 0 has a property: a complex root, kept as 0, and a root
// at or below 0 show the neutral "0".
void PropertyWindow::ShowRoot(const RootCalculation& calculation, int k) {
  const double V = calculation.MolarVolume(k);
  SetText("Result", ResultText(V));
  // Result is written first in every case, and Result1 by the checks below; a root that is not
  // finite makes V a NaN and puts NoSolution in Result1.
  if (!calculation.IsFinite(k)) return SetText("Result1", NoSolution);
  if (!(V > 0)) return SetText("Result1", "0");
  // Example: a real root of 52.4 gives V = 52.4, and the property is evaluated at 52.4 with the
  // fluid, salinity and temperature stored in the calculation, not the current entries. A complex
  // root gives V = 0, so Result1 shows "0".
  SetText("Result1", ResultText(property_.function(calculation.fluid, calculation.salinity,
                                                   calculation.kelvin, V)));
}

}  // namespace app
