#include "eos/equation_of_state.h"

#include <cmath>
#include <optional>

#include "eos/background_task.h"
#include "eos/brent.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// Ends of the temperature search, K. Below the lower end lie only states of
// deep tension in thin fluids; above the upper end the brine cross terms
// have long turned the pressure down again.
constexpr double LowestTemperature = 1e-3;
constexpr double HighestTemperature = 1e5;
// Ratio between neighbouring temperatures of the scan.
constexpr double ScanRatio = 1.5;
// Relative temperature step of the one-sided difference that tells whether
// the pressure rises or falls at a sample.
constexpr double SlopeStep = 1e-7;
// Search for a dip or peak of the pressure between two samples: the
// relative width at which it gives up, and its step cap.
constexpr double ExtremeTolerance = 1e-12;
constexpr int MaxExtremeSteps = 100;
// Relative width of the bracket at which the root search ends.
constexpr double RootTolerance = 1e-15;
// Largest pressure residual accepted, relative to the size of the terms of
// the equation; a jump of a clamped term can leave a bracket with no root.
constexpr double ResidualTolerance = 1e-10;

// P − Pressure(T) of the fluid at its molar volume: zero at the answer.
struct PressureResidual {
  const Composition& x;
  double salinity, P, V;
  double operator()(double T) const { return P - Pressure(x, salinity, T, V); }
};

// The temperature at which the fluid would have pressure P without
// attraction; attraction only lowers the pressure, so every answer lies
// above it.
double UnattractedTemperature(double P, double V, double coVolume) {
  return (P * (V - coVolume)) / R;
}

// True when T is a positive temperature at which the fluid has pressure P
// at V, to a residual well below the size of the terms that make it up.
bool ReproducesPressure(const PressureResidual& residual, double coVolume, double T) {
  if (!(T > 0) || !std::isfinite(T)) return false;
  const double scale = R * T / (residual.V - coVolume) + std::fabs(residual.P);
  return std::fabs(residual(T)) <= ResidualTolerance * scale;
}

struct Bracket {
  double lo = 0, hi = 0, flo = 0, fhi = 0;
};

// The residual at T, and whether the pressure rises with temperature there.
struct Sample {
  double T = 0, f = 0;
  bool rising = false;
};

Sample SampleAt(const PressureResidual& residual, double T) {
  const double f = residual(T);
  return {T, f, residual(T * (1 + SlopeStep)) < f};
}

// Between samples lo and hi whose slopes point to a dip of the pressure
// (dip true) or a peak between them, narrows in on that extreme by
// bisection on the sign of the slope, and returns the first temperature at
// which the pressure gets past P: at or below it in a dip, above it in a
// peak. Empty when the extreme stays on the samples' side of P.
std::optional<Sample> ExtremePastP(const PressureResidual& residual, Sample lo, Sample hi,
                                   bool dip) {
  for (int step = 0; step < MaxExtremeSteps && hi.T - lo.T > ExtremeTolerance * hi.T; ++step) {
    RunBackgroundTask();
    const Sample mid = SampleAt(residual, (lo.T + hi.T) / 2);
    if (dip ? mid.f >= 0 : mid.f < 0) return mid;
    // The extreme lies where the slope changes sign.
    (mid.rising == dip ? hi : lo) = mid;
  }
  return std::nullopt;
}

// A volume can reach one pressure at several temperatures: where the
// clamped brine term switches on at high salinity, or where the brine
// cross term explodes far above the model's range, pressure falls with
// temperature. The fluid's own state is where pressure rises through P
// with temperature; of such crossings the highest lies on the branch the
// correlations describe, so the scan runs down from the top of the range.
// Where the slopes at two samples on the same side of P show a dip or a
// peak between them, the extreme may pass P, and is looked into before the
// scan goes on. The scan ends one sample below the lowest possible answer,
// so that a peak just above it is seen.
std::optional<Bracket> HighestRisingCrossing(const PressureResidual& residual, double lowest) {
  Sample hi = SampleAt(residual, HighestTemperature);
  while (hi.T > lowest && hi.T > LowestTemperature) {
    RunBackgroundTask();
    const Sample lo = SampleAt(residual, std::fmax(hi.T / ScanRatio, LowestTemperature));
    // A pressure that is not a number brackets nothing; the scan steps over
    // it. An infinite one keeps its sign and still brackets: next to the
    // overflow of the association term, near 74.7 K, lie states of H2O–CO2.
    if (std::isnan(lo.f) || std::isnan(hi.f)) {
      hi = lo;
      continue;
    }
    if (lo.f >= 0 && hi.f < 0) return Bracket{lo.T, hi.T, lo.f, hi.f};
    if (lo.f < 0 && hi.f < 0 && !lo.rising && hi.rising) {
      if (const auto inDip = ExtremePastP(residual, lo, hi, true)) {
        return Bracket{inDip->T, hi.T, inDip->f, hi.f};
      }
    }
    if (lo.f >= 0 && hi.f >= 0 && lo.rising && !hi.rising) {
      if (const auto inPeak = ExtremePastP(residual, lo, hi, false)) {
        return Bracket{lo.T, inPeak->T, lo.f, inPeak->f};
      }
    }
    hi = lo;
  }
  return std::nullopt;
}

}  // namespace

double Pressure(const Composition& x, double salinity, double T, double V) {
  const double coVolume = bMixture(x, salinity);
  if (!(coVolume < V)) return 0.0;
  const double attraction = aMixture(x, salinity, T);
  return (R * T) / (V - coVolume) - attraction / ((std::sqrt(T) * V) * (V + coVolume));
}

double Temperature(const Composition& x, double salinity, double P, double V) {
  const double coVolume = bMixture(x, salinity);
  if (!(coVolume < V) || !std::isfinite(P) || !std::isfinite(V)) return 0.0;
  const PressureResidual residual{x, salinity, P, V};
  const std::optional<Bracket> bracket =
      HighestRisingCrossing(residual, UnattractedTemperature(P, V, coVolume));
  if (!bracket) return 0.0;
  const double root =
      BrentRoot(residual, bracket->lo, bracket->hi, bracket->flo, bracket->fhi, RootTolerance);
  return ReproducesPressure(residual, coVolume, root) ? root : 0.0;
}

double Density(const Composition& x, double V) {
  MolecularMasses();
  double sum = 0;
  for (Component i = 0; i < ComponentCount; ++i)
    sum += x[i] * MM[i];
  return sum / V;
}

}  // namespace Globals
