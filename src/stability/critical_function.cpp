/*
 * Takes the determinant of the critical matrix by LU decomposition.
 */
#include "stability/critical_function.h"

#include "stability/critical_matrix.h"
#include "stability/lu_determinant.h"

namespace Globals {

double CriticalFunction(const Composition& x, double salinity, double T, double V) {
  // The negated comparison also sends a NaN T to 0.0.
  if (!(T > 0.0)) return 0.0;
  StabilityMatrix M = CriticalMatrix(x, salinity, T, V);
  return LuDeterminant(M);
}

}  // namespace Globals
