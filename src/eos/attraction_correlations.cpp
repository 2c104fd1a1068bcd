#include "eos/attraction_correlations.h"

#include <cmath>

#include "eos/constants.h"

namespace Globals::Correlations {

double BrineDiagonal(double s, double t) {
  const double E = std::exp(BrineDecay * t);
  return (BrineFixed + BrineTemperature * E + BrineSalinity * E * s) * BrineUnit;
}

double CO2Diagonal(double t) {
  const auto& c = CO2DiagonalCoefficients;
  return (c[0] + c[1] * t + c[2] * (t * t)) * CO2Unit;
}

double CH4Diagonal(double t) {
  return CH4Line[0] + CH4Line[1] * t;
}

double N2Diagonal(double t) {
  return N2Line[0] + N2Line[1] * t;
}

double AssociationConstant(double T) {
  const auto& e = AssociationExponent;
  const double T2 = T * T;
  return std::exp(e[0] + e[1] / T + e[2] / T2 + e[3] / (T2 * T)) / AssociationUnit;
}

double Association(double T) {
  return R2 * (T * T) * std::sqrt(T) * AssociationConstant(T) / 2;
}

// The roundings, each at most half an ε relative, are counted along the
// order of evaluation: a power of t or s is a chain of products (t itself
// is one difference), a monomial passes each addition after it in its
// sum (c0 + c1·t + c2·t² + c3·t³, and likewise the sum over the powers
// of s), and each rounds relative to what it has summed so far, at most
// the sum of the magnitudes before it.
namespace {

// How many additions the term at position j of a sum of four passes.
constexpr int AdditionsAfter[4] = {3, 3, 2, 1};

}  // namespace

double a0Rounding(double s, double t) {
  double halves = 0.0;
  double sPower = 1.0;
  for (int k = 0; k < 4; ++k) {
    double tPower = 1.0;
    for (int j = 0; j < 4; ++j) {
      const double monomial = std::fabs(a0Exponent[k][j] * tPower * sPower);
      halves += monomial * (2 * j + AdditionsAfter[j] + k + AdditionsAfter[k]);
      tPower *= std::fabs(t);
    }
    sPower *= std::fabs(s);
  }
  // The exponential, within two halves, and the unit.
  return halves / 2 + 1.5;
}

double AssociationRounding(double T) {
  double halves = 0.0;
  double inversePower = 1.0;
  for (int j = 0; j < 4; ++j) {
    halves += std::fabs(AssociationExponent[j] * inversePower) * (j + AdditionsAfter[j]);
    inversePower /= std::fabs(T);
  }
  // The exponential, within two halves, its unit and the five products and
  // the root of R²·T²·√T·K/2.
  return halves / 2 + 4.5;
}

double BrineCoVolume(double s) {
  return BrineCoVolumeAtZero + BrineCoVolumeSlope * s;
}

}  // namespace Globals::Correlations
