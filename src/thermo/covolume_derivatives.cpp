#include "thermo/covolume_derivatives.h"

#include "eos/attraction_correlations.h"

namespace Globals {
namespace {

// n·b = (n_0 + n_1)·(b_0 at w(n)) + Σ_{k ≥ 2} n_k·b_k with b_0 linear in w.
constexpr double Slope = Correlations::BrineCoVolumeSlope;  // cm³/mol per mass % NaCl

double Second(Component i, Component j, const Composition& x, const BrineAmountDerivatives& w) {
  if (!(IsBrine(i) && IsBrine(j))) return 0.0;
  const double c = Slope * w.second[i][j];
  return Slope * w.first[i] + Slope * w.first[j] + (x[NaCl] * c + x[H2O] * c);
}

double Third(Component i, Component j, Component k, const Composition& x,
             const BrineAmountDerivatives& w) {
  if (!(IsBrine(i) && IsBrine(j) && IsBrine(k))) return 0.0;
  const double c = Slope * w.third[i][j][k];
  return Slope * (w.second[i][j] + w.second[i][k] + w.second[j][k]) + (x[NaCl] * c + x[H2O] * c);
}

}  // namespace

double dBdn2(Component i, Component j, const Composition& x) {
  return Second(i, j, x, SalinityDerivativesAt(x));
}

double dBdn2(Component i, Component j, const MixtureParameters& p) {
  return Second(i, j, p.x, p.salinityDerivatives);
}

double dBdn3(Component i, Component j, Component k, const Composition& x) {
  return Third(i, j, k, x, SalinityDerivativesAt(x));
}

double dBdn3(Component i, Component j, Component k, const MixtureParameters& p) {
  return Third(i, j, k, p.x, p.salinityDerivatives);
}

}  // namespace Globals
