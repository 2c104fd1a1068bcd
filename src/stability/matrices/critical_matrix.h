#pragma once

#include "eos/types.h"
#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/cofactor_matrix.h"
#include "stability/matrices/derivative_matrix.h"
#include "stability/matrices/stability_matrix.h"
#include "stability/matrices/stability_variables.h"

namespace Globals {

// The spinodal matrix with its last row replaced by the gradient of its
// determinant by (V, n_c1, …, n_c(m−1)), from Jacobi's formula with its
// cofactors. Its determinant, taken at the spinodal temperature of V, is
// the second critical condition. One evaluation of the mixture parameters
// and of the third derivatives serves all m gradient entries.
StabilityMatrix CriticalMatrix(const Composition& x, double salinity, double T, double V);

// The same by other variables (SpinodalMatrixOf), from mixture parameters
// that hold the third amount derivatives, with the cofactors and the
// third derivatives taken as method and permutations say.
StabilityMatrix CriticalMatrixOf(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables,
                                 Cofactors method = Cofactors::OfEachMinor,
                                 Permutations permutations = Permutations::EachEvaluated);

// Σ_a Σ_b C(a, b)·D(a, b), rows outer and columns inner.
double JacobiSum(const StabilityMatrix& C, const StabilityMatrix& D);

}  // namespace Globals
