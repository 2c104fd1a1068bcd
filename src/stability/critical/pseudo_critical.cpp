/*
 * Estimates a mixture's pseudo-critical temperature by a secant search that takes half of each
 * secant step, starting from the component critical temperatures weighted by their fractions. It
 * then derives the volume, the pressure and two starting volumes from the mixture's a and b. A
 * search that does not converge falls back to the start temperature.
 */
#include "stability/critical/pseudo_critical.h"

#include <cmath>

#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

constexpr int MaxPasses = 500;
constexpr double RelativeStepTolerance = 1e-12;
constexpr double StepGuard = 1e300;

struct Secant {
  double T, F;
};

// Σ x_i·Tcrit_i over every present component.
double StartTemperature(const Composition& x) {
  CriticalValues();
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    if (x[i] > 0) sum += x[i] * Tcrit[i];
  }
  return sum;
}

}  // namespace

PseudoCriticalEstimate PseudoCritical(const Composition& x, double salinity) {
  const double T0 = StartTemperature(x);
  const double omega = std::pow(2.0, 1.0 / 3.0) - 1.0;
  const double coVolume = bMixture(x, salinity);
  const double Vpc = coVolume / omega;
  auto residual = [&](double T) {
    const double attraction = aMixture(x, salinity, T);
    return T - std::pow(omega, 4.0 / 3.0) * std::pow(3 * attraction / (R * coVolume), 2.0 / 3.0);
  };

  // The start with the smaller |F| becomes the current point.
  const Secant start{T0, residual(T0)}, next{T0 + 1.0, residual(T0 + 1.0)};
  const bool startIsCloser = std::fabs(start.F) < std::fabs(next.F);
  Secant cur = startIsCloser ? start : next, prev = startIsCloser ? next : start;
  double h = (cur.T - prev.T) / 2;
  bool converged = false;
  for (int pass = 0; pass < MaxPasses && !converged; ++pass) {
    // Equal residuals would divide by zero, so the step instead doubles the last one when the
    // points coincide, and otherwise spans half their gap.
    if (prev.F == cur.F && cur.F != 0)
      h = cur.T == prev.T ? 2 * h : (cur.T - prev.T) / 2;
    else
      h = 0.5 * (prev.T - cur.T) * cur.F / (cur.F - prev.F);
    prev = cur;
    cur.T = cur.T + h;
    // A non-positive or NaN temperature is replaced by half the previous one, so a(T) is only
    // evaluated at a positive T.
    if (!(cur.T > 0)) cur.T = (cur.T - h) / 2;
    cur.F = residual(cur.T);
    RunBackgroundTask();
    // A runaway step ends the search unconverged, so the start temperature is reported.
    if (std::fabs(h) > StepGuard) break;
    converged = std::fabs(h / cur.T) < RelativeStepTolerance || cur.F == 0;
  }

  PseudoCriticalEstimate estimate;
  estimate.volume = Vpc;
  estimate.temperature = converged ? cur.T : T0;
  const double attraction = aMixture(x, salinity, estimate.temperature);
  const double b5 = coVolume * coVolume * coVolume * coVolume * coVolume;
  estimate.pressure =
      std::pow(omega, 7.0 / 3.0) * std::pow(R * attraction * attraction / (3 * b5), 1.0 / 3.0);
  estimate.firstGuess = Vpc;
  // With b = 30, Vpc ≈ 115.42 and the second guess ≈ 72.71.
  estimate.secondGuess = coVolume + (Vpc - coVolume) / 2;
  return estimate;
}

}  // namespace Globals
