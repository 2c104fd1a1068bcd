/*
 * Differentiates the salinity w = 100·m0/(m0+m1) by the NaCl and H2O amounts up to third order,
 * using the masses m0 and m1. One routine serves both values and magnitudes: sign multiplies
 * exactly the terms whose sign can differ. With sign +1, each difference of masses becomes a sum
 * and each derivative is nonnegative.
 */
#include "eos/salinity_derivatives.h"

#include "eos/components.h"

namespace Globals {
namespace {

// Values with sign = −1, magnitudes with sign = +1.
BrineAmountDerivatives Derivatives(const Composition& x, double sign) {
  BrineAmountDerivatives w;
  const double M0 = MolarMass(NaCl), M1 = MolarMass(H2O);
  const double m0 = x[NaCl] * M0, m1 = x[H2O] * M1;  // masses of NaCl and H2O, g
  const double D = m1 + m0;
  // Where D is 0, negative or NaN, this returns all zeros rather than dividing by it.
  if (!(0 < D)) return w;
  const double D2 = D * D, D3 = D * D * D, D4 = D * D * D * D;

  w.first[0] = 100 * M0 * m1 / D2;
  w.first[1] = sign * 100 * M1 * m0 / D2;

  w.second[0][0] = sign * 200 * (M0 * M0) * m1 / D3;
  w.second[0][1] = 100 * M0 * M1 * (m0 + sign * m1) / D3;
  w.second[1][0] = w.second[0][1];
  w.second[1][1] = 200 * (M1 * M1) * m0 / D3;

  // Only the number of NaCl indices matters.
  const std::array<double, 4> byNaClCount{
      sign * 600 * (M1 * M1 * M1) * m0 / D4,
      100 * M0 * (M1 * M1) * (2 * m1 + sign * 4 * m0) / D4,
      100 * (M0 * M0) * M1 * (4 * m1 + sign * 2 * m0) / D4,
      600 * (M0 * M0 * M0) * m1 / D4,
  };
  // For example, [0][1][1] has one NaCl index, so it takes byNaClCount[1].
  for (int p = 0; p < 2; ++p) {
    for (int q = 0; q < 2; ++q) {
      for (int r = 0; r < 2; ++r)
        w.third[p][q][r] = byNaClCount[(p == 0) + (q == 0) + (r == 0)];
    }
  }
  return w;
}

}  // namespace

BrineAmountDerivatives SalinityDerivativesAt(const Composition& x) {
  return Derivatives(x, -1.0);
}

BrineAmountDerivatives SalinityDerivativeMagnitudesAt(const Composition& x) {
  return Derivatives(x, 1.0);
}

}  // namespace Globals
