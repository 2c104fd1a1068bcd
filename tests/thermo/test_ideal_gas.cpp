#include "thermo/ideal_gas.h"

#include <gtest/gtest.h>

#include <cmath>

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
