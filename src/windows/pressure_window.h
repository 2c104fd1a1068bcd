#pragma once

#include "windows/calculator.h"

namespace app {

// The pressure of the defined fluid at a molar volume and a temperature.
// The molar volume is kept for the isochore window, which this window opens.
class PressureWindow : public CalculatorWindow {
 public:
  PressureWindow();

  void calculate_Action();
  void PushButton1_Action();
};

}  // namespace app
