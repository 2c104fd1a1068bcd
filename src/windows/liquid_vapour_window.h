#pragma once

#include "windows/calculator.h"
#include "windows/scrolled_frame.h"

namespace app {

// The split of the defined fluid, held at a total molar volume and a
// temperature, into a liquid (phase X) and a vapour (phase Y): the
// pressure, and per phase its volume fraction, molar volume, density,
// composition and fugacities. A first approach from Raoult's law and
// Wilson's K-values gives the start, which the user may edit.
class LiquidVapourEq : public CalculatorWindow {
 public:
  LiquidVapourEq();

  void calculate_Action();
  bool ListBoxPhaseX_CellClick(int row, int column, int, int);
  void ListBoxPhaseX_CellTextChange(int row, int column);
  bool ListBoxPhaseY_CellClick(int row, int column, int, int);
  void ListBoxPhaseY_CellTextChange(int row, int column);
  void CalFirstApproach_Action();
  void Clear_Action();
  void ScrollBar1_ValueChanged();

 protected:
  void Event_Resizing() override;

 private:
  static constexpr ScrolledFrame Frame{.contentHeight = 835};
};

}  // namespace app
