/*
 * Molar entropy, Helmholtz, Gibbs, enthalpy and internal energy are each built from the ideal-gas
 * standard data, an ideal-mixing term and the equation-of-state residual. Every public function
 * first asks StateInDomain for a MixtureState and returns 0.0 when it gives none, that is, unless
 * b < V and T > 0. The state carries the two logarithms shared by the residual terms. Gibbs and
 * Enthalpy add the equation-of-state P·V to the Helmholtz energy and the internal energy.
 */
#include "thermo/molar_properties.h"

#include <cmath>
#include <optional>

#include "eos/constants.h"
#include "eos/mixing.h"
#include "thermo/ideal_gas.h"
#include "thermo/temperature_derivative.h"

namespace Globals {
namespace {

// The equation-of-state quantities of one state.
struct MixtureState {
  double T, V, a, b;
  double r;   // √T
  double Lm;  // ln((V − b)/V)
  double Lp;  // ln((V + b)/V)
};

std::optional<MixtureState> StateInDomain(const Composition& x, double salinity, double T,
                                          double V) {
  const double bm = bMixture(x, salinity);
  const double am = aMixture(x, salinity, T);
  if (!(bm < V && T > 0)) return std::nullopt;
  return MixtureState{T, V, am, bm, std::sqrt(T), std::log((V - bm) / V), std::log((V + bm) / V)};
}

// Σ x_i·R·ln(0.1·V/(x_i·R·T)) over the counting components: minus the
// ideal-mixing Helmholtz energy over T, where x_i·R·T/V is the partial
// pressure of component i.
double IdealMixing(const Composition& x, double T, double V) {
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    // A fraction too small to count is skipped, which also keeps a zero fraction out of the
    // logarithm.
    if (!CountsInIdealSums(x[i])) continue;
    sum += (x[i] * R) * std::log(StandardPressure * V / ((x[i] * R) * T));
  }
  return sum;
}

double PressureVolume(const MixtureState& s) {
  // P·V for P = RT/(V − b) − a/(√T·V·(V + b)), multiplied through by V.
  return R * s.T * s.V / (s.V - s.b) - s.a / ((s.V + s.b) * s.r);
}

double ResidualHelmholtz(const MixtureState& s) {
  return -R * s.T * s.Lm - s.Lp * s.a / (s.b * s.r);
}

// −∂A_res/∂T at fixed V, with dA = ∂a/∂T.
double ResidualEntropy(const MixtureState& s, double dA) {
  return R * s.Lm + s.Lp * (dA - s.a / (2 * s.T)) / (s.b * s.r);
}

// A_res + T·S_res.
double ResidualEnergy(const MixtureState& s, double dA) {
  return -s.Lp * (3 * s.a / (2 * s.r) - dA * s.r) / s.b;
}

double HelmholtzOf(const Composition& x, const MixtureState& s) {
  const double T = s.T;
  // The ideal-gas Helmholtz energy is H − RT − T·S, since PV = RT for an ideal gas; the mixing
  // term adds −T times the mixing entropy.
  return IdealGas(EnthalpySelector, x, T) - R * T - T * IdealGas(EntropySelector, x, T) +
         ResidualHelmholtz(s) - T * IdealMixing(x, T, s.V);
}

double EnergyOf(const Composition& x, double salinity, const MixtureState& s) {
  // The ideal-gas internal energy is H − RT; the residual part needs the slope of a in T at this
  // salinity.
  return IdealGas(EnthalpySelector, x, s.T) - R * s.T + ResidualEnergy(s, dAdT(x, salinity, s.T));
}

}  // namespace

double Entropy(const Composition& x, double salinity, double T, double V) {
  const auto s = StateInDomain(x, salinity, T, V);
  if (!s) return 0.0;
  return IdealGas(EntropySelector, x, T) + ResidualEntropy(*s, dAdT(x, salinity, T)) +
         IdealMixing(x, T, V);
}

double Helmholtz(const Composition& x, double salinity, double T, double V) {
  const auto s = StateInDomain(x, salinity, T, V);
  return s ? HelmholtzOf(x, *s) : 0.0;
}

double Gibbs(const Composition& x, double salinity, double T, double V) {
  const auto s = StateInDomain(x, salinity, T, V);
  return s ? HelmholtzOf(x, *s) + PressureVolume(*s) : 0.0;
}

double Enthalpy(const Composition& x, double salinity, double T, double V) {
  const auto s = StateInDomain(x, salinity, T, V);
  return s ? EnergyOf(x, salinity, *s) + PressureVolume(*s) : 0.0;
}

double Energy(const Composition& x, double salinity, double T, double V) {
  const auto s = StateInDomain(x, salinity, T, V);
  return s ? EnergyOf(x, salinity, *s) : 0.0;
}

}  // namespace Globals
