#include "thermo/brine_derivatives.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "eos/components.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "thermo/composition_derivatives.h"

namespace {

using namespace Globals;

using Indices = std::vector<Component>;

// dwdn2 or dwdn3 by the number of indices.
double SalinityDerivative(const Indices& n, const Composition& x) {
  return n.size() == 2 ? dwdn2(n[0], n[1], x) : dwdn3(n[0], n[1], n[2], x);
}

double BrineBaseDerivative(const Indices& n, const Composition& x, double s, double T) {
  return n.size() == 2 ? da0dn2(n[0], n[1], x, s, T) : da0dn3(n[0], n[1], n[2], x, s, T);
}

// Worked by hand from w = 100·n_0·M_0/(n_0·M_0 + n_1·M_1), every order of
// the indices; the gases of the second fluid do not change w.
TEST(SalinityDerivatives, AtWorkedCompositions) {
  const Composition brine = Fluid({{NaCl, 0.03}, {H2O, 0.80}});
  const Composition brineWithGases = Fluid({{NaCl, 0.03}, {H2O, 0.80}, {CO2, 0.1}, {Ar, 0.07}});
  const Composition water = Pure(H2O);
  const struct {
    Indices indices;
    double brine, water;
  } cases[] = {
      {{0, 0}, -2330.50923, -2104.77200},  {{0, 1}, -315.500447, -324.404994},
      {{1, 0}, -315.500447, -324.404994},  {{1, 1}, 26.9398122, 0.0},
      {{0, 0, 0}, 25276.1859, 20483.9565}, {{0, 0, 1}, 4878.41610, NAN},
      {{0, 1, 0}, 4878.41610, NAN},        {{1, 0, 0}, 4878.41610, NAN},
      {{0, 1, 1}, 605.810515, NAN},        {{1, 0, 1}, 605.810515, NAN},
      {{1, 1, 0}, 605.810515, NAN},        {{1, 1, 1}, -90.0674247, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SalinityDerivative(c.indices, brine), c.brine, 1e-8 * std::abs(c.brine));
    EXPECT_NEAR(SalinityDerivative(c.indices, brineWithGases), c.brine, 1e-8 * std::abs(c.brine));
    if (!std::isnan(c.water)) {
      EXPECT_NEAR(SalinityDerivative(c.indices, water), c.water, 1e-8 * std::abs(c.water));
    }
  }
}

// a0(w(n), 600 K) at NaCl 0.03, H2O 0.80 with the salinity argument
// 10.8457781, differentiated in 40-digit arithmetic.
TEST(BrineBaseDerivatives, AtAWorkedComposition) {
  const Composition x = Fluid({{NaCl, 0.03}, {H2O, 0.80}});
  const struct {
    Indices indices;
    double expected;
  } cases[] = {
      {{0, 0}, 502870636.137392},     {{0, 1}, 31397331.7589912},    {{1, 0}, 31397331.7589912},
      {{1, 1}, -3061961.71399255},    {{0, 0, 0}, 25159106854.519},  {{0, 0, 1}, -2200643097.38794},
      {{1, 0, 0}, -2200643097.38794}, {{0, 1, 1}, 4030786.75456974}, {{1, 1, 0}, 4030786.75456974},
      {{1, 1, 1}, 7503749.78168501},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(BrineBaseDerivative(c.indices, x, 10.8457781, 600), c.expected,
                1e-9 * std::abs(c.expected));
  }
}

// Only NaCl and H2O change the salinity; without either it has no slope,
// and an index outside the components is never read.
TEST(BrineDerivatives, AreZeroForOtherIndicesAndWithoutBrine) {
  const Composition brine = Fluid({{NaCl, 0.03}, {H2O, 0.77}, {CO2, 0.2}});
  const Composition gas = Fluid({{CO2, 0.5}, {CH4, 0.5}});
  const std::vector<Indices> zeroSets{{0, 2},  {2, 0},       {1, 1, 5}, {1, 0, 14},
                                      {-1, 0}, {0, INT_MAX}, {15, 1},   {1, INT_MIN, 0}};
  for (const Indices& n : zeroSets) {
    EXPECT_EQ(SalinityDerivative(n, brine), 0.0);
    EXPECT_EQ(BrineBaseDerivative(n, brine, 10, 500), 0.0);
  }
  for (const Indices& n : {Indices{0, 0}, Indices{1, 1}, Indices{0, 1, 1}, Indices{1, 1, 1}}) {
    EXPECT_EQ(SalinityDerivative(n, gas), 0.0);
    EXPECT_EQ(BrineBaseDerivative(n, gas, 10, 500), 0.0);
  }
}

// At 10 000 K a0 has overflowed. Pure water does not change its salinity
// with its own amount, and a fluid without brine not at all: there the
// derivatives of a0 of every order are 0, not ∞·0.
TEST(BrineBaseDerivatives, AreZeroWithoutASalinitySlopeWhereA0Overflows) {
  constexpr double T = 1e4;
  ASSERT_TRUE(std::isinf(a0(0, T)));
  const Composition water = Pure(H2O);
  EXPECT_EQ(da0dn(H2O, water, 0, T), 0.0);
  EXPECT_EQ(da0dn2(H2O, H2O, water, 0, T), 0.0);
  EXPECT_EQ(da0dn3(H2O, H2O, H2O, water, 0, T), 0.0);
  const Composition gas = Fluid({{CO2, 0.5}, {N2, 0.5}});
  for (const Indices& n : {Indices{0, 0}, Indices{0, 1}, Indices{1, 1}, Indices{0, 0, 1}}) {
    EXPECT_EQ(BrineBaseDerivative(n, gas, 0, T), 0.0);
  }
}

}  // namespace
