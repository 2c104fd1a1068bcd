#include "stability/spinodal_matrix.h"

#include "stability/helmholtz_derivatives.h"

namespace Globals {

StabilityMatrix SpinodalMatrix(const Composition& x, double salinity, double T, double V) {
  return SpinodalMatrixOf(AmountDerivativesOf(x, salinity, T, DerivativeOrder::Second), T, V);
}

StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V) {
  return SpinodalMatrixTerms(d, T, V).values;
}

namespace {

void Put(SummedMatrix& M, int p, int q, const TermSum& element) {
  M.values(p, q) = element.value;
  M.magnitudes(p, q) = element.magnitude;
}

}  // namespace

// Row and column 0 stand for the volume in place of the first present
// component; every element is computed from its own ordered pair.
SummedMatrix SpinodalMatrixTerms(const AmountDerivatives& d, double T, double V) {
  const int m = d.Count();
  SummedMatrix Q{StabilityMatrix(m), StabilityMatrix(m)};
  if (m == 0) return Q;
  const HelmholtzPoint at = HelmholtzPointOf(d, T, V);
  for (int p = 1; p < m; ++p) {
    for (int q = 1; q < m; ++q)
      Put(Q, p, q, HelmholtzIJTerms(d, at, p, q));
  }
  Put(Q, 0, 0, HelmholtzVVTerms(d, at));
  for (int p = 1; p < m; ++p) {
    const TermSum element = HelmholtzViTerms(d, at, p);
    Put(Q, 0, p, element);
    Put(Q, p, 0, element);
  }
  return Q;
}

SummedMatrix AmountMatrixTerms(const AmountDerivatives& d, double T, double V) {
  const int m = d.Count();
  SummedMatrix A{StabilityMatrix(m), StabilityMatrix(m)};
  const HelmholtzPoint at = HelmholtzPointOf(d, T, V);
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q)
      Put(A, p, q, HelmholtzIJTerms(d, at, p, q));
  }
  return A;
}

}  // namespace Globals
