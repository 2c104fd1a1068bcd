#include "stability/amount_derivatives.h"

#include <cmath>

#include "eos/mixture_parameters.h"
#include "stability/present_components.h"
#include "thermo/attraction_derivatives.h"
#include "thermo/composition_derivatives.h"
#include "thermo/covolume_derivatives.h"

namespace Globals {

// One record of the mixture parameters serves every derivative: nothing is
// rebuilt per index set, and no module array is read.
AmountDerivatives AmountDerivativesOf(const Composition& x, double salinity, double T,
                                      DerivativeOrder order, Rounding rounding) {
  const MixtureParameters mixture = MixtureParametersAt(x, salinity, T);
  AmountDerivatives d;
  d.present = PresentComponents(x);
  const int m = d.Count();
  for (Component c : d.present)
    d.amount.push_back(x[c]);
  d.attraction = mixture.mixtureAttraction;
  d.coVolume = mixture.mixtureCoVolume;

  for (Component c : d.present) {
    d.a1.push_back(dAdn(c, mixture));
    d.b1.push_back(dBdn(c, mixture));
  }
  d.a2.reserve(static_cast<std::size_t>(m * m));
  d.b2.reserve(d.a2.capacity());
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      d.a2.push_back(dAdn2(d.present[p], d.present[q], mixture));
      d.b2.push_back(dBdn2(d.present[p], d.present[q], mixture));
    }
  }
  if (rounding == Rounding::Bounded) {
    // The derivatives of n²·a are sums of products of the record's entries,
    // as are those of n·b with one factor of the (negative) slope of the
    // brine co-volume each.
    const MixtureParameters magnitude = MixtureParameterMagnitudes(mixture, ElementRoundings);
    d.attractionMagnitude = magnitude.mixtureAttraction;
    for (Component c : d.present)
      d.a1Magnitude.push_back(dAdn(c, magnitude));
    for (int p = 0; p < m; ++p) {
      for (int q = 0; q < m; ++q) {
        d.a2Magnitude.push_back(dAdn2(d.present[p], d.present[q], magnitude));
        d.b2Magnitude.push_back(std::fabs(dBdn2(d.present[p], d.present[q], magnitude)));
      }
    }
  }
  if (order == DerivativeOrder::Second) return d;

  d.a3.reserve(static_cast<std::size_t>(m * m * m));
  d.b3.reserve(d.a3.capacity());
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      for (int u = 0; u < m; ++u) {
        const Component i = d.present[p], j = d.present[q], k = d.present[u];
        d.a3.push_back(dAdn3(i, j, k, mixture));
        d.b3.push_back(dBdn3(i, j, k, mixture));
      }
    }
  }
  return d;
}

}  // namespace Globals
