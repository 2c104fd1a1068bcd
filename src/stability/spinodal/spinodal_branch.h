#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "eos/types.h"

namespace Globals {

// A point of the spinodal: the temperature T (K) at which the spinodal
// determinant changes sign at molar volume V (cm³/mol).
struct SpinodalPoint {
  double V = 0.0;
  double T = 0.0;
};

// Whether two roots are one: at one volume, within a millionth of T.
inline bool SameRoot(SpinodalPoint one, SpinodalPoint other) {
  return one.V == other.V && std::fabs(one.T - other.T) <= 1e-6 * other.T;
}

// A point of the spinodal with a value there: the critical function or the
// cubic form.
struct SpinodalValue {
  double V, T, value;
};

// Follows one branch of the spinodal T(V) from a point on it, volume by
// volume, towards a limit volume. The spinodal of a mixture has several
// branches (a trace of brine adds its own near 766 K in CO2), and the
// searches with restarts land on one or another from volume to volume; a
// walker stays on the one it starts on. Each step takes the root
// nearest the branch's straight continuation (ln T against ln V) and keeps
// it only where it lies within a share of the step of it, and a root
// halfway lies near the chord to it, as a smooth branch does and a jump
// to another does not; else the step is halved.
// The branch ends where even the smallest step finds no such root (it
// turns back in V, or leaves the range where a root shows above rounding).
class SpinodalBranchWalker {
 public:
  // A step that would pass one of the volumes stops (ascending) lands on
  // it, so that the walk can be told where it crosses them.
  SpinodalBranchWalker(const Composition& x, double salinity, SpinodalPoint start,
                       double limitVolume, std::vector<double> stops = {});

  // The next point on the branch, at most MaxStep further in ln V and never
  // beyond the limit or the next stop; none once the branch ends or the
  // limit is reached.
  std::optional<SpinodalPoint> Next();

  // Takes the branch's slope at the start from the point before it on the
  // branch, and the first step from their distance: just past a turn,
  // where the branch bends fast and its other leg lies close, the first
  // step and the probe would read another slope.
  void ComesFrom(SpinodalPoint before);

  // The largest step in ln V: 2 % of the volume.
  static constexpr double MaxStep = 0.02;

 private:
  // The slope at the start, from a root a tiny step towards the limit.
  // Taken where the first step misses.
  void ProbeSlope();
  // Whether the branch reaches next from the last point without a jump: a
  // root halfway lies near the chord between them, as near as next lies
  // to the straight continuation (off, in ln T) allows, within a share of
  // the step's tolerance; and where next lies in the outer half of the
  // tolerance, a root three quarters of the way too.
  bool ReachedAlongBranch(SpinodalPoint next, double off, double tolerance) const;
  // The volume the walk lands on next: the nearest stop before the limit,
  // or the limit.
  double NextLanding() const;

  const Composition& x_;
  double salinity_;
  double limitVolume_;
  std::vector<double> stops_;
  SpinodalPoint before_, last_;
  bool probed_ = false;
  bool hasSlope_ = false;
  double step_;  // in ln V, its sign the direction of the limit
  bool branchEnded_ = false;
};

// The spinodal temperature at V between two points a and b of one branch
// (V between a.V and b.V): the root nearest the straight line through
// them, within the spread of their temperatures; 0.0 where none is.
double TemperatureBetween(const Composition& x, double salinity, SpinodalPoint a, SpinodalPoint b,
                          double V);

}  // namespace Globals
