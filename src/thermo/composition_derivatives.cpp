#include "thermo/composition_derivatives.h"

#include "eos/attraction_correlations.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// ∂(n·b)/∂n_i with b_0 = b_1 linear in the salinity, of slope bSlope.
double CoVolumeSlope(Component i, const Composition& x, double bi, const BrineAmountDerivatives& w,
                     double bSlope) {
  if (!IsBrine(i)) return bi;
  const double c = bSlope * w.first[i];
  return bi + x[NaCl] * c + x[H2O] * c;
}

// Σ_p Σ_q x_p·x_q·∂a_pq/∂n_i over the entries that depend on the salinity:
// the brine block a_00 = a_01 = a_10 = a_11, linear in w, and the cross
// terms sqrt(a0·g_k) of NaCl and H2O with the partner gases, whose
// derivative is sqrt(a0·g_k)·∂ln(a0)/∂n_i/2.
double SalinityTerm(Component i, const MixtureParameters& p) {
  const double W = p.brineAmount;
  return W * W * p.brineSlope * p.salinityDerivatives.first[i] +
         p.presentBrineAmount * p.logA0Derivatives.first[i] * p.partnerCrossSum;
}

}  // namespace

double dwdn(Component i, const Composition& x) {
  return IsBrine(i) ? SalinityDerivativesAt(x).first[i] : 0.0;
}

double dwdn(Component i, const MixtureParameters& p) {
  return IsBrine(i) ? p.salinityDerivatives.first[i] : 0.0;
}

double dBdn(Component i, const Composition& x) {
  return IsComponent(i)
             ? CoVolumeSlope(i, x, b[i], SalinityDerivativesAt(x), Correlations::BrineCoVolumeSlope)
             : 0.0;
}

double dBdn(Component i, const MixtureParameters& p) {
  return IsComponent(i)
             ? CoVolumeSlope(i, p.x, p.coVolume[i], p.salinityDerivatives, p.brineCoVolumeSlope)
             : 0.0;
}

double da0dn(Component i, const Composition& x, double s, double T) {
  return da0dn(i, MixtureParametersAt(x, s, T));
}

double da0dn(Component i, const MixtureParameters& p) {
  return IsBrine(i) ? TimesBrineBase(p, p.logA0Derivatives.first[i]) : 0.0;
}

double dAdn(Component i, const Composition& x, double s, double T) {
  return dAdn(i, MixtureParametersAt(x, s, T));
}

double dAdn(Component i, const MixtureParameters& p) {
  if (!IsComponent(i)) return 0.0;
  double sum = 0.0;
  for (Component j = 0; j < ComponentCount; ++j) {
    if (p.x[j] > 0) sum += 2 * p.x[j] * p.attraction[i][j];
  }
  if (IsBrine(i)) sum += SalinityTerm(i, p);
  return sum;
}

}  // namespace Globals
