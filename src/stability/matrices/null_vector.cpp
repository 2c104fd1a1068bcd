#include "stability/matrices/null_vector.h"

#include <algorithm>
#include <cmath>

#include "stability/matrices/cofactor_matrix.h"

namespace Globals {

// Q·adj(Q) = det(Q)·I, so each column of the adjugate, the cofactors of one
// row, lies in Q's null space once Q is singular. The row of the largest
// diagonal cofactor is the one least swamped by rounding. Unlike an
// eigenvector of a scaled Q, this needs no scale of its own for each
// variable: at a spinodal where the volume decouples from the amounts the
// volume's diagonal vanishes to rounding, and a scale taken from it would
// hide the very element that makes Q singular.
namespace {

int NullVectorRow(const StabilityMatrix& Q) {
  const int m = std::min(Q.Rows(), Q.Columns());
  int row = 0;
  double largestDiagonal = -1.0;
  for (int p = 0; p < m; ++p) {
    const double cofactor = std::fabs(UncutCofactor(Q, p, p));
    if (cofactor > largestDiagonal) {
      largestDiagonal = cofactor;
      row = p;
    }
  }
  return row;
}

}  // namespace

NullVectorOfRow NullVectorWithRow(const StabilityMatrix& Q) {
  const int m = std::min(Q.Rows(), Q.Columns());
  if (m == 0) return {};
  const int row = NullVectorRow(Q);
  std::vector<double> u(static_cast<std::size_t>(m));
  double largest = 0.0;
  for (int q = 0; q < m; ++q) {
    u[q] = UncutCofactor(Q, row, q);
    largest = std::max(largest, std::fabs(u[q]));
  }
  // Of rank m − 2 or less every cofactor vanishes: no one direction.
  if (!(largest > 0.0 && std::isfinite(largest))) {
    std::fill(u.begin(), u.end(), 0.0);
    u[row] = 1.0;
    return {u, row};
  }
  for (double& value : u)
    value /= largest;
  return {u, row};
}

std::vector<double> NullVector(const StabilityMatrix& Q) {
  return NullVectorWithRow(Q).u;
}

}  // namespace Globals
