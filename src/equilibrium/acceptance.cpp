#include "equilibrium/acceptance.h"

#include <cmath>

#include "eos/cubic.h"
#include "eos/module_state.h"
#include "thermo/fugacity.h"

namespace Globals {
namespace {

constexpr double LogFugacityTolerance = 1e-8;
// The quantum of an entered fraction: a fraction x is known to no better
// than this, so its ln to no better than this over x.
constexpr double CompositionQuantum = 1e-12;
// Fractions at or below this are traces whose ln f the quantum swamps.
constexpr double LeastComparedFraction = 1e-10;
constexpr double RootTolerance = 1e-8;  // relative to the volume
constexpr double BalanceTolerance = 1e-8;

// V is the root `choice` of x at T and P.
bool IsChosenRoot(const Composition& x, double salinity, double T, double P, double V,
                  RootBySize choice) {
  CubicRoots roots = Volume(x, salinity, T, P);
  return std::fabs(VolumeChoice(roots, choice) - V) <= RootTolerance * V;
}

// ln φ_i of every component of x at V.
ComponentVector LogCoefficients(const Composition& x, double salinity, double T, double P,
                                double V) {
  Fugacities(x, salinity, T, P, V);
  ComponentVector lnPhi;
  for (Component i = 0; i < ComponentCount; ++i)
    lnPhi[i] = std::log(Coefficient[i]);
  return lnPhi;
}

}  // namespace

bool PhasesCoexist(const Composition& x, const Composition& y, double salinity, double T, double P,
                   double Vx, double Vy) {
  if (!IsChosenRoot(x, salinity, T, P, Vx, SmallestRoot) ||
      !IsChosenRoot(y, salinity, T, P, Vy, LargestRoot))
    return false;
  const ComponentVector lnPhiX = LogCoefficients(x, salinity, T, P, Vx);
  const ComponentVector lnPhiY = LogCoefficients(y, salinity, T, P, Vy);
  for (Component i = 0; i < ComponentCount; ++i) {
    if (!(x[i] > LeastComparedFraction && y[i] > LeastComparedFraction)) continue;
    const double difference = std::log(x[i]) + lnPhiX[i] - std::log(y[i]) - lnPhiY[i];
    const double tolerance =
        LogFugacityTolerance + CompositionQuantum / x[i] + CompositionQuantum / y[i];
    if (!(std::fabs(difference) <= tolerance)) return false;
  }
  return true;
}

bool SplitBalances(const Composition& bulk, const Composition& x, const Composition& y, double psi,
                   double Vx, double Vy, double V) {
  for (Component i = 0; i < ComponentCount; ++i) {
    if (!(std::fabs((1 - psi) * x[i] + psi * y[i] - bulk[i]) <= BalanceTolerance)) return false;
  }
  return std::fabs((1 - psi) * Vx + psi * Vy - V) <= BalanceTolerance * std::fabs(V);
}

}  // namespace Globals
