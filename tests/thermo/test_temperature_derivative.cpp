#include "thermo/temperature_derivative.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/mixing.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

constexpr double TemperatureStep = 1e-3;  // K

void ExpectMatchesFiniteDifference(const State& f) {
  auto a = [&](double T) { return aMixture(f.x, f.s, T); };
  const double expected = CentralDifference(a, f.T, TemperatureStep);
  EXPECT_NEAR(dAdT(f.x, f.s, f.T), expected, 1e-8 * std::abs(expected) + 1e-6) << f.name;
}

// Pure fluids check each diagonal term, the mixtures the cross terms and the
// association of CO2 with H2O and NaCl.
TEST(TemperatureDerivative, IsTheTemperatureDerivativeOfTheAttractionParameter) {
  std::vector<State> cases = States();
  cases.push_back({"CO2", Pure(CO2), 0, 500, 0});
  cases.push_back({"CH4", Pure(CH4), 0, 500, 0});
  cases.push_back({"N2", Pure(N2), 0, 500, 0});
  cases.push_back({"salt given, none present", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 15, 550, 0});
  cases.push_back({"brine and three gases",
                   Fluid({{NaCl, 0.03}, {H2O, 0.6}, {CO2, 0.2}, {CH4, 0.1}, {N2, 0.07}}), 15, 550,
                   0});
  for (const State& f : cases) {
    ExpectMatchesFiniteDifference(f);
  }
}

// Where aMixture replaces a negative term by 0 the term is constant: pure N2
// above 600 K has a = 0 and no slope, and so has N2's pair with H2O; above
// 1575 K the same holds for CH4 and for the CH4–N2 pair, whose two negative
// base values would otherwise give a positive product; the brine entries
// are 0 at 28.9 mass % NaCl and 25 °C.
TEST(TemperatureDerivative, ATermReplacedByZeroHasNoSlope) {
  MolecularMasses();
  const Composition saltyBrine = Fluid({{NaCl, 0.1}, {H2O, 0.8}, {CO2, 0.1}});
  const std::vector<State> cases{
      {"N2 at 700 K", Pure(N2), 0, 700, 0},
      {"H2O-N2 at 700 K", Fluid({{H2O, 0.5}, {N2, 0.5}}), 0, 700, 0},
      {"CH4 at 1700 K", Pure(CH4), 0, 1700, 0},
      {"CH4-N2 at 1700 K", Fluid({{CH4, 0.5}, {N2, 0.5}}), 0, 1700, 0},
      WithOwnSalinity("salty brine", saltyBrine, 298.15, 0),
  };
  for (const State& f : cases) {
    ExpectMatchesFiniteDifference(f);
  }
  EXPECT_EQ(dAdT(Pure(N2), 0, 700), 0.0);
}

}  // namespace
