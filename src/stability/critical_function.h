#pragma once

#include "eos/types.h"

namespace Globals {

// D(V): the determinant of the critical matrix at temperature T (K) and
// molar volume V (cm³/mol), where T is the spinodal temperature of V; 0.0
// without a matrix when T is not positive (a volume without spinodal).
// Not cut to 0.0 when small: a trace component makes D tiny at every
// volume, and the search and the analysis table need its sign.
double CriticalFunction(const Composition& x, double salinity, double T, double V);

// The critical function that the critical-point search follows: the same
// determinant by the search variables (SearchVariables), times
// (x_t/(R·T))² for each trace t among them. Where the first present
// component is no trace and there are no others it is the one above. Where
// it is a trace, the one above is a trace's share of its own rounding,
// and has other roots than the fluid without it beside the critical
// points; this one tends to that fluid's critical function as the traces
// vanish (each trace's row multiplies the determinant by about its R·T/x,
// once through its own row and once through the gradient), with the
// critical points of the fluid with the traces.
double SearchCriticalFunction(const Composition& x, double salinity, double T, double V);

}  // namespace Globals
