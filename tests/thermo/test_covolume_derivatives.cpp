#include "thermo/covolume_derivatives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "eos/components.h"
#include "eos/mixing.h"
#include "thermo/composition_derivatives.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

constexpr double AmountStep = 1e-6;  // mol

// ∂/∂n_j of dBdn(i) gives dBdn2(i, j), ∂/∂n_k of dBdn2(i, j) gives
// dBdn3(i, j, k); tolerances relative to the largest entry, or, where all
// vanish and the differences hold only rounding noise, to the largest
// entry of the lower order (per mol).
TEST(CoVolumeDerivatives, AreTheAmountDerivativesOfTheLowerOrder) {
  for (const State& f : States()) {
    bMixture(f.x, f.s);
    double largest1 = 0.0, largest2 = 0.0, largest3 = 0.0;
    for (Component i = 0; i < ComponentCount; ++i)
      largest1 = std::max(largest1, std::abs(dBdn(i, f.x)));
    std::array<ComponentVector, ComponentCount> expected2{};
    std::vector<double> expected3;
    for (Component i = 0; i < ComponentCount; ++i) {
      for (Component j = 0; j < ComponentCount; ++j) {
        if (!HasAmountDerivative(f, j)) continue;
        expected2[i][j] = AmountDerivative(
            f, j, AmountStep, [&](const Composition& n, double) { return dBdn(i, n); });
        largest2 = std::max(largest2, std::abs(expected2[i][j]));
        for (Component k = 0; k < ComponentCount; ++k) {
          if (!HasAmountDerivative(f, k)) continue;
          expected3.push_back(AmountDerivative(
              f, k, AmountStep, [&](const Composition& n, double) { return dBdn2(i, j, n); }));
          largest3 = std::max(largest3, std::abs(expected3.back()));
        }
      }
    }
    const double tolerance2 = 1e-7 * std::max(largest2, largest1);
    const double tolerance3 = 1e-7 * std::max(largest3, largest2);
    std::size_t t = 0;
    for (Component i = 0; i < ComponentCount; ++i) {
      for (Component j = 0; j < ComponentCount; ++j) {
        if (!HasAmountDerivative(f, j)) continue;
        EXPECT_NEAR(dBdn2(i, j, f.x), expected2[i][j], tolerance2)
            << f.name << ", " << ComponentName(i) << "-" << ComponentName(j);
        for (Component k = 0; k < ComponentCount; ++k) {
          if (!HasAmountDerivative(f, k)) continue;
          EXPECT_NEAR(dBdn3(i, j, k, f.x), expected3[t++], tolerance3)
              << f.name << ", " << ComponentName(i) << "-" << ComponentName(j) << "-"
              << ComponentName(k);
        }
      }
    }
  }
}

// Worked by hand at NaCl 0.03, H2O 0.80, in every order of the indices.
TEST(CoVolumeDerivatives, AtAWorkedComposition) {
  const Composition x = Fluid({{NaCl, 0.03}, {H2O, 0.80}});
  EXPECT_NEAR(dBdn2(0, 0, x), 57.0080092, 1e-7);
  EXPECT_NEAR(dBdn2(0, 1, x), -2.13780035, 1e-8);
  EXPECT_NEAR(dBdn2(1, 0, x), -2.13780035, 1e-8);
  EXPECT_NEAR(dBdn2(1, 1, x), 0.0801675130, 1e-10);
  EXPECT_NEAR(dBdn3(0, 0, 0, x), -618.296216, 1e-6);
  for (const auto& [i, j, k] : {std::array{0, 0, 1}, {0, 1, 0}, {1, 0, 0}})
    EXPECT_NEAR(dBdn3(i, j, k, x), -48.0739034, 1e-7);
  for (const auto& [i, j, k] : {std::array{0, 1, 1}, {1, 0, 1}, {1, 1, 0}})
    EXPECT_NEAR(dBdn3(i, j, k, x), 4.47502181, 1e-8);
  EXPECT_NEAR(dBdn3(1, 1, 1, x), -0.268022709, 1e-9);
}

// The co-volumes of the gases are constants: their terms are linear in the
// amounts. Indices outside the components are never read.
TEST(CoVolumeDerivatives, AreZeroUnlessEveryIndexIsNaClOrH2O) {
  const Composition x = Fluid({{NaCl, 0.03}, {H2O, 0.77}, {CO2, 0.1}, {H2S, 0.1}});
  EXPECT_EQ(dBdn2(NaCl, CO2, x), 0.0);
  EXPECT_EQ(dBdn2(H2S, H2S, x), 0.0);
  EXPECT_EQ(dBdn3(NaCl, H2O, CH4, x), 0.0);
  for (int bad : {-1, ComponentCount, INT_MIN, INT_MAX}) {
    EXPECT_EQ(dBdn(bad, x), 0.0);
    EXPECT_EQ(dBdn2(bad, NaCl, x), 0.0);
    EXPECT_EQ(dBdn3(H2O, NaCl, bad, x), 0.0);
  }
}

}  // namespace
