#include "stability/critical_point_search.h"

#include <cmath>
#include <functional>

#include "eos/background_task.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "stability/critical_conditions.h"
#include "stability/critical_function.h"
#include "stability/spinodal_temperature.h"
#include "stability/stability_variables.h"

namespace Globals {
namespace {

constexpr int LastPass = 1000;
// A pass moves V by at most V/StepDivisor.
constexpr double StepDivisor = 5.0;
constexpr double RelativeStepTolerance = 1e-10;
constexpr double StepGuard = 1e9;
// A second guess equal to the first, or with the same D, is moved by this
// factor once.
constexpr double SecondGuessFactor = 1.01;

// A fluid's traces add branches of the spinodal of their own, next to
// those of the fluid without them (a trace of brine has one near 766 K in
// CO2), and the starts of the spinodal with restarts reach one or the
// other from volume to volume. A search first follows the branch of the
// fluid without its traces: at each volume the root nearest that fluid's
// spinodal temperature, within this share of it.
constexpr double TraceBranchWidth = 1e-2;

struct Point {
  double V, T, D;
};

// The spinodal temperature T(V) a search follows; 0.0 for a volume
// without spinodal.
using SpinodalBranch = std::function<double(double V)>;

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

CriticalPointResult Result(const Composition& x, double salinity, bool found, double V, double T) {
  const double P = T > 0 && V > 0 ? Pressure(x, salinity, T, V) : 0.0;
  return {.found = found, .volume = V, .temperature = T, .pressure = P};
}

CriticalPointResult PureFluidSearch(const Composition& x, double salinity, double V) {
  const double T = SpinodalTemperature(x, salinity, V);
  return Result(x, salinity, T > 0, V, T);
}

CriticalPointResult MixtureSearch(const Composition& x, double salinity, double firstGuess,
                                  double secondGuess, const SpinodalBranch& temperatureAt) {
  const double lower = bMixture(x, salinity);
  const double upper = MaxVolumePerCoVolume * lower;
  auto inRange = [&](double V) { return V > lower && V < upper; };
  if (!inRange(firstGuess) || !inRange(secondGuess)) return Result(x, salinity, false, 0.0, 0.0);

  const auto evaluate = [&](double V) {
    const double T = temperatureAt(V);
    return Point{V, T, SearchCriticalFunction(x, salinity, T, V)};
  };
  const Point first = evaluate(firstGuess);
  Point second = evaluate(secondGuess);
  if (second.V == first.V || second.D == first.D) second = evaluate(SecondGuessFactor * first.V);
  // The guess with the larger |D| becomes the current point.
  const bool secondIsLarger = std::fabs(first.D) < std::fabs(second.D);
  Point cur = secondIsLarger ? second : first, prev = secondIsLarger ? first : second;

  for (int pass = 0; pass <= LastPass; ++pass) {
    double step = 0.0;
    if (cur.D - prev.D != 0) {
      step = (prev.V - cur.V) * cur.D / (cur.D - prev.D);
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
    if (std::fabs(step / cur.V) < RelativeStepTolerance || cur.D == 0) {
      if (!towardsLimit && cur.T > 0 && IsCriticalPoint(x, salinity, cur.T, cur.V))
        return Result(x, salinity, true, cur.V, cur.T);
      return Result(x, salinity, false, cur.V, 0.0);
    }
  }
  return Result(x, salinity, false, cur.V, cur.T);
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
  if (IsPureFluid(x)) return PureFluidSearch(x, salinity, pseudoCriticalVolume);
  // The critical point of the fluid without its traces, where the search
  // along its branch finds one; else any other, such as a trace of
  // brine's own.
  const Composition withoutTraces = WithoutTraces(x);
  if (withoutTraces != x) {
    const CriticalPointResult alongBranch = MixtureSearch(
        x, salinity, firstGuess, secondGuess, BranchWithoutTraces(x, withoutTraces, salinity));
    if (alongBranch.found || alongBranch.stopped) return alongBranch;
  }
  return MixtureSearch(x, salinity, firstGuess, secondGuess, AnyBranch(x, salinity));
}

}  // namespace Globals
