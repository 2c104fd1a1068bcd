#pragma once

#include <optional>

#include "windows/calculator.h"

namespace app {

// The spinodal (stability limit) of the defined fluid at a molar volume:
// its temperature, in K or °C, and the pressure there.
class SpinodalWindow : public CalculatorWindow {
 public:
  SpinodalWindow();

  void calculate_Action();
  // The shared unit switch, which keeps this window's own spelling of a
  // temperature without a result.
  void Kelvin_Action();
  void Celsius_Action();

 private:
  // The fluid's spinodal temperature at molar volume V, K, 0.0 where there
  // is none; nothing when the window was closed or Quit chosen meanwhile.
  std::optional<double> SpinodalAt(const Fluid& fluid, double V);
  void ShowNoSpinodal();
  void KeepNoSpinodalText();
};

}  // namespace app
