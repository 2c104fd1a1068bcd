/*
 * Fills the matrices of Helmholtz second derivatives from mixture derivatives already evaluated,
 * either as plain values or with each element's term magnitudes beside it. Every public entry
 * builds an Elements view for one temperature, volume and rounding mode. It then hands that view
 * to Spinodal, which maps matrix indices to positions through StabilityVariables, or to Amounts,
 * which uses positions as indices directly. The values-only entries return just the values matrix,
 * whose magnitudes were left at 0.
 */
#include "stability/matrices/spinodal_matrix.h"

#include "stability/matrices/helmholtz_derivatives.h"

namespace Globals {

StabilityMatrix SpinodalMatrix(const Composition& x, double salinity, double T, double V) {
  // Only second derivatives are requested here, since the matrix needs nothing higher.
  return SpinodalMatrixOf(AmountDerivativesOf(x, salinity, T, DerivativeOrder::Second), T, V);
}

namespace {

// The elements at one temperature and volume, with their magnitudes or
// with their values alone (magnitude 0).
struct Elements {
  // Held by reference: each Elements is a temporary built inside the call that uses it, so d
  // outlives it.
  const AmountDerivatives& d;
  HelmholtzPoint at;
  Rounding rounding;

  // Only Rounding::Bounded asks for the term sums; otherwise the value alone is wrapped with
  // magnitude 0.
  TermSum VV() const {
    return rounding == Rounding::Bounded ? HelmholtzVVTerms(d, at) : TermSum{HelmholtzVV(d, at)};
  }
  TermSum Vi(int p) const {
    return rounding == Rounding::Bounded ? HelmholtzViTerms(d, at, p)
                                         : TermSum{HelmholtzVi(d, at, p)};
  }
  TermSum IJ(int p, int q) const {
    return rounding == Rounding::Bounded ? HelmholtzIJTerms(d, at, p, q)
                                         : TermSum{HelmholtzIJ(d, at, p, q)};
  }
};

void Put(SummedMatrix& M, int p, int q, const TermSum& element) {
  M.values(p, q) = element.value;
  M.magnitudes(p, q) = element.magnitude;
}

// Row and column 0 stand for the volume in place of the amount held
// fixed; every element is computed from its own ordered pair.
SummedMatrix Spinodal(const Elements& e, const StabilityVariables& variables) {
  const int m = e.d.Count();
  SummedMatrix Q{StabilityMatrix(m), StabilityMatrix(m)};
  // Without this, Put at (0, 0) would index an empty matrix.
  if (m == 0) return Q;
  // Only indices from 1 up reach IJ, so the Volume entry at variables[0] (−1) is never used as a
  // position.
  for (int i = 1; i < m; ++i) {
    for (int j = 1; j < m; ++j)
      Put(Q, i, j, e.IJ(variables[i], variables[j]));
  }
  Put(Q, 0, 0, e.VV());
  // One Vi sum fills both (0, i) and (i, 0), so the volume row and column match exactly.
  for (int i = 1; i < m; ++i) {
    const TermSum element = e.Vi(variables[i]);
    Put(Q, 0, i, element);
    Put(Q, i, 0, element);
  }
  return Q;
}

}  // namespace

// The layout {Volume, 1, …, m−1}; for m = 3 that is {−1, 1, 2}.
StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V) {
  return SpinodalMatrixOf(d, T, V, FirstPresentHeldFixed(d.Count()));
}

StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables) {
  return Spinodal({d, HelmholtzPointOf(d, T, V), Rounding::Ignored}, variables).values;
}

SummedMatrix SpinodalMatrixTerms(const AmountDerivatives& d, double T, double V) {
  return SpinodalMatrixTerms(d, T, V, FirstPresentHeldFixed(d.Count()));
}

SummedMatrix SpinodalMatrixTerms(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables) {
  return Spinodal({d, HelmholtzPointOf(d, T, V), Rounding::Bounded}, variables);
}

namespace {

// There is no volume row here: all m positions, the first included, index the matrix directly.
SummedMatrix Amounts(const Elements& e) {
  const int m = e.d.Count();
  SummedMatrix A{StabilityMatrix(m), StabilityMatrix(m)};
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q)
      Put(A, p, q, e.IJ(p, q));
  }
  return A;
}

}  // namespace

StabilityMatrix AmountMatrixOf(const AmountDerivatives& d, double T, double V) {
  return Amounts({d, HelmholtzPointOf(d, T, V), Rounding::Ignored}).values;
}

SummedMatrix AmountMatrixTerms(const AmountDerivatives& d, double T, double V) {
  return Amounts({d, HelmholtzPointOf(d, T, V), Rounding::Bounded});
}

}  // namespace Globals
