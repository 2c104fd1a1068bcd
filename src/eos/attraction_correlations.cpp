/*
 * Evaluates the correlations whose coefficients the header declares, passing each coefficient set
 * to the shared formula helpers.
 */
#include "eos/attraction_correlations.h"

#include <cmath>

#include "eos/constants.h"
#include "eos/correlation_formulas.h"

namespace Globals::Correlations {

// The brine formula takes the factor E = exp(BrineDecay·t) rather than t, so at t = 0 it gets E =
// 1.
double BrineDiagonal(double s, double t) {
  return BrineDiagonalOf(BrineDiagonalCoefficients, s, std::exp(BrineDecay * t));
}

double CO2Diagonal(double t) {
  return CO2DiagonalOf(CO2DiagonalCoefficients, t);
}

double CH4Diagonal(double t) {
  return LineOf(CH4Line, t);
}

double N2Diagonal(double t) {
  return LineOf(N2Line, t);
}

double AssociationConstant(double T) {
  return std::exp(AssociationExponentOf(AssociationExponent, T)) / AssociationUnit;
}

// T must be in K here, as in AssociationConstant.
double Association(double T) {
  return R2 * (T * T) * std::sqrt(T) * AssociationConstant(T) / 2;
}

double BrineCoVolume(double s) {
  return BrineCoVolumeAtZero + BrineCoVolumeSlope * s;
}

}  // namespace Globals::Correlations
