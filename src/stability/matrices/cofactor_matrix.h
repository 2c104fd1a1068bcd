#pragma once

#include "stability/matrices/stability_matrix.h"

namespace Globals {

// How the cofactors are taken: each minor's determinant by a decomposition
// of its own (n⁵ operations), or all from one decomposition of the matrix
// (n³). The two are equal in exact arithmetic; in floating point each
// rounds in its own way, so they may differ, and a cofactor near the cut
// may be cut by one and not by the other.
enum class Cofactors { OfEachMinor, FromOneDecomposition };

// The cofactors C(i, j) = (−1)^(i+j)·det(minor of (i, j)) of the leading
// square block of M, each cut as Det_LU_Decomposition cuts a determinant
// (so a minor whose determinant is at most 1e-12 in magnitude gives 0.0).
// Not the adjugate: C(i, j) belongs to M(i, j). M is left unchanged.
StabilityMatrix CofactorMatrix(const StabilityMatrix& M, Cofactors method = Cofactors::OfEachMinor);

// The cofactor C(i, j) of the leading square block of M with no magnitude
// cut, by LuDeterminant. M is left unchanged.
double UncutCofactor(const StabilityMatrix& M, int i, int j);

}  // namespace Globals
