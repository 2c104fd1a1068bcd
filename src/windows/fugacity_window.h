#pragma once

#include "windows/calculator.h"

namespace app {

// Fugacity and fugacity coefficient of every component of the defined
// fluid at a pressure and a temperature, for the root of the cubic the user
// chooses.
class FugacityWindow : public CalculatorWindow {
 public:
  FugacityWindow();

  void calculate_Action();

 protected:
  void ShowRoot(const RootCalculation& calculation, int k) override;
  void Event_Activate() override;
};

}  // namespace app
