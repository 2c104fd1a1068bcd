#include "equilibrium/first_approach.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "eos/start_estimates.h"
#include "equilibrium/phase_pair.h"

namespace Globals {
namespace {

// Start temperature of a search for the homogenisation temperature, K.
constexpr double StartTemperature = 298.15;
// Start volume fraction of phase Y of a split, also its amount fraction in
// the start compositions.
constexpr double StartVapourFraction = 0.5;

// The split of the bulk at amount fraction psi with negative fractions
// taken as 0.
void ClampedSplit(const Composition& bulk, const ComponentVector& K, double psi, Composition& x,
                  Composition& y) {
  SplitBulk(bulk, K, psi, x, y);
  for (Component i = 0; i < ComponentCount; ++i) {
    if (x[i] < 0) x[i] = 0;
    y[i] = K[i] * x[i];
    if (y[i] < 0) y[i] = 0;
  }
}

// Divides x by its sum; a sum that is not positive leaves x as it is.
void DivideBySum(Composition& x) {
  double sum = 0.0;
  for (double xi : x)
    sum += xi;
  if (!(sum > 0)) return;
  for (double& xi : x)
    xi /= sum;
}

bool FiniteValues(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

HomogenisationStart HomogenisationFirstApproach(const Composition& bulk, GivenQuantity given,
                                                double givenValue, RaoultMode mode) {
  HomogenisationStart start;
  if (given == GivenQuantity::Temperature) {
    start.temperature = givenValue;
    start.pressure = RaoultPressure(bulk, givenValue, mode);
    start.startValue = start.pressure;
  } else {
    start.temperature = StartTemperature;
    start.pressure = givenValue;
    start.startValue = StartTemperature;
  }
  start.K = WilsonDistribution(start.temperature, start.pressure);
  ClampedSplit(bulk, start.K, mode, start.x, start.y);
  Normaliser(start.x);
  Normaliser(start.y);
  start.usable = FiniteValues({start.temperature, start.pressure, start.startValue}) &&
                 AllFinite(start.K) && AllFinite(start.x) && AllFinite(start.y) &&
                 start.temperature > 0 && start.pressure > 0;
  return start;
}

LiquidVapourStart LiquidVapourFirstApproach(const Composition& bulk, double T) {
  LiquidVapourStart start;
  start.vapourVolumeFraction = StartVapourFraction;
  start.pressure = StartVapourFraction *
                   (RaoultPressure(bulk, T, BubbleMode) + RaoultPressure(bulk, T, DewMode));
  start.K = WilsonDistribution(T, start.pressure);
  ClampedSplit(bulk, start.K, StartVapourFraction, start.x, start.y);
  DivideBySum(start.x);
  DivideBySum(start.y);
  start.usable = FiniteValues({start.pressure, start.vapourVolumeFraction}) && AllFinite(start.K) &&
                 AllFinite(start.x) && AllFinite(start.y) && start.pressure > 0;
  return start;
}

}  // namespace Globals
