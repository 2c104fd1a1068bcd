#pragma once

#include "eos/types.h"
#include "equilibrium/homogenisation.h"

// Start values of the two phase-equilibrium iterations from Raoult's law
// and Wilson's K-values.
namespace Globals {

struct HomogenisationStart {
  double temperature = 0.0;  // K: the given one, or the start temperature
  double pressure = 0.0;     // MPa: the Raoult estimate, or the given one
  double startValue = 0.0;   // start of the sought quantity, MPa or K
  ComponentVector K{};       // Wilson's K-values at that state
  Composition x{};           // phase X, normalised
  Composition y{};           // phase Y, normalised
  bool usable = false;       // every value above is finite, T and P above 0
};

// With T given: the Raoult bubble or dew pressure at T is the start value.
// With P given: the start temperature is 298.15 K. The bulk fluid is phase
// X in bubble mode (y = K·z) and phase Y in dew mode (x = z/K). Far from
// the correlations' range (a few kelvin, or 1e308 K or MPa) the estimates
// overflow or underflow to 0, or a phase sums to 0; `usable` then says the
// start is no use.
HomogenisationStart HomogenisationFirstApproach(const Composition& bulk, GivenQuantity given,
                                                double givenValue, RaoultMode mode);

struct LiquidVapourStart {
  double pressure = 0.0;              // MPa, mean of the Raoult bubble and dew pressures
  double vapourVolumeFraction = 0.0;  // the start fraction of phase Y, 0.5
  ComponentVector K{};                // Wilson's K-values
  Composition x{};                    // phase X of the split at that fraction
  Composition y{};                    // phase Y
  bool usable = false;                // every value above is finite, P above 0
};

// Start values of a split of the bulk fluid at temperature T (K), with
// `usable` as for the homogenisation.
LiquidVapourStart LiquidVapourFirstApproach(const Composition& bulk, double T);

}  // namespace Globals
