/*
 * Computes determinants by Crout LU decomposition with row-scaled partial pivoting, done in place,
 * and reuses the factors this leaves behind. Decomposed does the work for every entry point.
 * LuSolve, PermutationSign and LuLogMagnitude read back the factors and row order it recorded, so
 * they must follow a decomposition of the same matrix.
 */
#include "stability/matrices/lu_determinant.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace Globals {
namespace {

// 1/(largest magnitude) of each row; 0.0 for a row of zeros.
std::vector<double> RowScales(const StabilityMatrix& M, int n) {
  std::vector<double> scale(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    double big = 0.0;
    for (int j = 0; j < n; ++j) {
      if (big < std::fabs(M(i, j))) big = std::fabs(M(i, j));
    }
    // A zero row keeps scale 0, so every score in it is 0 and it can win a pivot only by the tie
    // rule.
    if (big != 0.0) scale[i] = 1.0 / big;
  }
  return scale;
}

// M(i, j) less Σ_{k < kEnd} M(i, k)·M(k, j), subtracted in ascending k.
double Eliminated(const StabilityMatrix& M, int i, int j, int kEnd) {
  double sum = M(i, j);
  for (int k = 0; k < kEnd; ++k)
    sum -= M(i, k) * M(k, j);
  return sum;
}

// The decomposition, recording the row interchanges where rowOrder is
// given (the minors of the cofactor matrix need none).
double Decomposed(StabilityMatrix& M, std::vector<int>* rowOrder) {
  const int n = std::min(M.Rows(), M.Columns());
  if (rowOrder) {
    rowOrder->resize(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(rowOrder->begin(), rowOrder->end(), 0);
  }
  std::vector<double> scale = RowScales(M, n);
  double d = 1.0;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < j; ++i)
      M(i, j) = Eliminated(M, i, j, i);
    // Ties and a score that is not a number go to the later row.
    double big = 0.0;
    int imax = j;
    for (int i = j; i < n; ++i) {
      const double sum = Eliminated(M, i, j, j);
      M(i, j) = sum;
      // This is the candidate pivot relative to the largest original element of its row.
      const double score = scale[i] * std::fabs(sum);
      if (!(score < big)) {
        big = score;
        imax = i;
      }
    }
    if (imax != j) {
      for (int k = 0; k < n; ++k)
        std::swap(M(imax, k), M(j, k));
      if (rowOrder) std::swap((*rowOrder)[imax], (*rowOrder)[j]);
      d = -d;
      // Row j is finished after this column, so only the scale of the row moved down to imax still
      // matters. Each swap flips d.
      scale[imax] = scale[j];
    }
    if (M(j, j) == 0.0) M(j, j) = ZeroPivot;
    // The last column has no rows below its pivot to scale.
    if (j != n - 1) {
      const double f = 1.0 / M(j, j);
      for (int i = j + 1; i < n; ++i)
        M(i, j) *= f;
    }
  }
  double det = d;
  for (int j = 0; j < n; ++j)
    det *= M(j, j);
  return det;
}

}  // namespace

std::vector<double> LuSolve(const StabilityMatrix& factors, const std::vector<int>& rowOrder,
                            const std::vector<double>& rhs) {
  const int n = static_cast<int>(rowOrder.size());
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // This is forward substitution with the unit lower factor, whose ones are not stored, on rhs
    // taken in pivoted row order.
    double sum = rhs[rowOrder[i]];
    for (int k = 0; k < i; ++k)
      sum -= factors(i, k) * x[k];
    x[i] = sum;
  }
  for (int i = n - 1; i >= 0; --i) {
    double sum = x[i];
    for (int k = i + 1; k < n; ++k)
      sum -= factors(i, k) * x[k];
    x[i] = sum / factors(i, i);
  }
  return x;
}

double LuDeterminant(StabilityMatrix& M) {
  return Decomposed(M, nullptr);
}

double LuDeterminant(StabilityMatrix& M, std::vector<int>& rowOrder) {
  return Decomposed(M, &rowOrder);
}

double PermutationSign(const std::vector<int>& rowOrder) {
  std::vector<bool> seen(rowOrder.size(), false);
  double sign = 1.0;
  for (std::size_t start = 0; start < rowOrder.size(); ++start) {
    std::size_t length = 0;
    // This follows one cycle from start; a start that was already visited adds length 0.
    for (std::size_t k = start; !seen[k]; k = static_cast<std::size_t>(rowOrder[k])) {
      seen[k] = true;
      ++length;
    }
    // A cycle of length L is L − 1 swaps. With rowOrder {1, 0, 2}, the cycle 0→1→0 gives −1 and
    // the fixed 2 gives nothing.
    if (length % 2 == 0 && length > 0) sign = -sign;
  }
  return sign;
}

double LuLogMagnitude(const StabilityMatrix& factors) {
  double sum = 0.0;
  for (int j = 0; j < std::min(factors.Rows(), factors.Columns()); ++j)
    sum += std::log(std::fabs(factors(j, j)));
  return sum;
}

int LuDeterminantSign(StabilityMatrix& M) {
  std::vector<int> rowOrder;
  Decomposed(M, &rowOrder);
  double sign = PermutationSign(rowOrder);
  for (int j = 0; j < static_cast<int>(rowOrder.size()); ++j) {
    const double pivot = M(j, j);
    if (pivot == ZeroPivot || !std::isfinite(pivot)) return 0;
    if (pivot < 0) sign = -sign;
  }
  return sign > 0 ? 1 : -1;
}

double Det_LU_Decomposition(StabilityMatrix& M) {
  const double det = LuDeterminant(M);
  // An infinite determinant also fails isfinite and is returned as it is.
  if (std::isfinite(det) && std::fabs(det) <= ZeroDeterminant) return 0.0;
  return det;
}

}  // namespace Globals
