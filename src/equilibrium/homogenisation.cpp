#include "equilibrium/homogenisation.h"

#include <cmath>
#include <limits>

#include "eos/start_estimates.h"
#include "equilibrium/acceptance.h"
#include "equilibrium/damped_secant.h"
#include "equilibrium/phase_pair.h"

namespace Globals {
namespace {

// The iterate before the start value: a pressure 10 % below it, or a
// temperature 10 K below it.
constexpr double StartPressureFactor = 0.9;
constexpr double StartTemperatureOffset = 10;  // K
// Fixed objectives at the two start iterates, so that the first pass steps
// a quarter of the way from the start value towards the iterate before it.
constexpr double StartObjectiveBefore = -0.01;
constexpr double StartObjective = 0.01;

constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

EquilibriumResult Homogenisation(const HomogenisationInput& in) {
  EquilibriumResult result;
  Composition x = in.startX;
  Composition y = in.startY;
  Normaliser(x);
  Normaliser(y);
  if (!AllFinite(x) || !AllFinite(y)) return result;

  const bool temperatureGiven = in.given == GivenQuantity::Temperature;
  double T = in.givenValue;
  double P = in.givenValue;
  PhasePair phases;
  ComponentVector K{};
  auto pass = [&](double X) {
    (temperatureGiven ? P : T) = X;
    phases = EvaluatePhases(x, y, in.salinity, T, P);
    if (!phases.found) return NoNumber;
    K = DistributionCoefficients(phases);
    SplitBulk(in.bulk, K, in.mode, x, y);
    const double objective = Normaliser(x) - Normaliser(y);
    return AllFinite(x) && AllFinite(y) ? objective : NoNumber;
  };
  // The volumes come from the compositions the pass began with, the
  // compositions shown from its split: both must describe one equilibrium.
  auto accepted = [&] { return PhasesCoexist(x, y, in.salinity, T, P, phases.Vx, phases.Vy); };
  const double Xs = in.startValue;
  const double before = temperatureGiven ? StartPressureFactor * Xs : Xs - StartTemperatureOffset;
  const SecantEnd end =
      DampedSecant(before, Xs, StartObjectiveBefore, StartObjective, pass, accepted);

  result.lastPass = end.lastPass;
  result.stopped = end.stop == SecantStop::Stopped;
  if (end.stop == SecantStop::NoNumber || result.stopped) return result;
  result.converged = end.stop == SecantStop::Converged;
  result.phasesFound = true;
  result.answer = end.X;
  result.temperature = T;
  result.pressure = P;
  result.phaseX = ShownPhase(x, phases.Vx, phases.phiX, P);
  result.phaseY = ShownPhase(y, phases.Vy, phases.phiY, P);
  result.distributionCoefficients = K;
  const bool trivial = result.converged && LooksTrivial(in.bulk, phases, x, y);
  result.message = RunMessage(result.converged, result.lastPass, trivial);
  return result;
}

}  // namespace Globals
