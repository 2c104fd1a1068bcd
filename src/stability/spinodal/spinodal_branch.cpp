#include "stability/spinodal/spinodal_branch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stability/spinodal/spinodal_temperature.h"

namespace Globals {
namespace {

// The first step from the start, in ln V, and the smallest before the
// branch counts as ended.
constexpr double FirstStep = 1e-3;
constexpr double SmallestStep = 1e-7;
// Where the first step misses, the branch's slope at the start is read off
// the root nearest it at this distance in ln V, within this relative
// distance in T: near the co-volume a branch climbs 30 times as fast in
// ln T as in ln V, and the straight continuation of a slope assumed flat
// misses it at every step.
constexpr double SlopeProbe = 1e-7;
constexpr double SlopeProbeWidth = 1e-3;
// Until then, ln T may move by this many times the step in ln V.
constexpr double FirstSlopeAllowance = 2.0;
// Beyond that, a root may lie off the straight continuation by this share
// of the step times the slope, with the slope taken no smaller than
// SlopeFloor so that a flat stretch (the top of T(V)) can still bend. A
// smooth branch is off it by half its curvature times the step squared,
// so halving the step brings such a root within reach; another branch
// stays as far away as it is.
constexpr double ContinuityShare = 0.5;
constexpr double SlopeFloor = 0.05;
// Below this, a tolerance in ln T is within the resolution the root
// searches refine to.
constexpr double ResolutionFloor = 1e-9;
// Each root the walk steps to is looked for halfway too, off the chord
// by at most HalfwayShare of what it lies off the straight continuation,
// or HalfwayFloor of the tolerance: a smooth branch lies off the chord by
// a quarter or less of the other (its curvature times an eighth of the
// step squared, against half the step times the steps' sum); where the
// root belongs to another branch, both lie about half of it away from the
// chord, and the step is halved. A branch's root beyond a strong bend can
// lie outside the tolerance while another's lies inside (at 46.08 cm³/mol
// for a trace of NH3 in CO2–H2–CO–iC4H10; at 1.0001 co-volumes for the
// fifteen species with water at 0.5 and 20 %, 0.15 of the tolerance off
// the continuation). The floor keeps roots that crowd within rounding of
// each other (N2 near 600 K) from halving the step without end. Where the
// step's root lies in the outer half of the tolerance, the root three
// quarters of the way is looked for too (a smooth branch lies off the
// chord there by three quarters of what it does halfway): where the
// branch folds back beyond halfway and another lies on beyond the fold,
// the step's root and the root halfway can both seem to continue the
// branch (a brine of 10 % with thirteen gases, from 46.13 to 45.22
// cm³/mol, over a fold at 45.52 that holds a critical point).
constexpr double HalfwayShare = 0.5;
constexpr double HalfwayFloor = 0.1;
// The share of the tolerance beyond which the step's root counts as lying
// in its outer part, where the root three quarters of the way is looked
// for too.
constexpr double OuterShare = 0.5;
// The nearest-root search widens by powers of ten, here from this share of
// the widest: a root nearer than that lies within the first width too.
constexpr double NarrowestShare = 1e-3;

// The root nearest Tpredicted at V within the relative tolerance, the
// widths from narrowestWidth, or where that is 0 from a share of the
// widest; 0.0 where none is.
double RootNear(const Composition& x, double salinity, double V, double Tpredicted,
                double tolerance, double narrowestWidth = 0.0) {
  const double widest = std::pow(10.0, std::ceil(std::log10(tolerance)));
  const double narrowest = narrowestWidth > 0
                               ? narrowestWidth
                               : std::max(NearestRootFirstWidth, NarrowestShare * widest);
  const double T = SpinodalTemperatureAlongBranch(x, salinity, V, Tpredicted, widest, narrowest);
  if (!(T > 0) || !(std::fabs(std::log(T / Tpredicted)) <= tolerance)) return 0.0;
  return T;
}

// The same, and where that finds none, from the narrowest width: where
// roots crowd (where N2's base value reaches 0 near 600 K) the widths from
// a share of the widest hold several of them at once, and only narrower
// ones show the nearest.
double RootNearWhereRootsCrowd(const Composition& x, double salinity, double V, double Tpredicted,
                               double tolerance) {
  const double T = RootNear(x, salinity, V, Tpredicted, tolerance);
  return T > 0 ? T : RootNear(x, salinity, V, Tpredicted, tolerance, NearestRootFirstWidth);
}

}  // namespace

SpinodalBranchWalker::SpinodalBranchWalker(const Composition& x, double salinity,
                                           SpinodalPoint start, double limitVolume,
                                           std::vector<double> stops)
    : x_(x),
      salinity_(salinity),
      limitVolume_(limitVolume),
      stops_(std::move(stops)),
      before_(start),
      last_(start),
      step_(limitVolume < start.V ? -FirstStep : FirstStep) {}

void SpinodalBranchWalker::ProbeSlope() {
  const double probe = step_ < 0 ? -SlopeProbe : SlopeProbe;
  const double V = last_.V * std::exp(probe);
  const double T = RootNear(x_, salinity_, V, last_.T, SlopeProbeWidth);
  if (T > 0) {
    before_ = {V, T};
    hasSlope_ = true;
  }
}

bool SpinodalBranchWalker::ReachedAlongBranch(SpinodalPoint next, double off,
                                              double tolerance) const {
  const double offChord = std::max({HalfwayShare * off, HalfwayFloor * tolerance, ResolutionFloor});
  const auto nearChord = [&](double V, double Tchord) {
    return RootNearWhereRootsCrowd(x_, salinity_, V, Tchord, offChord) > 0;
  };
  if (!nearChord(std::sqrt(last_.V * next.V), std::sqrt(last_.T * next.T))) return false;
  if (!(off > OuterShare * tolerance)) return true;
  const auto threeQuarters = [&](double from, double to) {
    return std::pow(from, 0.25) * std::pow(to, 0.75);
  };
  return nearChord(threeQuarters(last_.V, next.V), threeQuarters(last_.T, next.T));
}

void SpinodalBranchWalker::ComesFrom(SpinodalPoint before) {
  before_ = before;
  hasSlope_ = probed_ = true;
  step_ = std::copysign(std::fabs(std::log(last_.V / before.V)), step_);
}

double SpinodalBranchWalker::NextLanding() const {
  if (step_ > 0) {
    const auto stop = std::upper_bound(stops_.begin(), stops_.end(), last_.V);
    return stop != stops_.end() && *stop < limitVolume_ ? *stop : limitVolume_;
  }
  const auto stop = std::lower_bound(stops_.begin(), stops_.end(), last_.V);
  return stop != stops_.begin() && *(stop - 1) > limitVolume_ ? *(stop - 1) : limitVolume_;
}

std::optional<SpinodalPoint> SpinodalBranchWalker::Next() {
  while (!branchEnded_) {
    const double landing = NextLanding();
    const double toLanding = std::log(landing / last_.V);
    if (!(toLanding * step_ > 0)) return std::nullopt;
    // A step that would pass the limit or a stop lands on it.
    const bool lands = std::fabs(step_) >= std::fabs(toLanding);
    const double step = lands ? toLanding : step_;
    const double V = lands ? landing : last_.V * std::exp(step);
    double slope = 0.0, tolerance = FirstSlopeAllowance * std::fabs(step);
    if (hasSlope_) {
      slope = std::log(last_.T / before_.T) / std::log(last_.V / before_.V);
      tolerance = ContinuityShare * std::fabs(step) * (std::fabs(slope) + SlopeFloor);
    }
    const double Tpredicted = last_.T * std::exp(slope * step);
    const double T = RootNear(x_, salinity_, V, Tpredicted, std::max(tolerance, ResolutionFloor));
    if (T > 0 && (!hasSlope_ ||
                  ReachedAlongBranch({V, T}, std::fabs(std::log(T / Tpredicted)), tolerance))) {
      before_ = last_;
      last_ = {V, T};
      hasSlope_ = true;
      step_ = std::clamp(2 * step_, -MaxStep, MaxStep);
      return last_;
    }
    if (!hasSlope_ && !probed_) {
      // A first step that misses may have assumed too flat a branch.
      probed_ = true;
      ProbeSlope();
      if (hasSlope_) continue;
    }
    step_ /= 2;
    branchEnded_ = std::fabs(step_) < SmallestStep;
  }
  return std::nullopt;
}

double TemperatureBetween(const Composition& x, double salinity, SpinodalPoint a, SpinodalPoint b,
                          double V) {
  const double spanV = std::log(b.V / a.V), spanT = std::log(b.T / a.T);
  if (!(spanV != 0)) return RootNear(x, salinity, V, a.T, ResolutionFloor);
  const double Tpredicted = a.T * std::exp(spanT * std::log(V / a.V) / spanV);
  const double tolerance = std::fabs(spanT) + SlopeFloor * std::fabs(spanV) + ResolutionFloor;
  return RootNearWhereRootsCrowd(x, salinity, V, Tpredicted, tolerance);
}

}  // namespace Globals
