#include "stability/critical/critical_point_search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "eos/background_task.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "stability/critical/critical_conditions.h"
#include "stability/critical/critical_function.h"
#include "stability/critical/critical_point_along_branch.h"
#include "stability/critical/pseudo_critical.h"
#include "stability/matrices/stability_variables.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace Globals {
namespace {

// The secant of the search beyond the guesses' reach.
constexpr int LastPass = 1000;
// A pass moves V by at most V/StepDivisor.
constexpr double StepDivisor = 5.0;
constexpr double RelativeStepTolerance = 1e-10;
constexpr double StepGuard = 1e9;
// A second guess equal to the first, or with the same D, is moved by this
// factor once.
constexpr double SecondGuessFactor = 1.01;

// The guesses' reach: from this share of the smaller to this share of the
// larger, and no closer to the co-volume than CoVolumeMargin of it.
constexpr double ReachBelow = 0.75;
constexpr double ReachAbove = 1.25;
constexpr double CoVolumeMargin = 1e-4;
// Two starts this close lie on one branch.
constexpr double SameStart = 1e-6;

CriticalPointResult Result(const Composition& x, double salinity, bool found, double V, double T) {
  const double P = T > 0 && V > 0 ? Pressure(x, salinity, T, V) : 0.0;
  return {.found = found, .volume = V, .temperature = T, .pressure = P};
}

CriticalPointResult PureFluidSearch(const Composition& x, double salinity, double V) {
  const double T = SpinodalTemperature(x, salinity, V);
  return Result(x, salinity, T > 0, V, T);
}

// The spinodal temperatures at V but those of branches already followed
// there (known).
std::vector<double> BranchStarts(const Composition& x, double salinity, double V,
                                 const std::vector<SpinodalPoint>& known) {
  std::vector<double> starts;
  for (double T : SpinodalTemperaturesAt(x, salinity, V)) {
    const bool followed = std::any_of(known.begin(), known.end(), [&](SpinodalPoint p) {
      return p.V == V && std::fabs(p.T - T) <= SameStart * T;
    });
    if (!followed) starts.push_back(T);
  }
  return starts;
}

// The spinodal temperature T(V) the secant follows; 0.0 for a volume
// without spinodal.
using SpinodalBranch = std::function<double(double V)>;

// A fluid's traces add branches of the spinodal of their own, next to
// those of the fluid without them, and the starts of the spinodal with
// restarts reach one or the other from volume to volume. Beyond the
// guesses' reach the secant first follows the branch of the fluid without
// its traces: at each volume the root nearest that fluid's spinodal
// temperature, within this share of it.
constexpr double TraceBranchWidth = 1e-2;

// The branch of the fluid without its traces, withoutTraces; 0.0 also
// where the fluid's own spinodal leaves it, which ends the search.
SpinodalBranch BranchWithoutTraces(const Composition& x, const Composition& withoutTraces,
                                   double salinity) {
  return [&x, &withoutTraces, salinity](double V) {
    const double branch = SpinodalTemperature(withoutTraces, salinity, V);
    if (!(branch > 0)) return 0.0;
    return SpinodalTemperatureNear(x, salinity, V, branch, TraceBranchWidth);
  };
}

// The spinodal with restarts, wherever each volume's starts lead.
SpinodalBranch AnyBranch(const Composition& x, double salinity) {
  return [&x, salinity](double V) { return SpinodalTemperature(x, salinity, V); };
}

CriticalPointResult SecantSearch(const Composition& x, double salinity, double firstGuess,
                                 double secondGuess, const SpinodalBranch& temperatureAt) {
  const double lower = bMixture(x, salinity);
  const double upper = MaxVolumePerCoVolume * lower;
  const auto evaluate = [&](double V) {
    const double T = temperatureAt(V);
    return SpinodalValue{V, T, SearchCriticalFunction(x, salinity, T, V)};
  };
  const SpinodalValue first = evaluate(firstGuess);
  SpinodalValue second = evaluate(secondGuess);
  if (second.V == first.V || second.value == first.value)
    second = evaluate(SecondGuessFactor * first.V);
  // The guess with the larger |D| becomes the current point.
  const bool secondIsLarger = std::fabs(first.value) < std::fabs(second.value);
  SpinodalValue cur = secondIsLarger ? second : first, prev = secondIsLarger ? first : second;

  for (int pass = 0; pass <= LastPass; ++pass) {
    double step = 0.0;
    if (cur.value - prev.value != 0) {
      step = (prev.V - cur.V) * cur.value / (cur.value - prev.value);
      const double limit = cur.V / StepDivisor;
      if (std::fabs(step) > limit) step = step < 0 ? -limit : limit;
    }
    // A step out of the range lands halfway to the limit it would cross.
    // A search that ends so has run into the limit, not onto a root.
    const bool towardsLimit = cur.V + step <= lower || cur.V + step >= upper;
    if (cur.V + step <= lower) step = (lower - cur.V) / 2;
    if (cur.V + step >= upper) step = (upper - cur.V) / 2;
    prev = cur;
    cur = evaluate(cur.V + step);
    if (RunBackgroundTask()) return {.stopped = true};
    if (!(std::fabs(step) < StepGuard && cur.V != 0)) return Result(x, salinity, false, 0.0, 0.0);
    if (std::fabs(step / cur.V) < RelativeStepTolerance || cur.value == 0) {
      const std::optional<SpinodalPoint> critical =
          !towardsLimit && cur.T > 0 ? CriticalPointNear(x, salinity, cur.T, cur.V) : std::nullopt;
      if (critical) return Result(x, salinity, true, critical->V, critical->T);
      return Result(x, salinity, false, cur.V, 0.0);
    }
  }
  return Result(x, salinity, false, cur.V, cur.T);
}

CriticalPointResult MixtureSearch(const Composition& x, double salinity, double firstGuess,
                                  double secondGuess) {
  const double coVolume = bMixture(x, salinity);
  if (!(firstGuess > coVolume) || !(secondGuess > coVolume))
    return Result(x, salinity, false, 0.0, 0.0);
  // Beyond the largest volume D(V) only decays: a guess there stands for it.
  const double largest = MaxVolumePerCoVolume * coVolume;
  firstGuess = std::min(firstGuess, largest);
  secondGuess = std::min(secondGuess, largest);

  // The first guess bounds the reach where it lies within the margin.
  const double lower = std::min(
      std::max(ReachBelow * std::min(firstGuess, secondGuess), (1 + CoVolumeMargin) * coVolume),
      firstGuess);
  const double upper =
      std::max(std::min(ReachAbove * std::max(firstGuess, secondGuess), largest), firstGuess);
  // Every branch through the first guess; where none has a critical point
  // within the reach, every other branch through either end of it. A
  // branch followed to an end is not followed again from there.
  const SearchTarget target{firstGuess, PseudoCritical(x, salinity).temperature};
  const auto alongBranchesFrom = [&](const std::vector<double>& volumes,
                                     const std::vector<SpinodalPoint>& followed) {
    std::vector<SpinodalPoint> starts;
    for (double V : volumes) {
      for (double T : BranchStarts(x, salinity, V, followed))
        starts.push_back({V, T});
    }
    return CriticalPointAlongBranches(x, salinity, starts, lower, upper, target);
  };
  BranchOutcome along = alongBranchesFrom({firstGuess}, {});
  // The scan of every root takes no stop between its temperatures.
  if (along.stopped || RunBackgroundTask()) return {.stopped = true};
  if (!along.criticalPoint) {
    std::vector<double> ends;
    for (double V : {lower, upper}) {
      if (V != firstGuess) ends.push_back(V);
    }
    along = alongBranchesFrom(ends, along.limitsReached);
    if (along.stopped || RunBackgroundTask()) return {.stopped = true};
  }
  if (along.criticalPoint)
    return Result(x, salinity, true, along.criticalPoint->V, along.criticalPoint->T);
  // Beyond the reach: the secant, first along the branch of the fluid
  // without its traces, then wherever the restarts lead.
  const Composition withoutTraces = WithoutTraces(x);
  if (withoutTraces != x) {
    const CriticalPointResult alongBranch = SecantSearch(
        x, salinity, firstGuess, secondGuess, BranchWithoutTraces(x, withoutTraces, salinity));
    if (alongBranch.found || alongBranch.stopped) return alongBranch;
  }
  return SecantSearch(x, salinity, firstGuess, secondGuess, AnyBranch(x, salinity));
}

}  // namespace

bool IsPureFluid(const Composition& x) {
  for (double xi : x) {
    if (xi == 1.0) return true;
  }
  return false;
}

CriticalPointResult CriticalPointSearch(const Composition& x, double salinity, double firstGuess,
                                        double secondGuess, double pseudoCriticalVolume) {
  const CriticalPointResult result = IsPureFluid(x)
                                         ? PureFluidSearch(x, salinity, pseudoCriticalVolume)
                                         : MixtureSearch(x, salinity, firstGuess, secondGuess);
  // What the user did during the last pass may have asked for a stop after
  // the search's own last look.
  if (RunBackgroundTask()) return {.stopped = true};
  return result;
}

}  // namespace Globals
