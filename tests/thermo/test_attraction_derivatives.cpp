#include "thermo/attraction_derivatives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "eos/components.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "thermo/composition_derivatives.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

constexpr double AmountStep = 1e-6;  // mol
// Of the largest entry of the matrix or tensor.
constexpr double RelativeTolerance = 1e-7;

using Matrix = std::array<ComponentVector, ComponentCount>;

double LargestEntry(const Matrix& m) {
  double largest = 0.0;
  for (const ComponentVector& row : m)
    largest = std::max(largest, LargestMagnitude(row));
  return largest;
}

// A brine member with an absent gas: the second derivative leaves out the
// salinity term of the gas's cross term there, as the stability matrices
// never ask for an absent gas.
bool BrineWithAbsentGas(const Composition& x, Component i, Component j) {
  return (IsBrine(i) && !IsBrine(j) && !(x[j] > 0)) || (IsBrine(j) && !IsBrine(i) && !(x[i] > 0));
}

// Salinity terms of every kind, each at its own salinity or at another
// phase's, and the states where aMixture replaces a term by 0 or a0
// underflows: the brine block at 28.9 mass % and 25 °C, N2's base at 600 K
// (exactly 0) and 700 K (negative), a0 at 50 mass % and 1306.5 K (0), at
// 90 mass % and 950 K and at 40 mass % and 1200 K (tiny).
std::vector<State> DerivativeStates() {
  std::vector<State> states = States();
  const Composition brineWithGases = Fluid(
      {{NaCl, 0.03}, {H2O, 0.67}, {CO2, 0.1}, {N2, 0.1}, {CH4, 0.05}, {H2S, 0.03}, {C3H8, 0.02}});
  const Composition saltFreeWithN2 = Fluid({{H2O, 0.8}, {CO2, 0.1}, {N2, 0.1}});
  const Composition brineWithCO2 = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  for (const State& f : {
           WithOwnSalinity("brine with gases at 450 K", brineWithGases, 450, 0),
           WithOwnSalinity("brine with gases at 600 K", brineWithGases, 600, 0),
           WithOwnSalinity("brine with gases at 700 K", brineWithGases, 700, 0),
           WithOwnSalinity("salt-free with N2 at 650 K", saltFreeWithN2, 650, 0),
           WithOwnSalinity("salty brine", Fluid({{NaCl, 0.1}, {H2O, 0.8}, {CO2, 0.1}}), 298.15, 0),
           WithOwnSalinity("50 % at 1306.5 K", WithSalt(brineWithCO2, 50), 1306.5, 0),
           WithOwnSalinity("90 % at 950 K", WithSalt(brineWithCO2, 90), 950, 0),
           WithOwnSalinity("40 % at 1200 K", WithSalt(brineWithCO2, 40), 1200, 0),
       }) {
    states.push_back(f);
  }
  return states;
}

// ∂/∂n_j of dAdn(i) and ∂/∂n_j of dBdn(i).
void ExpectSecondDerivativesMatchFiniteDifferences(const State& f) {
  Matrix expected{};
  for (Component i = 0; i < ComponentCount; ++i) {
    for (Component j = 0; j < ComponentCount; ++j) {
      expected[i][j] = AmountDerivative(
          f, j, AmountStep, [&](const Composition& n, double s) { return dAdn(i, n, s, f.T); });
    }
  }
  const double tolerance = RelativeTolerance * LargestEntry(expected);
  aMixture(f.x, f.s, f.T);
  for (Component i = 0; i < ComponentCount; ++i) {
    for (Component j = 0; j < ComponentCount; ++j) {
      if (BrineWithAbsentGas(f.x, i, j) || !HasAmountDerivative(f, j)) continue;
      EXPECT_NEAR(dAdn2(i, j, f.x, f.s, f.T), expected[i][j], tolerance)
          << f.name << ", " << ComponentName(i) << "-" << ComponentName(j);
    }
  }
}

// ∂/∂n_k of dAdn2(i, j), for every triple whose pair (i, j) holds no brine
// member with an absent gas; the tolerance is relative to the largest
// entry of the tensor or of the matrix differenced (per mol).
void ExpectThirdDerivativesMatchFiniteDifferences(const State& f) {
  std::vector<double> expected, actual;
  std::vector<std::array<Component, 3>> triples;
  for (Component i = 0; i < ComponentCount; ++i) {
    for (Component j = 0; j < ComponentCount; ++j) {
      if (BrineWithAbsentGas(f.x, i, j)) continue;
      for (Component k = 0; k < ComponentCount; ++k) {
        if (!HasAmountDerivative(f, k)) continue;
        expected.push_back(AmountDerivative(f, k, AmountStep, [&](const Composition& n, double s) {
          return dAdn2(i, j, n, s, f.T);
        }));
        triples.push_back({i, j, k});
      }
    }
  }
  // Where every third derivative vanishes (no brine) the differences hold
  // only rounding noise, which scales with the values differenced.
  double largest = 0.0;
  for (double e : expected)
    largest = std::max(largest, std::abs(e));
  for (Component i = 0; i < ComponentCount; ++i) {
    for (Component j = 0; j < ComponentCount; ++j)
      largest = std::max(largest, std::abs(dAdn2(i, j, f.x, f.s, f.T)));
  }
  aMixture(f.x, f.s, f.T);
  for (std::size_t t = 0; t < triples.size(); ++t) {
    const auto [i, j, k] = triples[t];
    EXPECT_NEAR(dAdn3(i, j, k, f.x, f.s, f.T), expected[t], RelativeTolerance * largest)
        << f.name << ", " << ComponentName(i) << "-" << ComponentName(j) << "-" << ComponentName(k);
  }
}

TEST(AttractionDerivatives, SecondAreTheAmountDerivativesOfTheFirst) {
  for (const State& f : DerivativeStates()) {
    ExpectSecondDerivativesMatchFiniteDifferences(f);
  }
}

TEST(AttractionDerivatives, ThirdAreTheAmountDerivativesOfTheSecond) {
  for (const State& f : DerivativeStates()) {
    ExpectThirdDerivativesMatchFiniteDifferences(f);
  }
}

// Every order of the same indices gives the same value, to rounding.
TEST(AttractionDerivatives, AreSymmetricInTheirIndices) {
  for (const State& f : DerivativeStates()) {
    const MixtureParameters p = MixtureParametersAt(f.x, f.s, f.T);
    double scale2 = 0.0, scale3 = 0.0;
    for (Component i = 0; i < ComponentCount; ++i) {
      for (Component j = 0; j < ComponentCount; ++j) {
        scale2 = std::max(scale2, std::abs(dAdn2(i, j, p)));
        for (Component k = 0; k < ComponentCount; ++k)
          scale3 = std::max(scale3, std::abs(dAdn3(i, j, k, p)));
      }
    }
    for (Component i = 0; i < ComponentCount; ++i) {
      for (Component j = 0; j < ComponentCount; ++j) {
        EXPECT_NEAR(dAdn2(i, j, p), dAdn2(j, i, p), 1e-13 * scale2) << f.name;
        for (Component k = 0; k < ComponentCount; ++k) {
          const double ijk = dAdn3(i, j, k, p);
          for (double other : {dAdn3(i, k, j, p), dAdn3(j, i, k, p), dAdn3(j, k, i, p),
                               dAdn3(k, i, j, p), dAdn3(k, j, i, p)}) {
            EXPECT_NEAR(ijk, other, 1e-13 * scale3) << f.name << ", " << ComponentName(i) << "-"
                                                    << ComponentName(j) << "-" << ComponentName(k);
          }
        }
      }
    }
  }
}

// Worked by hand at 550 K for NaCl 0.03, H2O 0.70, CO2 0.10, CH4 0.05,
// N2 0.07, H2S 0.05 at its own salinity 12.2060547 mass %.
TEST(AttractionDerivatives, SecondAtAWorkedState) {
  const Composition x =
      Fluid({{NaCl, 0.03}, {H2O, 0.70}, {CO2, 0.10}, {CH4, 0.05}, {N2, 0.07}, {H2S, 0.05}});
  const struct {
    Component i, j;
    double expected;
  } cases[] = {
      {NaCl, NaCl, 157375108.8}, {NaCl, H2O, 1498349.694},  {H2O, NaCl, 1498349.694},
      {H2O, H2O, 23422105.81},   {NaCl, CO2, -10665224.83}, {CO2, NaCl, -10665224.83},
      {H2O, CH4, 8224421.305},   {CH4, H2O, 8224421.305},   {NaCl, N2, -4101342.475},
      {CO2, CO2, 11128760.34},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(dAdn2(c.i, c.j, x, 12.2060547, 550), c.expected, 1e-9 * std::abs(c.expected) + 1e-3)
        << ComponentName(c.i) << "-" << ComponentName(c.j);
  }
}

// Worked by hand at 600 K for NaCl 0.03, H2O 0.82, CO2 0.15 at its own
// salinity: the sum of the terms with one, two and three derivatives on the
// salinity-dependent factors.
TEST(AttractionDerivatives, ThirdAtAWorkedState) {
  const Composition x = Fluid({{NaCl, 0.03}, {H2O, 0.82}, {CO2, 0.15}});
  const double s = 10.609311826483738;
  const struct {
    std::array<Component, 3> triple;
    double expected;
  } cases[] = {
      {{NaCl, NaCl, NaCl}, 4.04566314e9},
      {{NaCl, NaCl, H2O}, -1.75275887e8},
      {{H2O, NaCl, NaCl}, -1.75275887e8},
      {{NaCl, H2O, H2O}, 7.40998932e6},
      {{H2O, H2O, H2O}, -3.07589494e5},
      {{NaCl, H2O, CO2}, -5.45276419e6},
      {{NaCl, NaCl, CO2}, -88646277.4790 + 237688498.751},
      {{CO2, H2O, H2O}, 3243156.49313 - 3043665.12022},
      {{NaCl, CO2, CO2}, 0.0},
      {{CO2, CO2, CO2}, 0.0},
  };
  for (const auto& c : cases) {
    const auto [i, j, k] = c.triple;
    EXPECT_NEAR(dAdn3(i, j, k, x, s, 600), c.expected, 1e-8 * std::abs(c.expected))
        << ComponentName(i) << "-" << ComponentName(j) << "-" << ComponentName(k);
  }
}

// Between two gases the entry does not depend on the amounts; a brine member
// with an absent gas, or with N2 at 600 K where its base value is 0, gets
// no salinity term.
TEST(AttractionDerivatives, SecondIsTwiceTheEntryWhereNothingDependsOnTheAmounts) {
  const Composition x = Fluid({{NaCl, 0.03}, {H2O, 0.77}, {CO2, 0.1}, {N2, 0.1}});
  for (double T : {450.0, 600.0}) {
    const MixtureParameters p = MixtureParametersAt(x, 12, T);
    EXPECT_EQ(dAdn2(CO2, CO2, p), 2 * p.attraction[CO2][CO2]);
    EXPECT_EQ(dAdn2(CO2, N2, p), 2 * p.attraction[CO2][N2]);
    EXPECT_EQ(dAdn2(NaCl, CH4, p), 2 * p.attraction[NaCl][CH4]);
    EXPECT_EQ(dAdn2(H2S, H2O, p), 2 * p.attraction[H2S][H2O]);
  }
  EXPECT_EQ(dAdn2(NaCl, N2, x, 12, 600), 0.0);
  EXPECT_EQ(dAdn2(N2, H2O, x, 12, 600), 0.0);
}

// At 28.9 mass % NaCl and 25 °C aMixture stores the brine block as 0, a
// constant: its slope must not enter. The finite differences of the other
// tests hold there; here the block's own part is checked to vanish.
TEST(AttractionDerivatives, AClampedBrineBlockHasNoSlope) {
  const State f =
      WithOwnSalinity("salty brine", Fluid({{NaCl, 0.1}, {H2O, 0.8}, {CO2, 0.1}}), 298.15, 0);
  const MixtureParameters p = MixtureParametersAt(f.x, f.s, f.T);
  ASSERT_EQ(p.attraction[NaCl][NaCl], 0.0);
  const Composition withoutGas = Fluid({{NaCl, 0.1}, {H2O, 0.8}});
  for (Component i : {NaCl, H2O}) {
    for (Component j : {NaCl, H2O}) {
      EXPECT_EQ(dAdn2(i, j, withoutGas, f.s, f.T), 0.0);
      EXPECT_EQ(dAdn3(i, j, NaCl, withoutGas, f.s, f.T), 0.0);
    }
  }
}

// At high temperature and salinity a0 underflows; the derivatives stay
// finite (they were 0/0 where a0 was a divisor).
TEST(AttractionDerivatives, StayFiniteWhereTheBrineBaseUnderflows) {
  const Composition saltFree = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  const struct {
    double s, T;
  } cases[] = {{90, 950}, {40, 1200}, {50, 1306.5}, {26, 1684}, {99.999, 1032}};
  for (const auto& c : cases) {
    const MixtureParameters p = MixtureParametersAt(WithSalt(saltFree, c.s), c.s, c.T);
    for (Component i : {NaCl, H2O, CO2}) {
      EXPECT_TRUE(std::isfinite(dAdn(i, p))) << c.s << " %, " << c.T << " K";
      for (Component j : {NaCl, H2O, CO2}) {
        EXPECT_TRUE(std::isfinite(dAdn2(i, j, p))) << c.s << " %, " << c.T << " K";
        for (Component k : {NaCl, H2O, CO2})
          EXPECT_TRUE(std::isfinite(dAdn3(i, j, k, p))) << c.s << " %, " << c.T << " K";
      }
    }
  }
}

TEST(AttractionDerivatives, IndicesOutsideTheComponentsGiveZero) {
  const Composition x = Fluid({{NaCl, 0.03}, {H2O, 0.77}, {CO2, 0.2}});
  for (int bad : {-1, ComponentCount, INT_MIN, INT_MAX}) {
    EXPECT_EQ(dAdn(bad, x, 10, 500), 0.0);
    EXPECT_EQ(dAdn2(bad, NaCl, x, 10, 500), 0.0);
    EXPECT_EQ(dAdn2(H2O, bad, x, 10, 500), 0.0);
    EXPECT_EQ(dAdn3(bad, NaCl, H2O, x, 10, 500), 0.0);
    EXPECT_EQ(dAdn3(NaCl, bad, H2O, x, 10, 500), 0.0);
    EXPECT_EQ(dAdn3(NaCl, H2O, bad, x, 10, 500), 0.0);
  }
}

}  // namespace
