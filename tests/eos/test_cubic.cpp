#include "eos/cubic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

using namespace Globals;

namespace {

struct Root {
  double re, im;
};

struct CubicCase {
  const char* name;
  double c2, c1, c0;
  Root slots[3];
};

const double HalfRootFifteen = std::sqrt(15.0) / 2;
const double HalfRootThree = std::sqrt(3.0) / 2;

// Slot order: three real roots as middle, smallest, largest; one real root
// in slot 0 and the complex pair in slots 1 and 2.
const CubicCase CubicCases[] = {
    {"three real", 0, -7, 6, {{1, 0}, {-3, 0}, {2, 0}}},
    {"k above 1", -2, 1, -2, {{2, 0}, {0, -1}, {0, 1}}},
    {"k below -1", 2, 1, 2, {{-2, 0}, {0, 1}, {0, -1}}},
    {"p positive", 0, 3, -4, {{1, 0}, {-0.5, -HalfRootFifteen}, {-0.5, HalfRootFifteen}}},
    {"double root", 0, -3, 2, {{1, 0}, {-2, 0}, {1, 0}}},
    // q = 0 and p = 0, where the general forms divide by zero.
    {"q zero, three real", -6, 11, -6, {{2, 0}, {1, 0}, {3, 0}}},
    {"q zero, complex pair", 0, 4, 0, {{0, 0}, {0, -2}, {0, 2}}},
    {"p zero", 0, 0, -8, {{2, 0}, {-1, -2 * HalfRootThree}, {-1, 2 * HalfRootThree}}},
    {"triple root", -3, 3, -1, {{1, 0}, {1, 0}, {1, 0}}},
};

TEST(CubicEquation, RootsInTheirSlots) {
  for (const CubicCase& c : CubicCases) {
    const CubicRoots roots = CubicEquation(c.c2, c.c1, c.c0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(roots[0][k], c.slots[k].re, 1e-14) << c.name << " slot " << k;
      EXPECT_NEAR(roots[1][k], c.slots[k].im, 1e-14) << c.name << " slot " << k;
      if (c.slots[k].im == 0) {
        EXPECT_EQ(roots[1][k], 0.0) << c.name << " slot " << k;
      }
    }
  }
}

TEST(VolumeChoice, ChoosesBySizeAndClearsComplexRoots) {
  CubicRoots doubleRoot = CubicEquation(0, -3, 2);
  EXPECT_NEAR(VolumeChoice(doubleRoot, SmallestRoot), -2, 1e-14);
  EXPECT_NEAR(VolumeChoice(doubleRoot, LargestRoot), 1, 1e-14);
  EXPECT_NEAR(VolumeChoice(doubleRoot, MiddleRoot), 1, 1e-14);

  CubicRoots threeReal = CubicEquation(0, -7, 6);
  EXPECT_NEAR(VolumeChoice(threeReal, LargestRoot), 2, 1e-14);
  EXPECT_NEAR(VolumeChoice(threeReal, MiddleRoot), 1, 1e-14);
  EXPECT_NEAR(VolumeChoice(threeReal, SmallestRoot), -3, 1e-14);
  // No test runs for an unknown choice: the last real slot wins.
  EXPECT_NEAR(VolumeChoice(threeReal, 7), 2, 1e-14);

  for (const RootBySize choice : {LargestRoot, MiddleRoot, SmallestRoot}) {
    CubicRoots oneReal = CubicEquation(-2, 1, -2);
    EXPECT_NEAR(VolumeChoice(oneReal, choice), 2, 1e-14);
    EXPECT_EQ(oneReal[0][1], 0.0);
    EXPECT_EQ(oneReal[0][2], 0.0);
    EXPECT_NEAR(oneReal[1][1], -1.0, 1e-14);
    CubicRoots zeros{};
    EXPECT_EQ(VolumeChoice(zeros, choice), 0.0);
  }
  CubicRoots noReal{};
  noReal[1] = {1, 1, 1};
  EXPECT_EQ(VolumeChoice(noReal, LargestRoot), 0.0);
}

TEST(Volume, ZeroPressureGivesZerosButStillFillsTheModuleArrays) {
  a = {};
  b = {};
  const CubicRoots roots = Volume(Fluid({{H2O, 0.9}, {CO2, 0.1}}), 5, 600, 0);
  EXPECT_EQ(roots, CubicRoots{});
  EXPECT_GT(a[H2O][CO2], 0);
  EXPECT_EQ(b[H2O], 14.6 - 0.04420283 * 5);
}

// Every real root above the co-volume reproduces the pressure to near
// double precision, across dense liquids, near-critical states and thin
// gases (where the closed forms lose digits).
TEST(Volume, RealRootsGiveBackThePressure) {
  struct Case {
    const char* name;
    Composition x;
    double s;
    double lowestT;  // aqueous fluids only above the freezing point
  };
  const Case cases[] = {
      {"H2O", Pure(H2O), 0, 280},
      {"brine-CO2", WithSalt(Fluid({{H2O, 0.8}, {CO2, 0.2}}), 10), 10, 280},
      {"H2O-CH4-N2", Fluid({{H2O, 0.5}, {CH4, 0.3}, {N2, 0.2}}), 0, 280},
      {"CO2", Pure(CO2), 0, 150},
      {"CH4", Pure(CH4), 0, 100},
      {"nC4H10", Pure(nC4H10), 0, 150},
  };
  const double temperatures[] = {100, 150, 250, 280, 300, 400, 500, 647, 700, 900, 1200};
  const double pressures[] = {1e-4, 1e-2, 0.1, 1, 5, 22, 50, 100, 300, 1000};
  for (const Case& c : cases) {
    for (double T : temperatures) {
      if (T < c.lowestT) continue;
      for (double P : pressures) {
        const CubicRoots roots = Volume(c.x, c.s, T, P);
        const double b = bMixture(c.x, c.s);
        for (int k = 0; k < 3; ++k) {
          const double V = roots[0][k];
          if (roots[1][k] != 0 || !(V > b)) continue;
          const double tolerance = 1e-12 * std::fmax(R * T / (V - b), P);
          EXPECT_NEAR(Pressure(c.x, c.s, T, V), P, tolerance)
              << c.name << " T=" << T << " P=" << P << " V=" << V;
        }
      }
    }
  }
}

TEST(Volume, GasRootOfAThinGasIsIdeal) {
  const double T = 1000, P = 1e-6;
  CubicRoots roots = Volume(Pure(Ar), 0, T, P);
  EXPECT_NEAR(VolumeChoice(roots, LargestRoot) / (R * T / P), 1.0, 1e-6);
}

}  // namespace
