#include "eos/correlation_errors.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "eos/constants.h"
#include "eos/correlation_formulas.h"
#include "eos/double_double.h"

namespace Globals {
namespace {

using namespace Correlations;

// Each double-double operation errs by a few units of 2^-106 of the
// magnitudes it combines; this many per unit of the sum of the terms'
// magnitudes covers the few dozen operations of a correlation.
constexpr double AccurateRounding = 0x1p-96;

double Measured(double value, DoubleDouble accurate, double termMagnitude) {
  return DistanceTo(accurate, value) + AccurateRounding * termMagnitude;
}

template <std::size_t N>
std::array<double, N> Magnitudes(std::array<double, N> c) {
  for (double& ci : c)
    ci = std::fabs(ci);
  return c;
}

a0Coefficients a0Magnitudes() {
  a0Coefficients c = a0Exponent;
  for (Coefficients& row : c)
    row = Magnitudes(row);
  return c;
}

// The brine diagonal takes E = exp(−0.00982646·t) as the model forms it:
// the exponent's measured rounding, and the exponential's own of at most
// one unit, make E's relative error, which both terms in E share.
double BrineDiagonalError(double s, double t, DoubleDouble exactT) {
  const double exponent = BrineDecay * t;
  const double E = std::exp(exponent);
  const double relativeErrorOfE =
      DistanceTo(BrineDecay * exactT, exponent) + std::numeric_limits<double>::epsilon();
  const double c = BrineDiagonalCoefficients[1] + BrineDiagonalCoefficients[2] * s;
  return Measured(BrineDiagonalOf(BrineDiagonalCoefficients, s, E),
                  BrineDiagonalOf<DoubleDouble>(BrineDiagonalCoefficients, s, E),
                  BrineDiagonalOf(Magnitudes(BrineDiagonalCoefficients), std::fabs(s), E)) +
         std::fabs(c * E * BrineUnit) * relativeErrorOfE;
}

}  // namespace

CorrelationErrors CorrelationErrorsAt(double s, double T, const Composition& x) {
  // t as the model forms it, and exactly.
  const double t = T - ZeroCelsius;
  const DoubleDouble exactT = DoubleDouble(T) - DoubleDouble(ZeroCelsius);
  const double sizeS = std::fabs(s), sizeT = std::fabs(t);
  const bool brine = x[NaCl] > 0 || x[H2O] > 0;

  CorrelationErrors errors;
  if (brine) {
    const auto polynomials = a0PolynomialsOf(a0Exponent, t);
    const auto accurate = a0PolynomialsOf<DoubleDouble>(a0Exponent, exactT);
    const auto sizes = a0PolynomialsOf(a0Magnitudes(), sizeT);
    errors.a0Exponent =
        Measured(a0ExponentOf(polynomials, s), a0ExponentOf(accurate, DoubleDouble(s)),
                 a0ExponentOf(sizes, sizeS));
    if (x[NaCl] > 0) {
      const std::array<double, 3> slopes = a0ExponentSlopesOf(polynomials, s);
      const std::array<DoubleDouble, 3> accurateSlopes =
          a0ExponentSlopesOf(accurate, DoubleDouble(s));
      const std::array<double, 3> slopeSizes = a0ExponentSlopesOf(sizes, sizeS);
      for (int k = 0; k < 3; ++k)
        errors.a0Slopes[k] = Measured(slopes[k], accurateSlopes[k], slopeSizes[k]);
    }
    errors.diagonal[NaCl] = errors.diagonal[H2O] = BrineDiagonalError(s, t, exactT);
  }
  if (x[CO2] > 0) {
    if (brine) {
      errors.associationExponent =
          Measured(AssociationExponentOf(AssociationExponent, T),
                   AssociationExponentOf<DoubleDouble>(AssociationExponent, T),
                   AssociationExponentOf(Magnitudes(AssociationExponent), std::fabs(T)));
    }
    errors.diagonal[CO2] = Measured(CO2DiagonalOf(CO2DiagonalCoefficients, t),
                                    CO2DiagonalOf<DoubleDouble>(CO2DiagonalCoefficients, exactT),
                                    CO2DiagonalOf(Magnitudes(CO2DiagonalCoefficients), sizeT));
  }
  if (x[CH4] > 0) {
    errors.diagonal[CH4] = Measured(LineOf(CH4Line, t), LineOf<DoubleDouble>(CH4Line, exactT),
                                    LineOf(Magnitudes(CH4Line), sizeT));
  }
  if (x[N2] > 0) {
    errors.diagonal[N2] = Measured(LineOf(N2Line, t), LineOf<DoubleDouble>(N2Line, exactT),
                                   LineOf(Magnitudes(N2Line), sizeT));
  }
  return errors;
}

}  // namespace Globals
