#pragma once

#include "eos/types.h"

namespace Globals {

// D(V): the determinant of the critical matrix at temperature T (K) and
// molar volume V (cm³/mol), where T is the spinodal temperature of V; 0.0
// without a matrix when T is not positive (a volume without spinodal).
// Not cut to 0.0 when small: a trace component makes D tiny at every
// volume, and the search and the analysis table need its sign.
double CriticalFunction(const Composition& x, double salinity, double T, double V);

}  // namespace Globals
