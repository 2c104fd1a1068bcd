/*
 * Computes the temperature slopes of the attraction base values and diagonal entries, and the
 * diagonal before its cut, from polynomial correlations in t = T − ZeroCelsius. Series and
 * SeriesSlope evaluate those polynomials by Horner's scheme.
 */
#include "thermo/attraction_terms.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "eos/attraction_correlations.h"
#include "eos/constants.h"
#include "eos/mixing.h"

namespace Globals {
namespace {

using namespace Correlations;

// Σ c_m·u^m.
template <std::size_t N>
double Series(const std::array<double, N>& c, double u) {
  double sum = 0.0;
  // Runs m from N−1 down to 0; testing m-- > 0 ends the loop without an unsigned index wrapping.
  // For c = {1, 2, 3} and u = 2: 3, then 8, then 17 = 1 + 4 + 12.
  for (std::size_t m = N; m-- > 0;) {
    sum = sum * u + c[m];
  }
  return sum;
}

// Σ m·c_m·u^(m−1), the derivative of Series by u.
template <std::size_t N>
double SeriesSlope(const std::array<double, N>& c, double u) {
  double sum = 0.0;
  // Stops before m = 0 because the constant term has no slope. For c = {1, 2, 3} and u = 2: 6,
  // then 14 = 2 + 2·3·2.
  for (std::size_t m = N; m-- > 1;) {
    sum = sum * u + static_cast<double>(m) * c[m];
  }
  return sum;
}

double BrineFactor(double t) {
  return std::exp(BrineDecay * t);
}

}  // namespace

ComponentVector AttractionBaseSlope(double salinity, double T) {
  const double t = T - ZeroCelsius;
  std::array<double, 4> exponentSlope{};
  for (std::size_t k = 0; k < exponentSlope.size(); ++k) {
    exponentSlope[k] = SeriesSlope(a0Exponent[k], t);
  }
  ComponentVector G{};
  // a0 is multiplied by the salinity series whose coefficients are the t-slopes of the exponent
  // coefficients; NaCl shares the result as a member of the brine block.
  G[H2O] = a0(salinity, T) * Series(exponentSlope, salinity);
  G[NaCl] = G[H2O];
  G[CH4] = SeriesSlope(CH4Line, t);
  G[N2] = SeriesSlope(N2Line, t);
  return G;
}

ComponentVector AttractionDiagonal(double salinity, double T) {
  const double t = T - ZeroCelsius;
  ComponentVector d = AttractionBase(salinity, T);
  // Only brine and CO2 replace their base values; every other component keeps AttractionBase's
  // entry.
  d[H2O] = BrineDiagonal(salinity, t);
  d[NaCl] = d[H2O];
  d[CO2] = CO2Diagonal(t);
  return d;
}

ComponentVector AttractionDiagonalSlope(double salinity, double T) {
  const double t = T - ZeroCelsius;
  const double E = BrineFactor(t);
  // Components not set below keep the zero of ComponentVector{}, that is, no temperature slope.
  ComponentVector D{};
  D[H2O] = (BrineTemperature + BrineSalinity * salinity) * BrineDecay * E * BrineUnit;
  D[NaCl] = D[H2O];
  D[CO2] = SeriesSlope(CO2DiagonalCoefficients, t) * CO2Unit;
  D[CH4] = SeriesSlope(CH4Line, t);
  D[N2] = SeriesSlope(N2Line, t);
  return D;
}

double AssociationSlope(double T) {
  const double u = 1 / T;
  const double K = AssociationConstant(T);
  // d/dT of R²·T^2.5·K/2, with dK/dT = K·df/du·(−1/T²).
  const double dlnKdT = -SeriesSlope(AssociationExponent, u) * u * u;
  // Product rule: d(T^2.5·K)/dT = T^1.5·K·(2.5 + T·dlnK/dT), which gives the T·sqrt(T) factor.
  return R2 * T * std::sqrt(T) * K * (2.5 + T * dlnKdT) / 2;
}

}  // namespace Globals
