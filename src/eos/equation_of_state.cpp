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

// The damped secant iteration on the residual P − Pressure(T), started at
// the temperature the volume would have without attraction.
double SecantTemperature(const Composition& x, double massNaCl, double P, double V, double b) {
  auto residual = [&](double T) { return P - Pressure(x, massNaCl, T, V); };
  const double T1 = (P * (V - b)) / R;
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
bool ReproducesPressure(const Composition& x, double massNaCl, double P, double V, double b,
                        double T) {
  if (!(T > 0) || !std::isfinite(T)) return false;
  const double scale = std::fmax(P, R * T / (V - b));
  return std::fabs(Pressure(x, massNaCl, T, V) - P) <= 1e-10 * scale;
}

// Highest temperature the search considers, K; far beyond the model's
// range, and below the point where the CO2 attraction term, quadratic in
// temperature, would turn the pressure down again.
constexpr double HighestTemperature = 1e5;

// Without attraction the fluid would reach P at T1; attraction only lowers
// the pressure, so every solution lies above T1. Walk up from T1 until the
// pressure exceeds P, then close in on the crossing.
double BracketedTemperature(const Composition& x, double massNaCl, double P, double V,
                            double b) {
  auto residual = [&](double T) { return P - Pressure(x, massNaCl, T, V); };
  double lo = (P * (V - b)) / R;
  double flo = residual(lo);
  while (lo < HighestTemperature) {
    RunBackgroundTask();
    const double hi = lo * 1.25;
    const double fhi = residual(hi);
    if (fhi <= 0 && flo >= 0 && std::isfinite(fhi)) {
      if (fhi == 0) return hi;
      return BrentRoot(residual, lo, hi, std::isfinite(flo) ? flo : P, fhi, 1e-15);
    }
    lo = hi;
    flo = fhi;
  }
  return 0.0;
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
  const double secant = SecantTemperature(x, massNaCl, P, V, b);
  if (ReproducesPressure(x, massNaCl, P, V, b, secant)) return secant;
  const double bracketed = BracketedTemperature(x, massNaCl, P, V, b);
  return ReproducesPressure(x, massNaCl, P, V, b, bracketed) ? bracketed : 0.0;
}

double Density(const Composition& x, double V) {
  MolecularMasses();
  double sum = 0;
  for (Component i = 0; i < ComponentCount; ++i) sum += x[i] * MM[i];
  return sum / V;
}

}  // namespace Globals
