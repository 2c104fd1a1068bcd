/*
 * Builds the spinodal stability matrix from amount derivatives of the Helmholtz energy. The entry
 * points either evaluate the derivatives at T themselves or take them already evaluated, then
 * delegate to SpinodalMatrixTerms. That function fills a SummedMatrix, whose value and magnitude
 * matrices hold matching elements. Index 0 stands for the volume, and every other index maps
 * through the stability variables to a component position. AmountMatrixTerms instead fills every
 * pair of positions by amount alone, with no volume row.
 */
#include "stability/spinodal_matrix.h"

#include "stability/helmholtz_derivatives.h"

namespace Globals {

StabilityMatrix SpinodalMatrix(const Composition& x, double salinity, double T, double V) {
  return SpinodalMatrixOf(AmountDerivativesOf(x, salinity, T, DerivativeOrder::Second), T, V);
}

StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V) {
  return SpinodalMatrixTerms(d, T, V).values;
}

StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables) {
  return SpinodalMatrixTerms(d, T, V, variables).values;
}

namespace {

// Writes value and magnitude at the same (p, q), so the two matrices of a SummedMatrix stay
// aligned element for element.
void Put(SummedMatrix& M, int p, int q, const TermSum& element) {
  M.values(p, q) = element.value;
  M.magnitudes(p, q) = element.magnitude;
}

}  // namespace

SummedMatrix SpinodalMatrixTerms(const AmountDerivatives& d, double T, double V) {
  // FirstPresentHeldFixed gives {Volume, 1, …, m−1}, so position 0 is the amount held fixed; for m
  // = 3 the variables are {Volume, 1, 2}.
  return SpinodalMatrixTerms(d, T, V, FirstPresentHeldFixed(d.Count()));
}

// Row and column 0 stand for the volume in place of the amount held
// fixed; every element is computed from its own ordered pair.
SummedMatrix SpinodalMatrixTerms(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables) {
  const int m = d.Count();
  SummedMatrix Q{StabilityMatrix(m), StabilityMatrix(m)};
  // Without components the variables are empty too, so this return keeps HelmholtzPointOf and
  // variables[i] from being reached.
  if (m == 0) return Q;
  const HelmholtzPoint at = HelmholtzPointOf(d, T, V);
  for (int i = 1; i < m; ++i) {
    for (int j = 1; j < m; ++j)
      Put(Q, i, j, HelmholtzIJTerms(d, at, variables[i], variables[j]));
  }
  Put(Q, 0, 0, HelmholtzVVTerms(d, at));
  for (int i = 1; i < m; ++i) {
    // One V–amount element is computed per row and mirrored into (0, i) and (i, 0), which makes
    // the volume row and column symmetric.
    const TermSum element = HelmholtzViTerms(d, at, variables[i]);
    Put(Q, 0, i, element);
    Put(Q, i, 0, element);
  }
  return Q;
}

SummedMatrix AmountMatrixTerms(const AmountDerivatives& d, double T, double V) {
  const int m = d.Count();
  SummedMatrix A{StabilityMatrix(m), StabilityMatrix(m)};
  const HelmholtzPoint at = HelmholtzPointOf(d, T, V);
  // Positions p and q go to HelmholtzIJTerms directly, not through stability variables, so every
  // position, including the first, is an amount here.
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q)
      Put(A, p, q, HelmholtzIJTerms(d, at, p, q));
  }
  return A;
}

}  // namespace Globals
