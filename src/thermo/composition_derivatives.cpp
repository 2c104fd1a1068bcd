#include "thermo/composition_derivatives.h"

#include <cmath>

#include "eos/attraction_correlations.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "thermo/attraction_terms.h"

namespace Globals {
namespace {

bool IsBrine(Component i) {
  return i == NaCl || i == H2O;
}

// Σ_p Σ_q x_p·x_q·∂a_pq/∂n_i over the entries that depend on the salinity:
// the brine block a_00 = a_01 = a_10 = a_11 and the cross terms
// sqrt(a0·g_k) of NaCl and H2O with the gases. An entry that aMixture has
// replaced by 0 is constant there and has no slope.
double SalinityTerm(Component i, const Composition& x, double s, double T) {
  const double brine = x[NaCl] + x[H2O];
  double sum = 0.0;
  if (a[NaCl][NaCl] > 0) sum = brine * brine * BrineSlope(T) * dwdn(i, x);

  const ComponentVector g = AttractionBase(s, T);
  const double dg = da0dn(i, x, s, T);
  for (Component k = CO2; k < ComponentCount; ++k) {
    if (!(g[k] > 0 && x[k] > 0)) continue;
    for (Component m : {NaCl, H2O}) {
      if (x[m] > 0) sum += 2 * x[m] * x[k] * dg * g[k] / (2 * std::sqrt(g[m] * g[k]));
    }
  }
  return sum;
}

}  // namespace

double dwdn(Component i, const Composition& x) {
  const double D = x[H2O] * MM[H2O] + x[NaCl] * MM[NaCl];
  if (!(D > 0)) return 0.0;
  if (i == NaCl) return 100 * MM[NaCl] * x[H2O] * MM[H2O] / (D * D);
  if (i == H2O) return -100 * MM[H2O] * x[NaCl] * MM[NaCl] / (D * D);
  return 0.0;
}

double dBdn(Component i, const Composition& x) {
  if (!IsBrine(i)) return b[i];
  const double c = Correlations::BrineCoVolumeSlope * dwdn(i, x);
  return b[i] + x[NaCl] * c + x[H2O] * c;
}

double da0dn(Component i, const Composition& x, double s, double T) {
  if (!IsBrine(i)) return 0.0;
  return a0SalinitySlope(s, T) * dwdn(i, x) * a0(s, T);
}

double dAdn(Component i, const Composition& x, double s, double T) {
  double sum = 0.0;
  for (Component j = 0; j < ComponentCount; ++j) {
    if (x[j] > 0) sum += 2 * x[j] * a[i][j];
  }
  if (IsBrine(i)) sum += SalinityTerm(i, x, s, T);
  return sum;
}

}  // namespace Globals
