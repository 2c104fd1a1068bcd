#pragma once

#include <vector>

#include "stability/matrices/stability_matrix.h"

namespace Globals {

// What rounding can have done, through u, to the cubic form
// Σ A_abc·u_a·u_b·u_c along the null vector u of a matrix Q: u holds the
// cofactors of Q's row `row` (all scaled by one factor, as
// NullVectorWithRow gives them), Q's
// elements each carry a rounding error of up to ElementRoundings units in
// the last place of their magnitudes, and A_abc are the third derivatives
// at [(c·m + a)·m + b]. The form along u is compared with that along
// λ·u*, u* the cofactors of Q's exact elements and λ the factor that
// leaves u − λ·u* orthogonal to u with each variable taken in units of
// its size (sizes[a] > 0): u's scaling moves the form's size and never its
// sign, and is left out. Infinite where the matrix's other rows do not
// determine u: where they repeat each other, or where their rounding may
// move u as far as rounding has moved it already.
double NullVectorRounding(const StabilityMatrix& Q, const StabilityMatrix& magnitudes,
                          const std::vector<double>& u, int row, const std::vector<double>& sizes,
                          const std::vector<double>& thirdDerivatives);

}  // namespace Globals
