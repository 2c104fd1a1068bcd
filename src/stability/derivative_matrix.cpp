/*
 * Arranges the third derivatives of the Helmholtz energy at one T and V as derivatives of the
 * spinodal matrix, taken either by V or by one present component's amount. ThirdDerivativesOf
 * evaluates every derivative once, and DerivativeMatrixOf only copies from that result, so one
 * evaluation serves every variable. In both cases row and column 0 stand for V.
 */
#include "stability/derivative_matrix.h"

#include <algorithm>
#include <iterator>

#include "stability/helmholtz_derivatives.h"

namespace Globals {

ThirdDerivatives ThirdDerivativesOf(const AmountDerivatives& d, double T, double V) {
  const int m = d.Count();
  ThirdDerivatives t;
  t.count = m;
  const HelmholtzPoint at = HelmholtzPointOf(d, T, V);
  t.VVV = HelmholtzVVV(d, at);
  for (int p = 0; p < m; ++p)
    t.VVi.push_back(HelmholtzVVi(d, at, p));
  t.Vij.reserve(static_cast<std::size_t>(m * m));
  t.ijk.reserve(static_cast<std::size_t>(m * m * m));
  // Every ordered pair and triple in its own pass, none copied from a
  // permutation.
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      t.Vij.push_back(HelmholtzVij(d, at, p, q));
      for (int u = 0; u < m; ++u)
        t.ijk.push_back(HelmholtzIJK(d, at, p, q, u));
    }
  }
  return t;
}

// For a component, it is the first index of the work-array elements read.
StabilityMatrix DerivativeMatrixOf(const ThirdDerivatives& t, int position) {
  const int m = t.count;
  StabilityMatrix D(m);
  if (m == 0) return D;
  const auto pair = [m](int p, int q) { return static_cast<std::size_t>(p * m + q); };
  // Taken by V, element (0, 0) is A_VVV, each (0, p) is A_VVp and every other element is A_Vpq;
  // the Vij values first written into row and column 0 are then overwritten.
  if (position < 0) {
    for (int p = 0; p < m; ++p) {
      for (int q = 0; q < m; ++q)
        D(p, q) = t.Vij[pair(p, q)];
    }
    D(0, 0) = t.VVV;
    for (int p = 1; p < m; ++p) {
      D(0, p) = t.VVi[p];
      D(p, 0) = D(0, p);
    }
    return D;
  }
  // With m = 3 and position 1, D(1, 2) reads ijk[(1·3 + 1)·3 + 2] = ijk[14], which is the Triple
  // layout.
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q)
      D(p, q) = t.ijk[pair(position, p) * m + q];
  }
  D(0, 0) = t.VVi[position];
  for (int p = 1; p < m; ++p) {
    D(0, p) = t.Vij[pair(position, p)];
    D(p, 0) = D(0, p);
  }
  return D;
}

StabilityMatrix DerivativeMatrix(int k, const Composition& x, double salinity, double T, double V) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, T, DerivativeOrder::Third);
  int position = -1;
  if (k != -1) {
    const auto found = std::find(d.present.begin(), d.present.end(), k);
    // A component that is not present gets a matrix of order m straight from the constructor, and
    // no third derivative is evaluated.
    if (found == d.present.end()) return StabilityMatrix(d.Count());
    position = static_cast<int>(std::distance(d.present.begin(), found));
  }
  return DerivativeMatrixOf(ThirdDerivativesOf(d, T, V), position);
}

}  // namespace Globals
