#include "eos/equation_of_state.h"

#include <cmath>

#include "eos/background_task.h"
#include "eos/brent.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// P − Pressure(T) of the fluid at its molar volume: zero at the answer.
struct PressureResidual {
  const Composition& x;
  double massNaCl, P, V;
  double operator()(double T) const { return P - Pressure(x, massNaCl, T, V); }
};

// The temperature at which the fluid would have pressure P without
// attraction; attraction only lowers the pressure, so every answer lies
// above it.
double UnattractedTemperature(double P, double V, double b) {
  return (P * (V - b)) / R;
}

// The damped secant iteration on the residual P − Pressure(T), started at
// the temperature the volume would have without attraction.
double SecantTemperature(const PressureResidual& residual, double b) {
  const double T1 = UnattractedTemperature(residual.P, residual.V, b);
  const double f1 = residual(T1);
  const double T2 = T1 + 10;
  const double f2 = residual(T2);
  double Ta = T1, fa = f1, Tb = T2, fb = f2;
  if (std::fabs(f1) < std::fabs(f2)) {
    Ta = T2;
    fa = f2;
    Tb = T1;
    fb = f1;
  }
  double d = (Tb - Ta) / 2;
  for (int pass = 0; pass < 500; ++pass) {
    RunBackgroundTask();
    if (fa == fb && fb != 0) {
      d = Ta == Tb ? 2 * d : (Tb - Ta) / 2;
    } else {
      d = (0.5 * (Ta - Tb)) * fb / (fb - fa);
    }
    Ta = Tb;
    fa = fb;
    Tb = Tb + d;
    if (!(Tb > 0)) Tb = (Tb - d) / 2;
    fb = residual(Tb);
    if (std::fabs(d) > 1e300) break;
    if (std::fabs(d / Tb) < 1e-12 || fb == 0) break;
  }
  return Tb;
}

// True when T is a positive temperature at which the fluid has pressure P
// at V, to a residual well below what the equation can resolve.
bool ReproducesPressure(const PressureResidual& residual, double b, double T) {
  if (!(T > 0) || !std::isfinite(T)) return false;
  const double scale = std::fmax(residual.P, R * T / (residual.V - b));
  return std::fabs(residual(T)) <= 1e-10 * scale;
}

// Highest temperature the search considers, K: far beyond the model's
// range, and below the point where the CO2 attraction term, quadratic in
// temperature, turns the pressure down again.
constexpr double HighestTemperature = 1e5;
// Ratio between neighbouring temperatures of the scan.
constexpr double ScanRatio = 1.05;

struct Bracket {
  double lo, hi, flo, fhi;
};

// A volume can reach one pressure at several temperatures: where the
// clamped brine term switches on at high salinity, or where the brine
// cross term explodes far above the model's range, pressure falls with
// temperature. The fluid's own state is where pressure rises through P
// with temperature; of such crossings the highest lies on the branch the
// correlations describe. The scan starts where every answer lies above.
bool HighestRisingCrossing(const PressureResidual& residual, double b, Bracket& found) {
  bool any = false;
  double lo = UnattractedTemperature(residual.P, residual.V, b);
  double flo = residual(lo);
  while (lo < HighestTemperature) {
    RunBackgroundTask();
    const double hi = std::fmin(lo * ScanRatio, HighestTemperature);
    const double fhi = residual(hi);
    if (flo >= 0 && fhi < 0) {
      found = {lo, hi, flo, fhi};
      any = true;
    }
    lo = hi;
    flo = fhi;
  }
  return any;
}

}  // namespace

double Pressure(const Composition& x, double massNaCl, double T, double V) {
  const double b = bMixture(x, massNaCl);
  if (!(b < V)) return 0.0;
  const double a = aMixture(x, massNaCl, T);
  return (R * T) / (V - b) - a / ((std::sqrt(T) * V) * (V + b));
}

double Temperature(const Composition& x, double massNaCl, double P, double V) {
  const double b = bMixture(x, massNaCl);
  if (!(b < V) || !(P > 0) || !std::isfinite(P) || !std::isfinite(V)) return 0.0;
  const PressureResidual residual{x, massNaCl, P, V};
  const double secant = SecantTemperature(residual, b);
  Bracket bracket;
  if (!HighestRisingCrossing(residual, b, bracket)) return 0.0;
  if (secant >= bracket.lo && secant <= bracket.hi && ReproducesPressure(residual, b, secant)) {
    return secant;
  }
  const double root = BrentRoot(residual, bracket.lo, bracket.hi, bracket.flo, bracket.fhi, 1e-15);
  return ReproducesPressure(residual, b, root) ? root : 0.0;
}

double Density(const Composition& x, double V) {
  MolecularMasses();
  double sum = 0;
  for (Component i = 0; i < ComponentCount; ++i)
    sum += x[i] * MM[i];
  return sum / V;
}

}  // namespace Globals
