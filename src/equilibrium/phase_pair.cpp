/*
 * Evaluates the two phases at one state and turns the result into K-values, a split of the bulk
 * fluid, a check for a trivial split and the record shown for a phase. EvaluatePhases takes phase
 * X from the smallest cubic root and phase Y from the largest. It stops with found false as soon
 * as either root is not above its co-volume. DistributionCoefficients and SplitBulk then turn the
 * coefficients into new compositions.
 */
#include "equilibrium/phase_pair.h"

#include <algorithm>
#include <cmath>

#include "eos/cubic.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "thermo/fugacity.h"

namespace Globals {
namespace {

// Limits under which two converged phases count as alike.
constexpr double TrivialFractionDifference = 0.0001;
constexpr double TrivialRelativeVolumeDifference = 0.01;

// The chosen root of x at T and P, or NaN when it is not above the phase's
// co-volume.
double PhaseVolume(const Composition& x, double salinity, double T, double P, RootBySize choice) {
  CubicRoots roots = Volume(x, salinity, T, P);
  const double V = VolumeChoice(roots, choice);
  return V > bMixture(x, salinity) ? V : std::nan("");
}

}  // namespace

PhasePair EvaluatePhases(const Composition& x, const Composition& y, double salinity, double T,
                         double P) {
  PhasePair phases;
  phases.Vx = PhaseVolume(x, salinity, T, P, SmallestRoot);
  if (std::isnan(phases.Vx)) return phases;
  Fugacities(x, salinity, T, P, phases.Vx);
  // Coefficient is read straight after each Fugacities call, so phiX is taken before the call for
  // y is made.
  phases.phiX = Coefficient;
  phases.Vy = PhaseVolume(y, salinity, T, P, LargestRoot);
  if (std::isnan(phases.Vy)) return phases;
  Fugacities(y, salinity, T, P, phases.Vy);
  phases.phiY = Coefficient;
  // found stays false on either early return above, and here whenever any coefficient is NaN or
  // infinite.
  phases.found = AllFinite(phases.phiX) && AllFinite(phases.phiY);
  return phases;
}

ComponentVector DistributionCoefficients(const PhasePair& phases) {
  ComponentVector K;
  for (Component i = 0; i < ComponentCount; ++i)
    K[i] = phases.phiY[i] > 0 ? phases.phiX[i] / phases.phiY[i] : 1.0;
  return K;
}

void SplitBulk(const Composition& bulk, const ComponentVector& K, double psi, Composition& x,
               Composition& y) {
  for (Component i = 0; i < ComponentCount; ++i) {
    // 1 + psi·(K − 1), summed without cancellation: at a dew point
    // (psi = 1) the divisor of NaCl is its K-value near 1e-13, which
    // (K − 1) + 1 would keep to only three digits.
    const double d = (1 - psi) + psi * K[i];
    // A divisor at or below zero leaves the bulk fraction as it is. For example, psi = 1.5 and K =
    // 0.2 give d = −0.5 + 0.3 = −0.2, so x = z.
    x[i] = d > 0 ? bulk[i] / d : bulk[i];
    y[i] = K[i] * x[i];
  }
}

bool AllFinite(const ComponentVector& v) {
  return std::all_of(v.begin(), v.end(), [](double vi) { return std::isfinite(vi); });
}

bool LooksTrivial(const Composition& bulk, const PhasePair& phases, const Composition& x,
                  const Composition& y) {
  bool present = false;
  bool mixture = false;
  bool fractionsAlike = true;
  for (Component i = 0; i < ComponentCount; ++i) {
    // Absent components, and entries that are NaN, are skipped. A bulk fraction of 1 marks a pure
    // fluid, which only the volumes can flag.
    if (!(bulk[i] > 0)) continue;
    present = true;
    if (bulk[i] < 1) {
      mixture = true;
      fractionsAlike = fractionsAlike && std::fabs(x[i] - y[i]) < TrivialFractionDifference;
    }
  }
  // A Vx that is not positive (or is NaN) counts the volumes as unlike. For example, Vx = 100 and
  // Vy = 100.5 give 0.005, under 0.01.
  const bool volumesAlike = phases.Vx > 0 && std::fabs((phases.Vx - phases.Vy) / phases.Vx) <
                                                 TrivialRelativeVolumeDifference;
  return present && (volumesAlike || (mixture && fractionsAlike));
}

PhaseState ShownPhase(const Composition& x, double V, const ComponentVector& phi, double P) {
  PhaseState phase;
  phase.molarVolume = V;
  phase.density = Density(x, V);
  phase.composition = x;
  phase.coefficients = phi;
  for (Component i = 0; i < ComponentCount; ++i)
    phase.fugacities[i] = x[i] * phi[i] * P;
  return phase;
}

EquilibriumMessage RunMessage(bool converged, int lastPass, bool trivial) {
  // Trivial outranks a solution. A converged run with lastPass 0 that is not trivial reports
  // NoSolution.
  if (converged && trivial) return EquilibriumMessage::TrivialSolution;
  return converged && lastPass > 0 ? EquilibriumMessage::Solution : EquilibriumMessage::NoSolution;
}

}  // namespace Globals
