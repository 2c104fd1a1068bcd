#pragma once

#include <vector>

#include "eos/types.h"
#include "stability/matrices/amount_derivatives.h"

namespace Globals {

// The variables of a stability matrix by index: the volume at index 0,
// then the amounts of all present components but one, whose amount is
// held fixed. Each entry is a position in AmountDerivatives::present, or
// Volume for the volume.
using StabilityVariables = std::vector<int>;
inline constexpr int Volume = -1;

// V, then the amounts of c_1, …, c_(m−1): the first present component held
// fixed.
StabilityVariables FirstPresentHeldFixed(int m);

// A fraction below this share of the largest one is a trace.
inline constexpr double TraceShare = 1e-3;

bool IsTrace(const AmountDerivatives& d, int position);
// Whether any present component of x is a trace.
bool HasTraces(const Composition& x);

// What a row of the component at that position is taken times in the
// searches' determinants, at the temperature T (K) the caller chooses:
// x_t/(R·T) for a trace t, whose diagonal R·T/x_t would otherwise scale
// the determinant far out of the range of a double where many traces
// meet, 1 for any other.
double TraceRowFactor(const AmountDerivatives& d, int position, double T);

// The variables for the critical conditions the critical-point search
// judges, whose matrices are then as well determined as those of the
// fluid without its traces. Holding a trace fixed leaves the spinodal
// matrix a direction that is nearly null in every state (scaling the
// volume and the other amounts alike), so that its determinant is a
// trace's share of its terms, of a sign that rounding sets near a root,
// and its cofactors and null vector are as poorly determined. Held fixed:
// the first present component that is no trace, so a fluid without traces
// keeps the layout above. The traces' amounts come first, so that the last
// index, whose row the critical matrix replaces, is that of the fluid
// without them wherever it has one. Every choice of the amount held fixed,
// and every order, gives the spinodal determinant times a positive
// constant, (x_held/x_c_0)², with the same roots.
StabilityVariables SearchVariables(const AmountDerivatives& d);

}  // namespace Globals
