#include "windows/phase_equilibrium_window.h"

#include <QTableWidget>

#include "eos/module_state.h"
#include "windows/phase_composition_list.h"

namespace app {

bool PhaseEquilibriumWindow::ListBoxPhaseX_CellClick(int row, int, int, int) {
  EditFraction(control<QTableWidget>("ListBoxPhaseX"), row);
  return false;
}

bool PhaseEquilibriumWindow::ListBoxPhaseY_CellClick(int row, int, int, int) {
  EditFraction(control<QTableWidget>("ListBoxPhaseY"), row);
  return false;
}

void PhaseEquilibriumWindow::ListBoxPhaseX_CellTextChange(int row, int) {
  if (!StoreFraction(control<QTableWidget>("ListBoxPhaseX"), row, Globals::xgas))
    SetText("ResultText", QStringLiteral("Phase X: not a number"));
}

void PhaseEquilibriumWindow::ListBoxPhaseY_CellTextChange(int row, int) {
  if (!StoreFraction(control<QTableWidget>("ListBoxPhaseY"), row, Globals::ygas))
    SetText("ResultText", QStringLiteral("Phase Y: not a number"));
}

void PhaseEquilibriumWindow::ShowPhaseLists(const Globals::Composition& bulk) {
  ShowPhase(control<QTableWidget>("ListBoxPhaseX"), bulk, Globals::xgas);
  ShowPhase(control<QTableWidget>("ListBoxPhaseY"), bulk, Globals::ygas);
}

}  // namespace app
