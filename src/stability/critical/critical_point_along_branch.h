#pragma once

#include <optional>
#include <vector>

#include "eos/types.h"
#include "stability/spinodal/spinodal_branch.h"

namespace Globals {

// What following branches of the spinodal for a critical point comes to.
struct BranchOutcome {
  std::optional<SpinodalPoint> criticalPoint;
  bool stopped = false;
  // Where the walks, finding none, reached the limit volumes.
  std::vector<SpinodalPoint> limitsReached;
};

// How near a critical point lies to what the search was asked for: its
// distance in ln V from the volume V plus its distance in ln T from the
// temperature T (left out where T is 0).
struct SearchTarget {
  double V = 0.0;
  double T = 0.0;
  double DistanceOf(SpinodalPoint p) const;
};

// Follows the branches of the spinodal through the points starts, each
// both ways out to the volumes lower and upper, and closes in on each
// change of sign of the critical function along them
// (SearchCriticalFunction) by regula falsi on the branch. Of the critical
// points (CriticalPointNear, which gives the point reported) it reports
// the one nearest target: each step goes to the side that may still reach
// the nearest, and a side ends where no point further on can be nearer
// than one found. A change of sign that closes in on a limit volume is
// none: the branch beyond it is not followed. Calls the background task
// once per step and stops when it asks.
BranchOutcome CriticalPointAlongBranches(const Composition& x, double salinity,
                                         const std::vector<SpinodalPoint>& starts, double lower,
                                         double upper, SearchTarget target);

}  // namespace Globals
