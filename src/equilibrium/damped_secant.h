#pragma once

#include <cmath>
#include <optional>

#include "eos/background_task.h"

namespace Globals {

// How a damped secant run ended.
enum class SecantStop {
  PassLimit,  // the last allowed pass ended without a stop
  Converged,  // the step and the objective are negligible, and the caller
              // accepts the state the pass left as an end
  Diverged,   // the step left every physical scale
  NoNumber,   // a pass met a value that is not a number, or no phase
  Stopped     // the user asked the run to stop
};

struct SecantEnd {
  SecantStop stop = SecantStop::PassLimit;
  int lastPass = 0;  // index of the last pass begun
  double X = 0.0;    // the iterate of the last pass
};

namespace secant {
inline constexpr int PassLimit = 10000;  // passes 0 to PassLimit
inline constexpr double RelativeStepTolerance = 1e-12;
inline constexpr double DivergenceBound = 1e300;
// Both objectives are differences of two phase-composition sums: at a
// solution each pass's compositions lag its step, so the objective falls
// with the step; far above this the step has vanished on a flat or
// unsettled objective, not at a solution.
inline constexpr double ObjectiveTolerance = 1e-8;
// Only half the secant step is taken: the objective of a pass rests on the
// compositions of the pass before.
inline constexpr double Damping = 0.5;

// The stop a pass ends with, if any. A negligible step or objective ends
// the run only when `accepted()` confirms the pass's state; otherwise the
// passes go on, so that compositions that lag the step can settle.
template <class Accept>
std::optional<SecantStop> Judge(double step, double X, double f, Accept&& accepted) {
  if (std::isnan(f)) return SecantStop::NoNumber;
  if (std::fabs(step) > DivergenceBound) return SecantStop::Diverged;
  const bool negligible = std::fabs(step / X) < RelativeStepTolerance || f == 0;
  if (negligible && std::fabs(f) < ObjectiveTolerance && accepted()) return SecantStop::Converged;
  return std::nullopt;
}
}  // namespace secant

// Drives an objective to zero over a positive quantity X, from the iterate
// X0 with objective f0 and the iterate X1 with objective f1. pass(X) does
// one pass's model work at X and returns its objective, or NaN when the
// pass met a value that is not a number or a phase that does not exist; the
// run then stops at once. accepted() says whether the state the last pass
// left is one the run may end on; it is asked only where the step or the
// objective has become negligible. The background task runs once per pass;
// when it asks to stop, the run ends after that pass.
template <class Pass, class Accept>
SecantEnd DampedSecant(double X0, double X1, double f0, double f1, Pass&& pass, Accept&& accepted) {
  using namespace secant;
  double step = (X1 - X0) / 2;
  for (int n = 0; n <= PassLimit; ++n) {
    if (f1 == f0)
      step = X1 != X0 ? (X1 - X0) / 2 : 2 * step;
    else
      step = ((Damping * (X0 - X1)) * f1) / (f1 - f0);
    X0 = X1;
    f0 = f1;
    X1 = X1 + step;
    // A step to zero or below halves the last iterate instead.
    if (!(X1 > 0)) X1 = (X1 - step) / 2;
    f1 = pass(X1);
    const std::optional<SecantStop> stop = Judge(step, X1, f1, accepted);
    if (RunBackgroundTask()) return {SecantStop::Stopped, n, X1};
    if (stop) return {*stop, n, X1};
  }
  return {SecantStop::PassLimit, PassLimit, X1};
}

}  // namespace Globals
