#include "equilibrium/first_approach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "eos/components.h"
#include "eos/fluids.h"
#include "eos/saturation.h"
#include "equilibrium/equilibrium_checks.h"

namespace {

using namespace Globals;
using checks::Sum;

// a = b/Σb to the quantum of a normalised phase; absent components 0.
void ExpectProportional(const Composition& bulk, const ComponentVector& a, const ComponentVector& b,
                        const std::string& name) {
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i)
    if (bulk[i] > 0) sum += b[i];
  for (Component i = 0; i < ComponentCount; ++i) {
    const double expected = bulk[i] > 0 ? b[i] / sum : 0.0;
    EXPECT_NEAR(a[i], expected, 2e-12) << name << ", " << ComponentName(i);
  }
}

ComponentVector Times(const ComponentVector& u, const ComponentVector& v) {
  ComponentVector w;
  for (Component i = 0; i < ComponentCount; ++i)
    w[i] = u[i] * v[i];
  return w;
}

ComponentVector Over(const ComponentVector& u, const ComponentVector& v) {
  ComponentVector w;
  for (Component i = 0; i < ComponentCount; ++i)
    w[i] = u[i] / v[i];
  return w;
}

// For a pure fluid both Raoult estimates are its saturation pressure.
TEST(HomogenisationFirstApproach, PureWaterStartsAtItsSaturationPressure) {
  for (RaoultMode mode : {BubbleMode, DewMode}) {
    const HomogenisationStart start =
        HomogenisationFirstApproach(Pure(H2O), GivenQuantity::Temperature, 573.15, mode);
    EXPECT_EQ(start.temperature, 573.15);
    EXPECT_NEAR(start.startValue, SaturationPressure(H2O, 573.15), 1e-12);
    EXPECT_EQ(start.pressure, start.startValue);
    EXPECT_EQ(start.x, Pure(H2O));
    EXPECT_EQ(start.y, Pure(H2O));
  }
}

// Bubble: the bulk fluid is phase X and phase Y is K·z; dew: the bulk
// fluid is phase Y and phase X is z/K. Both normalised, also for a brine
// whose NaCl K-value near 1e-13 makes z/K far larger than any fraction.
TEST(HomogenisationFirstApproach, SplitsTheBulkFluidByItsMode) {
  const Composition fluids[] = {Fluid({{H2O, 0.9}, {CO2, 0.07}, {CH4, 0.03}}),
                                WithSalt(Fluid({{H2O, 0.3}, {CO2, 0.7}}), 10)};
  for (const Composition& z : fluids) {
    const HomogenisationStart bubble =
        HomogenisationFirstApproach(z, GivenQuantity::Temperature, 573.15, BubbleMode);
    ExpectProportional(z, bubble.x, z, "bubble x");
    ExpectProportional(z, bubble.y, Times(bubble.K, z), "bubble y");
    const HomogenisationStart dew =
        HomogenisationFirstApproach(z, GivenQuantity::Temperature, 573.15, DewMode);
    ExpectProportional(z, dew.x, Over(z, dew.K), "dew x");
    ExpectProportional(z, dew.y, z, "dew y");
    for (const Composition& phase : {bubble.x, bubble.y, dew.x, dew.y})
      EXPECT_NEAR(Sum(phase), 1.0, 1e-12);
  }
}

TEST(HomogenisationFirstApproach, GivenPressureStartsFromRoomTemperature) {
  const HomogenisationStart start = HomogenisationFirstApproach(
      Fluid({{H2O, 0.9}, {CO2, 0.1}}), GivenQuantity::Pressure, 25, BubbleMode);
  EXPECT_EQ(start.temperature, 298.15);
  EXPECT_EQ(start.startValue, 298.15);
  EXPECT_EQ(start.pressure, 25);
}

// Without a positive temperature there are no K-values: both phases start
// as the bulk fluid.
TEST(HomogenisationFirstApproach, NoTemperatureGivesBothPhasesTheBulkComposition) {
  const Composition z = Fluid({{H2O, 0.9}, {CO2, 0.1}});
  for (double T : {0.0, -20.0}) {
    const HomogenisationStart start =
        HomogenisationFirstApproach(z, GivenQuantity::Temperature, T, DewMode);
    EXPECT_EQ(start.x, z);
    EXPECT_EQ(start.y, z);
  }
}

TEST(LiquidVapourFirstApproach, PureWaterStartsAtItsSaturationPressure) {
  const LiquidVapourStart start = LiquidVapourFirstApproach(Pure(H2O), 573.15);
  EXPECT_NEAR(start.pressure, SaturationPressure(H2O, 573.15), 1e-12);
  EXPECT_EQ(start.vapourVolumeFraction, 0.5);
  EXPECT_EQ(start.x, Pure(H2O));
  EXPECT_EQ(start.y, Pure(H2O));
}

// Half the bulk fluid in each phase: x_i·(1 + (K_i − 1)/2) ∝ z_i and
// y_i ∝ K_i·x_i, each normalised.
TEST(LiquidVapourFirstApproach, SplitsTheBulkFluidInHalves) {
  const Composition z = WithSalt(Fluid({{H2O, 0.8}, {CO2, 0.15}, {N2, 0.05}}), 5);
  const LiquidVapourStart start = LiquidVapourFirstApproach(z, 550);
  ComponentVector divisor;
  for (Component i = 0; i < ComponentCount; ++i)
    divisor[i] = 1 + (start.K[i] - 1) / 2;
  ExpectProportional(z, start.x, Over(z, divisor), "x");
  ExpectProportional(z, start.y, Times(start.K, start.x), "y");
  EXPECT_NEAR(Sum(start.x), 1.0, 1e-14);
  EXPECT_NEAR(Sum(start.y), 1.0, 1e-14);
}

TEST(LiquidVapourFirstApproach, WithoutAFluidEverythingStaysEmpty) {
  const LiquidVapourStart start = LiquidVapourFirstApproach(Composition{}, 573.15);
  EXPECT_EQ(start.pressure, 0.0);
  for (Component i = 0; i < ComponentCount; ++i) {
    EXPECT_EQ(start.K[i], 1.0);
    EXPECT_EQ(start.x[i], 0.0);
    EXPECT_EQ(start.y[i], 0.0);
  }
}

// Far from the correlations' range the estimates overflow or a phase sums
// to 0 (Wilson's K-values of a brine all vanish at a few kelvin, so its
// bubble-point vapour K·z does), or the Raoult pressure of a salt-free
// fluid underflows to 0: such a start says it is no use.
TEST(FirstApproaches, SayWhetherTheyAreUsable) {
  const Composition gas = Fluid({{H2O, 0.9}, {CO2, 0.1}});
  const Composition brine = WithSalt(gas, 10);
  struct Case {
    std::string name;
    Composition bulk;
    GivenQuantity given;
    double value;
    bool usable;
  };
  const Case cases[] = {
      {"573.15 K", brine, GivenQuantity::Temperature, 573.15, true},
      {"2 K", brine, GivenQuantity::Temperature, 2, false},
      {"1e-300 K", brine, GivenQuantity::Temperature, 1e-300, false},
      {"1e308 K", brine, GivenQuantity::Temperature, 1e308, false},
      {"25 MPa", brine, GivenQuantity::Pressure, 25, true},
      {"the largest pressure", brine, GivenQuantity::Pressure, std::numeric_limits<double>::max(),
       false},
      {"2 K without salt", gas, GivenQuantity::Temperature, 2, false},
  };
  for (const Case& c : cases) {
    const HomogenisationStart start =
        HomogenisationFirstApproach(c.bulk, c.given, c.value, BubbleMode);
    EXPECT_EQ(start.usable, c.usable) << c.name;
    const bool allFinite = std::isfinite(start.startValue) && std::isfinite(start.pressure) &&
                           std::isfinite(Sum(start.x)) && std::isfinite(Sum(start.y));
    EXPECT_EQ(allFinite && start.pressure > 0, c.usable) << c.name;
  }
  EXPECT_TRUE(LiquidVapourFirstApproach(brine, 573.15).usable);
  EXPECT_FALSE(LiquidVapourFirstApproach(brine, 1e308).usable);
  const LiquidVapourStart cold = LiquidVapourFirstApproach(Pure(H2O), 2);
  EXPECT_FALSE(cold.usable);
  EXPECT_FALSE(cold.pressure > 0);
  EXPECT_FALSE(std::isfinite(LiquidVapourFirstApproach(brine, 1e308).pressure));
}

}  // namespace
