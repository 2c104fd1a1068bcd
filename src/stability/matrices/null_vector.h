#pragma once

#include <vector>

#include "stability/matrices/stability_matrix.h"

namespace Globals {

// The direction along which the matrix Q is closest to singular: the
// cofactors of the row of Q whose diagonal cofactor is largest in
// magnitude, a null vector of Q once Q has rank m − 1, whatever the units
// of its variables and however large a trace component's diagonal. Scaled
// to a largest component of magnitude 1. Empty for an empty matrix.
std::vector<double> NullVector(const StabilityMatrix& Q);

// The same with the row whose cofactors it takes: that of the largest
// diagonal cofactor in magnitude, the one least swamped by rounding.
struct NullVectorOfRow {
  std::vector<double> u;
  int row = 0;
};
NullVectorOfRow NullVectorWithRow(const StabilityMatrix& Q);

}  // namespace Globals
