#include "eos/start_estimates.h"

#include <algorithm>
#include <cmath>

#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/integer_conversion.h"
#include "eos/module_state.h"
#include "eos/saturation.h"

namespace Globals {
namespace {

// Wilson's constant, dimensionless:
// ln K_i = ln(Pc_i/P) + 5.373·(1 + ω_i)·(1 − Tc_i/T). As 5.373·(1 − 1/0.7)
// is about −ln 10, K_i·P is close to the vapour pressure that the acentric
// factor ω_i stands for at T = 0.7·Tc_i.
constexpr double WilsonConstant = 5.373;

}  // namespace

double RaoultPressure(const Composition& x, double T, RaoultMode mode) {
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    const double Psat = SaturationPressure(i, T);
    if (mode == BubbleMode) sum = sum + x[i] * Psat;
    if (mode == DewMode) sum = sum + x[i] / Psat;
  }
  if (mode == DewMode) return sum > 0 ? 1 / sum : 0.0;
  return mode == BubbleMode ? sum : 0.0;
}

ComponentVector WilsonDistribution(double T, double P) {
  ComponentVector K;
  K.fill(1.0);
  if (T > 0 && P > 0) {
    CriticalValues();
    for (Component i = 0; i < ComponentCount; ++i) {
      K[i] = std::exp(std::log(Pcrit[i] / P) +
                      (WilsonConstant * (1 + Acentric[i])) * (1 - Tcrit[i] / T));
    }
  }
  return K;
}

double Normaliser(Composition& x) {
  // A composition whose largest entry lies outside this range (z/K of a
  // component with K near 1e-13, or a phase whose split sums to almost
  // nothing) is first scaled by a power of two so that its largest entry
  // lies in [0.5, 1): quantised as it stands it would leave the 64-bit range
  // or round to nothing. The scale is exact and undone in the result.
  constexpr double SmallestUnscaledEntry = 1.0 / 1024;
  constexpr double LargestUnscaledEntry = 1024;
  double largest = 0.0;
  for (double xi : x)
    if (std::isfinite(xi)) largest = std::max(largest, std::fabs(xi));
  const bool scaled =
      largest > 0 && (largest < SmallestUnscaledEntry || largest > LargestUnscaledEntry);
  const double scale = scaled ? std::ldexp(1.0, -(std::ilogb(largest) + 1)) : 1.0;

  // A working store of its own: the fluid window's entered composition in
  // IntegerFraction must survive the normalisation of a phase.
  IntegerComposition quantised{};
  // 128 bits hold the sum of any fifteen 64-bit entries without overflow.
  __extension__ __int128 total = 0;
  for (Component i = 0; i < ComponentCount; ++i) {
    quantised[i] = DoubleToInt64(static_cast<double>(PrecisionFactor) * (x[i] * scale));
    total += quantised[i];
  }
  const double S = static_cast<double>(total);
  if (scaled || total != PrecisionFactor) {
    for (Component i = 0; i < ComponentCount; ++i)
      x[i] = static_cast<double>(quantised[i]) / S;
  }
  return S / static_cast<double>(PrecisionFactor) / scale;
}

}  // namespace Globals
