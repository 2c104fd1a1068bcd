/*
 * Holds one fixed PropertyDesign for each thermodynamic property window and hands out the right
 * one through DesignOf. Each design names the window title, the Globals function that computes the
 * property, the caption and unit, the note and footnote controls and the picture, plus a pixel
 * rectangle for every control. All five designs fill the same layout fields and differ only in
 * values. The Entropy design is the only one with delta false. The Enthalpy and Gibbs designs sit
 * 30 px higher in 545 px windows. Designs whose note is StaticText11 set noteBeforeReference.
 */
#include "windows/property_design.h"

#include "thermo/molar_properties.h"

namespace app {
namespace {

// Energies are relative to the elements in their standard states; the
// entropy is absolute and has no "∆" before its caption.
const char* const EnergyUnit = "J /mol";
// The entropy unit is the energy unit followed by a middle dot and K, giving "J /mol·K".
const char* const EntropyUnit = "J /mol\u00B7K";

// The root footnote is 40 px tall, down to the result box, so that its three
// lines show whole.
// clang-format off
const PropertyDesign EntropyDesign{
    .title = "Entropy", .function = Globals::Entropy, .heading = "Maxwell Relations",
    .captionName = "EntropyText", .caption = "Entropy", .delta = false, .unit = EntropyUnit,
    .noteName = "StaticText15", .footnoteName = "StaticText1", .noteBeforeReference = false,
    .picture = Picture::Entropy_148, .width = 455, .height = 575,
    .layout = {
        .box = {20, 425, 415, 85}, .result = {175, 433, 120, 25},
        .volumeUnit = {310, 433, 75, 25}, .cube = {332, 432, 16, 20},
        .volumeCaption = {30, 433, 130, 25}, .result1 = {175, 473, 120, 25},
        .propertyUnit = {310, 473, 75, 25}, .caption = {30, 473, 130, 25}, .delta = {},
        .pressure = {20, 120, 130, 25}, .temperature = {20, 160, 130, 25},
        .dataEntry = {155, 120, 120, 25}, .dataEntry1 = {155, 160, 120, 25},
        .calculate = {115, 220, 230, 30}, .textChoice0 = {135, 300, 200, 20},
        .temperatureUnit = {280, 160, 80, 25}, .pressureUnit = {280, 120, 80, 25},
        .kelvin = {372, 162, 56, 20}, .celsius = {372, 183, 56, 20},
        .choice0 = {110, 300, 20, 20}, .choice1 = {110, 325, 20, 20}, .choice2 = {110, 350, 20, 20},
        .unitFrame = {365, 155, 70, 54}, .rootFrame = {100, 270, 260, 110},
        .textChoice1 = {135, 325, 200, 20}, .textChoice2 = {135, 350, 200, 20},
        .heading = {20, 20, 170, 25}, .reference = {240, 85, 130, 10},
        .note = {160, 515, 270, 40}, .clear = {380, 120, 50, 20},
        .footnote = {245, 385, 195, 40}, .picture = {220, 20, 148, 55}}};

// The delta sign sits at x 30, so the caption starts at x 55 instead of 30. The result column
// moves to x 235 in a 420 px box, and the unit column ends at 365 + 70 = 435, inside the box's
// right edge at 440.
const PropertyDesign HelmholtzDesign{
    .title = "Helmholtz Energy", .function = Globals::Helmholtz, .heading = "Differential Form",
    .captionName = "EntropyText", .caption = "Helmholtz Energy", .delta = true, .unit = EnergyUnit,
    .noteName = "StaticText13", .footnoteName = "StaticText16", .noteBeforeReference = false,
    .picture = Picture::Helmholtz_127, .width = 460, .height = 575,
    .layout = {
        .box = {20, 425, 420, 85}, .result = {235, 433, 120, 25},
        .volumeUnit = {365, 433, 70, 25}, .cube = {387, 432, 16, 20},
        .volumeCaption = {30, 433, 130, 25}, .result1 = {235, 473, 120, 25},
        .propertyUnit = {365, 473, 70, 25}, .caption = {55, 473, 160, 25},
        .delta = {30, 469, 20, 30},
        .pressure = {20, 120, 130, 25}, .temperature = {20, 160, 130, 25},
        .dataEntry = {155, 120, 120, 25}, .dataEntry1 = {155, 160, 120, 25},
        .calculate = {110, 220, 230, 30}, .textChoice0 = {135, 300, 200, 20},
        .temperatureUnit = {280, 160, 80, 25}, .pressureUnit = {280, 120, 80, 25},
        .kelvin = {372, 162, 56, 20}, .celsius = {372, 183, 56, 20},
        .choice0 = {110, 300, 20, 20}, .choice1 = {110, 325, 20, 20}, .choice2 = {110, 350, 20, 20},
        .unitFrame = {365, 155, 70, 54}, .rootFrame = {95, 270, 260, 110},
        .textChoice1 = {135, 325, 200, 20}, .textChoice2 = {135, 350, 200, 20},
        .heading = {20, 20, 160, 25}, .reference = {205, 85, 130, 10},
        .note = {165, 515, 270, 40}, .clear = {380, 120, 50, 20},
        .footnote = {245, 385, 195, 40}, .picture = {205, 20, 127, 55}}};

// The picture is 215 px wide from x 195 and so reaches x 410 in the 455 px window. The Kelvin and
// Celsius choices and their frame sit 5 px lower than in the Helmholtz layout (167/188 against
// 162/183).
const PropertyDesign EnergyDesign{
    .title = "Internal Energy", .function = Globals::Energy, .heading = "Differential Form",
    .captionName = "IntEnergyText", .caption = "Internal Energy", .delta = true, .unit = EnergyUnit,
    .noteName = "StaticText11", .footnoteName = "StaticText15", .noteBeforeReference = true,
    .picture = Picture::Energy_215, .width = 455, .height = 575,
    .layout = {
        .box = {20, 425, 415, 85}, .result = {220, 433, 120, 25},
        .volumeUnit = {350, 433, 80, 25}, .cube = {372, 432, 16, 20},
        .volumeCaption = {30, 433, 150, 25}, .result1 = {220, 473, 120, 25},
        .propertyUnit = {350, 473, 70, 25}, .caption = {55, 473, 140, 25},
        .delta = {30, 469, 20, 30},
        .pressure = {20, 120, 130, 25}, .temperature = {20, 160, 130, 25},
        .dataEntry = {155, 120, 120, 25}, .dataEntry1 = {155, 160, 120, 25},
        .calculate = {105, 220, 230, 30}, .textChoice0 = {125, 300, 200, 20},
        .temperatureUnit = {280, 160, 80, 25}, .pressureUnit = {280, 120, 80, 25},
        .kelvin = {372, 167, 56, 20}, .celsius = {372, 188, 56, 20},
        .choice0 = {100, 300, 20, 20}, .choice1 = {100, 325, 20, 20}, .choice2 = {100, 350, 20, 20},
        .unitFrame = {365, 160, 70, 54}, .rootFrame = {90, 270, 260, 110},
        .textChoice1 = {125, 325, 200, 20}, .textChoice2 = {125, 350, 200, 20},
        .heading = {20, 20, 155, 25}, .reference = {280, 84, 130, 10},
        .note = {160, 515, 270, 40}, .clear = {380, 120, 50, 20},
        .footnote = {245, 385, 195, 40}, .picture = {195, 20, 215, 55}}};

// Everything below the heading is 30 px higher than in the 575 px windows: entries at 90 and 130
// instead of 120 and 160, the box at 395 and the note at 485. The picture is only 25 px tall, so
// the reference at y 50 sits just below its bottom edge at 45. The note ends at 485 + 40 = 525,
// inside the 545 px window.
const PropertyDesign EnthalpyDesign{
    .title = "Enthalpy", .function = Globals::Enthalpy, .heading = "Definition",
    .captionName = "EnthalpyText", .caption = "Enthalpy", .delta = true, .unit = EnergyUnit,
    .noteName = "StaticText11", .footnoteName = "StaticText15", .noteBeforeReference = true,
    .picture = Picture::Enthalpy_161, .width = 455, .height = 545,
    .layout = {
        .box = {20, 395, 415, 85}, .result = {190, 402, 120, 25},
        .volumeUnit = {325, 402, 75, 25}, .cube = {347, 401, 16, 20},
        .volumeCaption = {30, 402, 140, 25}, .result1 = {190, 442, 120, 25},
        .propertyUnit = {325, 442, 75, 25}, .caption = {55, 442, 100, 25},
        .delta = {30, 438, 20, 30},
        .pressure = {20, 90, 130, 25}, .temperature = {20, 130, 130, 25},
        .dataEntry = {155, 90, 120, 25}, .dataEntry1 = {155, 130, 120, 25},
        .calculate = {105, 190, 230, 30}, .textChoice0 = {125, 270, 200, 20},
        .temperatureUnit = {280, 130, 80, 25}, .pressureUnit = {280, 90, 80, 25},
        .kelvin = {372, 132, 56, 20}, .celsius = {372, 153, 56, 20},
        .choice0 = {100, 270, 20, 20}, .choice1 = {100, 295, 20, 20}, .choice2 = {100, 320, 20, 20},
        .unitFrame = {365, 125, 70, 54}, .rootFrame = {90, 240, 260, 110},
        .textChoice1 = {125, 295, 200, 20}, .textChoice2 = {125, 320, 200, 20},
        .heading = {20, 20, 100, 25}, .reference = {195, 50, 130, 10},
        .note = {160, 485, 270, 40}, .clear = {380, 90, 50, 20},
        .footnote = {245, 355, 195, 40}, .picture = {160, 20, 161, 25}}};

// The vertical layout matches Enthalpy. The window widens to 470 and the box to 430, ending at x
// 450 with the same 20 px margin. The property unit, 60 wide from x 370, ends at x 430.
const PropertyDesign GibbsDesign{
    .title = "Gibbs Free Energy", .function = Globals::Gibbs, .heading = "Definition",
    .captionName = "GibbsText", .caption = "Gibbs Energy", .delta = true, .unit = EnergyUnit,
    .noteName = "StaticText11", .footnoteName = "StaticText15", .noteBeforeReference = true,
    .picture = Picture::Gibbs_214, .width = 470, .height = 545,
    .layout = {
        .box = {20, 395, 430, 85}, .result = {240, 402, 120, 25},
        .volumeUnit = {370, 402, 75, 25}, .cube = {392, 401, 16, 20},
        .volumeCaption = {30, 402, 150, 25}, .result1 = {240, 442, 120, 25},
        .propertyUnit = {370, 442, 60, 25}, .caption = {55, 442, 160, 25},
        .delta = {30, 438, 20, 30},
        .pressure = {20, 90, 130, 25}, .temperature = {20, 130, 130, 25},
        .dataEntry = {155, 90, 120, 25}, .dataEntry1 = {155, 130, 120, 25},
        .calculate = {115, 190, 230, 30}, .textChoice0 = {135, 270, 200, 20},
        .temperatureUnit = {280, 130, 80, 25}, .pressureUnit = {280, 90, 80, 25},
        .kelvin = {372, 137, 56, 20}, .celsius = {372, 158, 56, 20},
        .choice0 = {110, 270, 20, 20}, .choice1 = {110, 295, 20, 20}, .choice2 = {110, 320, 20, 20},
        .unitFrame = {365, 130, 70, 54}, .rootFrame = {100, 240, 260, 110},
        .textChoice1 = {135, 295, 200, 20}, .textChoice2 = {135, 320, 200, 20},
        .heading = {20, 20, 100, 25}, .reference = {235, 50, 130, 10},
        .note = {170, 485, 270, 40}, .clear = {380, 90, 50, 20},
        .footnote = {245, 355, 195, 40}, .picture = {150, 20, 214, 25}}};
// clang-format on

}  // namespace

// Each design is a namespace-scope constant, so the returned reference stays valid for the whole
// run.
const PropertyDesign& DesignOf(Property property) {
  switch (property) {
    case Property::Energy:
      return EnergyDesign;
    case Property::Enthalpy:
      return EnthalpyDesign;
    case Property::Entropy:
      return EntropyDesign;
    case Property::Helmholtz:
      return HelmholtzDesign;
    case Property::Gibbs:
      return GibbsDesign;
  }
  // Any value outside the five cases, such as an integer cast to Property, gets the Entropy design
  // rather than reaching the end of the function without a return.
  return EntropyDesign;
}

}  // namespace app
