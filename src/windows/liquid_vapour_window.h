#pragma once

#include <optional>

#include "windows/phase_equilibrium_window.h"
#include "windows/scrolled_frame.h"

namespace app {

// The split of the defined fluid, held at a total molar volume and a
// temperature, into a liquid (phase X) and a vapour (phase Y): the
// pressure, and per phase its volume fraction, molar volume, density,
// composition and fugacities. A first approach from Raoult's law and
// Wilson's K-values gives the start, which the user may edit.
class LiquidVapourEq : public PhaseEquilibriumWindow {
 public:
  LiquidVapourEq();

  void calculate_Action();
  void CalFirstApproach_Action();
  void Clear_Action();
  void ScrollBar1_ValueChanged();

 protected:
  void Event_Resizing() override;

 private:
  // The total molar volume typed, in cm³/mol; nothing when it is no number
  // or not above the co-volume, which the result line says.
  std::optional<double> TypedMolarVolume(const Fluid& fluid);

  static constexpr ScrolledFrame Frame{.contentHeight = 835};
};

}  // namespace app
