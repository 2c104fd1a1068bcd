#pragma once

#include <optional>

#include "eos/types.h"
#include "equilibrium/homogenisation.h"
#include "windows/phase_equilibrium_window.h"
#include "windows/scrolled_frame.h"

namespace app {

// The homogenisation point of the defined fluid: the pressure at which it
// becomes one phase at a given temperature, or the temperature at a given
// pressure, as a bubble point (the fluid is the liquid, phase X) or a dew
// point (the fluid is the vapour, phase Y). A first approach from Raoult's
// law and Wilson's K-values gives the start, which the user may edit.
class BubbleDewPoint : public PhaseEquilibriumWindow {
 public:
  BubbleDewPoint();

  void RadioButtonTh_Action();
  void RadioButtonPh_Action();
  void calculate_Action();
  void Vapour1_Action();
  void Liquid1_Action();
  void FirstApproach_Action();
  void Clear_Action();
  void ScrollBar1_ValueChanged();

 protected:
  void Event_Resizing() override;
  void EmptyResults() override;

 private:
  Globals::GivenQuantity Given() const;
  Globals::RaoultMode Mode() const;
  // The given temperature (K) or pressure (MPa) as typed in this window;
  // nothing when the entry is not a number or not above 0, which the result
  // line says.
  std::optional<double> GivenValue();
  void MarkSolutionPhase(const Globals::EquilibriumResult& result);

  static constexpr ScrolledFrame Frame{.contentHeight = 925};
};

}  // namespace app
