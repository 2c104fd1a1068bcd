#pragma once

#include "app/window_builder.h"

namespace app {

// The pressure of the defined fluid at a molar volume and a temperature.
// The molar volume is kept for the isochore window, which this window opens.
class PressureWindow : public Window {
 public:
  PressureWindow();

  void calculate_Action();
  void Kelvin_Action();
  void Celsius_Action();
  void Clear_Action();
  void PushButton1_Action();
};

}  // namespace app
