#include "stability/spinodal_matrix.h"

#include "stability/helmholtz_derivatives.h"

namespace Globals {

StabilityMatrix SpinodalMatrix(const Composition& x, double salinity, double T, double V) {
  return SpinodalMatrixOf(AmountDerivativesOf(x, salinity, T, DerivativeOrder::Second), T, V);
}

// Row and column 0 stand for the volume in place of the first present
// component; every element is computed from its own ordered pair.
StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V) {
  const int m = d.Count();
  StabilityMatrix Q(m);
  if (m == 0) return Q;
  const HelmholtzPoint at = HelmholtzPointOf(d, T, V);
  for (int p = 1; p < m; ++p) {
    for (int q = 1; q < m; ++q)
      Q(p, q) = HelmholtzIJ(d, at, p, q);
  }
  Q(0, 0) = HelmholtzVV(d, at);
  for (int p = 1; p < m; ++p) {
    Q(0, p) = HelmholtzVi(d, at, p);
    Q(p, 0) = Q(0, p);
  }
  return Q;
}

}  // namespace Globals
