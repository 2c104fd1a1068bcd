#include "eos/mixture_parameters.h"

#include <cmath>

#include "eos/attraction_correlations.h"
#include "eos/constants.h"
#include "eos/mixing.h"

namespace Globals {
namespace {

// Chain rule for u(w(n)) with u′, u″, u‴ the derivatives by w.
BrineAmountDerivatives AlongSalinity(const BrineAmountDerivatives& w,
                                     const std::array<double, 3>& slopes) {
  const auto& [d1, d2, d3] = slopes;
  BrineAmountDerivatives u;
  for (int p = 0; p < 2; ++p) {
    u.first[p] = d1 * w.first[p];
    for (int q = 0; q < 2; ++q) {
      u.second[p][q] = d2 * w.first[p] * w.first[q] + d1 * w.second[p][q];
      for (int r = 0; r < 2; ++r) {
        const double pairs =
            w.second[p][q] * w.first[r] + w.second[p][r] * w.first[q] + w.second[q][r] * w.first[p];
        u.third[p][q][r] =
            d3 * w.first[p] * w.first[q] * w.first[r] + d2 * pairs + d1 * w.third[p][q][r];
      }
    }
  }
  return u;
}

// Σ x_k·crossTerm_k over the partners of the brine: gases k with g_k > 0.
double PartnerCrossSum(const MixtureParameters& p, const ComponentVector& crossTerm) {
  double sum = 0.0;
  for (Component k = CO2; k < ComponentCount; ++k) {
    if (p.base[k] > 0 && p.x[k] > 0) sum += p.x[k] * crossTerm[k];
  }
  return sum;
}

}  // namespace

double TimesBrineBase(const MixtureParameters& p, double factor) {
  return factor == 0 ? 0.0 : p.base[NaCl] * factor;
}

MixtureParameters MixtureParametersAt(const Composition& x, double salinity, double T) {
  MixtureParameters p;
  p.x = x;
  p.salinity = salinity;
  p.T = T;
  p.attraction = AttractionMatrixAt(salinity, T);
  p.coVolume = CoVolumes(salinity);
  p.mixtureAttraction = QuadraticSum(x, p.attraction);
  p.mixtureCoVolume = LinearSum(x, p.coVolume);

  p.base = AttractionBase(salinity, T);
  const double brineBase = p.base[NaCl];
  for (Component k = CO2; k < ComponentCount; ++k) {
    if (p.base[k] > 0) p.crossTerm[k] = std::sqrt(brineBase * p.base[k]);
  }
  p.brineSlope = p.attraction[NaCl][NaCl] > 0 ? BrineSlope(T) : 0.0;
  p.a0ExponentSlopes = a0ExponentSlopes(salinity, T);

  p.brineAmount = x[NaCl] + x[H2O];
  for (Component m : {NaCl, H2O}) {
    if (x[m] > 0) p.presentBrineAmount += x[m];
  }
  p.partnerCrossSum = PartnerCrossSum(p, p.crossTerm);

  p.salinityDerivatives = SalinityDerivativesAt(x);
  p.logA0Derivatives = AlongSalinity(p.salinityDerivatives, p.a0ExponentSlopes);
  return p;
}

MixtureParameters MixtureParameterMagnitudes(const MixtureParameters& p,
                                             double roundingsPerMagnitude) {
  MixtureParameters m = p;
  // A cross term sqrt(a0·g_k) carries half of a0's relative rounding.
  const double crossRaise =
      1 + Correlations::a0Rounding(p.salinity, p.T - ZeroCelsius) / (2 * roundingsPerMagnitude);
  const double association = Correlations::Association(p.T);
  const double associationRaise =
      1 + Correlations::AssociationRounding(p.T) / roundingsPerMagnitude;
  // Every entry of the attraction matrix is at least 0 (aMixture replaces
  // a negative one by 0); those of a brine member with a gas carry a0's
  // rounding, CO2's also the association term's. Each raise goes into the
  // mixture's a as it does into the entry.
  for (Component k = CO2; k < ComponentCount; ++k) {
    m.crossTerm[k] = p.crossTerm[k] * crossRaise;
    const double entry = m.crossTerm[k] + (k == CO2 ? association * associationRaise : 0.0);
    for (Component brine : {NaCl, H2O}) {
      // An entry that aMixture has replaced by 0 stays 0.
      if (p.attraction[brine][k] == 0) continue;
      m.attraction[brine][k] = m.attraction[k][brine] = entry;
      // An absent pair adds nothing, also where its entry has overflowed.
      const double weight = p.x[brine] * p.x[k];
      if (weight != 0) m.mixtureAttraction += 2 * weight * (entry - p.attraction[brine][k]);
    }
  }
  for (double& b : m.coVolume)
    b = std::fabs(b);
  m.mixtureCoVolume = LinearSum(p.x, m.coVolume);
  m.brineSlope = std::fabs(p.brineSlope);
  m.a0ExponentSlopes = a0ExponentSlopeMagnitudes(p.salinity, p.T);
  m.partnerCrossSum = PartnerCrossSum(p, m.crossTerm);
  m.salinityDerivatives = SalinityDerivativeMagnitudesAt(p.x);
  m.logA0Derivatives = AlongSalinity(m.salinityDerivatives, m.a0ExponentSlopes);
  return m;
}

}  // namespace Globals
