#pragma once

#include "eos/types.h"

namespace Globals {

// Reference state of the ideal-gas data and of the ideal-mixing terms.
inline constexpr double StandardTemperature = 298.15;  // K
inline constexpr double StandardPressure = 0.1;        // MPa

// Which property IdealGas returns.
using IdealGasSelector = int;
inline constexpr IdealGasSelector HeatCapacitySelector = 0;  // Cp, J/(mol·K)
inline constexpr IdealGasSelector EntropySelector = 1;       // S at 0.1 MPa, J/(mol·K)
inline constexpr IdealGasSelector EnthalpySelector = 2;      // H from the elements, J/mol

// Whether a component with this fraction takes part in the ideal-gas sums
// and the ideal-mixing terms: fraction·PrecisionFactor rounds to 1 or more.
bool CountsInIdealSums(double amountFraction);

// The fraction-weighted sum, over the counting components, of one pure
// ideal-gas property at T (K): heat capacity, entropy at 0.1 MPa or
// enthalpy including the enthalpy of formation at 298.15 K. No mixing term,
// no normalisation; 0.0 for any other selector.
double IdealGas(IdealGasSelector selector, const Composition& x, double T);

}  // namespace Globals
