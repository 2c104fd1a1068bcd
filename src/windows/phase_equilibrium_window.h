#pragma once

#include "windows/calculator.h"

namespace app {

// What the homogenisation and liquid–vapour windows share beyond the
// calculator: the two editable phase-composition lists, ListBoxPhaseX over
// xgas and ListBoxPhaseY over ygas. A click on a row opens its fraction for
// editing; a finished edit stores it, or says the text is not a number.
class PhaseEquilibriumWindow : public CalculatorWindow {
 public:
  bool ListBoxPhaseX_CellClick(int row, int column, int, int);
  void ListBoxPhaseX_CellTextChange(int row, int column);
  bool ListBoxPhaseY_CellClick(int row, int column, int, int);
  void ListBoxPhaseY_CellTextChange(int row, int column);

 protected:
  using CalculatorWindow::CalculatorWindow;

  // Fills both lists with the present components of the bulk fluid and
  // their fractions in xgas and ygas.
  void ShowPhaseLists(const Globals::Composition& bulk);
};

}  // namespace app
