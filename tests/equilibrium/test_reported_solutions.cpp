/*
 * Runs each listed split and point from its first approach and judges the results by physics
 * alone. Each split that ends in a solution adds two more points at the split's temperature: its
 * liquid in bubble mode and its vapour in dew mode. This is why the points loop must come after
 * the splits loop. Solutions from both loops go into one count, so any change in a run's message
 * shows up in the final total.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eos/fluids.h"
#include "equilibrium/equilibrium_checks.h"
#include "equilibrium/equilibrium_runs.h"
#include "equilibrium/first_approach.h"
#include "equilibrium/homogenisation.h"
#include "equilibrium/liquid_vapour_split.h"

// Every run of the equilibrium tests, the window tests and the benchmarks,
// each from its first approach as the windows make it, judged by the
// physics alone: whatever converged, a solution above all, shows two
// coexisting phases, and a split reported as a solution holds the bulk
// fluid and fills its volume.
namespace {

using namespace Globals;
using checks::FromFirstApproach;
using checks::Point;
using checks::Split;
using checks::WaterWithGasTraces;

// Short name for the given quantity that most points use.
constexpr GivenQuantity TGiven = GivenQuantity::Temperature;

const Composition H2OCO2 = Fluid({{H2O, 0.9}, {CO2, 0.1}});
const Composition H2OCO2Dilute = Fluid({{H2O, 0.95}, {CO2, 0.05}});
const Composition Fifteen = WithSalt(checks::WaterWithThirteenGases(), 10);

// Each split lists name, bulk fluid, salinity, molar volume in cm³/mol and temperature in kelvin.
const Split Splits[] = {
    {"water at 100 cm³/mol", Pure(H2O), 0, 100, 573.15},
    {"water at 20 cm³/mol", Pure(H2O), 0, 20, 573.15},
    {"water at 700 cm³/mol", Pure(H2O), 0, 700, 573.15},
    {"water at 2000 cm³/mol", Pure(H2O), 0, 2000, 573.15},
    {"H2O-CO2", H2OCO2, 0, 100, 573.15},
    {"brine of 5 % with CO2", WithSalt(H2OCO2, 5), 5, 100, 573.15},
    {"brine of 10 % with CO2", WithSalt(H2OCO2, 10), 10, 100, 573.15},
    {"fifteen species at 10 % NaCl", Fifteen, 10, 100, 573.15},
    {"H2O-CO2 0.5/0.5 at 673.15 K", Fluid({{H2O, 0.5}, {CO2, 0.5}}), 0, 40, 673.15},
};

// Each point lists name, bulk fluid, salinity, given quantity, its value and the Raoult mode.
const Point Points[] = {
    {"water, bubble", Pure(H2O), 0, TGiven, 573.15, BubbleMode},
    {"water, dew", Pure(H2O), 0, TGiven, 573.15, DewMode},
    {"H2O-CO2 0.95/0.05 at 573.15 K", H2OCO2Dilute, 0, TGiven, 573.15, BubbleMode},
    {"H2O-CO2 0.95/0.05 at 10 MPa", H2OCO2Dilute, 0, GivenQuantity::Pressure, 10, BubbleMode},
    {"H2O-CO2 0.9/0.1 at 573.15 K", H2OCO2, 0, TGiven, 573.15, BubbleMode},
    {"H2O-CO2 0.9/0.1 at 40 MPa", H2OCO2, 0, GivenQuantity::Pressure, 40, BubbleMode},
    {"brine of 0.02 % with CO2", WithSalt(H2OCO2Dilute, 0.02), 0.02, TGiven, 573.15, BubbleMode},
    {"brine of 5 % with CO2", WithSalt(H2OCO2Dilute, 5), 5, TGiven, 573.15, BubbleMode},
    {"fourteen species, dew", checks::WaterWithThirteenGases(), 0, TGiven, 573.15, DewMode},
    {"fifteen species at 10 % NaCl, dew", Fifteen, 10, TGiven, 573.15, DewMode},
    {"H2O-CO2 0.5/0.5 at 673.15 K", Fluid({{H2O, 0.5}, {CO2, 0.5}}), 0, TGiven, 673.15, BubbleMode},
    {"H2O 0.98, CH4 0.02 at 523.15 K", Fluid({{H2O, 0.98}, {CH4, 0.02}}), 0, TGiven, 523.15,
     BubbleMode},
    {"brine with traces of thirteen gases at 20 MPa", WithSalt(WaterWithGasTraces(3e-5), 10), 10,
     GivenQuantity::Pressure, 20, BubbleMode},
};

TEST(ReportedSolutions, AreCoexistingPhasesThatHoldTheFluid) {
  MolecularMasses();
  // A growable copy, so the phases of successful splits can be appended.
  std::vector<Point> points(std::begin(Points), std::end(Points));
  int solutions = 0;
  for (const Split& s : Splits) {
    const EquilibriumResult r = FromFirstApproach(s);
    if (r.message == EquilibriumMessage::Solution) {
      ++solutions;
      // Its liquid at its bubble point and its vapour at its dew point.
      points.push_back(
          {s.name + ", its liquid", r.phaseX.composition, s.salinity, TGiven, s.T, BubbleMode});
      points.push_back(
          {s.name + ", its vapour", r.phaseY.composition, s.salinity, TGiven, s.T, DewMode});
    }
    // Coexistence is checked for any converged run, whatever its message, while the balances below
    // apply only to a solution.
    if (r.converged) checks::ExpectCoexisting(s.salinity, r, s.name);
    if (r.message == EquilibriumMessage::Solution)
      checks::ExpectSplitBalances(s.bulk, s.V, r, s.name);
  }
  for (const Point& p : points) {
    const EquilibriumResult r = FromFirstApproach(p);
    solutions += r.message == EquilibriumMessage::Solution;
    if (r.converged) checks::ExpectCoexisting(p.salinity, r, p.name);
  }
  // The total counts solutions from splits and points together. A split that stops being a
  // solution also drops its two derived points, so the total can move by up to three.
  EXPECT_EQ(solutions, 24);
}

}  // namespace
