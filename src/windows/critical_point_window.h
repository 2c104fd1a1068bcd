#pragma once

#include "windows/calculator.h"

namespace app {

// The critical point of the defined fluid: a pseudo-critical estimate on
// every activation, whose volumes become the first guesses of a secant
// search on the molar volume, and the critical volume, temperature (K or
// °C) and pressure that the search finds.
class CriticalPointWindow : public CalculatorWindow {
 public:
  CriticalPointWindow();

  void calculate_Action();
  void Analysis_Action();
  void pseudo_Action();

 protected:
  void Event_Activate() override;
  void ForgetFluidResults() override;
  void RefuseFluid(const QString& why) override;

 private:
  void ClearPseudoCritical();
};

}  // namespace app
