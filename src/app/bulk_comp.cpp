#include "app/bulk_comp.h"

#include <string>

#include "app/fluid_composition.h"
#include "app/number_text.h"
#include "app/start2_window.h"
#include "app/window_registry.h"
#include "eos/components.h"
#include "eos/module_state.h"

namespace app {
namespace {

using enum ControlKind;
using enum Picture;

const WindowSettings Settings{.title = "Bulk Composition", .width = 505, .height = 370};

const ControlSettings ValueLabel{.textSize = 16};

// Each component stands in a frame: its picture 2 pixels in from the frame's
// corner, its value 2 pixels below the frame's top. The left column's
// values lie in their frames, the right column's on the window.
// clang-format off
const ControlTable<BulkComp> Controls{
    {"StaticText1", StaticText, "Fluid Composition", 30, 20, 165, 22, {.textSize = 18}},
    {"Rectangle11", Rectangle, "", 278, 288, 199, 29},
    {"Rectangle12", Rectangle, "", 278, 253, 199, 29},
    {"Rectangle13", Rectangle, "", 278, 218, 199, 29},
    {"Rectangle14", Rectangle, "", 278, 183, 199, 29},
    {"Rectangle6", Rectangle, "", 278, 148, 199, 29},
    {"Rectangle15", Rectangle, "", 278, 113, 199, 29},
    {"Rectangle2", Rectangle, "", 278, 78, 199, 29},
    {"Rectangle7", Rectangle, "", 43, 78, 199, 29},
    {"Rectangle8", Rectangle, "", 43, 113, 199, 29},
    {"Rectangle9", Rectangle, "", 43, 148, 199, 29},
    {"Rectangle10", Rectangle, "", 43, 183, 199, 29},
    {"Rectangle5", Rectangle, "", 43, 218, 199, 29},
    {"Rectangle3", Rectangle, "", 43, 253, 199, 29},
    {"Rectangle4", Rectangle, "", 43, 288, 199, 29},
    {"Rectangle1", Rectangle, "", 43, 323, 199, 29},
    {"StaticText2", StaticText, "amount-of-substance fraction (\"mole\" fraction)", 30, 50, 260, 20,
     {.textSize = 11}},
    {"Canvas1", Canvas, "", 45, 115, 42, 25, {.container = "Rectangle8", .picture = H2O_42}},
    {"Canvas2", Canvas, "", 45, 150, 42, 25, {.container = "Rectangle9", .picture = CO2_42}},
    {"Canvas3", Canvas, "", 45, 220, 27, 25, {.container = "Rectangle5", .picture = N2_27}},
    {"Canvas4", Canvas, "", 45, 255, 39, 25, {.container = "Rectangle3", .picture = H2S_39}},
    {"Canvas5", Canvas, "", 45, 290, 41, 25, {.container = "Rectangle4", .picture = NH3_41}},
    {"Canvas6", Canvas, "", 45, 325, 27, 25, {.container = "Rectangle1", .picture = H2_27}},
    {"Canvas7", Canvas, "", 280, 80, 29, 25, {.container = "Rectangle2", .picture = O2_29}},
    {"Canvas8", Canvas, "", 280, 115, 35, 25, {.container = "Rectangle15", .picture = CO_35}},
    {"Canvas9", Canvas, "", 280, 150, 31, 25, {.container = "Rectangle6", .picture = Ar_31}},
    {"Canvas10", Canvas, "", 45, 185, 42, 25, {.container = "Rectangle10", .picture = CH4_42}},
    {"Canvas11", Canvas, "", 280, 185, 48, 25, {.container = "Rectangle14", .picture = C2H6_48}},
    {"Canvas12", Canvas, "", 280, 220, 48, 25, {.container = "Rectangle13", .picture = C3H8_48}},
    {"Canvas13", Canvas, "", 280, 255, 66, 25, {.container = "Rectangle12", .picture = iC4H10_66}},
    {"Canvas14", Canvas, "", 280, 290, 72, 25, {.container = "Rectangle11", .picture = nC4H10_72}},
    {"Canvas15", Canvas, "", 45, 80, 52, 25, {.container = "Rectangle7", .picture = NaCl_52}},
    {"StaticTextNaCl", StaticText, "0.0", 120, 80, 120, 25,
     {.textSize = 16, .container = "Rectangle7"}},
    {"StaticTextH2O", StaticText, "0.0", 120, 115, 120, 25,
     {.textSize = 16, .container = "Rectangle8"}},
    {"StaticTextCO2", StaticText, "0.0", 120, 150, 120, 25,
     {.textSize = 16, .container = "Rectangle9"}},
    {"StaticTextCH4", StaticText, "0.0", 120, 185, 120, 25,
     {.textSize = 16, .container = "Rectangle10"}},
    {"StaticTextN2", StaticText, "0.0", 120, 220, 120, 25,
     {.textSize = 16, .container = "Rectangle5"}},
    {"StaticTextH2S", StaticText, "0.0", 120, 255, 120, 25,
     {.textSize = 16, .container = "Rectangle3"}},
    {"StaticTextNH3", StaticText, "0.0", 120, 290, 120, 25,
     {.textSize = 16, .container = "Rectangle4"}},
    {"StaticTextH2", StaticText, "0.0", 120, 325, 120, 25,
     {.textSize = 16, .container = "Rectangle1"}},
    {"StaticTextO2", StaticText, "0.0", 365, 80, 120, 25, ValueLabel},
    {"StaticTextCO", StaticText, "0.0", 365, 115, 120, 25, ValueLabel},
    {"StaticTextAr", StaticText, "0.0", 365, 150, 120, 25, ValueLabel},
    {"StaticTextC2H6", StaticText, "0.0", 365, 185, 120, 25, ValueLabel},
    {"StaticTextC3H8", StaticText, "0.0", 365, 220, 120, 25, ValueLabel},
    {"StaticTextiC4H10", StaticText, "0.0", 365, 255, 120, 25, ValueLabel},
    {"StaticTextnC4H10", StaticText, "0.0", 365, 290, 120, 25, ValueLabel},
};
// clang-format on

// The value label of component k: "StaticTextNaCl", "StaticTextH2O", ...
std::string LabelOf(Globals::Component k) {
  return "StaticText" + std::string(Globals::ComponentName(k));
}

}  // namespace

BulkComp::BulkComp() {
  Build(Settings, Controls);
}

// Shows the whole fluid of the entries as they stand, accepted by
// "continue" or not: a preview. Entries the fluid window would not show
// here (refused text, fractions that do not sum to 1) show no fluid at
// all.
std::optional<WholeFluid> BulkComp::ShowEntries() {
  if (const auto refusal = WindowInstance<Start2Window>().BulkRefusal()) {
    for (Globals::Component k = 0; k < Globals::ComponentCount; ++k)
      SetText(LabelOf(k).c_str(), QString());
    SetText(LabelOf(Globals::NaCl).c_str(), *refusal);
    return std::nullopt;
  }
  Globals::MolecularMasses();
  const WholeFluid whole = WholeFluidComposition(Globals::IntegerFraction, Globals::PrecisionFactor,
                                                 Globals::massNaCl, Globals::MM);
  for (Globals::Component k = 0; k < Globals::ComponentCount; ++k)
    SetText(LabelOf(k).c_str(), Str(whole.fraction[k]));
  return whole;
}

// Only the accepted fluid goes into the shared xgas and molNaCl; a preview
// of other entries changes nothing a calculation reads.
void BulkComp::Event_Activate() {
  const std::optional<WholeFluid> whole = ShowEntries();
  if (whole && AcceptedFluid()) {
    Globals::xgas = whole->fraction;
    Globals::molNaCl = whole->molNaCl;
  }
}

// "continue" or "clear": a preview, which writes nothing shared.
void BulkComp::ShowFluidEntries() {
  ShowEntries();
}

}  // namespace app
