/*
 * Builds the procedures window from its control table: fourteen radio buttons, one per calculation
 * procedure, and a "continue" button. "Continue" walks the button names in their on-screen order.
 * For each name that is both checked and has a registered opener (procedure_openers.h), it calls
 * that opener, so the window registered for the chosen procedure opens.
 */
#include "app/start3_window.h"

#include <array>

#include "app/procedure_openers.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;

// With no resizable limits given, BeginBuild fixes the content area at 300 by 535 pixels.
const WindowSettings Settings{.title = "Procedures", .width = 300, .height = 535};

// The shared group name puts every procedure button into one exclusive QButtonGroup, so choosing
// one procedure clears the one chosen before.
const ControlSettings Procedure{.textSize = 14, .group = "procedure"};

// clang-format off
const ControlTable<Start3Window> Controls{
    {"StaticText1", StaticText, "Calculation procedure", 20, 20, 200, 22, {.textSize = 18}},
    {"PushButton1", PushButton, "continue", 205, 490, 75, 25,
     {.textSize = 12, .defaultButton = true}, {Action, &Start3Window::PushButton1_Action}},
    {"MolarVolumes", RadioButton, "Molar Volumes", 40, 60, 130, 20, Procedure},
    {"Pressures", RadioButton, "Pressures", 40, 90, 100, 20, Procedure},
    {"Temperatures", RadioButton, "Temperatures", 40, 120, 125, 20, Procedure},
    {"Fugacities", RadioButton, "Fugacities", 40, 150, 100, 20, Procedure},
    {"Homogenisation", RadioButton, "Homogenization", 40, 180, 145, 20, Procedure},
    {"LiquidVapour", RadioButton, "Liquid-Vapour equilibria", 40, 210, 200, 20, Procedure},
    {"InternalEnergy", RadioButton, "Relative internal energy (U)", 40, 300, 210, 20, Procedure},
    {"Enthalpy", RadioButton, "Relative enthalpy (H)", 40, 330, 170, 20, Procedure},
    {"Entropy", RadioButton, "Entropy (S)", 40, 360, 105, 20, Procedure},
    {"HelmholtzEnergy", RadioButton, "Relative Helmholtz energy (A)", 40, 390, 230, 20, Procedure},
    {"GibbsEnergy", RadioButton, "Relative Gibbs energy (G)", 40, 420, 230, 20, Procedure},
    {"ChemicalPotentials", RadioButton, "Chemical potentials", 40, 450, 160, 20, Procedure},
    {"CriticalPoint", RadioButton, "Critical Point", 40, 270, 115, 20, Procedure},
    {"Spinodal", RadioButton, "Spinodal", 40, 240, 90, 20, Procedure},
};
// clang-format on

// The procedures' radio buttons in the order they stand on screen; each
// opens the window the program registered for it (procedure_openers.h).
const std::array<const char*, 14> ProcedureButtons{
    "MolarVolumes", "Pressures",       "Temperatures",  "Fugacities",        "Homogenisation",
    "LiquidVapour", "Spinodal",        "CriticalPoint", "InternalEnergy",    "Enthalpy",
    "Entropy",      "HelmholtzEnergy", "GibbsEnergy",   "ChemicalPotentials"};

}  // namespace

Start3Window::Start3Window() {
  Build(Settings, Controls);
}

void Start3Window::PushButton1_Action() {
  for (const char* procedure : ProcedureButtons) {
    const ProcedureOpener open = FindProcedureOpener(procedure);
    // A name with no registered opener is skipped without notice. So if no button is on, or the
    // chosen one has no opener, "continue" does nothing.
    if (Value(procedure) && open) open();
  }
}

}  // namespace app
