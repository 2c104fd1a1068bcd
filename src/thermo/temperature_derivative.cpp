#include "thermo/temperature_derivative.h"

#include <cmath>

#include "thermo/attraction_terms.h"

namespace Globals {
namespace {

// The terms of aMixture's matrix and their temperature slopes at one state.
struct AttractionSlopes {
  ComponentVector base, baseSlope, diagonal, diagonalSlope;
  double association;
};

bool IsPair(Component i, Component j, Component p, Component q) {
  return (i == p && j == q) || (i == q && j == p);
}

// ∂a_ij/∂T. aMixture gives the NaCl–H2O pair the brine diagonal entry, and
// replaces a negative diagonal entry or base value by 0; such an entry is
// constant there, so its slope is 0.
double EntrySlope(const AttractionSlopes& s, Component i, Component j) {
  if (i == j || IsPair(i, j, NaCl, H2O)) return s.diagonal[i] > 0 ? s.diagonalSlope[i] : 0.0;
  const double gi = s.base[i], gj = s.base[j];
  double slope = 0.0;
  if (gi > 0 && gj > 0) {
    slope = (gi * s.baseSlope[j] + gj * s.baseSlope[i]) / (2 * std::sqrt(gi * gj));
  }
  if (IsPair(i, j, NaCl, CO2) || IsPair(i, j, H2O, CO2)) slope += s.association;
  return slope;
}

}  // namespace

double dAdT(const Composition& x, double salinity, double T) {
  return dAdT(MixtureParametersAt(x, salinity, T));
}

double dAdT(const MixtureParameters& p) {
  const double s = p.salinity, T = p.T;
  const AttractionSlopes slopes{p.base, AttractionBaseSlope(s, T), AttractionDiagonal(s, T),
                                AttractionDiagonalSlope(s, T), AssociationSlope(T)};
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    if (!(p.x[i] > 0)) continue;
    for (Component j = 0; j < ComponentCount; ++j) {
      if (p.x[j] > 0) sum += p.x[i] * p.x[j] * EntrySlope(slopes, i, j);
    }
  }
  return sum;
}

}  // namespace Globals
