#include "thermo/ideal_gas.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "eos/integer_conversion.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// Cp = Σ_k c_k·T^p_k in J/(mol·K), T in K, with these powers p_k.
constexpr std::array<double, 10> CpPowers{0, -0.5, -1, -2, -3, 0.5, 1, 2, 3, 4};

struct IdealGasData {
  std::array<double, 10> cp;  // c_k of the heat capacity, by CpPowers
  double S298;                // standard molar entropy at 298.15 K and 0.1 MPa, J/(mol·K)
  double DfH298;              // standard molar enthalpy of formation at 298.15 K, J/mol
};

// Robie et al. (1979), in Component order.
constexpr std::array<IdealGasData, ComponentCount> Data{{
    {{45.151, 0, 0, 0, 0, 0, 0.017974, 0, 0, 0}, 72.12, -411260.0},
    {{7.368, 361.74, 0, -223160.0, 0, 0, 0.027468, -4.8117e-06, 0, 0}, 188.72, -241814.0},
    {{87.82, -998.86, 0, 706410.0, 0, 0, -0.0026442, 0, 0, 0}, 213.79, -393510.0},
    {{78.976, -1320.2, 0, 1883600.0, 0, 0, 0.043186, -1.0598e-05, 0, 0}, 186.26, -74810.0},
    {{23.941, 0, 0, 190640.0, 0, 0, 0.011068, -2.5518e-06, 0, 0}, 191.61, 0.0},
    {{26.356, -43.559, 0, 265990.0, 0, 0, 0.026497, -6.0244e-06, 0, 0}, 205.8, -20627.0},
    {{29.735, -143.78, 0, 292430.0, 0, 0, 0.039119, -8.2274e-06, 0, 0}, 192.78, -45940.0},
    {{7.4424, 410.17, 0, -510410.0, 0, 0, 0.011707, -1.3899e-06, 0, 0}, 130.68, 0.0},
    {{48.318, -420.66, 0, 499230.0, 0, 0, -0.00069132, 0, 0, 0}, 205.15, 0.0},
    {{45.73, -414.69, 0, 662700.0, 0, 0, -9.7115e-05, 0, 0, 0}, 197.67, -110530.0},
    {{20.79, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 154.84, 0.0},
    {{6.8598, 0, 0, 0, 0, 0, 0.172602, -6.41256e-05, 7.28e-09, 0}, 229.492, -84997.0},
    {{-316.08, 0, 17706.0, 0, 0, 24.674, -0.32822, 2.0887e-05, 0, 0}, 269.91, -104700.0},
    {{-284.939, 0, 14032.3, 0, 0, 23.6418, -0.246294, -1.80996e-06, 0, 0}, 249.7, -134200.0},
    {{-425.16, 0, 23365.0, 0, 0, 33.85, -0.47732, 3.6072e-05, 0, 0}, 310.23, -125600.0},
}};

// ∫ from T0 to T of τ^p dτ; a difference of logarithms for p = −1, so that
// it is exactly 0 at T = T0.
double PowerIntegral(double p, double T0, double T) {
  if (p == -1) return std::log(T) - std::log(T0);
  return (std::pow(T, p + 1) - std::pow(T0, p + 1)) / (p + 1);
}

// The share of a term c·T^p of the heat capacity in the selected property.
double PowerTerm(IdealGasSelector selector, double p, double T) {
  switch (selector) {
    case HeatCapacitySelector:
      return std::pow(T, p);
    case EntropySelector:
      return PowerIntegral(p - 1, StandardTemperature, T);
    default:
      return PowerIntegral(p, StandardTemperature, T);
  }
}

// Cp; S298 + ∫ Cp/τ dτ; or DfH298 + ∫ Cp dτ, each integral from 298.15 K to T.
double PureProperty(IdealGasSelector selector, const IdealGasData& d, double T) {
  double sum = selector == EntropySelector ? d.S298 : selector == EnthalpySelector ? d.DfH298 : 0.0;
  for (std::size_t k = 0; k < CpPowers.size(); ++k) {
    sum += d.cp[k] * PowerTerm(selector, CpPowers[k], T);
  }
  return sum;
}

}  // namespace

bool CountsInIdealSums(double amountFraction) {
  return DoubleToInt64(static_cast<double>(PrecisionFactor) * amountFraction) > 0;
}

double IdealGas(IdealGasSelector selector, const Composition& x, double T) {
  if (selector != HeatCapacitySelector && selector != EntropySelector &&
      selector != EnthalpySelector) {
    return 0.0;
  }
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    if (CountsInIdealSums(x[i])) sum += x[i] * PureProperty(selector, Data[i], T);
  }
  return sum;
}

}  // namespace Globals
