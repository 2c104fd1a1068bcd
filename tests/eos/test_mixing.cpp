/*
 * Checks the mixing rules that turn per-component attraction and co-volume terms into a mixture's
 * a and b: pure gases against the Redlich–Kwong critical-point formulas, water and salt against
 * the brine correlation, the clamps to zero, the CO2 association term, and the helper correlations
 * behind them. aMixture and bMixture also fill the module arrays a and b as a side effect, and
 * most tests read those arrays, so each read must follow the call for the state it checks. The
 * final matrix test compares the matrix built for present components with the whole matrix, entry
 * by entry.
 */
#include "eos/mixing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/fluids.h"
#include "eos/module_state.h"

using namespace Globals;

namespace {

// About 0.26; with it b = factor·R·Tc/(3Pc) ≈ 0.08664·R·Tc/Pc and a = R²·Tc^2.5/(9·Pc·factor) ≈
// 0.42748·R²·Tc^2.5/Pc, the plain Redlich–Kwong constants.
const double RedlichKwongFactor = std::pow(2.0, 1.0 / 3.0) - 1;

TEST(Mixing, PureGasWithPlainTermsIsIndependentOfTemperatureAndSalinity) {
  CriticalValues();
  for (Component j = 5; j < ComponentCount; ++j) {
    const double Tc = Tcrit[j], Pc = Pcrit[j];
    const double b = RedlichKwongFactor * 8.314472 * Tc / (3 * Pc);
    const double a = 8.314472 * 8.314472 * Tc * Tc * std::sqrt(Tc) / (9 * Pc * RedlichKwongFactor);
    // The two states differ in both temperature and salinity, so an unchanged result shows
    // independence from each.
    for (const auto& [T, s] : {std::pair{300.0, 0.0}, {900.0, 25.0}}) {
      EXPECT_NEAR(bMixture(Pure(j), s), b, 1e-14 * b) << ComponentName(j);
      EXPECT_NEAR(aMixture(Pure(j), s, T), a, 1e-13 * a) << ComponentName(j);
    }
  }
}

TEST(Mixing, PureWaterAndPureSaltGiveTheBrineTerms) {
  struct Case {
    double s, T;
  };
  for (const Case c : {Case{0, 373.15}, Case{10, 573.15}, Case{30, 873.15}}) {
    const double E = std::exp(-0.00982646 * (c.T - 273.15));
    const double a = (111.3057 + 50.70033 * E - 8.05658 * E * c.s) * 101325;
    const double b = 14.6 - 0.04420283 * c.s;
    // H2O and NaCl share one diagonal, so either one alone must give the brine terms.
    for (const Component brine : {H2O, NaCl}) {
      EXPECT_NEAR(aMixture(Pure(brine), c.s, c.T), a, 1e-12 * a);
      EXPECT_EQ(bMixture(Pure(brine), c.s), b);
    }
  }
}

TEST(Mixing, BrineDiagonalIsClampedAtHighSalinityAndLowTemperature) {
  // At 25 % and 0 °C, E = 1 and the bracket is 111.3057 + 50.70033 − 8.05658·25 ≈ −39.4, so the
  // negative value is clamped to 0.
  EXPECT_EQ(aMixture(Pure(H2O), 25, 273.15), 0.0);
  EXPECT_EQ(a[NaCl][H2O], 0.0);
  // The gases' cross terms with the brine use a0 and stay.
  EXPECT_NEAR(a[H2O][CH4], std::sqrt(a0(25, 273.15) * 3124440), 1e-6);
}

TEST(Mixing, NitrogenAndMethaneVanishAboveTheirLimits) {
  EXPECT_EQ(aMixture(Pure(N2), 0, 700), 0.0);
  aMixture(Pure(N2), 0, 700);
  for (Component j = 0; j < ComponentCount; ++j) {
    EXPECT_EQ(a[N2][j], 0.0);
    EXPECT_EQ(a[j][N2], 0.0);
  }
  // The CH4 base 3124440 − 2400·(T − 273.15) reaches zero at 273.15 + 1301.85 = 1575 K; one kelvin
  // higher makes it negative, so the clamp applies.
  const double methaneLimit = 273.15 + 3124440.0 / 2400 + 1;
  EXPECT_EQ(aMixture(Pure(CH4), 0, methaneLimit), 0.0);
}

TEST(Mixing, OnlyWaterAndSaltAssociateWithCarbonDioxide) {
  const double T = 600;
  aMixture(Fluid({{CO2, 0.5}, {CH4, 0.5}}), 0, T);
  // The CH4 base at T; the CO2–CH4 entry is the plain geometric mean, with no association term.
  const double g3 = 3124440 - 2400 * (T - 273.15);
  EXPECT_NEAR(a[CO2][CH4], std::sqrt(4660950 * g3), 1e-6);
  const double K =
      std::exp(-11.071 + 5953 / T - 2746000 / (T * T) + 464600000 / (T * T * T)) / 0.101325;
  // The association term is added only to the H2O–CO2 and NaCl–CO2 entries.
  const double association = 8.314472 * 8.314472 * T * T * std::sqrt(T) * K / 2;
  const double cross = std::sqrt(a0(0, T) * 4660950);
  EXPECT_NEAR(a[H2O][CO2], cross + association, 1e-9 * a[H2O][CO2]);
  EXPECT_NEAR(a[NaCl][CO2], cross + association, 1e-9 * a[NaCl][CO2]);
}

// The matrix and co-volumes depend only on salinity and temperature, so refilling them for another
// composition at the same state must leave identical arrays.
TEST(Mixing, LeavesASymmetricMatrixIndependentOfComposition) {
  aMixture(Fluid({{H2O, 0.9}, {CO2, 0.1}}), 7, 650);
  const AttractionMatrix first = a;
  bMixture(Fluid({{H2O, 0.9}, {CO2, 0.1}}), 7);
  const ComponentVector firstB = b;
  aMixture(Fluid({{CH4, 0.3}, {Ar, 0.7}}), 7, 650);
  bMixture(Fluid({{CH4, 0.3}, {Ar, 0.7}}), 7);
  EXPECT_EQ(a, first);
  EXPECT_EQ(b, firstB);
  for (Component i = 0; i < ComponentCount; ++i)
    for (Component j = 0; j < ComponentCount; ++j)
      EXPECT_EQ(a[i][j], a[j][i]);
  // The NaCl and H2O rows hold the same brine value.
  EXPECT_EQ(a[NaCl][H2O], a[NaCl][NaCl]);
  EXPECT_EQ(a[H2O][NaCl], a[H2O][H2O]);
  EXPECT_EQ(a[NaCl][NaCl], a[H2O][H2O]);
}

// aMixture is the quadratic sum Σ xᵢ·xⱼ·aᵢⱼ over the matrix just filled, and bMixture is the
// linear sum Σ xᵢ·bᵢ.
TEST(Mixing, SumsPairsOfTheMatrix) {
  const Composition x = Fluid({{H2O, 0.6}, {CO2, 0.3}, {N2, 0.1}});
  const double mixture = aMixture(x, 3, 700);
  double expected = 0;
  for (Component i = 0; i < ComponentCount; ++i)
    for (Component j = 0; j < ComponentCount; ++j)
      expected += x[i] * x[j] * a[i][j];
  EXPECT_NEAR(mixture, expected, 1e-12 * expected);
  const double coVolume = bMixture(x, 3);
  EXPECT_NEAR(coVolume, 0.6 * b[H2O] + 0.3 * b[CO2] + 0.1 * b[N2], 1e-14);
}

TEST(Mixing, EmptyFluidHasNeitherAttractionNorCoVolume) {
  EXPECT_EQ(aMixture(Composition{}, 5, 500), 0.0);
  EXPECT_EQ(bMixture(Composition{}, 5), 0.0);
}

TEST(Mixing, AbsentPairsDoNotPoisonTheSumBelowTheAssociationOverflow) {
  // Below about 74.7 K the H2O–CO2 association term is infinite.
  EXPECT_TRUE(std::isfinite(aMixture(Pure(N2), 0, 70)));
  // The matrix still holds the infinite H2O–CO2 entry, so the finite sum shows that absent pairs
  // are skipped rather than weighted by zero, since 0·∞ would give NaN.
  EXPECT_TRUE(std::isinf(a[H2O][CO2]));
  EXPECT_TRUE(std::isfinite(aMixture(Pure(H2), 0, 32.98)));
}

// At 8000 K a0 is infinite and the N2 base is clamped to 0: their cross
// term is 0, not the not-a-number of √(∞·0).
TEST(Mixing, CrossTermOfABaseOfZeroIsZero) {
  // If a0 is not infinite here, the test would not cover the √(∞·0) case, so it stops.
  ASSERT_TRUE(std::isinf(a0(0, 8000)));
  EXPECT_TRUE(std::isfinite(aMixture(Fluid({{H2O, 0.5}, {N2, 0.5}}), 0, 8000)));
  EXPECT_EQ(a[H2O][N2], 0.0);
  EXPECT_EQ(a[N2][NaCl], 0.0);
  EXPECT_TRUE(std::isinf(a[H2O][CO2]));
}

// The matrix of the present components holds the whole matrix's entries,
// to the last digit, for every pair of present components, for NaCl and
// H2O with CO2 and on the diagonal, and 0 elsewhere.
TEST(Mixing, MatrixOfThePresentHoldsTheirEntries) {
  struct Case {
    const char* name;
    Composition x;
    double salinity, T;
  };
  const std::vector<Case> cases = {
      {"water and CO2", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 0, 650},
      {"a brine with gases", Fluid({{NaCl, 0.02}, {H2O, 0.8}, {CH4, 0.1}, {N2, 0.08}}), 7, 500},
      {"gases without CO2 below the association overflow", Fluid({{Ar, 0.3}, {H2S, 0.7}}), 0, 70},
      {"one gas", Pure(nC4H10), 0, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComponentVector g = AttractionBase(c.salinity, c.T);
    const AttractionMatrix whole = AttractionMatrixOf(g, c.salinity, c.T);
    const AttractionMatrix present = AttractionMatrixOfPresent(g, c.salinity, c.T, c.x);
    for (Component i = 0; i < ComponentCount; ++i) {
      for (Component j = 0; j < ComponentCount; ++j) {
        const bool brineWithCO2 = (i == CO2 && j <= H2O) || (j == CO2 && i <= H2O);
        // Held entries are the diagonal, pairs of present components, CO2 with indices up to H2O,
        // and pairs of indices up to H2O.
        const bool held = i == j || (c.x[i] > 0 && c.x[j] > 0) || brineWithCO2 ||
                          (i <= H2O && j <= H2O);
        if (held) {
          // Comparing bytes makes infinities and the sign of zero count too, which == alone would
          // not check.
          EXPECT_EQ(std::memcmp(&present[i][j], &whole[i][j], sizeof(double)), 0)
              << i << ", " << j;
        } else {
          EXPECT_EQ(present[i][j], 0.0) << i << ", " << j;
        }
      }
    }
  }
}

TEST(A0, AtZeroSalinityAndZeroCelsius) {
  EXPECT_EQ(a0(0, 273.15), 101325 * std::exp(4.881243));
}

// Base values before the clamp (N2 negative above 600 K, kept) and the
// brine slope, by hand from the correlations.
TEST(AttractionBase, HoldsTheUnclampedBaseValues) {
  const struct {
    double T;
    Component k;
    double expected, tolerance;
  } cases[] = {
      {273.15, CH4, 3124440.0, 0},
      {273.15, N2, 1634250.0, 0},
      {298.15, CH4, 3064440.0, 1e-9},
      {298.15, N2, 1509250.0, 1e-9},
      {600.0, N2, 0.0, 0},
      {673.15, N2, -365750.0, 1e-9},
      {500.0, CO2, 4660950.0, 0},
      {500.0, H2S, 8914310.33, 0.005},
  };
  // N2 falls by 5000 per kelvin, from 1634250 at 273.15 K: (1634250 − 1509250)/25 = 5000, so it
  // reaches 0 at 273.15 + 326.85 = 600 K and is −365750 at 673.15 K, with no clamp.
  for (const auto& c : cases) {
    EXPECT_NEAR(AttractionBase(10, c.T)[c.k], c.expected, c.tolerance)
        << "T " << c.T << ", " << ComponentName(c.k);
  }
  for (double s : {0.0, 25.0}) {
    const ComponentVector g = AttractionBase(s, 550);
    EXPECT_EQ(g[NaCl], a0(s, 550));
    EXPECT_EQ(g[H2O], a0(s, 550));
  }
}

TEST(BrineSlope, IsTheSalinitySlopeOfTheBrineDiagonal) {
  // At 273.15 K, E = 1 and the slope is −8.05658·101325 = −816332.9685.
  EXPECT_NEAR(BrineSlope(273.15), -816332.9685, 1e-4);
  EXPECT_NEAR(BrineSlope(298.15), -638524.995, 1e-3);
}

// Derivatives of the exponent of a0 by the salinity at 600 K and
// 10.8457781 mass %, from the coefficient polynomials in exact rational
// arithmetic.
TEST(A0, ExponentSlopesAtAWorkedState) {
  const std::array<double, 3> slopes = a0ExponentSlopes(10.8457781, 600);
  const std::array<double, 3> exact{-0.033836540290716775, -0.0005908861053926897,
                                    0.000245407730808};
  // The three entries are the first, second and third derivatives, each checked to a relative
  // 1e-12.
  for (std::size_t k = 0; k < exact.size(); ++k)
    EXPECT_NEAR(slopes[k], exact[k], 1e-12 * std::abs(exact[k])) << "order " << k + 1;
}

TEST(MolNaClPerMole, TurnsSalinityIntoMolesOfSaltPerMoleOfSaltFreeFluid) {
  // 10 g NaCl per 90 g H2O in a fluid of one mole with half a mole of water.
  const double expected = (0.5 * 18.01528 / 90 * 10) / 58.442468;
  // 0.5·18.01528 = 9.00764 g of water carries 9.00764·10/90 ≈ 1.000849 g of NaCl, about 0.017125
  // mol.
  EXPECT_NEAR(MolNaClPerMole(0.5, 10, 58.442468, 18.01528), expected, 1e-15);
}

}  // namespace
