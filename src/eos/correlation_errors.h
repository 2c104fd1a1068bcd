#pragma once

#include <array>

#include "eos/types.h"

// The rounding errors of the correlations behind the attraction matrix,
// measured: each is evaluated again in double-double arithmetic from the
// exact t = T − 273.15, and its error is the distance of the model's
// double from that, plus a bound on the double-double evaluation's own
// error. Their terms cancel: a0's exponent to a few hundredths of them at
// salinities near 100 %, the association constant's near 90 K, the brine
// diagonal near where it turns negative (at salinities above about 10 %),
// N2's correlation near 600 K and CH4's near 1575 K. Bounds that counted
// every term at its magnitude, the worst case of each rounding, came out
// up to a hundred times the real error, and near those temperatures up
// to a million times.
namespace Globals {

struct CorrelationErrors {
  // Of ln(a0/101325): a0's relative error beyond its own roundings, and so
  // twice that of a cross term with a brine member.
  double a0Exponent = 0.0;
  // Of ∂ln(a0)/∂s, ∂²ln(a0)/∂s², ∂³ln(a0)/∂s³; per mass %^1, ^2, ^3.
  std::array<double, 3> a0Slopes{};
  // Of the exponent of the association constant: the association term's
  // relative error beyond its own roundings.
  double associationExponent = 0.0;
  // Of each diagonal entry a_kk as its correlation gives it, before aMixture
  // replaces a negative one by 0, in units of a: the brine block's under
  // NaCl and H2O, CO2's, and CH4's and N2's, which are also their base
  // values; 0 for the others, whose entries do not cancel.
  ComponentVector diagonal{};
};

// At salinity s (mass % NaCl) and temperature T (K), of the correlations
// that a fluid of composition x takes; 0 for the others: a0's for NaCl
// and H2O, its slopes for NaCl, the association term's for them with CO2,
// and the diagonals of the components present.
CorrelationErrors CorrelationErrorsAt(double s, double T, const Composition& x);

}  // namespace Globals
