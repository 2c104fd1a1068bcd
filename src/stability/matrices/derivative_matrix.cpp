/*
 * Gathers the third derivatives of the Helmholtz energy at one temperature and volume into flat
 * arrays, from which every derivative matrix is then read as a slice without further evaluation.
 * ThirdDerivative maps three variable positions, with −1 for the volume, onto one array and an
 * index in it. DerivativeMatrixOf fixes the third position and fills rows and columns from the
 * chosen variables.
 */
#include "stability/matrices/derivative_matrix.h"

#include <algorithm>
#include <iterator>

#include "stability/matrices/helmholtz_derivatives.h"

namespace Globals {

ThirdDerivatives ThirdDerivativesOf(const AmountDerivatives& d, double T, double V,
                                    Permutations permutations) {
  return ThirdDerivativesOf(d, HelmholtzPointOf(d, T, V), permutations);
}

ThirdDerivatives ThirdDerivativesOf(const AmountDerivatives& d, const HelmholtzPoint& at,
                                    Permutations permutations) {
  const int m = d.Count();
  ThirdDerivatives t;
  t.count = m;
  t.VVV = HelmholtzVVV(d, at);
  for (int p = 0; p < m; ++p)
    t.VVi.push_back(HelmholtzVVi(d, at, p));
  t.Vij.resize(static_cast<std::size_t>(m * m));
  t.ijk.resize(static_cast<std::size_t>(m * m * m));
  // Row-major flat indices: with m = 2, pair(1, 0) = 2 and triple(1, 0, 1) = (1·2 + 0)·2 + 1 = 5.
  const auto pair = [m](int p, int q) { return static_cast<std::size_t>(p * m + q); };
  const auto triple = [m](int p, int q, int u) {
    return static_cast<std::size_t>((p * m + q) * m + u);
  };
  if (permutations == Permutations::EachEvaluated) {
    for (int p = 0; p < m; ++p) {
      for (int q = 0; q < m; ++q) {
        t.Vij[pair(p, q)] = HelmholtzVij(d, at, p, q);
        for (int u = 0; u < m; ++u)
          t.ijk[triple(p, q, u)] = HelmholtzIJK(d, at, p, q, u);
      }
    }
    return t;
  }
  for (int p = 0; p < m; ++p) {
    // Only p ≤ q ≤ u is evaluated, and each value is copied to every ordering, so a repeated index
    // writes the same slot more than once.
    for (int q = p; q < m; ++q) {
      t.Vij[pair(p, q)] = t.Vij[pair(q, p)] = HelmholtzVij(d, at, p, q);
      for (int u = q; u < m; ++u) {
        const double value = HelmholtzIJK(d, at, p, q, u);
        for (std::size_t i : {triple(p, q, u), triple(p, u, q), triple(q, p, u), triple(q, u, p),
                              triple(u, p, q), triple(u, q, p)})
          t.ijk[i] = value;
      }
    }
  }
  return t;
}

namespace {

// ∂³A by the variables at positions p, q and u (−1 for the volume). For a
// component, it is the first index of the work-array elements read.
double ThirdDerivative(const ThirdDerivatives& t, int p, int q, int u) {
  const int m = t.count;
  const int volumes = (p < 0) + (q < 0) + (u < 0);
  if (volumes == 3) return t.VVV;
  // Two of the three are −1, so the largest is the one component position.
  if (volumes == 2) return t.VVi[static_cast<std::size_t>(std::max({p, q, u}))];
  if (volumes == 1) {
    if (u < 0) return t.Vij[static_cast<std::size_t>(p * m + q)];
    // The volume is p or q, and the component left over goes second, after u.
    return t.Vij[static_cast<std::size_t>(u * m + (p < 0 ? q : p))];
  }
  // u leads the index, so with EachEvaluated the value read is the one evaluated in the order u,
  // p, q.
  return t.ijk[static_cast<std::size_t>((u * m + p) * m + q)];
}

}  // namespace

StabilityMatrix DerivativeMatrixOf(const ThirdDerivatives& t, int position) {
  return DerivativeMatrixOf(t, position, FirstPresentHeldFixed(t.count));
}

StabilityMatrix DerivativeMatrixOf(const ThirdDerivatives& t, int position,
                                   const StabilityVariables& variables) {
  const int m = t.count;
  StabilityMatrix D(m);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j)
      D(i, j) = ThirdDerivative(t, variables[i], variables[j], position);
  }
  return D;
}

StabilityMatrix DerivativeMatrix(int k, const Composition& x, double salinity, double T, double V) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, T, DerivativeOrder::Third);
  int position = -1;
  if (k != -1) {
    const auto found = std::find(d.present.begin(), d.present.end(), k);
    // k is not among the present components, so the m × m matrix is returned as its constructor
    // leaves it.
    if (found == d.present.end()) return StabilityMatrix(d.Count());
    // This is k's index within d.present, which is how every array of ThirdDerivatives is indexed.
    position = static_cast<int>(std::distance(d.present.begin(), found));
  }
  return DerivativeMatrixOf(ThirdDerivativesOf(d, T, V), position);
}

}  // namespace Globals
