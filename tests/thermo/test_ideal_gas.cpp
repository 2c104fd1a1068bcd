#include "thermo/ideal_gas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>

#include "eos/components.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

// Values from the data tables: at 298.15 K the entropy and enthalpy of a
// pure gas are its standard values exactly; a constant heat capacity (Ar)
// integrates by hand.
TEST(IdealGas, GivesTheTabulatedPureGasValues) {
  const double ArCp = 20.79;
  const struct {
    const char* name;
    IdealGasSelector selector;
    Component i;
    double T, expected, tolerance;
  } cases[] = {
      {"S of H2O at 298.15 K", EntropySelector, H2O, 298.15, 188.72, 0},
      {"H of H2O at 298.15 K", EnthalpySelector, H2O, 298.15, -241814.0, 0},
      {"S of N2 at 298.15 K", EntropySelector, N2, 298.15, 191.61, 0},
      {"H of N2 at 298.15 K", EnthalpySelector, N2, 298.15, 0.0, 0},
      {"Cp of H2O at 298.15 K", HeatCapacitySelector, H2O, 298.15, 33.6, 0.05},
      {"Cp of CH4 at 298.15 K", HeatCapacitySelector, CH4, 298.15, 35.6, 0.05},
      {"Cp of N2 at 298.15 K", HeatCapacitySelector, N2, 298.15, 29.2, 0.05},
      {"Cp of CO2 at 298.15 K", HeatCapacitySelector, CO2, 298.15, 37.1, 0.05},
      {"Cp of CH4 at 1000 K", HeatCapacitySelector, CH4, 1000, 71.7, 0.05},
      {"Cp of Ar at 1000 K", HeatCapacitySelector, Ar, 1000, ArCp, 1e-12},
      {"S of Ar at 1000 K", EntropySelector, Ar, 1000, 154.84 + ArCp * std::log(1000 / 298.15),
       1e-12},
      {"H of Ar at 1000 K", EnthalpySelector, Ar, 1000, ArCp * (1000 - 298.15), 1e-9},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(IdealGas(c.selector, Pure(c.i), c.T), c.expected, c.tolerance) << c.name;
  }
}

// At 298.15 K the integrals from 298.15 K vanish: each species gives its
// standard entropy and enthalpy of formation exactly, and its heat capacity
// Cp = c0 + c1/√T + c2/T + c3/T² + c5·√T + c6·T + c7·T² + c8·T³ (the
// T^−3 and T⁴ coefficients are 0 throughout), written out with the
// coefficients of the data table.
TEST(IdealGas, GivesEachSpeciesItsStandardValuesAt298K) {
  const double T = 298.15, r = std::sqrt(T);
  const struct {
    Component i;
    double S298, DfH298, Cp;
  } cases[] = {
      {NaCl, 72.12, -411260.0, 45.151 + 0.017974 * T},
      {H2O, 188.72, -241814.0,
       7.368 + 361.74 / r - 223160.0 / (T * T) + 0.027468 * T - 4.8117e-06 * T * T},
      {CO2, 213.79, -393510.0, 87.82 - 998.86 / r + 706410.0 / (T * T) - 0.0026442 * T},
      {CH4, 186.26, -74810.0,
       78.976 - 1320.2 / r + 1883600.0 / (T * T) + 0.043186 * T - 1.0598e-05 * T * T},
      {N2, 191.61, 0.0, 23.941 + 190640.0 / (T * T) + 0.011068 * T - 2.5518e-06 * T * T},
      {H2S, 205.8, -20627.0,
       26.356 - 43.559 / r + 265990.0 / (T * T) + 0.026497 * T - 6.0244e-06 * T * T},
      {NH3, 192.78, -45940.0,
       29.735 - 143.78 / r + 292430.0 / (T * T) + 0.039119 * T - 8.2274e-06 * T * T},
      {H2, 130.68, 0.0,
       7.4424 + 410.17 / r - 510410.0 / (T * T) + 0.011707 * T - 1.3899e-06 * T * T},
      {O2, 205.15, 0.0, 48.318 - 420.66 / r + 499230.0 / (T * T) - 0.00069132 * T},
      {CO, 197.67, -110530.0, 45.73 - 414.69 / r + 662700.0 / (T * T) - 9.7115e-05 * T},
      {Ar, 154.84, 0.0, 20.79},
      {C2H6, 229.492, -84997.0, 6.8598 + 0.172602 * T - 6.41256e-05 * T * T + 7.28e-09 * T * T * T},
      {C3H8, 269.91, -104700.0,
       -316.08 + 17706.0 / T + 24.674 * r - 0.32822 * T + 2.0887e-05 * T * T},
      {iC4H10, 249.7, -134200.0,
       -284.939 + 14032.3 / T + 23.6418 * r - 0.246294 * T - 1.80996e-06 * T * T},
      {nC4H10, 310.23, -125600.0,
       -425.16 + 23365.0 / T + 33.85 * r - 0.47732 * T + 3.6072e-05 * T * T},
  };
  ASSERT_EQ(std::size(cases), std::size_t{ComponentCount});
  for (const auto& c : cases) {
    const Composition x = Pure(c.i);
    EXPECT_EQ(IdealGas(EntropySelector, x, T), c.S298) << ComponentName(c.i);
    EXPECT_EQ(IdealGas(EnthalpySelector, x, T), c.DfH298) << ComponentName(c.i);
    EXPECT_NEAR(IdealGas(HeatCapacitySelector, x, T), c.Cp, 1e-12 * c.Cp) << ComponentName(c.i);
  }
}

// Cp = dH/dT = T·dS/dT for every species over the temperature range.
TEST(IdealGas, HeatCapacityIsTheSlopeOfEnthalpyAndEntropy) {
  const double step = 1e-3;  // K
  for (Component i = 0; i < ComponentCount; ++i) {
    for (double T : {300.0, 700.0, 1500.0}) {
      const Composition x = Pure(i);
      const double Cp = IdealGas(HeatCapacitySelector, x, T);
      auto H = [&](double t) { return IdealGas(EnthalpySelector, x, t); };
      auto S = [&](double t) { return IdealGas(EntropySelector, x, t); };
      EXPECT_NEAR(CentralDifference(H, T, step), Cp, 1e-6 * Cp) << ComponentName(i) << " " << T;
      EXPECT_NEAR(T * CentralDifference(S, T, step), Cp, 1e-6 * Cp) << ComponentName(i) << " " << T;
    }
  }
}

// A plain weighted sum: no mixing term, no normalisation, and a fraction
// that rounds to less than 10⁻¹² (or is not positive) takes no part.
TEST(IdealGas, SumsThePureValuesOfTheCountingComponents) {
  const double T = 500;
  for (IdealGasSelector selector : {HeatCapacitySelector, EntropySelector, EnthalpySelector}) {
    const double water = IdealGas(selector, Pure(H2O), T);
    const double co2 = IdealGas(selector, Pure(CO2), T);
    EXPECT_NEAR(IdealGas(selector, Fluid({{H2O, 0.5}, {CO2, 0.5}}), T), (water + co2) / 2,
                1e-12 * std::abs(water));
    EXPECT_EQ(IdealGas(selector, Fluid({{H2O, 2.0}}), T), 2 * water);
    EXPECT_EQ(IdealGas(selector, Fluid({{H2O, 1.0}, {CO2, 1e-13}, {CH4, -0.3}}), T), water);
  }
}

TEST(IdealGas, AnUnknownSelectorGivesZero) {
  EXPECT_EQ(IdealGas(3, Pure(H2O), 500), 0.0);
  EXPECT_EQ(IdealGas(-1, Pure(H2O), 500), 0.0);
}

}  // namespace
