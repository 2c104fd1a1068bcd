#include "stability/null_vector.h"

#include <algorithm>
#include <cmath>

namespace Globals {
namespace {

// Cyclic Jacobi sweeps; each one squares the off-diagonal remainder once
// the rotations are small, so a few sweeps reach working precision.
constexpr int MaxSweeps = 50;

// Rotates rows and columns p and q of the symmetric A so that A(p, q)
// vanishes, and the same columns of the eigenvector matrix E.
void Rotate(StabilityMatrix& A, StabilityMatrix& E, int p, int q) {
  const int m = A.Rows();
  const double theta = (A(q, q) - A(p, p)) / (2 * A(p, q));
  // tan of the rotation angle, the smaller root; 1/(2θ) where θ² overflows.
  const double t = std::fabs(theta) > 1e150
                       ? 1 / (2 * theta)
                       : std::copysign(1.0, theta) / (std::fabs(theta) + std::hypot(theta, 1.0));
  const double c = 1 / std::sqrt(t * t + 1), s = t * c;
  for (int k = 0; k < m; ++k) {
    const double kp = A(k, p), kq = A(k, q);
    A(k, p) = c * kp - s * kq;
    A(k, q) = s * kp + c * kq;
  }
  for (int k = 0; k < m; ++k) {
    const double pk = A(p, k), qk = A(q, k);
    A(p, k) = c * pk - s * qk;
    A(q, k) = s * pk + c * qk;
  }
  for (int k = 0; k < m; ++k) {
    const double kp = E(k, p), kq = E(k, q);
    E(k, p) = c * kp - s * kq;
    E(k, q) = s * kp + c * kq;
  }
}

double OffDiagonalSquares(const StabilityMatrix& A) {
  double sum = 0.0;
  for (int p = 0; p < A.Rows(); ++p) {
    for (int q = p + 1; q < A.Rows(); ++q)
      sum += A(p, q) * A(p, q);
  }
  return sum;
}

double DiagonalSquares(const StabilityMatrix& A) {
  double sum = 0.0;
  for (int p = 0; p < A.Rows(); ++p)
    sum += A(p, p) * A(p, p);
  return sum;
}

}  // namespace

std::vector<double> NullVector(const StabilityMatrix& Q) {
  const int m = std::min(Q.Rows(), Q.Columns());
  std::vector<double> scale(static_cast<std::size_t>(m), 1.0);
  for (int p = 0; p < m; ++p) {
    if (Q(p, p) != 0.0) scale[p] = 1 / std::sqrt(std::fabs(Q(p, p)));
  }
  StabilityMatrix A(m), E(m);
  for (int p = 0; p < m; ++p) {
    E(p, p) = 1.0;
    for (int q = 0; q < m; ++q)
      A(p, q) = 0.5 * (Q(p, q) + Q(q, p)) * scale[p] * scale[q];
  }
  for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
    // Done once the off-diagonal part is below rounding of the diagonal.
    if (!(OffDiagonalSquares(A) > 1e-36 * DiagonalSquares(A))) break;
    for (int p = 0; p < m; ++p) {
      for (int q = p + 1; q < m; ++q) {
        if (A(p, q) != 0.0) Rotate(A, E, p, q);
      }
    }
  }
  int smallest = 0;
  for (int p = 1; p < m; ++p) {
    if (std::fabs(A(p, p)) < std::fabs(A(smallest, smallest))) smallest = p;
  }
  std::vector<double> u(static_cast<std::size_t>(m));
  double largest = 0.0;
  for (int p = 0; p < m; ++p) {
    u[p] = E(p, smallest) * scale[p];
    largest = std::max(largest, std::fabs(u[p]));
  }
  for (double& value : u)
    value /= largest;
  return u;
}

}  // namespace Globals
