/*
 * Builds the MixtureParameters record for one state from the mixing rules' pieces, and supplies
 * the chain rule and the partner sum that the rounding records also call on altered copies.
 * MixtureParametersAt fills the fields in dependency order. The base values come first, since the
 * attraction matrix and the cross terms are formed from them. The salinity derivatives come before
 * logA0Derivatives, which chains them with a0ExponentSlopes.
 */
#include "eos/mixture_parameters.h"

#include <cmath>

#include "eos/attraction_correlations.h"
#include "eos/mixing.h"

namespace Globals {
BrineAmountDerivatives AlongSalinity(const BrineAmountDerivatives& w,
                                     const std::array<double, 3>& slopes) {
  const auto& [d1, d2, d3] = slopes;
  BrineAmountDerivatives u;
  for (int p = 0; p < 2; ++p) {
    u.first[p] = d1 * w.first[p];
    for (int q = 0; q < 2; ++q) {
      u.second[p][q] = d2 * w.first[p] * w.first[q] + d1 * w.second[p][q];
      for (int r = 0; r < 2; ++r) {
        // Each of the three ways of splitting {p, q, r} into a pair and a single index adds one
        // w″·w′ product to the u″ term.
        const double pairs =
            w.second[p][q] * w.first[r] + w.second[p][r] * w.first[q] + w.second[q][r] * w.first[p];
        u.third[p][q][r] =
            d3 * w.first[p] * w.first[q] * w.first[r] + d2 * pairs + d1 * w.third[p][q][r];
      }
    }
  }
  return u;
}

double PartnerCrossSum(const MixtureParameters& p, const ComponentVector& crossTerm) {
  double sum = 0.0;
  for (Component k = CO2; k < ComponentCount; ++k) {
    // Skipping absent gases keeps a cross term out of the sum where a0 has overflowed, since 0·∞
    // would give NaN.
    if (p.base[k] > 0 && p.x[k] > 0) sum += p.x[k] * crossTerm[k];
  }
  return sum;
}

double TimesBrineBase(const MixtureParameters& p, double factor) {
  return factor == 0 ? 0.0 : p.base[NaCl] * factor;
}

MixtureParameters MixtureParametersAt(const Composition& x, double salinity, double T,
                                      CrossTerms crossTerms) {
  MixtureParameters p;
  p.x = x;
  p.salinity = salinity;
  p.T = T;
  p.base = AttractionBase(salinity, T);
  p.attraction = crossTerms == CrossTerms::All
                     ? AttractionMatrixOf(p.base, salinity, T)
                     : AttractionMatrixOfPresent(p.base, salinity, T, x);
  p.coVolume = CoVolumes(salinity);
  p.mixtureAttraction = QuadraticSum(x, p.attraction);
  p.mixtureCoVolume = LinearSum(x, p.coVolume);

  const double brineBase = p.base[NaCl];
  for (Component k = CO2; k < ComponentCount; ++k) {
    // A base at or below 0, such as N2's above 600 K, leaves the cross term 0 rather than taking
    // the square root of a negative number. Starting at CO2 leaves NaCl and H2O at 0.
    if (p.base[k] > 0) p.crossTerm[k] = std::sqrt(brineBase * p.base[k]);
  }
  // Where the brine diagonal was replaced by 0, that constant entry has no salinity slope.
  p.brineSlope = p.attraction[NaCl][NaCl] > 0 ? BrineSlope(T) : 0.0;
  p.brineCoVolumeSlope = Correlations::BrineCoVolumeSlope;
  p.a0ExponentSlopes = a0ExponentSlopes(salinity, T);

  p.brineAmount = x[NaCl] + x[H2O];
  for (Component m : {NaCl, H2O}) {
    // Nonpositive amounts are left out: for x_0 = −0.01 and x_1 = 0.5 this gives 0.5, while
    // brineAmount is 0.49.
    if (x[m] > 0) p.presentBrineAmount += x[m];
  }
  p.partnerCrossSum = PartnerCrossSum(p, p.crossTerm);

  p.salinityDerivatives = SalinityDerivativesAt(x);
  p.logA0Derivatives = AlongSalinity(p.salinityDerivatives, p.a0ExponentSlopes);
  return p;
}

}  // namespace Globals
