#include "stability/matrices/cofactor_matrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stability/matrices/lu_determinant.h"

namespace Globals {
namespace {

// Fills minor with M's block of order n less row i and column j.
void FillMinor(const StabilityMatrix& M, int n, int i, int j, StabilityMatrix& minor) {
  for (int k = 0, row = 0; k < n; ++k) {
    if (k == i) continue;
    for (int l = 0, column = 0; l < n; ++l) {
      if (l == j) continue;
      minor(row, column++) = M(k, l);
    }
    ++row;
  }
}

// The cofactors are the transposed adjugate, which one decomposition
// M = Pᵀ·L·U gives as adj(U)·L⁻¹·det(P)·P: adj(L) = L⁻¹ for the unit lower
// factor, and adj(U), upper triangular, holds on its diagonal the product
// of the other pivots and above it what back substitution of
// U·adj(U) = det(U)·I leaves. That substitution divides by the pivots
// U(0, 0) … U(n−2, n−2) only, as forming L did; the last pivot is only a
// factor. So where the decomposition of a singular M leaves its vanishing
// pivot last, no step divides by it; one that vanishes before the last
// (ZeroPivot in its stead) is divided by.
StabilityMatrix FromOneDecomposition(const StabilityMatrix& M, int n) {
  StabilityMatrix LU(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      LU(i, j) = M(i, j);
  }
  std::vector<int> rowOrder;
  LuDeterminant(LU, rowOrder);
  const double permutationSign = PermutationSign(rowOrder);
  StabilityMatrix adjU(n);
  for (int j = 0; j < n; ++j) {
    double others = 1.0;
    for (int k = 0; k < n; ++k) {
      if (k != j) others *= LU(k, k);
    }
    adjU(j, j) = others;
    for (int i = j - 1; i >= 0; --i) {
      double sum = 0.0;
      for (int k = i + 1; k <= j; ++k)
        sum += LU(i, k) * adjU(k, j);
      adjU(i, j) = -sum / LU(i, i);
    }
  }
  // Row r of adj(U)·L⁻¹ solves y·L = row r of adj(U), from the last
  // column; its column k belongs to row rowOrder[k] of M.
  StabilityMatrix C(n);
  std::vector<double> y(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    for (int j = n - 1; j >= 0; --j) {
      double value = adjU(r, j);
      for (int k = j + 1; k < n; ++k)
        value -= y[k] * LU(k, j);
      y[j] = value;
    }
    for (int k = 0; k < n; ++k) {
      const double cofactor = permutationSign * y[k];
      const bool cut = std::isfinite(cofactor) && std::fabs(cofactor) <= ZeroDeterminant;
      C(rowOrder[k], r) = cut ? 0.0 : cofactor;
    }
  }
  return C;
}

}  // namespace

// Every position gets its cofactor, also where M holds 0.0: the cofactor
// does not depend on the element at its own position.
StabilityMatrix CofactorMatrix(const StabilityMatrix& M, Cofactors method) {
  const int n = std::min(M.Rows(), M.Columns());
  if (method == Cofactors::FromOneDecomposition) return FromOneDecomposition(M, n);
  StabilityMatrix C(n);
  StabilityMatrix minor(std::max(n - 1, 0));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      FillMinor(M, n, i, j, minor);
      const double sign = (i + j) % 2 == 0 ? 1.0 : -1.0;
      C(i, j) = sign * Det_LU_Decomposition(minor);
    }
  }
  return C;
}

double UncutCofactor(const StabilityMatrix& M, int i, int j) {
  const int n = std::min(M.Rows(), M.Columns());
  StabilityMatrix minor(std::max(n - 1, 0));
  FillMinor(M, n, i, j, minor);
  return ((i + j) % 2 == 0 ? 1.0 : -1.0) * LuDeterminant(minor);
}

}  // namespace Globals
