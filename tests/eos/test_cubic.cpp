#include "eos/cubic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "eos/quad_cubic.h"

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

std::vector<double> RealRoots(const CubicRoots& roots) {
  std::vector<double> real;
  for (int k = 0; k < 3; ++k) {
    if (roots[1][k] == 0) real.push_back(roots[0][k]);
  }
  std::sort(real.begin(), real.end());
  return real;
}

double Ulp(double v) {
  const double size = std::fabs(v);
  return std::nextafter(size, INFINITY) - size;
}

// Differences from the 113-bit roots of the same cubic, as text; empty when
// every real root is within a few ulps, the count of real roots is right and
// a complex pair is close.
std::string DifferencesFromQuad(double c2, double c1, double c0) {
  const QuadRoots exact = QuadCubicRoots(c2, c1, c0);
  if (exact.nearlyDouble) return {};
  const CubicRoots roots = CubicEquation(c2, c1, c0);
  const std::vector<double> real = RealRoots(roots);
  std::ostringstream out;
  out.precision(17);
  if (real.size() != exact.real.size()) {
    out << real.size() << " real roots instead of " << exact.real.size();
    return out.str();
  }
  constexpr double FewUlps = 4;
  for (std::size_t i = 0; i < real.size(); ++i) {
    const double truth = static_cast<double>(exact.real[i]);
    if (std::fabs(real[i] - truth) > FewUlps * Ulp(truth)) {
      out << "root " << real[i] << " instead of " << truth << "; ";
    }
  }
  if (real.size() == 1) {
    const double re = static_cast<double>(exact.pairRe), im = static_cast<double>(exact.pairIm);
    const double tolerance = 1e-12 * std::hypot(re, im);
    if (std::fabs(roots[0][1] - re) > tolerance ||
        std::fabs(std::fabs(roots[1][1]) - im) > tolerance)
      out << "pair " << roots[0][1] << " ± " << std::fabs(roots[1][1]) << "i instead of " << re
          << " ± " << im << "i";
  }
  return out.str();
}

// Cubics built from roots of every sign and of sizes 1e-9 to 1e12, three real
// or one real with a pair larger or smaller than it, against the 113-bit
// roots of the same (rounded) coefficients.
TEST(CubicEquation, RootsOfAnyScaleMatchHigherPrecision) {
  const double sizes[] = {-1e12, -4e5, -3, -1e-9, 2e-7, 0.5, 7, 1.3e4, 1e10};
  int failures = 0;
  auto check = [&](double c2, double c1, double c0, const char* kind) {
    const std::string differences = DifferencesFromQuad(c2, c1, c0);
    if (!differences.empty() && ++failures <= 20)
      ADD_FAILURE() << kind << " c2=" << c2 << " c1=" << c1 << " c0=" << c0 << ": " << differences;
  };
  for (const double r1 : sizes) {
    for (const double r2 : sizes) {
      for (const double r3 : sizes) {
        // Equal roots are left out: rounding the coefficients may split them
        // either way.
        if (r1 < r2 && r2 < r3) {
          check(-(r1 + r2 + r3), r1 * r2 + r1 * r3 + r2 * r3, -r1 * r2 * r3, "three real");
        }
        // The real root r1 beside the pair r2 ± i·r3, kept off the real axis.
        if (std::fabs(r3) >= 1e-3 * std::fabs(r2)) {
          const double modulus2 = r2 * r2 + r3 * r3;
          check(-(r1 + 2 * r2), 2 * r1 * r2 + modulus2, -r1 * modulus2, "complex pair");
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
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
        const double coVolume = bMixture(c.x, c.s);
        for (int k = 0; k < 3; ++k) {
          const double V = roots[0][k];
          if (roots[1][k] != 0 || !(V > coVolume)) continue;
          const double tolerance = 1e-12 * std::fmax(R * T / (V - coVolume), P);
          EXPECT_NEAR(Pressure(c.x, c.s, T, V), P, tolerance)
              << c.name << " T=" << T << " P=" << P << " V=" << V;
        }
      }
    }
  }
}

// The coefficients Volume hands to the cubic solver.
struct VolumeCubic {
  double c2, c1, c0;
};
VolumeCubic CoefficientsOf(const Composition& x, double salinity, double T, double P) {
  const double attraction = aMixture(x, salinity, T);
  const double coVolume = bMixture(x, salinity);
  return {-R * T / P, -coVolume * coVolume - R * T * coVolume / P + attraction / (P * std::sqrt(T)),
          -attraction * coVolume / (P * std::sqrt(T))};
}

bool HasRootNear(const std::vector<double>& real, double figure, double relTol) {
  return std::any_of(real.begin(), real.end(),
                     [&](double root) { return std::fabs(root - figure) <= relTol * figure; });
}

// Low pressures push the gas root to RT/P while the liquid-side roots stay
// near the co-volume: the case where a shifted closed form loses the small
// roots or invents a pair. The figures are roots the cubic has, to the digits
// given; the spinodal case takes its pressure from a volume 1.4e-3 cm³/mol
// from its partner root, so that volume must come back as a real root.
TEST(Volume, ThinGasCasesKeepTheirSmallRoots) {
  const double nearSpinodal = Pressure(Pure(nC4H10), 0, 380.45, 194.7881);
  struct Case {
    const char* name;
    Composition x;
    double T, P;
    std::size_t realCount;
    std::vector<double> figures;  // real roots the cubic has
    double relTol;                // of those figures
    double pairRe, pairIm;        // when one root is real
  };
  const Case cases[] = {
      {"H2O 600 K", Pure(H2O), 600, 1e-6, 3, {25.4328, 53.9546, 4.98868e9}, 2e-6, 0, 0},
      {"H2O 194 K", Pure(H2O), 194.353, 1e-8, 3, {}, 0, 0, 0},
      {"H2O-CO2 1500 K", Fluid({{H2O, 0.8}, {CO2, 0.2}}), 1500, 3.16e-6, 1, {}, 0, 1.49, 18.99},
      {"nC4H10 spinodal", Pure(nC4H10), 380.45, nearSpinodal, 3, {194.7881}, 1e-7, 0, 0},
  };
  for (const Case& c : cases) {
    const VolumeCubic cubic = CoefficientsOf(c.x, 0, c.T, c.P);
    const CubicRoots roots = Volume(c.x, 0, c.T, c.P);
    EXPECT_EQ(roots, CubicEquation(cubic.c2, cubic.c1, cubic.c0)) << c.name;
    EXPECT_EQ(DifferencesFromQuad(cubic.c2, cubic.c1, cubic.c0), "") << c.name;
    const std::vector<double> real = RealRoots(roots);
    EXPECT_EQ(real.size(), c.realCount) << c.name;
    for (const double figure : c.figures)
      EXPECT_TRUE(HasRootNear(real, figure, c.relTol)) << c.name << " " << figure;
    if (c.realCount == 1) {
      EXPECT_NEAR(roots[0][1], c.pairRe, 0.005) << c.name;
      EXPECT_NEAR(std::fabs(roots[1][1]), c.pairIm, 0.005) << c.name;
    }
  }
}

// Every root the solver gives, against the 113-bit roots of the same cubic,
// over the temperatures and pressures a user can enter for fluids from thin
// gases to cold brines. Cases with two roots within 1e-6 of each other are
// left out: there the count of real roots is decided by the last bit of
// the coefficients.
TEST(Volume, RootsMatchHigherPrecisionOverTheWholeRange) {
  struct Fluid {
    const char* name;
    Composition x;
    double salinity;
  };
  const Fluid fluids[] = {
      {"H2O", Pure(H2O), 0},
      {"brine 20%", WithSalt(Pure(H2O), 20), 20},
      {"H2O-CO2", ::Fluid({{H2O, 0.8}, {CO2, 0.2}}), 0},
      {"brine-CH4-N2", WithSalt(::Fluid({{H2O, 0.7}, {CH4, 0.2}, {N2, 0.1}}), 10), 10},
      {"CO2", Pure(CO2), 0},
      {"CH4", Pure(CH4), 0},
      {"nC4H10", Pure(nC4H10), 0},
      {"H2", Pure(H2), 0},
  };
  int compared = 0, failures = 0;
  for (const Fluid& fluid : fluids) {
    for (double T = 150; T <= 1500; T += 25) {
      for (int decade4 = -32; decade4 <= 16; ++decade4) {
        const double P = std::pow(10.0, decade4 / 4.0);
        const VolumeCubic cubic = CoefficientsOf(fluid.x, fluid.salinity, T, P);
        const std::string differences = DifferencesFromQuad(cubic.c2, cubic.c1, cubic.c0);
        ++compared;
        if (!differences.empty() && ++failures <= 20) {
          ADD_FAILURE() << fluid.name << " T=" << T << " P=" << P << ": " << differences;
        }
      }
    }
  }
  EXPECT_EQ(failures, 0) << "of " << compared << " cubics";
}

// Pressures a user can type far outside the model: the gas root of 1e-300
// MPa is near 1e303 cm³/mol and must not overflow on the way, and negative
// pressures give a cubic of another shape.
TEST(Volume, ExtremeAndNegativePressuresMatchHigherPrecision) {
  const Composition fluids[] = {Pure(H2O), Fluid({{H2O, 0.8}, {CO2, 0.2}}), Pure(CH4)};
  const double pressures[] = {1e-300, 1e-200, 1e-100, 1e-30, -1e-6, -1,
                              -100,   -1e4,   1e6,    1e100, 1e300};
  for (const Composition& x : fluids) {
    for (const double T : {300.0, 600.0, 1200.0}) {
      for (const double P : pressures) {
        const VolumeCubic cubic = CoefficientsOf(x, 0, T, P);
        EXPECT_EQ(DifferencesFromQuad(cubic.c2, cubic.c1, cubic.c0), "") << "T=" << T << " P=" << P;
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
