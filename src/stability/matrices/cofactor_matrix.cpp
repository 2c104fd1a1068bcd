#include "stability/matrices/cofactor_matrix.h"

#include <algorithm>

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

}  // namespace

// Every position gets its cofactor, also where M holds 0.0: the cofactor
// does not depend on the element at its own position.
StabilityMatrix CofactorMatrix(const StabilityMatrix& M) {
  const int n = std::min(M.Rows(), M.Columns());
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
