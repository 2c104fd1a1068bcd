#include "eos/equation_of_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

using namespace Globals;

namespace {

// Gases whose attraction term does not depend on temperature: the plain
// Redlich–Kwong equation, whose critical point is exactly (Tc, Pc, RTc/3Pc).
class PlainRedlichKwongGas : public ::testing::TestWithParam<int> {};

TEST_P(PlainRedlichKwongGas, CriticalPointIsAnInflectionAtPc) {
  const int gas = GetParam();
  CriticalValues();
  const double Tc = Tcrit[gas], Pc = Pcrit[gas];
  const double Vc = R * Tc / (3 * Pc);
  const Composition x = Pure(gas);
  auto P = [&](double V) { return Pressure(x, 0, Tc, V); };

  EXPECT_NEAR(P(Vc), Pc, 1e-12 * Pc);
  const double h = 1e-4 * Vc;
  const double slope = (P(Vc + h) - P(Vc - h)) / (2 * h);
  const double curvature = (P(Vc + h) - 2 * P(Vc) + P(Vc - h)) / (h * h);
  EXPECT_NEAR(slope, 0, 1e-7 * Pc / Vc);
  EXPECT_NEAR(curvature, 0, 1e-4 * Pc / (Vc * Vc));
}

// H2 included: its critical temperature lies where the association term
// overflows, which must not reach a fluid without H2O or CO2.
INSTANTIATE_TEST_SUITE_P(Gases5To14, PlainRedlichKwongGas, ::testing::Range(5, 15),
                         [](const ::testing::TestParamInfo<int>& gas) {
                           return std::string(ComponentName(gas.param));
                         });

TEST(Pressure, WorkedValueOfPureWater) {
  const double T = 673.15, V = 40;
  const double t = T - 273.15;
  const double E = std::exp(-0.00982646 * t);
  const double attraction = (111.3057 + 50.70033 * E) * 101325;
  const double coVolume = 14.6;
  EXPECT_NEAR(Pressure(Pure(H2O), 0, T, V),
              8.314472 * T / (V - coVolume) - attraction / (std::sqrt(T) * V * (V + coVolume)),
              1e-12);
}

TEST(Pressure, TendsToIdealGasAtLargeVolume) {
  const Composition x = WithSalt(Fluid({{H2O, 0.7}, {CO2, 0.2}, {CH4, 0.1}}), 10);
  const double T = 800, V = 1e9;
  EXPECT_NEAR(Pressure(x, 10, T, V) / (R * T / V), 1.0, 1e-6);
}

TEST(Pressure, IsZeroAtOrBelowTheCoVolumeAndLeavesAUntouched) {
  const Composition x = Pure(H2O);
  aMixture(Pure(CO2), 5, 500);
  const AttractionMatrix before = a;
  const double coVolume = bMixture(x, 0);
  EXPECT_EQ(Pressure(x, 0, 900, coVolume), 0.0);
  EXPECT_EQ(Pressure(x, 0, 900, coVolume / 2), 0.0);
  EXPECT_EQ(a, before);
}

TEST(Pressure, IsFiniteBelowTheAssociationOverflow) {
  // Below about 74.7 K the H2O–CO2 association term is infinite; a fluid
  // without that pair must not notice.
  const double P = Pressure(Pure(N2), 0, 70, 200);
  EXPECT_TRUE(std::isfinite(P));
  EXPECT_TRUE(std::isfinite(Pressure(Pure(H2), 0, 32.98, 100)));
}

TEST(Density, OfPureWaterAtItsMolarMassIsOne) {
  EXPECT_EQ(Density(Pure(H2O), 18.01528), 1.0);
}

TEST(Density, SumsMolarMassesOfTheMixture) {
  const Composition x = Fluid({{H2O, 0.5}, {CO2, 0.25}, {iC4H10, 0.25}});
  EXPECT_NEAR(Density(x, 50), (0.5 * 18.01528 + 0.25 * 44.0098 + 0.25 * 58.123) / 50, 1e-15);
}

// Temperature must give back the temperature that produced a pressure.
struct RoundTripFluid {
  const char* name;
  Composition saltFree;
};

// Failure messages show the fluid by name rather than as a byte dump.
void PrintTo(const RoundTripFluid& fluid, std::ostream* out) {
  *out << fluid.name;
}

class TemperatureRoundTrip : public ::testing::TestWithParam<std::tuple<RoundTripFluid, double>> {};

TEST_P(TemperatureRoundTrip, GivesBackTheTemperatureOfThePressure) {
  const auto& [fluid, salinity] = GetParam();
  const Composition x = WithSalt(fluid.saltFree, salinity);
  for (double T = 473.15; T <= 1073.15; T += 50) {
    for (double V = 19; V <= 60; V += 1) {
      const double P = Pressure(x, salinity, T, V);
      if (!(P > 0)) continue;
      EXPECT_NEAR(Temperature(x, salinity, P, V), T, 1e-9 * T)
          << fluid.name << " s=" << salinity << " V=" << V << " P=" << P;
    }
  }
}

std::string RoundTripName(const ::testing::TestParamInfo<TemperatureRoundTrip::ParamType>& info) {
  const auto& [fluid, salinity] = info.param;
  return std::string(fluid.name) + "_salinity" + std::to_string(static_cast<int>(salinity));
}

INSTANTIATE_TEST_SUITE_P(
    DenseFluids, TemperatureRoundTrip,
    ::testing::Combine(::testing::Values(RoundTripFluid{"H2O", Pure(H2O)},
                                         RoundTripFluid{"H2O_CO2", Fluid({{H2O, 0.8}, {CO2, 0.2}})},
                                         RoundTripFluid{"H2O_CH4",
                                                        Fluid({{H2O, 0.9}, {CH4, 0.1}})}),
                       ::testing::Values(0.0, 10.0, 20.0)),
    RoundTripName);

TEST(Temperature, DenseWaterCarbonDioxideIsNotASpuriousRoot) {
  const Composition x = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  const double P = Pressure(x, 0, 573.15, 30);
  EXPECT_NEAR(Temperature(x, 0, P, 30), 573.15, 1e-9 * 573.15);
}

TEST(Temperature, ReturnsZeroWhereNoTemperatureGivesThePressure) {
  const Composition x = Pure(H2O);
  const double coVolume = bMixture(x, 0);
  EXPECT_EQ(Temperature(x, 0, 50, coVolume), 0.0);
  EXPECT_EQ(Temperature(x, 0, 50, coVolume / 2), 0.0);
  EXPECT_EQ(Temperature(x, 0, NAN, 40), 0.0);
  EXPECT_EQ(Temperature(x, 0, INFINITY, 40), 0.0);
  EXPECT_EQ(Temperature(x, 0, 50, INFINITY), 0.0);
  // Beyond the pressures that 1e-3 K to 1e5 K give at this volume: the
  // ideal-gas term alone gives R·1e5/(40 − 14.6) ≈ 32 700 MPa at the top,
  // and the attraction about −1.3e6 MPa at the bottom.
  EXPECT_EQ(Temperature(x, 0, 1e6, 40), 0.0);
  EXPECT_EQ(Temperature(x, 0, -1e7, 40), 0.0);
  // One ulp above b = 14.6 the ideal-gas term is about 4.6e15·T MPa, so the
  // pressure reaches 0 only near 4e-8 K, far below the searched range.
  EXPECT_EQ(Temperature(x, 0, 1e-308, 14.600000000000001), 0.0);
}

// Above about 6000 K a0 overflows; N2, whose base is clamped to 0 above
// 600 K, must still give H2O–N2 finite pressures, and the scan must carry
// on past them. 625.8921 MPa is the pressure at 6000 K.
TEST(Temperature, ComesBackWhereTheBrineBaseOverflows) {
  const Composition x = Fluid({{H2O, 0.5}, {N2, 0.5}});
  const double P = Pressure(x, 0, 6000, 100);
  EXPECT_NEAR(P, 625.8921, 5e-5);
  EXPECT_NEAR(Temperature(x, 0, P, 100), 6000, 1e-9 * 6000);
  for (const double T : {6500.0, 1e4, 1e5})
    EXPECT_TRUE(std::isfinite(Pressure(x, 0, T, 100))) << T;
}

// A brine–CO2 liquid under tension: at 373.15 K and 40 cm³/mol the equation
// gives about −94.77 MPa, and the temperature must come back from it.
TEST(Temperature, NegativePressureOfTheLiquidBranchComesBack) {
  const Composition x = WithSalt(Fluid({{H2O, 0.8}, {CO2, 0.2}}), 10);
  const double P = Pressure(x, 10, 373.15, 40);
  EXPECT_NEAR(P, -94.77, 0.005);
  EXPECT_NEAR(Temperature(x, 10, P, 40), 373.15, 1e-9 * 373.15);
}

// |Pressure(T) − P| relative to the size of the two terms of the equation,
// which is what rounding leaves of a pressure made of them.
double RelativeResidual(const Composition& x, double salinity, double P, double V, double T) {
  const double scale = R * T / (V - bMixture(x, salinity)) + std::fabs(P);
  return std::fabs(Pressure(x, salinity, T, V) - P) / scale;
}

constexpr double RoundTripTolerance = 1e-12;

// Every state the pressure gives, from 1 K to 5e4 K and from just above the
// co-volume to thin gases, negative pressures included, gives a temperature
// with that pressure back.
TEST(Temperature, EveryStateOfThePressureComesBack) {
  struct Case {
    const char* name;
    Composition x;
    double salinity;
  };
  const Case cases[] = {
      {"H2O", Pure(H2O), 0},
      {"brine 20%", WithSalt(Pure(H2O), 20), 20},
      {"brine 30%", WithSalt(Pure(H2O), 30), 30},
      {"H2O-CO2", Fluid({{H2O, 0.8}, {CO2, 0.2}}), 0},
      {"CH4", Pure(CH4), 0},
      {"nC4H10", Pure(nC4H10), 0},
  };
  const double temperatures[] = {1,      5,      20,      75,   150,  273.15, 373.15,
                                 473.15, 673.15, 1073.15, 1500, 2500, 5000,   5e4};
  const double volumeFactors[] = {1 + 1e-6, 1.01, 1.5, 2, 3, 10, 100, 1e4, 1e7};
  for (const Case& c : cases) {
    const double coVolume = bMixture(c.x, c.salinity);
    for (const double T : temperatures) {
      for (const double factor : volumeFactors) {
        const double V = coVolume * factor;
        const double P = Pressure(c.x, c.salinity, T, V);
        if (!std::isfinite(P)) continue;
        const double found = Temperature(c.x, c.salinity, P, V);
        ASSERT_GT(found, 0) << c.name << " T=" << T << " V=" << V << " P=" << P;
        EXPECT_LE(RelativeResidual(c.x, c.salinity, P, V, found), RoundTripTolerance)
            << c.name << " T=" << T << " V=" << V << " P=" << P << " found " << found;
      }
    }
  }
}

// Pressures down to the smallest doubles, typed directly: each returns, in
// a bounded number of steps, a temperature whose pressure is P to rounding.
TEST(Temperature, TinyPressuresReturnATemperature) {
  const Composition x = Pure(H2O);
  const struct {
    double P, V;
  } cases[] = {{1e-322, 15},  {1e-300, 15}, {1e-300, 40}, {0, 40},
               {1e-100, 1e6}, {1e-20, 1e4}, {-0.0, 100}};
  for (const auto& c : cases) {
    const double found = Temperature(x, 0, c.P, c.V);
    ASSERT_GT(found, 0) << "P=" << c.P << " V=" << c.V;
    EXPECT_LE(RelativeResidual(x, 0, c.P, c.V, found), RoundTripTolerance)
        << "P=" << c.P << " V=" << c.V << " found " << found;
  }
}

// Where the pressure dips or peaks between temperatures, one pressure has
// several temperatures. The answer must be the highest at which the
// pressure rises through P: rising there, and above it, checked in steps of
// 0.1 % up to 1e5 K, never rising through P again. The cases are narrow dips
// of cold brines and the peak of H2O–CO2 near 2900 K, each narrower than a
// coarse scan step.
TEST(Temperature, ReturnsTheHighestTemperatureAtWhichThePressureRisesThroughP) {
  const Composition brine30 = WithSalt(Pure(H2O), 30);
  const Composition waterCO2 = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  const double brineCoVolume = bMixture(brine30, 30);
  const struct {
    const char* name;
    Composition x;
    double salinity, V, P;
  } cases[] = {
      {"brine dip 1 % deep", brine30, 30, 10 * brineCoVolume, 12.173},
      {"brine dip 0.2 % deep", brine30, 30, 1.1 * brineCoVolume, 1806.94},
      {"peak just above P(V - b)/R", waterCO2, 0, 1761.94, 12.5418},
      {"peak at 2744 K", waterCO2, 0, 35.2388, Pressure(waterCO2, 0, 2744.05, 35.2388)},
  };
  for (const auto& c : cases) {
    auto above = [&](double T) { return Pressure(c.x, c.salinity, T, c.V) > c.P; };
    const double found = Temperature(c.x, c.salinity, c.P, c.V);
    ASSERT_GT(found, 0) << c.name;
    EXPECT_LE(RelativeResidual(c.x, c.salinity, c.P, c.V, found), RoundTripTolerance) << c.name;
    EXPECT_TRUE(!above(found * (1 - 1e-6)) && above(found * (1 + 1e-6))) << c.name;
    bool wasAbove = true;
    for (double T = found * (1 + 1e-6); T < 1e5; T *= 1.001) {
      const bool isAbove = above(T);
      EXPECT_FALSE(isAbove && !wasAbove) << c.name << ": rises through P again at " << T;
      wasAbove = isAbove;
    }
  }
}

TEST(Temperature, ExactFirstEstimateIsKept) {
  // Without attraction (all-zero a: pure N2 above 600 K) the first estimate
  // P·(V − b)/R is the exact answer.
  const Composition x = Pure(N2);
  const double V = 100, T = 700;
  const double P = Pressure(x, 0, T, V);
  EXPECT_NEAR(Temperature(x, 0, P, V), T, 1e-12 * T);
}

int passes = 0;
bool CountPass() {
  ++passes;
  return false;
}

TEST(Temperature, CallsTheBackgroundTaskAndDoesNotDependOnIt) {
  const Composition x = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  const double P = Pressure(x, 0, 700, 40);
  const double quiet = Temperature(x, 0, P, 40);
  passes = 0;
  SetBackgroundTask(CountPass);
  const double counted = Temperature(x, 0, P, 40);
  SetBackgroundTask(nullptr);
  EXPECT_GT(passes, 0);
  EXPECT_EQ(quiet, counted);
}

}  // namespace
