/*
 * Gathers the volume-independent data for the stability matrices of one composition, salinity and
 * temperature. That data is the mixture attraction, the co-volume and their amount derivatives,
 * ordered by the position of each present component. AmountDerivativesOf derives every entry from
 * one MixtureParameters record. On request, BoundRounding adds magnitudes and signed error changes
 * for the data up to second order. The third derivatives come last and are skipped when only the
 * second order is asked for.
 */
#include "stability/matrices/amount_derivatives.h"

#include <utility>

#include "eos/mixture_magnitudes.h"
#include "eos/mixture_parameters.h"
#include "stability/matrices/present_components.h"
#include "thermo/attraction_derivatives.h"
#include "thermo/composition_derivatives.h"
#include "thermo/covolume_derivatives.h"

namespace Globals {

namespace {

// The derivatives of n²·a and n·b are sums of products of the record's
// entries: evaluated on the magnitudes of MixtureRoundings they give their
// own, and on its errors kept apart their changes by each.
void BoundRounding(AmountDerivatives& d, const MixtureParameters& mixture) {
  const MixtureRoundings roundings = MixtureRoundingsOf(mixture, ElementRoundings);
  const MixtureParameters& magnitude = roundings.magnitudes;
  const int m = d.Count();
  d.attractionMagnitude = magnitude.mixtureAttraction;
  d.a1Magnitude.reserve(d.present.size());
  d.b1Magnitude.reserve(d.present.size());
  d.a2Magnitude.reserve(d.a2.size());
  d.b2Magnitude.reserve(d.a2.size());
  for (Component c : d.present) {
    d.a1Magnitude.push_back(dAdn(c, magnitude));
    d.b1Magnitude.push_back(dBdn(c, magnitude));
  }
  // Rows are outer and columns inner, as AmountDerivatives::Pair reads them, so a2Magnitude[p·m +
  // q] belongs to a2[p·m + q].
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      d.a2Magnitude.push_back(dAdn2(d.present[p], d.present[q], magnitude));
      d.b2Magnitude.push_back(dBdn2(d.present[p], d.present[q], magnitude));
    }
  }
  // One AttractionError is kept per error of the correlations, and its a2 uses the same p·m + q
  // layout as d.a2.
  for (const MixtureError& error : roundings.errors) {
    AmountDerivatives::AttractionError change;
    change.a = error.Of([](const MixtureParameters& r) { return r.mixtureAttraction; });
    for (Component c : d.present)
      change.a1.push_back(error.Of([c](const MixtureParameters& r) { return dAdn(c, r); }));
    for (Component i : d.present) {
      for (Component j : d.present)
        change.a2.push_back(
            error.Of([i, j](const MixtureParameters& r) { return dAdn2(i, j, r); }));
    }
    d.attractionErrors.push_back(std::move(change));
  }
}

}  // namespace

// One record of the mixture parameters serves every derivative: nothing is
// rebuilt per index set, and no module array is read.
AmountDerivatives AmountDerivativesOf(const Composition& x, double salinity, double T,
                                      DerivativeOrder order, Rounding rounding) {
  const MixtureParameters mixture = MixtureParametersAt(x, salinity, T, CrossTerms::OfPresent);
  AmountDerivatives d;
  d.present = PresentComponents(x);
  const int m = d.Count();
  d.amount.reserve(d.present.size());
  for (Component c : d.present)
    d.amount.push_back(x[c]);
  d.attraction = mixture.mixtureAttraction;
  d.coVolume = mixture.mixtureCoVolume;

  d.a1.reserve(d.present.size());
  d.b1.reserve(d.present.size());
  for (Component c : d.present) {
    d.a1.push_back(dAdn(c, mixture));
    d.b1.push_back(dBdn(c, mixture));
  }
  d.a2.reserve(static_cast<std::size_t>(m * m));
  d.b2.reserve(d.a2.capacity());
  // Each ordered pair gets its own call: with m = 2, entries 0 to 3 hold (0, 0), (0, 1), (1, 0)
  // and (1, 1).
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      d.a2.push_back(dAdn2(d.present[p], d.present[q], mixture));
      d.b2.push_back(dBdn2(d.present[p], d.present[q], mixture));
    }
  }
  // The bounds are taken before the third derivatives, so they never cover them.
  if (rounding == Rounding::Bounded) BoundRounding(d, mixture);
  if (order == DerivativeOrder::Second) return d;

  d.a3.reserve(static_cast<std::size_t>(m * m * m));
  d.b3.reserve(d.a3.capacity());
  // With m = 2, a3 and b3 get eight entries each, stored at (p·2 + q)·2 + u.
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
