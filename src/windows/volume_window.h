#pragma once

#include "windows/calculator.h"

namespace app {

// Molar volumes of the defined fluid at a pressure and a temperature: the
// three roots of the cubic, and the molar volume and density of the root
// the user chooses.
class VolumeWindow : public CalculatorWindow {
 public:
  VolumeWindow();

  void calculate_Action();
  void Excesses_Action();

 protected:
  void ShowRoot(const RootCalculation& calculation, int k) override;
};

}  // namespace app
