#pragma once

#include "stability/matrices/stability_matrix.h"

namespace Globals {

// The cofactors C(i, j) = (−1)^(i+j)·det(minor of (i, j)) of the leading
// square block of M, each determinant by Det_LU_Decomposition (so a minor
// whose determinant is at most 1e-12 in magnitude gives 0.0). Not the
// adjugate: C(i, j) belongs to M(i, j). M is left unchanged.
StabilityMatrix CofactorMatrix(const StabilityMatrix& M);

// The cofactor C(i, j) of the leading square block of M with no magnitude
// cut, by LuDeterminant. M is left unchanged.
double UncutCofactor(const StabilityMatrix& M, int i, int j);

}  // namespace Globals
