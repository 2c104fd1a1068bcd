#include "thermo/attraction_terms.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "eos/constants.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// Brine entry of a, (111.3057 + 50.70033·E − 8.05658·E·s)·101325 with
// E = exp(−0.00982646·t), t in °C and s in mass % NaCl.
constexpr double BrineFixed = 111.3057;
constexpr double BrineTemperature = 50.70033;
constexpr double BrineSalinity = -8.05658;
constexpr double BrineDecay = -0.00982646;  // per °C
// Factor from the units of the brine and a0 correlations to those of a.
constexpr double BrineUnit = 101325;

// CO2 entry of a, (73030000 − 71400·t + 21.57·t²)·0.101325, by powers of t.
constexpr std::array<double, 3> CO2Diagonal{73030000, -71400, 21.57};
constexpr double CO2Unit = 0.101325;
// CO2 base value of the cross terms, units of a.
constexpr double CO2Base = 4660950;
// CH4 and N2: entry of a and base value alike, value at 0 °C plus slope·t.
constexpr std::array<double, 2> CH4Line{3124440, -2400};
constexpr std::array<double, 2> N2Line{1634250, -5000};

// a0 = 101325·exp(c0 + c1·s + c2·s² + c3·s³); row k holds c_k by powers of t.
constexpr std::array<std::array<double, 4>, 4> a0Exponent{{
    {4.881243, 0.001823047, -1.712269e-05, 6.479419e-09},
    {0.02636494, -0.000536994, 2.687074e-06, -4.321741e-09},
    {0.006802827, -9.48023e-05, 3.770339e-07, -5.075318e-10},
    {5.235827e-05, -3.505272e-08, 0, 0},
}};

// Association increment R²·T^2.5·K/2 with K = exp(f)/0.101325 and
// f = −11.071 + 5953/T − 2746000/T² + 464600000/T³, by powers of 1/T.
constexpr std::array<double, 4> AssociationExponent{-11.071, 5953, -2746000, 464600000};
constexpr double AssociationUnit = 0.101325;

// Σ c_m·u^m.
template <std::size_t N>
double Series(const std::array<double, N>& c, double u) {
  double sum = 0.0;
  for (std::size_t m = N; m-- > 0;) {
    sum = sum * u + c[m];
  }
  return sum;
}

// Σ m·c_m·u^(m−1), the derivative of Series by u.
template <std::size_t N>
double SeriesSlope(const std::array<double, N>& c, double u) {
  double sum = 0.0;
  for (std::size_t m = N; m-- > 1;) {
    sum = sum * u + static_cast<double>(m) * c[m];
  }
  return sum;
}

double BrineFactor(double t) {
  return std::exp(BrineDecay * t);
}

}  // namespace

ComponentVector AttractionBase(double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  const double omega = std::pow(2.0, 1.0 / 3.0) - 1.0;
  ComponentVector g{};
  for (Component k = H2S; k < ComponentCount; ++k) {
    g[k] = R2 * (Tcrit[k] * Tcrit[k]) * std::sqrt(Tcrit[k]) / (9 * Pcrit[k] * omega);
  }
  g[H2O] = a0(massNaCl, T);
  g[NaCl] = g[H2O];
  g[CO2] = CO2Base;
  g[CH4] = Series(CH4Line, t);
  g[N2] = Series(N2Line, t);
  return g;
}

ComponentVector AttractionBaseSlope(double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  std::array<double, 4> exponentSlope{};
  for (std::size_t k = 0; k < exponentSlope.size(); ++k) {
    exponentSlope[k] = SeriesSlope(a0Exponent[k], t);
  }
  ComponentVector G{};
  G[H2O] = a0(massNaCl, T) * Series(exponentSlope, massNaCl);
  G[NaCl] = G[H2O];
  G[CH4] = SeriesSlope(CH4Line, t);
  G[N2] = SeriesSlope(N2Line, t);
  return G;
}

ComponentVector AttractionDiagonal(double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  const double E = BrineFactor(t);
  ComponentVector d = AttractionBase(massNaCl, T);
  d[H2O] = (BrineFixed + BrineTemperature * E + BrineSalinity * E * massNaCl) * BrineUnit;
  d[NaCl] = d[H2O];
  d[CO2] = Series(CO2Diagonal, t) * CO2Unit;
  return d;
}

ComponentVector AttractionDiagonalSlope(double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  const double E = BrineFactor(t);
  ComponentVector D{};
  D[H2O] = (BrineTemperature + BrineSalinity * massNaCl) * BrineDecay * E * BrineUnit;
  D[NaCl] = D[H2O];
  D[CO2] = SeriesSlope(CO2Diagonal, t) * CO2Unit;
  D[CH4] = SeriesSlope(CH4Line, t);
  D[N2] = SeriesSlope(N2Line, t);
  return D;
}

double BrineSlope(double T) {
  return BrineSalinity * BrineFactor(T - ZeroCelsius) * BrineUnit;
}

double a0SalinitySlope(double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  std::array<double, 4> exponent{};
  for (std::size_t k = 0; k < exponent.size(); ++k) {
    exponent[k] = Series(a0Exponent[k], t);
  }
  return SeriesSlope(exponent, massNaCl);
}

double AssociationSlope(double T) {
  const double u = 1 / T;
  const double K = std::exp(Series(AssociationExponent, u)) / AssociationUnit;
  // d/dT of R²·T^2.5·K/2, with dK/dT = K·df/du·(−1/T²).
  const double dlnKdT = -SeriesSlope(AssociationExponent, u) * u * u;
  return R2 * T * std::sqrt(T) * K * (2.5 + T * dlnKdT) / 2;
}

}  // namespace Globals
