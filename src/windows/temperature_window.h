#pragma once

#include "windows/calculator.h"

namespace app {

// The temperature at which the defined fluid has a pressure at a molar
// volume, shown in K or °C; the unit can be switched afterwards.
class TemperatureWindow : public CalculatorWindow {
 public:
  TemperatureWindow();

  void calculate_Action();
};

}  // namespace app
