#pragma once

#include "stability/stability_matrix.h"

namespace Globals {

// Determinant of the leading square block of M by Crout's LU decomposition
// with row-scaled partial pivoting, done in place: M is left holding the
// factors of its row-permuted block (a zero pivot replaced by 1e-30).
// A finite determinant of magnitude 1e-12 or less is returned as exactly
// 0.0, which the searches take as a root; one that is not a number is
// returned as such, so that the searches fail on it instead. An empty block
// gives 1.0.
double Det_LU_Decomposition(StabilityMatrix& M);

}  // namespace Globals
