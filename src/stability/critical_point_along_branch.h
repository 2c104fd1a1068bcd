#pragma once

#include <optional>

#include "eos/types.h"
#include "stability/spinodal_branch.h"

namespace Globals {

// What following one branch of the spinodal for a critical point comes to.
struct BranchOutcome {
  std::optional<SpinodalPoint> criticalPoint;
  bool stopped = false;
};

// Follows the branch of the spinodal through start both ways, out to the
// volumes lower and upper, a step at a time on the side nearer start, and
// closes in on each change of sign of the critical function along it
// (SearchCriticalFunction) by regula falsi on the branch; the first that
// is a critical point (CriticalPointNear, which gives the point reported)
// ends the search, so the one nearest start comes first. Calls the
// background task once per step and stops when it asks.
BranchOutcome CriticalPointAlongBranch(const Composition& x, double salinity, SpinodalPoint start,
                                       double lower, double upper);

}  // namespace Globals
