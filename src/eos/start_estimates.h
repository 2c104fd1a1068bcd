#pragma once

#include "eos/types.h"

namespace Globals {

// Raoult's-law estimate (MPa) of the bubble (mode 0) or dew (mode 1)
// pressure of x at T (K); 0.0 for any other mode.
double RaoultPressure(const Composition& x, double T, RaoultMode mode);

// Wilson's K-values y_i/x_i at T (K) and P (MPa); all 1.0 unless T, P > 0.
ComponentVector WilsonDistribution(double T, double P);

// Rescales x in place to sum to one in steps of 1/PrecisionFactor and
// returns its quantised total before the rescale. A composition whose
// largest entry is far from 1 is brought near 1 by an exact power of two
// before it is quantised, so any finite composition with a positive total
// is normalised.
double Normaliser(Composition& x);

}  // namespace Globals
