/*
 * Builds the critical matrix from one AmountDerivatives record. The cofactors of the spinodal
 * matrix and the third derivatives are each taken once. Each variable's derivative matrix is then
 * summed element by element against those cofactors.
 */
#include "stability/matrices/critical_matrix.h"

#include <vector>

#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/cofactor_matrix.h"
#include "stability/matrices/derivative_matrix.h"
#include "stability/matrices/spinodal_matrix.h"

namespace Globals {

// By Jacobi's formula, d det Q = Σ C(i, j)·dQ(i, j). So when D is the derivative of Q by one
// variable, this sum is that variable's derivative of det Q.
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
  return CriticalMatrixOf(d, T, V, FirstPresentHeldFixed(d.Count()));
}

StabilityMatrix CriticalMatrixOf(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables, Cofactors method,
                                 Permutations permutations) {
  StabilityMatrix Q = SpinodalMatrixOf(d, T, V, variables);
  const int m = d.Count();
  if (m == 0) return Q;
  // The cofactors are taken before the last row is overwritten, because the gradient needs the
  // cofactors of the unchanged Q.
  const StabilityMatrix C = CofactorMatrix(Q, method);
  const ThirdDerivatives t = ThirdDerivativesOf(d, T, V, permutations);
  // The amount held fixed has no entry: index 0 is V.
  std::vector<double> gradient(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i)
    gradient[i] = JacobiSum(C, DerivativeMatrixOf(t, variables[i], variables));
  for (int q = 0; q < m; ++q)
    Q(m - 1, q) = gradient[q];
  return Q;
}

}  // namespace Globals
