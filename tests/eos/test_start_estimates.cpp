/*
 * Tests the start estimates the equilibrium searches begin from: Raoult pressures in bubble and
 * dew form, Wilson K values, the Normaliser that rescales a composition to a sum of one, and
 * DoubleToInt64. Expected values come from SaturationPressure or closed forms worked with the
 * critical constants. The tests call CriticalValues() before reading Tcrit and Pcrit. One test
 * also checks that Normaliser leaves the shared IntegerFraction untouched.
 */
#include "eos/start_estimates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eos/components.h"
#include "eos/fluids.h"
#include "eos/integer_conversion.h"
#include "eos/module_state.h"
#include "eos/saturation.h"

using namespace Globals;

namespace {

TEST(RaoultPressure, PureComponentGivesItsSaturationPressureInBothForms) {
  for (const auto& [i, T] : {std::pair{H2O, 500.0}, {CO2, 280.0}, {CH4, 150.0}}) {
    const double Psat = SaturationPressure(i, T);
    EXPECT_NEAR(RaoultPressure(Pure(i), T, BubbleMode), Psat, 1e-15 * Psat);
    // The dew form inverts a sum of inverses, so it is held to 1e-14 rather than the bubble form's
    // 1e-15.
    EXPECT_NEAR(RaoultPressure(Pure(i), T, DewMode), Psat, 1e-14 * Psat);
  }
}

TEST(RaoultPressure, WeighsSaturationPressuresOfTheMixture) {
  const Composition x = Fluid({{H2O, 0.7}, {CO2, 0.3}});
  const double T = 290;
  const double pw = SaturationPressure(H2O, T), pc = SaturationPressure(CO2, T);
  EXPECT_NEAR(RaoultPressure(x, T, BubbleMode), 0.7 * pw + 0.3 * pc, 1e-14);
  // The bubble form is the mole-weighted sum of saturation pressures; the dew form is the inverse
  // of the sum of x/Psat.
  EXPECT_NEAR(RaoultPressure(x, T, DewMode), 1 / (0.7 / pw + 0.3 / pc), 1e-14);
}

TEST(RaoultPressure, UnknownModeOrNegativeDewSumGivesZero) {
  const Composition x = Fluid({{H2O, 0.5}, {CO2, 0.5}});
  // Modes 2 and -1 are expected to give zero.
  EXPECT_EQ(RaoultPressure(x, 400, 2), 0.0);
  EXPECT_EQ(RaoultPressure(x, 400, -1), 0.0);
  // Below about 80 K the straight line of Ar is negative.
  EXPECT_EQ(RaoultPressure(Fluid({{Ar, 0.9}, {C3H8, 0.1}}), 60, DewMode), 0.0);
  // An empty composition has a dew sum of zero and is expected to give zero.
  EXPECT_EQ(RaoultPressure(Composition{}, 400, DewMode), 0.0);
}

TEST(WilsonDistribution, IsOneWithoutAPositiveStateOrAtTheCriticalPoint) {
  // Zero or negative T or P gives K = 1 for every component.
  for (const auto& [T, P] : {std::pair{0.0, 10.0}, {500.0, 0.0}, {-5.0, -5.0}}) {
    for (double K : WilsonDistribution(T, P))
      EXPECT_EQ(K, 1.0);
  }
  CriticalValues();
  for (Component i = 0; i < ComponentCount; ++i) {
    EXPECT_NEAR(WilsonDistribution(Tcrit[i], Pcrit[i])[i], 1.0, 1e-15) << ComponentName(i);
  }
}

TEST(WilsonDistribution, FollowsWilsonsCorrelation) {
  const ComponentVector K = WilsonDistribution(400, 5);
  // At 400 K and 5 MPa, with CO2's critical values of 7.3773 MPa and 304.128 K, K =
  // Pc/P·exp(5.373·1.2276·(1 − Tc/T)), where 1 − Tc/T ≈ 0.2397.
  EXPECT_NEAR(K[CO2], 7.3773 / 5 * std::exp(5.373 * 1.2276 * (1 - 304.128 / 400)), 1e-13);
  EXPECT_LT(K[H2O], 1.0);
}

TEST(Normaliser, LeavesAnExactlyNormalisedCompositionUntouched) {
  Composition x = Fluid({{H2O, 0.5}, {CO2, 0.5}});
  const Composition before = x;
  // Exact equality holds because 0.5 + 0.5 is exactly 1, so no entry changes.
  EXPECT_EQ(Normaliser(x), 1.0);
  EXPECT_EQ(x, before);
}

TEST(Normaliser, RescalesAndReturnsTheTotalBefore) {
  struct Case {
    Composition x;
    double total;
    Composition after;
  };
  const Case cases[] = {
      {Fluid({{H2O, 1.0}, {CO2, 1.0}}), 2.0, Fluid({{H2O, 0.5}, {CO2, 0.5}})},
      {Fluid({{CH4, 0.25}}), 0.25, Fluid({{CH4, 1.0}})},
      {Fluid({{H2O, 0.3}, {CO2, 0.3}, {N2, 0.3}}), 0.9,
       Fluid({{H2O, 1.0 / 3}, {CO2, 1.0 / 3}, {N2, 1.0 / 3}})},
  };
  for (Case c : cases) {
    EXPECT_DOUBLE_EQ(Normaliser(c.x), c.total);
    for (Component i = 0; i < ComponentCount; ++i)
      EXPECT_NEAR(c.x[i], c.after[i], 1e-15);
  }
}

TEST(Normaliser, LeavesTheEnteredCompositionOfTheFluidWindowAlone) {
  // IntegerFraction is global state, so it is reset before the test sets it up.
  IntegerFraction = {};
  IntegerFraction[H2O] = 700000000000;
  IntegerFraction[CO2] = 300000000000;
  const IntegerComposition entered = IntegerFraction;
  Composition phase = Fluid({{CH4, 2.0}, {N2, 2.0}});
  Normaliser(phase);
  EXPECT_EQ(IntegerFraction, entered);
}

TEST(Normaliser, EmptyCompositionHasNoShareToGive) {
  Composition x{};
  // A zero total is returned, and every entry comes back NaN.
  EXPECT_EQ(Normaliser(x), 0.0);
  for (double xi : x)
    EXPECT_TRUE(std::isnan(xi));
}

TEST(Normaliser, EntriesThatAreNoNumberCountAsZero) {
  const double inf = std::numeric_limits<double>::infinity();
  Composition x = Fluid({{H2O, 0.5}, {CO2, 0.3}, {CH4, inf}, {N2, NAN}});
  // Infinite and NaN entries drop out, so the total is 0.5 + 0.3 = 0.8, and H2O becomes 0.5/0.8 =
  // 0.625.
  EXPECT_DOUBLE_EQ(Normaliser(x), 0.8);
  EXPECT_DOUBLE_EQ(x[H2O], 0.625);
  EXPECT_DOUBLE_EQ(x[CO2], 0.375);
  EXPECT_EQ(x[CH4], 0.0);
  EXPECT_EQ(x[N2], 0.0);
}

// A phase such as z/K with K near 1e-13 (NaCl at a dew point) or K·z with
// every K tiny lies far outside the quantised range; it is still normalised
// to the ratios of its entries, and the total before is returned.
TEST(Normaliser, CompositionsFarFromOneAreNormalisedToTheirRatios) {
  const Composition cases[] = {
      Fluid({{NaCl, 0.02 / 1e-13}, {H2O, 0.9 / 0.4}, {CO2, 0.08 / 20}}),
      Fluid({{H2O, 1e30}, {CO2, 3e29}}),
      Fluid({{H2O, 3e-15}, {CO2, 1e-15}, {CH4, 1e-20}}),
      [] {
        Composition large;
        large.fill(9e6);
        return large;
      }(),
  };
  for (Composition x : cases) {
    double total = 0.0;
    for (double xi : x)
      total += xi;
    const Composition before = x;
    // The tolerance is relative, since totals range from about 4e-15 to 1.35e8.
    EXPECT_NEAR(Normaliser(x), total, 1e-12 * total);
    double sum = 0.0;
    for (Component i = 0; i < ComponentCount; ++i) {
      EXPECT_NEAR(x[i], before[i] / total, 1e-12) << ComponentName(i);
      sum += x[i];
    }
    EXPECT_NEAR(sum, 1.0, 1e-15);
  }
}

TEST(DoubleToInt64, RoundsToNearestAndIsDefinedEverywhere) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    std::int64_t out;
  };
  // Halves round away from zero. NaN, the infinities and values beyond the int64 range give 0, and
  // so does −2^63 itself. 9223372036854774784, the largest double below 2^63, passes through
  // unchanged.
  const Case cases[] = {
      {0.4, 0},
      {0.5, 1},
      {-0.5, -1},
      {2.5e11, 250000000000},
      {1e12 * 0.3, 300000000000},
      {NAN, 0},
      {inf, 0},
      {-inf, 0},
      {9.3e18, 0},
      {-9.3e18, 0},
      {-9223372036854775808.0, 0},
      {9223372036854774784.0, 9223372036854774784},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DoubleToInt64(c.in), c.out) << c.in;
}

}  // namespace
