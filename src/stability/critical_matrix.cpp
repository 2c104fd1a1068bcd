/*
 * Builds the critical matrix: the spinodal matrix with its last row replaced by the gradient of
 * its determinant. Each entry comes from Jacobi's formula, applied to the cofactors and the third
 * derivatives.
 */
#include "stability/critical_matrix.h"

#include <vector>

#include "stability/amount_derivatives.h"
#include "stability/cofactor_matrix.h"
#include "stability/derivative_matrix.h"
#include "stability/spinodal_matrix.h"

namespace Globals {

double JacobiSum(const StabilityMatrix& C, const StabilityMatrix& D) {
  double sum = 0.0;
  for (int i = 0; i < C.Rows(); ++i) {
    for (int j = 0; j < C.Columns(); ++j)
      sum = sum + C(i, j) * D(i, j);
  }
  return sum;
}

StabilityMatrix CriticalMatrix(const Composition& x, double salinity, double T, double V) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, T, DerivativeOrder::Third);
  StabilityMatrix Q = SpinodalMatrixOf(d, T, V);
  const int m = d.Count();
  if (m == 0) return Q;
  // The cofactors are taken from Q before its last row is overwritten, so the gradient is that of
  // the spinodal determinant.
  const StabilityMatrix C = CofactorMatrix(Q);
  const ThirdDerivatives t = ThirdDerivativesOf(d, T, V);
  // The first present component's amount stays fixed: position 0 is V.
  std::vector<double> gradient(static_cast<std::size_t>(m));
  for (int p = 0; p < m; ++p)
    gradient[p] = JacobiSum(C, DerivativeMatrixOf(t, p == 0 ? -1 : p));
  for (int q = 0; q < m; ++q)
    Q(m - 1, q) = gradient[q];
  return Q;
}

}  // namespace Globals
