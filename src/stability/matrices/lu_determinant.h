#pragma once

#include <vector>

#include "stability/matrices/stability_matrix.h"

namespace Globals {

// At or below this magnitude a determinant of the cut kind counts as zero.
inline constexpr double ZeroDeterminant = 1e-12;

// Stands in for a pivot that came out exactly zero.
inline constexpr double ZeroPivot = 1e-30;

// Determinant of the leading square block of M by Crout's LU decomposition
// with row-scaled partial pivoting, done in place: M is left holding the
// factors of its row-permuted block (a zero pivot replaced by 1e-30). An
// empty block gives 1.0. No magnitude is cut: the spinodal and critical
// searches judge a root by the sign of the determinant, whatever the scale
// of their matrix.
double LuDeterminant(StabilityMatrix& M);

// The same, also giving for each row of the factors the row of M it came
// from: the factors are those of M's rows in the order rowOrder.
double LuDeterminant(StabilityMatrix& M, std::vector<int>& rowOrder);

// The solution x of M·x = rhs, from the factors and row order that
// LuDeterminant left of M. Where a pivot came out zero (ZeroPivot in its
// stead), x is finite and meaningless.
std::vector<double> LuSolve(const StabilityMatrix& factors, const std::vector<int>& rowOrder,
                            const std::vector<double>& rhs);

// det(P) of the permutation that takes row k of the factors to row
// rowOrder[k] of M: −1 for each cycle of even length.
double PermutationSign(const std::vector<int>& rowOrder);

// The sign of the same determinant from the signs of the factors' pivots
// and of the row interchanges, where the product of the pivots may leave
// the range of a double: 0 where a pivot is zero (ZeroPivot) or not a
// finite number. M is left holding the factors.
int LuDeterminantSign(StabilityMatrix& M);

// ln |det| of the same, from the factors that LuDeterminantSign left in M
// (the sum of the logarithms of the pivots' magnitudes), where the
// product of the pivots may leave the range of a double.
double LuLogMagnitude(const StabilityMatrix& factors);

// The same, where a finite determinant of magnitude 1e-12 or less is
// returned as exactly 0.0; one that is not a number is returned as such.
// The cofactors of the critical matrix are taken with this cut.
double Det_LU_Decomposition(StabilityMatrix& M);

}  // namespace Globals
