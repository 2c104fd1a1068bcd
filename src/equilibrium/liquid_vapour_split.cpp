#include "equilibrium/liquid_vapour_split.h"

#include <cmath>
#include <limits>

#include "equilibrium/acceptance.h"
#include "equilibrium/damped_secant.h"
#include "equilibrium/phase_pair.h"

namespace Globals {
namespace {

constexpr double StartPressureFactor = 0.9;  // the iterate before the start pressure
constexpr double StartObjectiveBefore = -0.01;
// Amount fraction of phase Y where the volume balance gives none, and the
// bounds beyond which the one it gives is not used.
constexpr double FallbackAmountFraction = 0.5;
constexpr double HighestAmountFraction = 2;
constexpr double LowestAmountFraction = -1;

constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();

// Splits the bulk at amount fraction psi of phase Y and normalises both
// phases by their sums; returns Σx − Σy before normalising, or NaN when a
// sum is not positive (K-values of zero, as before any first approach).
double NormalisedSplit(const Composition& bulk, const ComponentVector& K, double psi,
                       Composition& x, Composition& y) {
  SplitBulk(bulk, K, psi, x, y);
  double Sx = 0.0;
  double Sy = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    if (!(bulk[i] > 0)) x[i] = y[i] = 0.0;
    Sx += x[i];
    Sy += y[i];
  }
  if (!(Sx > 0 && Sy > 0)) return NoNumber;
  for (Component i = 0; i < ComponentCount; ++i) {
    x[i] /= Sx;
    y[i] /= Sy;
  }
  return AllFinite(x) && AllFinite(y) ? Sx - Sy : NoNumber;
}

// A volume fraction of phase Y that a split of V can have: above 0, and at
// most 1, where V is the vapour's own volume.
bool VolumeFractionInRange(double beta) {
  return beta > 0 && beta <= 1;
}

}  // namespace

EquilibriumResult LiquidVapourSplit(const LiquidVapourInput& in) {
  EquilibriumResult result;
  Composition x{};
  Composition y{};
  const double startObjective = NormalisedSplit(in.bulk, in.startK, in.startVapourFraction, x, y);
  if (std::isnan(startObjective)) return result;

  const double V = in.molarVolume;
  const double T = in.temperature;
  double beta = in.startVapourFraction;
  double psi = beta;
  PhasePair phases;
  ComponentVector K{};
  double P = 0.0;
  auto pass = [&](double X) {
    P = X;
    phases = EvaluatePhases(x, y, in.salinity, T, P);
    if (!phases.found) return NoNumber;
    K = DistributionCoefficients(phases);
    const double Vx = phases.Vx;
    const double Vy = phases.Vy;
    if (V > 0 && Vx - Vy != 0) {
      beta = (Vy * (V - Vx)) / (V * (Vy - Vx));
      psi = (beta * Vx) / (Vy + beta * (Vx - Vy));
    } else {
      psi = FallbackAmountFraction;
    }
    if (psi > HighestAmountFraction) psi = FallbackAmountFraction;
    if (psi < LowestAmountFraction) psi = 0;
    return NormalisedSplit(in.bulk, K, psi, x, y);
  };
  // The run ends on two coexisting phases that it can name: in the amounts
  // that hold the bulk fluid and fill V (a split), nearly alike (the
  // trivial solution), or with V outside the two-phase region, where the
  // volume fraction leaves (0, 1] and a bounded psi holds neither balance.
  auto accepted = [&] {
    if (!PhasesCoexist(x, y, in.salinity, T, P, phases.Vx, phases.Vy)) return false;
    return SplitBalances(in.bulk, x, y, psi, phases.Vx, phases.Vy, V) ||
           LooksTrivial(in.bulk, phases, x, y) || !VolumeFractionInRange(beta);
  };
  const double P0 = in.startPressure;
  const SecantEnd end = DampedSecant(StartPressureFactor * P0, P0, StartObjectiveBefore,
                                     startObjective, pass, accepted);

  result.lastPass = end.lastPass;
  result.stopped = end.stop == SecantStop::Stopped;
  if (end.stop == SecantStop::NoNumber || result.stopped) return result;
  result.converged = end.stop == SecantStop::Converged;
  result.phasesFound = true;
  result.answer = end.X;
  result.temperature = T;
  result.pressure = end.X;
  result.phaseX = ShownPhase(x, phases.Vx, phases.phiX, end.X);
  result.phaseY = ShownPhase(y, phases.Vy, phases.phiY, end.X);
  result.distributionCoefficients = K;
  result.vapourVolumeFraction = beta;
  result.vapourAmountFraction = psi;
  const bool trivial = result.converged && LooksTrivial(in.bulk, phases, x, y);
  result.message = RunMessage(result.converged, result.lastPass, trivial);
  if (result.converged && !VolumeFractionInRange(beta))
    result.message = EquilibriumMessage::FractionsOutOfRange;
  return result;
}

}  // namespace Globals
