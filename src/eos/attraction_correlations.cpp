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

double a0Rounding(double s, double t) {
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < 4; ++j) {
      const double monomial = a0Exponent[k][j] * std::pow(t, j) * std::pow(s, k);
      sum += std::fabs(monomial) * (2 * j + k + 6);
    }
  }
  // The exponential and the unit.
  return sum + 2;
}

double AssociationRounding(double T) {
  double sum = 0.0;
  for (int j = 0; j < 4; ++j)
    sum += std::fabs(AssociationExponent[j] / std::pow(T, j)) * (j + 3);
  // The exponential, its unit and the seven products and roots of
  // R²·T²·√T·K/2.
  return sum + 9;
}

double BrineCoVolume(double s) {
  return BrineCoVolumeAtZero + BrineCoVolumeSlope * s;
}

}  // namespace Globals::Correlations
