/*
 * Computes the second and third amount derivatives of n·b, where only the brine co-volume varies,
 * linearly in the salinity w. Each public overload forwards to Second or Third: the composition
 * form takes the salinity derivatives from x and uses the correlation's slope, while the record
 * form uses the derivatives and slope stored in a MixtureParameters.
 */
#include "thermo/covolume_derivatives.h"

#include "eos/attraction_correlations.h"

namespace Globals {
namespace {

// n·b = (n_0 + n_1)·(b_0 at w(n)) + Σ_{k ≥ 2} n_k·b_k with b_0 linear in w,
// of slope `slope`: the correlation's, or its magnitude.
constexpr double Slope = Correlations::BrineCoVolumeSlope;  // cm³/mol per mass % NaCl

double Second(Component i, Component j, const Composition& x, const BrineAmountDerivatives& w,
              double slope) {
  if (!(IsBrine(i) && IsBrine(j))) return 0.0;
  const double c = slope * w.second[i][j];
  // By the product rule on (n_0 + n_1)·b_0(w), each amount factor meets one first slope of w, and
  // the sum x_0 + x_1 of a 1 mol mixture carries the mixed second slope.
  return slope * w.first[i] + slope * w.first[j] + (x[NaCl] * c + x[H2O] * c);
}

double Third(Component i, Component j, Component k, const Composition& x,
             const BrineAmountDerivatives& w, double slope) {
  if (!(IsBrine(i) && IsBrine(j) && IsBrine(k))) return 0.0;
  const double c = slope * w.third[i][j][k];
  // The pattern continues one order up: each pair of indices contributes a second slope of w, and
  // x_0 + x_1 carries the third.
  return slope * (w.second[i][j] + w.second[i][k] + w.second[j][k]) + (x[NaCl] * c + x[H2O] * c);
}

}  // namespace

double dBdn2(Component i, Component j, const Composition& x) {
  return Second(i, j, x, SalinityDerivativesAt(x), Slope);
}

double dBdn2(Component i, Component j, const MixtureParameters& p) {
  return Second(i, j, p.x, p.salinityDerivatives, p.brineCoVolumeSlope);
}

double dBdn3(Component i, Component j, Component k, const Composition& x) {
  return Third(i, j, k, x, SalinityDerivativesAt(x), Slope);
}

double dBdn3(Component i, Component j, Component k, const MixtureParameters& p) {
  return Third(i, j, k, p.x, p.salinityDerivatives, p.brineCoVolumeSlope);
}

}  // namespace Globals
