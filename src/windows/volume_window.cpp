#include "windows/volume_window.h"

#include "app/number_text.h"
#include "app/window_registry.h"
#include "eos/cubic.h"
#include "eos/equation_of_state.h"
#include "eos/module_state.h"
#include "windows/excess_window.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = VolumeWindow;

const WindowSettings Settings{
    .title = "Molar Volumes", .width = 460, .height = 463, .placement = Placement::CentredOnScreen};

const TemperatureUnitSwitch Unit{.unitLabel = "StaticText3"};

const ControlSettings InBox{.textSize = 16, .container = "RoundRectangle1"};
const ControlSettings RootRadio{.textSize = 18, .font = "palatino", .group = "root"};

// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 20, 330, 420, 80},
    {"Result", StaticText, "", 220, 337, 120, 25, InBox},
    {"StaticText7", StaticText, "cm /mol", 350, 337, 75, 25, InBox},
    {"StaticText8", StaticText, "3", 372, 336, 16, 20, {.textSize = 12, .container = "RoundRectangle1"}},
    {"MolarVolume", StaticText, "Molar Volume", 30, 337, 180, 25, InBox},
    {"Density", StaticText, "Density", 30, 377, 180, 25, InBox},
    {"DensityResult", StaticText, "", 220, 377, 120, 25, InBox},
    {"StaticText12", StaticText, "g/cm", 350, 377, 55, 25, InBox},
    {"StaticText13", StaticText, "3", 390, 376, 16, 20, {.textSize = 12, .container = "RoundRectangle1"}},
    {"Pressure", StaticText, "Pressure", 20, 20, 130, 25, {.textSize = 16}},
    {"Temperature", StaticText, "Temperature", 20, 60, 130, 25, {.textSize = 16}},
    {"dataEntry", EditField, "", 155, 20, 120, 25, {.textSize = 16}},
    {"dataEntry1", EditField, "", 155, 60, 120, 25, {.textSize = 16}},
    {"calculate", PushButton, "calculate", 180, 120, 100, 30,
     {.textSize = 18, .defaultButton = true}, {Action, &W::calculate_Action}},
    {"TextChoice0", StaticText, "", 140, 200, 200, 20, {.textSize = 14, .italic = true}},
    {"StaticText3", StaticText, "Kelvin", 285, 60, 80, 25, {.textSize = 16}},
    {"StaticText4", StaticText, "MPa", 285, 20, 80, 25, {.textSize = 16}},
    {"Kelvin", RadioButton, "in K", 377, 67, 56, 20,
     {.textSize = 12, .value = true, .group = "unit"}, {Action, &W::Kelvin_Action}},
    {"Celsius", RadioButton, "in \u02DAC", 377, 88, 56, 20,
     {.textSize = 12, .group = "unit"}, {Action, &W::Celsius_Action}},
    {"Choice0", RadioButton, "", 115, 200, 20, 20, RootRadio, {Action, &W::Choice0_Action}},
    {"Choice2", RadioButton, "", 115, 250, 20, 20, RootRadio, {Action, &W::Choice2_Action}},
    {"Choice1", RadioButton, "", 115, 225, 20, 20, RootRadio, {Action, &W::Choice1_Action}},
    {"GroupBox1", GroupBox, "", 370, 60, 70, 54},
    {"GroupBox2", GroupBox, "select mathematical solution*", 100, 170, 260, 110,
     {.textSize = 16, .italic = true}},
    {"TextChoice1", StaticText, "", 140, 225, 200, 20,
     {.textSize = 14, .italic = true, .container = "GroupBox2"}},
    {"TextChoice2", StaticText, "", 140, 250, 200, 20,
     {.textSize = 14, .italic = true, .container = "GroupBox2"}},
    {"Clear", PushButton, "clear", 385, 20, 50, 20, {.textSize = 10}, {Action, &W::Clear_Action}},
    {"StaticText1", StaticText,
     "* cubic equatons have three solutions, of which two may be complex numbers",
     250, 285, 195, 44, {.textSize = 10, .italic = true, .multiline = true}},
    {"Excesses", PushButton, "excess molar volume", 265, 420, 174, 23, {},
     {Action, &W::Excesses_Action}},
};
// clang-format on

}  // namespace

VolumeWindow::VolumeWindow() {
  Build(Settings, Controls);
}

void VolumeWindow::calculate_Action() {
  Globals::TempKelvin = Unit.EnteredKelvin(*this, "dataEntry1", Globals::TempKelvin);
  Globals::PresMPa = Val(Text("dataEntry"));
  const Globals::CubicRoots roots =
      Globals::Volume(Globals::fraction, Globals::massNaCl, Globals::TempKelvin, Globals::PresMPa);
  last_ = Calculation{Globals::fraction, ShowRoots(*this, roots)};
  ClearTexts(*this, {"Result", "DensityResult"});
}

void VolumeWindow::Kelvin_Action() {
  Unit.ShowUnit(*this);
}
void VolumeWindow::Celsius_Action() {
  Unit.ShowUnit(*this);
}

void VolumeWindow::ShowRoot(int k) {
  if (!RootChosen(*this, k)) return;
  if (!last_) return ClearTexts(*this, {"Result", "DensityResult"});
  const double V = last_->roots[k];
  SetText("Result", ResultText(V));
  // Only a volume of exactly 0, left by a complex root or a pressure of 0,
  // has no density.
  SetText("DensityResult", V != 0 ? ResultText(Globals::Density(last_->fraction, V)) : "0");
}

void VolumeWindow::Choice0_Action() {
  ShowRoot(0);
}
void VolumeWindow::Choice2_Action() {
  ShowRoot(2);
}
void VolumeWindow::Choice1_Action() {
  ShowRoot(1);
}

void VolumeWindow::Clear_Action() {
  ClearTexts(*this, {"dataEntry", "dataEntry1"});
  ClearRoots(*this);
  ClearTexts(*this, {"Result", "DensityResult"});
  last_.reset();
}

void VolumeWindow::Excesses_Action() {
  ShowWindow<ExcessWindow>();
}

}  // namespace app
