#pragma once

// The calculation windows lie in a layer above this one. The procedure
// window opens them through this table, which the program fills before
// start-up (RegisterCalculationWindows of the windows library).
namespace app {

// Shows the window of one procedure: ShowWindow<TheWindowClass>.
using ProcedureOpener = void (*)();

// Makes `open` the opener of the procedure whose radio button in the
// procedure window is named `radioButton`; a later call replaces it.
void SetProcedureOpener(const char* radioButton, ProcedureOpener open);

// The opener of that procedure; nullptr while none is registered.
ProcedureOpener FindProcedureOpener(const char* radioButton);

}  // namespace app
