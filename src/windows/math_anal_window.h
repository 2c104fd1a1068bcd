#pragma once

#include "app/window_builder.h"

namespace app {

// The critical function of the defined fluid against molar volume: 250
// whole-number volumes above the co-volume, each with its spinodal
// temperature, the pressure there and the determinant whose zero the
// critical-point search seeks.
class MathAnal : public Window {
 public:
  MathAnal();

  void calculate_Action();

 protected:
  void Event_Activate() override;
  void ForgetFluidResults() override;
  void RefuseFluid(const QString& why) override;
  void TakeBackFluidMessage() override;
};

}  // namespace app
