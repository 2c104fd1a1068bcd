#pragma once

#include "eos/types.h"
#include "stability/amount_derivatives.h"
#include "stability/stability_matrix.h"

namespace Globals {

// The matrix of second derivatives of the Helmholtz energy by the molar
// volume and the amounts of the present components after the first, at
// temperature T (K) and molar volume V (cm³/mol): (0, 0) = A_VV,
// (0, p) = (p, 0) = A_V,c_p, (p, q) = A_c_p,c_q. Its determinant vanishes
// on the spinodal. Order m, the number of present components (0 without
// any).
StabilityMatrix SpinodalMatrix(const Composition& x, double salinity, double T, double V);

// The same from mixture parameters already evaluated at T.
StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V);

}  // namespace Globals
