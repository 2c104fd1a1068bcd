#pragma once

#include "eos/types.h"
#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/cofactor_matrix.h"
#include "stability/matrices/derivative_matrix.h"

namespace Globals {

// D(V): the determinant of the critical matrix at temperature T (K) and
// molar volume V (cm³/mol), where T is the spinodal temperature of V; 0.0
// without a matrix when T is not positive (a volume without spinodal).
// Not cut to 0.0 when small: a trace component makes D tiny at every
// volume, and the search and the analysis table need its sign.
double CriticalFunction(const Composition& x, double salinity, double T, double V);

// The critical function that the critical-point search follows: the same
// determinant by the search variables (SearchVariables), with each
// trace's row, and the gradient once for each trace, taken times
// x_t/(R·T). Without traces it is the one above. Where the first present
// component is a trace, the one above is a trace's share of its own
// rounding, and has other roots than the fluid without the trace beside
// the critical points; this one tends to that fluid's critical function
// as the traces vanish (a trace's diagonal R·T/x_t multiplies the
// determinant once through its own row and once through the gradient),
// and vanishes at the critical points of the fluid with the traces. The
// cofactors and third derivatives of the critical matrix are taken as
// method and permutations say.
double SearchCriticalFunction(const Composition& x, double salinity, double T, double V,
                              Cofactors method = Cofactors::OfEachMinor,
                              Permutations permutations = Permutations::EachEvaluated);

// The same from mixture parameters d at T that hold the third amount
// derivatives.
double SearchCriticalFunctionOf(const AmountDerivatives& d, double T, double V, Cofactors method,
                                Permutations permutations);

}  // namespace Globals
