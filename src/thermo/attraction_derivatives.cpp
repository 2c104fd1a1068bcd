#include "thermo/attraction_derivatives.h"

namespace Globals {
namespace {

// With c = sqrt(a0·g_k) = sqrt(g_k)·exp(u/2) and u = ln a0, the amount
// derivatives of a cross term are c times these factors of the derivatives
// of u: ∂c = c·u_i/2, ∂²c = c·CrossSecond, ∂³c = c·CrossThird.
double CrossSecond(const BrineAmountDerivatives& u, Component i, Component j) {
  return u.second[i][j] / 2 + u.first[i] * u.first[j] / 4;
}

double CrossThird(const BrineAmountDerivatives& u, Component i, Component j, Component k) {
  const double pairs =
      u.second[i][j] * u.first[k] + u.second[i][k] * u.first[j] + u.second[j][k] * u.first[i];
  return u.third[i][j][k] / 2 + pairs / 4 + u.first[i] * u.first[j] * u.first[k] / 8;
}

bool IsPartner(const MixtureParameters& p, Component k) {
  return !IsBrine(k) && p.base[k] > 0 && p.x[k] > 0;
}

// Brine block (n_0 + n_1)²·a_00(w) and cross terms 2·(n_0 + n_1)·n_k·c_k,
// differentiated twice by brine amounts.
double BrineBrineSecond(const MixtureParameters& p, Component i, Component j) {
  const BrineAmountDerivatives& w = p.salinityDerivatives;
  const BrineAmountDerivatives& u = p.logA0Derivatives;
  const double W = p.brineAmount;
  const double block =
      2 * W * p.brineSlope * (w.first[i] + w.first[j]) + W * W * p.brineSlope * w.second[i][j];
  const double cross = p.partnerCrossSum * (u.first[i] + u.first[j]) +
                       2 * p.presentBrineAmount * p.partnerCrossSum * CrossSecond(u, i, j);
  return block + cross;
}

double BrineBrineBrineThird(const MixtureParameters& p, Component i, Component j, Component k) {
  const BrineAmountDerivatives& w = p.salinityDerivatives;
  const BrineAmountDerivatives& u = p.logA0Derivatives;
  const double W = p.brineAmount;
  const double block = p.brineSlope * (2 * (w.first[i] + w.first[j] + w.first[k]) +
                                       2 * W * (w.second[i][j] + w.second[i][k] + w.second[j][k]) +
                                       W * W * w.third[i][j][k]);
  const double cross =
      2 * p.partnerCrossSum * (CrossSecond(u, j, k) + CrossSecond(u, i, k) + CrossSecond(u, i, j)) +
      2 * p.presentBrineAmount * p.partnerCrossSum * CrossThird(u, i, j, k);
  return block + cross;
}

// The cross terms 2·(n_0 + n_1)·n_q·c_q of gas q, differentiated by n_q and
// by the brine amounts m and r; whether q is present does not matter.
double BrineBrineGasThird(const MixtureParameters& p, Component m, Component r, Component q) {
  const BrineAmountDerivatives& u = p.logA0Derivatives;
  const double c = p.crossTerm[q];
  return c * (u.first[m] + u.first[r]) + 2 * p.brineAmount * c * CrossSecond(u, m, r);
}

}  // namespace

double dAdn2(Component i, Component j, const Composition& x, double s, double T) {
  return dAdn2(i, j, MixtureParametersAt(x, s, T));
}

double dAdn2(Component i, Component j, const MixtureParameters& p) {
  if (!(IsComponent(i) && IsComponent(j))) return 0.0;
  double sum = 2 * p.attraction[i][j];
  if (IsBrine(i) && IsBrine(j)) {
    sum += BrineBrineSecond(p, i, j);
  } else if (IsBrine(i) && IsPartner(p, j)) {
    sum += p.brineAmount * p.logA0Derivatives.first[i] * p.crossTerm[j];
  } else if (IsBrine(j) && IsPartner(p, i)) {
    sum += p.brineAmount * p.logA0Derivatives.first[j] * p.crossTerm[i];
  }
  return sum;
}

double dAdn3(Component i, Component j, Component k, const Composition& x, double s, double T) {
  return dAdn3(i, j, k, MixtureParametersAt(x, s, T));
}

double dAdn3(Component i, Component j, Component k, const MixtureParameters& p) {
  if (!(IsComponent(i) && IsComponent(j) && IsComponent(k))) return 0.0;
  const int brineCount = IsBrine(i) + IsBrine(j) + IsBrine(k);
  if (brineCount == 3) return BrineBrineBrineThird(p, i, j, k);
  if (brineCount < 2) return 0.0;
  if (!IsBrine(i)) return BrineBrineGasThird(p, j, k, i);
  if (!IsBrine(j)) return BrineBrineGasThird(p, i, k, j);
  return BrineBrineGasThird(p, i, j, k);
}

}  // namespace Globals
