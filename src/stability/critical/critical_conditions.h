#pragma once

#include <optional>

#include "eos/types.h"
#include "stability/critical/cubic_form.h"
#include "stability/spinodal/spinodal_branch.h"

namespace Globals {

// The critical point to report for the point (T, V) of the spinodal that a
// search ends on, where the cubic form vanishes there: the second critical
// condition judged by itself, apart from the critical function, which
// also vanishes where the null vector's last component does. The form
// vanishes where it changes sign along the spinodal within 1e-8, or else
// 1e-7, 1e-6, 3e-8 or 3e-7, of V, or 3e-6 where at ten times 1e-6 it keeps
// its signs but within its rounding: along the branch through (T, V), with a null
// direction that keeps its way, not across a jump to another branch or to
// another null direction, and only where the change shows above rounding:
// the form keeps the same signs at ten times that width, each of those two
// values above its rounding bound (CubicForm::rounding), and its
// difference across the wider width is a third to three times ten times
// that across the narrower, as a smooth function's is and rounding's is
// not. A form at the level of its rounding shows nothing by itself.
// Reported is the point itself, but where the form changes sign only at a
// wider width than 1e-8: there the zero of the form on that branch,
// refined by regula falsi (a critical function that is poorly determined,
// as a brine's near 100 %, ends the search that far off it), and only
// where, within 1e-8 of that zero, the form changes sign as above, or is
// found on the branch either side at no more than its rounding bound: that
// near a zero shown across a wider width, the form falls to its rounding
// and can show no more. None where the form does not vanish.
std::optional<SpinodalPoint> CriticalPointNear(const Composition& x, double salinity, double T,
                                               double V);

}  // namespace Globals
