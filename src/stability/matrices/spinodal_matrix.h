#pragma once

#include "eos/types.h"
#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/stability_matrix.h"
#include "stability/matrices/stability_variables.h"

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

// The second derivatives by other variables: the volume and the amounts of
// all present components but the one held fixed.
StabilityMatrix SpinodalMatrixOf(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables);

// A matrix of second derivatives with, element by element, the sum of the
// magnitudes of the terms it was summed from: the scale of the rounding
// error left in each element.
struct SummedMatrix {
  StabilityMatrix values;
  StabilityMatrix magnitudes;
};

// The spinodal matrix with its term magnitudes, by the first present
// component's variables or by others. Needs the magnitudes in d
// (Rounding::Bounded).
SummedMatrix SpinodalMatrixTerms(const AmountDerivatives& d, double T, double V);
SummedMatrix SpinodalMatrixTerms(const AmountDerivatives& d, double T, double V,
                                 const StabilityVariables& variables);

// The second derivatives of the Helmholtz energy by the amounts of all
// present components at fixed volume, (p, q) = A_c_p,c_q, with their term
// magnitudes. The Helmholtz energy is homogeneous of degree one in the
// volume and the amounts, so its full matrix of second derivatives has
// the null vector z = (V, x_c_0, …, x_c_(m−1)), and each principal minor
// of order m is one factor times z_k², for the variable k it leaves out:
// this matrix's determinant is that of the spinodal matrix times
// V²/x_c_0², of the same sign and with the same roots. Needs the
// magnitudes in d.
SummedMatrix AmountMatrixTerms(const AmountDerivatives& d, double T, double V);
// Its values alone.
StabilityMatrix AmountMatrixOf(const AmountDerivatives& d, double T, double V);

}  // namespace Globals
