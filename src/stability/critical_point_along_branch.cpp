#include "stability/critical_point_along_branch.h"

#include <array>
#include <cmath>
#include <utility>

#include "eos/background_task.h"
#include "stability/critical_conditions.h"
#include "stability/critical_function.h"
#include "stability/regula_falsi.h"

namespace Globals {
namespace {

// A change of sign of D between two volumes of a branch is closed in on
// down to this share of the volume, in at most this many passes.
constexpr double BracketResolution = 1e-12;
constexpr int BracketPasses = 100;

// A point of the spinodal with the critical function there.
struct Point {
  double V, T, D;
};

Point At(const Composition& x, double salinity, SpinodalPoint p) {
  return {p.V, p.T, SearchCriticalFunction(x, salinity, p.T, p.V)};
}

// The volume between a and b, two points of one branch whose D have
// opposite signs, where D changes sign, closed in on by regula falsi in
// its Illinois form; none where the branch is lost between them.
std::optional<SpinodalPoint> SignChangeBetween(const Composition& x, double salinity, Point a,
                                               Point b) {
  if (a.D == 0) return SpinodalPoint{a.V, a.T};
  if (b.D == 0) return SpinodalPoint{b.V, b.T};
  const auto at = [&](double V) -> std::optional<Point> {
    const double T = TemperatureBetween(x, salinity, {a.V, a.T}, {b.V, b.T}, V);
    if (!(T > 0)) return std::nullopt;
    return At(x, salinity, {V, T});
  };
  const auto bracket =
      RegulaFalsi<&Point::V, &Point::D>(a, b, at, BracketResolution, BracketPasses);
  if (!bracket) return std::nullopt;
  return SpinodalPoint{bracket->last.V, bracket->last.T};
}

}  // namespace

BranchOutcome CriticalPointAlongBranch(const Composition& x, double salinity, SpinodalPoint start,
                                       double lower, double upper) {
  struct Side {
    SpinodalBranchWalker walker;
    Point last;
    bool open = true;
  };
  const Point origin = At(x, salinity, start);
  if (origin.D == 0) {
    if (auto critical = CriticalPointNear(x, salinity, origin.T, origin.V)) return {critical};
  }
  std::array<Side, 2> sides{Side{{x, salinity, start, lower}, origin},
                            Side{{x, salinity, start, upper}, origin}};
  const auto distance = [&](const Side& side) {
    return std::fabs(std::log(side.last.V / start.V));
  };
  while (sides[0].open || sides[1].open) {
    Side& side = !sides[1].open || (sides[0].open && distance(sides[0]) <= distance(sides[1]))
                     ? sides[0]
                     : sides[1];
    const std::optional<SpinodalPoint> next = side.walker.Next();
    if (RunBackgroundTask()) return {.criticalPoint = std::nullopt, .stopped = true};
    if (!next) {
      side.open = false;
      continue;
    }
    const Point point = At(x, salinity, *next);
    const Point before = std::exchange(side.last, point);
    if (point.D == 0 || OppositeSigns(before.D, point.D)) {
      const std::optional<SpinodalPoint> zero = SignChangeBetween(x, salinity, before, point);
      if (!zero) continue;
      if (auto critical = CriticalPointNear(x, salinity, zero->T, zero->V)) return {critical};
    }
  }
  return {};
}

}  // namespace Globals
