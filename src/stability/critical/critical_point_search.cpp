#include "stability/critical/critical_point_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "eos/background_task.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "stability/critical/critical_point_along_branch.h"
#include "stability/critical/pseudo_critical.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace Globals {
namespace {

// The guesses' reach: from this share of the smaller to this share of the
// larger, and no closer to the co-volume than CoVolumeMargin of it.
constexpr double ReachBelow = 0.75;
constexpr double ReachAbove = 1.25;
constexpr double CoVolumeMargin = 1e-4;
// The volumes whose every spinodal root starts a walk lie this far apart
// at most: in ln V, as a branch that meets neither the first guess nor an
// end of the reach spans a tenth of it (water with CH4 at 25 % NaCl near
// 20 cm³/mol) and the walks turn onto the legs past its turns; and in
// ln(V − b), as near the co-volume the branches of a brine climb by
// hundreds of kelvin within a small share of V. Over a grid of 7 250
// searches a tenth in ln V found the same points at a sixth more cost.
constexpr double MapStepInVolume = 0.15;
constexpr double MapStepNearCoVolume = 0.7;

CriticalPointResult Result(const Composition& x, double salinity, bool found, double V, double T) {
  if (!found) return {};
  const double P = T > 0 && V > 0 ? Pressure(x, salinity, T, V) : 0.0;
  // A critical point at zero or negative pressure is the model's, and no
  // fluid's.
  if (!(P > 0)) return {};
  return {.found = true, .volume = V, .temperature = T, .pressure = P};
}

CriticalPointResult PureFluidSearch(const Composition& x, double salinity, double V) {
  const double T = SpinodalTemperature(x, salinity, V);
  return Result(x, salinity, T > 0, V, T);
}

// The volumes from lowest to highest, both included, a map step apart.
std::vector<double> MapVolumes(double coVolume, double lowest, double highest) {
  std::vector<double> volumes;
  for (double V = lowest; V < highest;
       V = std::min(V * std::exp(MapStepInVolume),
                    coVolume + (V - coVolume) * std::exp(MapStepNearCoVolume)))
    volumes.push_back(V);
  volumes.push_back(highest);
  return volumes;
}

// Every spinodal root the scan finds at each volume, each scan made once.
class SpinodalRoots {
 public:
  SpinodalRoots(const Composition& x, double salinity) : x_(x), salinity_(salinity) {}

  const std::vector<double>& At(double V) {
    auto found = scanned_.find(V);
    if (found == scanned_.end())
      found = scanned_.emplace(V, SpinodalTemperaturesAt(x_, salinity_, V)).first;
    return found->second;
  }

  // Walks start from every root at the volumes, nearest the first guess
  // first, since the walks close the starts they pass through. A scan
  // takes no stop between its temperatures, but one is taken after each;
  // none where the background task asked for a stop.
  std::optional<std::vector<SpinodalPoint>> StartsAt(std::vector<double> volumes,
                                                     double firstGuess) {
    std::sort(volumes.begin(), volumes.end(), [&](double a, double b) {
      return std::fabs(std::log(a / firstGuess)) < std::fabs(std::log(b / firstGuess));
    });
    std::vector<SpinodalPoint> starts;
    for (double V : volumes) {
      for (double T : At(V))
        starts.push_back({V, T});
      if (RunBackgroundTask()) return std::nullopt;
    }
    return starts;
  }

 private:
  const Composition& x_;
  double salinity_;
  std::map<double, std::vector<double>> scanned_;
};

// The search's distance of a point found, none where none is.
double DistanceOf(const BranchOutcome& outcome, const SearchTarget& target) {
  return outcome.criticalPoint ? target.DistanceOf(*outcome.criticalPoint)
                               : std::numeric_limits<double>::infinity();
}

CriticalPointResult MixtureSearch(const Composition& x, double salinity, double firstGuess,
                                  double secondGuess) {
  const double coVolume = bMixture(x, salinity);
  if (!(firstGuess > coVolume) || !(secondGuess > coVolume)) return {};
  // Beyond the largest volume D(V) only decays: a guess there stands for it.
  const double largest = MaxVolumePerCoVolume * coVolume;
  const double smallest = (1 + CoVolumeMargin) * coVolume;
  firstGuess = std::min(firstGuess, largest);
  secondGuess = std::min(secondGuess, largest);

  // The first guess bounds the reach where it lies within the margin.
  const double lower =
      std::min(std::max(ReachBelow * std::min(firstGuess, secondGuess), smallest), firstGuess);
  const double upper =
      std::max(std::min(ReachAbove * std::max(firstGuess, secondGuess), largest), firstGuess);
  const SearchTarget target{firstGuess, PseudoCritical(x, salinity).temperature};
  const std::vector<double> map = MapVolumes(coVolume, std::min(smallest, lower), largest);
  const auto mapWithin = [&](double from, double to) {
    std::vector<double> volumes{from, to};
    for (double V : map) {
      if (V > from && V < to) volumes.push_back(V);
    }
    return volumes;
  };
  SpinodalRoots roots(x, salinity);

  // Within the reach: every branch through the first guess, its ends and
  // the map's volumes between. The root the spinodal with restarts finds
  // at the first guess starts one too, where the scan misses it.
  std::vector<double> volumes = mapWithin(lower, upper);
  if (firstGuess != lower && firstGuess != upper) volumes.push_back(firstGuess);
  std::optional<std::vector<SpinodalPoint>> starts = roots.StartsAt(volumes, firstGuess);
  if (!starts) return {.stopped = true};
  const double restarted = SpinodalTemperature(x, salinity, firstGuess);
  const bool scanned = std::any_of(starts->begin(), starts->end(), [&](SpinodalPoint p) {
    return SameRoot(p, {firstGuess, restarted});
  });
  if (restarted > 0 && !scanned) starts->insert(starts->begin(), {firstGuess, restarted});
  const BranchOutcome within =
      CriticalPointAlongBranches(x, salinity, *starts, lower, upper, target);
  if (within.stopped) return {.stopped = true};
  if (within.criticalPoint)
    return Result(x, salinity, true, within.criticalPoint->V, within.criticalPoint->T);

  // Else the nearest over the whole range: below the reach and above it,
  // the nearer stretch first, and the other only where it may hold a
  // point nearer than one found.
  std::vector<std::pair<double, double>> beyond{{smallest, lower}, {upper, largest}};
  const auto stretchDistance = [&](std::pair<double, double> stretch) {
    return target.VolumeDistanceTo(stretch.first, stretch.second);
  };
  if (stretchDistance(beyond[1]) < stretchDistance(beyond[0])) std::swap(beyond[0], beyond[1]);
  BranchOutcome nearest;
  for (const auto& [from, to] : beyond) {
    const double bound = DistanceOf(nearest, target);
    if (!(from < to) || stretchDistance({from, to}) >= bound) continue;
    const std::optional<std::vector<SpinodalPoint>> stretchStarts =
        roots.StartsAt(mapWithin(from, to), firstGuess);
    if (!stretchStarts) return {.stopped = true};
    const BranchOutcome found =
        CriticalPointAlongBranches(x, salinity, *stretchStarts, from, to, target, bound);
    if (found.stopped) return {.stopped = true};
    if (found.criticalPoint) nearest = found;
  }
  if (nearest.criticalPoint)
    return Result(x, salinity, true, nearest.criticalPoint->V, nearest.criticalPoint->T);
  return {};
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
