#include "stability/amount_derivatives.h"

#include "eos/mixing.h"
#include "stability/pending_higher_derivatives.h"
#include "stability/present_components.h"
#include "thermo/composition_derivatives.h"

namespace Globals {

AmountDerivatives AmountDerivativesOf(const Composition& x, double massNaCl, double T,
                                      DerivativeOrder order) {
  AmountDerivatives d;
  d.present = PresentComponents(x);
  const int m = d.Count();
  for (Component c : d.present)
    d.amount.push_back(x[c]);
  // The derivative functions read the module arrays these two leave.
  d.attraction = aMixture(x, massNaCl, T);
  d.coVolume = bMixture(x, massNaCl);

  for (Component c : d.present) {
    d.a1.push_back(dAdn(c, x, massNaCl, T));
    d.b1.push_back(dBdn(c, x));
  }
  d.a2.resize(static_cast<std::size_t>(m * m));
  d.b2.resize(d.a2.size());
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      d.a2[d.Pair(p, q)] = dAdn2(d.present[p], d.present[q], x, massNaCl, T);
      d.b2[d.Pair(p, q)] = dBdn2(d.present[p], d.present[q], x);
    }
  }
  if (order == DerivativeOrder::Second) return d;

  d.a3.resize(static_cast<std::size_t>(m * m * m));
  d.b3.resize(d.a3.size());
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      for (int r = 0; r < m; ++r) {
        const Component i = d.present[p], j = d.present[q], k = d.present[r];
        d.a3[d.Triple(p, q, r)] = dAdn3(i, j, k, x, massNaCl, T);
        d.b3[d.Triple(p, q, r)] = dBdn3(i, j, k, x);
      }
    }
  }
  return d;
}

}  // namespace Globals
