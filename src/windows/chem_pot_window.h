#pragma once

#include "windows/calculator.h"

namespace app {

// The chemical potential of every component of the defined fluid at a
// pressure and a temperature: the three roots of the cubic, and for the
// root the user chooses its molar volume and a list of the potentials.
class ChemPotWindow : public CalculatorWindow {
 public:
  ChemPotWindow();

  void calculate_Action();

 protected:
  void ShowRoot(const RootCalculation& calculation, int k) override;
  void Event_Activate() override;
};

}  // namespace app
