#pragma once

#include "eos/types.h"
#include "equilibrium/equilibrium_result.h"

namespace Globals {

// Everything a liquid–vapour split starts from.
struct LiquidVapourInput {
  Composition bulk{};                // the defined fluid z
  double salinity = 0.0;             // mass % NaCl
  double molarVolume = 0.0;          // total molar volume V, cm³/mol
  double temperature = 0.0;          // K
  double startPressure = 0.0;        // MPa
  double startVapourFraction = 0.0;  // volume fraction of phase Y
  ComponentVector startK{};          // K-values of the start split
};

// Splits the bulk fluid held at V and T into phase X (liquid side) and
// phase Y (vapour side): a damped secant on the pressure drives the
// material-balance residual Σx − Σy of each pass's split to zero, with the
// vapour fraction of the split taken from the volume balance of the two
// phases against V. The run ends on two coexisting phases: a split that
// holds the fluid and fills V, two phases nearly alike, or a V outside the
// two-phase region (a volume fraction of phase Y above 1 or not above 0).
EquilibriumResult LiquidVapourSplit(const LiquidVapourInput& in);

}  // namespace Globals
