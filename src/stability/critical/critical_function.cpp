#include "stability/critical/critical_function.h"

#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/critical_matrix.h"
#include "stability/matrices/lu_determinant.h"

namespace Globals {
double CriticalFunction(const Composition& x, double salinity, double T, double V) {
  if (!(T > 0.0)) return 0.0;
  StabilityMatrix M = CriticalMatrix(x, salinity, T, V);
  return LuDeterminant(M);
}

double SearchCriticalFunction(const Composition& x, double salinity, double T, double V,
                              Cofactors method, Permutations permutations) {
  if (!(T > 0.0)) return 0.0;
  return SearchCriticalFunctionOf(AmountDerivativesOf(x, salinity, T, DerivativeOrder::Third), T, V,
                                  method, permutations);
}

double SearchCriticalFunctionOf(const AmountDerivatives& d, double T, double V, Cofactors method,
                                Permutations permutations) {
  const StabilityVariables variables = SearchVariables(d);
  StabilityMatrix M = CriticalMatrixOf(d, T, V, variables, method, permutations);
  // Row by row, so that no product of many traces' factors leaves the
  // range of a double. The last row holds the gradient in place of the
  // spinodal matrix's own.
  const int last = M.Rows() - 1;
  for (int i = 1; i <= last; ++i) {
    const double factor = TraceRowFactor(d, variables[i], T);
    if (i < last) M.ScaleRow(i, factor);
    M.ScaleRow(last, factor);
  }
  return LuDeterminant(M);
}

}  // namespace Globals
