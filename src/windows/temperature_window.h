#pragma once

#include <optional>

#include "app/window_builder.h"

namespace app {

// The temperature at which the defined fluid has a pressure at a molar
// volume, shown in K or °C; the unit can be switched afterwards.
class TemperatureWindow : public Window {
 public:
  TemperatureWindow();

  void Kelvin_Action();
  void Celsius_Action();
  void calculate_Action();
  void Clear_Action();

 private:
  // This window's last temperature, K: not a number when no temperature
  // gave the pressure; none before a calculation or after "clear".
  std::optional<double> lastKelvin_;
};

}  // namespace app
