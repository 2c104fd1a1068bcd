/*
 * Second and third amount derivatives of the salinity and of a0. Every form returns 0 unless all
 * indices are NaCl or H2O. The composition forms rebuild the salinity derivatives or the whole
 * mixture record on each call, then read the same entries as the record forms. The a0 forms apply
 * the derivatives of exp(u) to the derivatives of u = ln a0, then pass the factor to
 * TimesBrineBase.
 */
#include "thermo/brine_derivatives.h"

namespace Globals {
namespace {

bool AllBrine(Component i, Component j) {
  return IsBrine(i) && IsBrine(j);
}

bool AllBrine(Component i, Component j, Component k) {
  return IsBrine(i) && IsBrine(j) && IsBrine(k);
}

}  // namespace

double dwdn2(Component i, Component j, const Composition& x) {
  // For a pair such as H2O with CH4, the check returns 0 before SalinityDerivativesAt is called.
  return AllBrine(i, j) ? SalinityDerivativesAt(x).second[i][j] : 0.0;
}

double dwdn2(Component i, Component j, const MixtureParameters& p) {
  return AllBrine(i, j) ? p.salinityDerivatives.second[i][j] : 0.0;
}

double dwdn3(Component i, Component j, Component k, const Composition& x) {
  return AllBrine(i, j, k) ? SalinityDerivativesAt(x).third[i][j][k] : 0.0;
}

double dwdn3(Component i, Component j, Component k, const MixtureParameters& p) {
  return AllBrine(i, j, k) ? p.salinityDerivatives.third[i][j][k] : 0.0;
}

double da0dn2(Component i, Component j, const Composition& x, double s, double T) {
  return da0dn2(i, j, MixtureParametersAt(x, s, T));
}

// a0 = exp(u) with u = ln a0, so ∂²a0 = a0·(u_ij + u_i·u_j).
double da0dn2(Component i, Component j, const MixtureParameters& p) {
  if (!AllBrine(i, j)) return 0.0;
  const BrineAmountDerivatives& u = p.logA0Derivatives;
  // For example, u_i = u_j = 2 and u_ij = 1 give the factor 1 + 4 = 5.
  return TimesBrineBase(p, u.second[i][j] + u.first[i] * u.first[j]);
}

double da0dn3(Component i, Component j, Component k, const Composition& x, double s, double T) {
  return da0dn3(i, j, k, MixtureParametersAt(x, s, T));
}

// ∂³a0 = a0·(u_ijk + u_ij·u_k + u_ik·u_j + u_jk·u_i + u_i·u_j·u_k).
double da0dn3(Component i, Component j, Component k, const MixtureParameters& p) {
  if (!AllBrine(i, j, k)) return 0.0;
  const BrineAmountDerivatives& u = p.logA0Derivatives;
  const double pairs =
      u.second[i][j] * u.first[k] + u.second[i][k] * u.first[j] + u.second[j][k] * u.first[i];
  // Each pair term leaves out one index in turn. With every u derivative equal to 1, the factor is
  // 1 + 3 + 1 = 5.
  return TimesBrineBase(p, u.third[i][j][k] + pairs + u.first[i] * u.first[j] * u.first[k]);
}

}  // namespace Globals
