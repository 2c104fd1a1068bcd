#pragma once

#include "eos/types.h"

namespace Globals {

// D(V): the determinant of the critical matrix at temperature T (K) and
// molar volume V (cm³/mol), where T is the spinodal temperature of V; 0.0
// without a matrix when T is not positive (a volume without spinodal).
double CriticalFunction(const Composition& x, double salinity, double T, double V);

}  // namespace Globals
