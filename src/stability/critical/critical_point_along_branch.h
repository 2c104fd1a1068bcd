#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "eos/types.h"
#include "stability/spinodal/spinodal_branch.h"

namespace Globals {

// What following branches of the spinodal for a critical point comes to.
struct BranchOutcome {
  std::optional<SpinodalPoint> criticalPoint;
  bool stopped = false;
};

// How near a critical point lies to what the search was asked for: its
// distance in ln V from the volume V plus its distance in ln T from the
// temperature T (left out where T is 0).
struct SearchTarget {
  double V = 0.0;
  double T = 0.0;
  double DistanceOf(SpinodalPoint p) const;
  // The least distance in ln V from V to a volume between from and to: no
  // point there can be nearer.
  double VolumeDistanceTo(double from, double to) const;
};

// Follows the branches of the spinodal through the points starts, each
// both ways out to the volumes lower and upper, and closes in on each
// change of sign of the critical function along them
// (SearchCriticalFunction) by regula falsi on the branch, and on each
// change of sign of the cubic form where that of the critical function
// gives no critical point or there is none (D touches 0, or changes sign
// twice within a step), the form's null direction followed through points
// halfway where it turns far within a step. A walk lands on the volume of
// every start on its way, and a start it meets there is not walked again.
// Where a branch turns back in V, the walk goes on along its other leg,
// the root beside the last one (SpinodalTemperatureBeside).
// Of the critical points at positive pressure (CriticalPointNear, which
// gives the point reported) it reports the one nearest target, where it is
// nearer than nearerThan: each step goes to the side that may still reach
// the nearest, and a side ends where no point further on can be nearer
// than one found. A change of
// sign that closes in on a limit volume is none. Calls the background
// task once per step and stops when it asks.
BranchOutcome CriticalPointAlongBranches(const Composition& x, double salinity,
                                         const std::vector<SpinodalPoint>& starts, double lower,
                                         double upper, SearchTarget target,
                                         double nearerThan = INFINITY);

}  // namespace Globals
