#include "equilibrium/homogenisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "eos/background_task.h"
#include "eos/fluids.h"
#include "equilibrium/equilibrium_checks.h"
#include "equilibrium/equilibrium_runs.h"
#include "equilibrium/first_approach.h"
#include "equilibrium/liquid_vapour_split.h"

namespace {

using namespace Globals;
using checks::FromFirstApproach;
using checks::Point;
using checks::WaterWithGasTraces;

// Water boils where its liquid and vapour roots have equal fugacity: the
// bubble and the dew point of pure water are that one pressure.
TEST(Homogenisation, PureWaterMeetsTheSaturationPressureOfTheModelInBothModes) {
  const double truth = checks::PureSaturationPressure(H2O, 573.15, 8, 9);
  for (RaoultMode mode : {BubbleMode, DewMode}) {
    const Point water{"water", Pure(H2O), 0, GivenQuantity::Temperature, 573.15, mode};
    const EquilibriumResult r = FromFirstApproach(water);
    EXPECT_EQ(r.message, EquilibriumMessage::Solution) << mode;
    EXPECT_NEAR(r.answer, truth, 1e-9 * truth) << mode;
    EXPECT_EQ(r.pressure, r.answer);
    EXPECT_EQ(r.temperature, 573.15);
    EXPECT_LT(r.phaseX.molarVolume, r.phaseY.molarVolume);
    checks::ExpectBothPhasesAreRoots(0, r, 1e-12, "water");
  }
}

// At a converged point every component has one fugacity in both phases,
// both phase volumes are roots at the answer, and the bulk fluid is the
// phase the mode says.
TEST(Homogenisation, ConvergedPointsAreEquilibria) {
  const Point points[] = {
      {"H2O-CO2 bubble at 573.15 K", Fluid({{H2O, 0.95}, {CO2, 0.05}}), 0,
       GivenQuantity::Temperature, 573.15, BubbleMode},
      {"H2O-CO2 bubble at 10 MPa", Fluid({{H2O, 0.95}, {CO2, 0.05}}), 0, GivenQuantity::Pressure,
       10, BubbleMode},
      // About 2e-4 mass % NaCl: its trace fraction is nearly the same in
      // both phases, yet the phases are not alike.
      {"brine of 0.02 % with CO2, bubble", WithSalt(Fluid({{H2O, 0.95}, {CO2, 0.05}}), 0.02), 0.02,
       GivenQuantity::Temperature, 573.15, BubbleMode},
      {"fourteen species, dew", checks::WaterWithThirteenGases(), 0, GivenQuantity::Temperature,
       573.15, DewMode},
      {"fifteen species at 10 % NaCl, dew", WithSalt(checks::WaterWithThirteenGases(), 10), 10,
       GivenQuantity::Temperature, 573.15, DewMode},
  };
  for (const Point& p : points) {
    const EquilibriumResult r = FromFirstApproach(p);
    ASSERT_EQ(r.message, EquilibriumMessage::Solution) << p.name;
    EXPECT_TRUE(r.converged) << p.name;
    checks::ExpectEqualFugacities(p.bulk, p.salinity, r, 1e-6, p.name);
    checks::ExpectBothPhasesAreRoots(p.salinity, r, 1e-6, p.name);
    const Composition& bulkPhase =
        p.mode == BubbleMode ? r.phaseX.composition : r.phaseY.composition;
    for (Component i = 0; i < ComponentCount; ++i)
      EXPECT_NEAR(bulkPhase[i], p.bulk[i], 5e-12) << p.name << ", " << ComponentName(i);
    EXPECT_NEAR(checks::Sum(r.phaseX.composition), 1.0, 1e-12) << p.name;
    EXPECT_NEAR(checks::Sum(r.phaseY.composition), 1.0, 1e-12) << p.name;
  }
}

// Σ K·z is stationary in the incipient phase's composition at fixed T and P
// (Gibbs–Duhem), so the objective of a bubble point vanishes while that
// composition still moves. H2O 0.9 / CO2 0.1 at 40 MPa once stopped there
// after 62 passes, at 286.8684 K with y_CO2 0.766402, ln f of CO2 1.5e-4
// apart between the phases and a phase-Y volume that was no root of y. The
// run goes on until the incipient phase has settled: the temperature is
// where successive substitution, run to the end at that temperature, gives
// Σ K·z = 1, and y is that substitution's vapour.
TEST(Homogenisation, ABubblePointWaitsForItsIncipientPhaseToSettle) {
  const Point p{"H2O 0.9, CO2 0.1 at 40 MPa",
                Fluid({{H2O, 0.9}, {CO2, 0.1}}),
                0,
                GivenQuantity::Pressure,
                40,
                BubbleMode};
  const EquilibriumResult r = FromFirstApproach(p);
  ASSERT_EQ(r.message, EquilibriumMessage::Solution);
  checks::ExpectCoexisting(0, r, p.name);
  EXPECT_NEAR(r.answer, 286.8684009, 1e-7);
  const checks::IncipientVapour settled =
      checks::SettledVapour(p.bulk, 0, r.temperature, 40, Fluid({{H2O, 0.233}, {CO2, 0.767}}));
  EXPECT_NEAR(settled.sumKz, 1.0, 1e-8);
  EXPECT_NEAR(r.phaseY.composition[CO2], settled.y[CO2], 1e-8);
  EXPECT_GT(std::fabs(r.phaseY.composition[CO2] - 0.766402), 3e-5);
}

// CH4 0.5 / nC4H10 0.5 at 373.15 K condenses at two pressures. From the
// first approach the run ends at the lower; started again from the phases
// of its last pass, with the same start pressure, it ends at the upper. At
// each the vapour is the bulk fluid and coexists with a liquid of another
// composition: the second run is a dew point too, not the first again nor
// a trivial one.
TEST(Homogenisation, ARunFromTheLastPassOfAnotherFindsTheUpperDewPoint) {
  const Point p{"CH4-nC4H10 dew at 373.15 K",
                Fluid({{CH4, 0.5}, {nC4H10, 0.5}}),
                0,
                GivenQuantity::Temperature,
                373.15,
                DewMode};
  const EquilibriumResult lower = FromFirstApproach(p);
  const HomogenisationStart start =
      HomogenisationFirstApproach(p.bulk, p.given, p.givenValue, p.mode);
  const EquilibriumResult upper =
      Homogenisation({p.bulk, p.salinity, p.given, p.givenValue, start.startValue, p.mode,
                      lower.phaseX.composition, lower.phaseY.composition});
  for (const EquilibriumResult* r : {&lower, &upper}) {
    const std::string name = p.name + (r == &lower ? ", lower" : ", upper");
    ASSERT_EQ(r->message, EquilibriumMessage::Solution) << name;
    checks::ExpectCoexisting(p.salinity, *r, name);
    for (Component i = 0; i < ComponentCount; ++i)
      EXPECT_NEAR(r->phaseY.composition[i], p.bulk[i], 5e-12) << name;
    EXPECT_GT(p.bulk[CH4] - r->phaseX.composition[CH4], 0.04) << name;
  }
  EXPECT_GT(upper.answer, lower.answer + 3);
}

// The liquid of a split boils, and its vapour condenses, at the split's
// pressure, with the other phase of the split as the incipient phase: the
// homogenisation and the split find the same equilibrium by different
// objectives.
TEST(Homogenisation, PhasesOfASplitAreAtTheirBubbleAndDewPoints) {
  MolecularMasses();
  struct Case {
    std::string name;
    Composition bulk;
    double salinity;
  };
  const Case cases[] = {
      {"H2O-CO2", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 0},
      {"fifteen species at 10 % NaCl", WithSalt(checks::WaterWithThirteenGases(), 10), 10},
  };
  for (const Case& c : cases) {
    const LiquidVapourStart start = LiquidVapourFirstApproach(c.bulk, 573.15);
    const EquilibriumResult split = LiquidVapourSplit(
        {c.bulk, c.salinity, 100, 573.15, start.pressure, start.vapourVolumeFraction, start.K});
    ASSERT_EQ(split.message, EquilibriumMessage::Solution) << c.name;
    const Point bubble{c.name + ", its liquid",
                       split.phaseX.composition,
                       c.salinity,
                       GivenQuantity::Temperature,
                       573.15,
                       BubbleMode};
    const Point dew{c.name + ", its vapour",
                    split.phaseY.composition,
                    c.salinity,
                    GivenQuantity::Temperature,
                    573.15,
                    DewMode};
    for (const Point& p : {bubble, dew}) {
      const EquilibriumResult r = FromFirstApproach(p);
      ASSERT_EQ(r.message, EquilibriumMessage::Solution) << p.name;
      EXPECT_NEAR(r.answer, split.answer, 1e-9 * split.answer) << p.name;
      for (Component i = 0; i < ComponentCount; ++i) {
        EXPECT_NEAR(r.phaseX.composition[i], split.phaseX.composition[i], 1e-7) << p.name;
        EXPECT_NEAR(r.phaseY.composition[i], split.phaseY.composition[i], 1e-7) << p.name;
      }
    }
  }
}

TEST(Homogenisation, RunsEndWithTheirMessage) {
  struct Case {
    Point point;
    EquilibriumMessage message;
    bool phasesFound;
  };
  const Case cases[] = {
      // Above the critical curve one root serves both phases: K = 1.
      {{"H2O-CO2 at 673.15 K", Fluid({{H2O, 0.5}, {CO2, 0.5}}), 0, GivenQuantity::Temperature,
        673.15, BubbleMode},
       EquilibriumMessage::TrivialSolution,
       true},
      // No bubble point: the pressure climbs until the liquid root falls
      // below the co-volume.
      {{"H2O 0.98, CH4 0.02 at 523.15 K", Fluid({{H2O, 0.98}, {CH4, 0.02}}), 0,
        GivenQuantity::Temperature, 523.15, BubbleMode},
       EquilibriumMessage::NoSolution,
       false},
      // Butanes barely dissolve in brine: near room temperature their
      // coefficients in the liquid reach the 227 limit, the objective falls
      // by 25 orders of magnitude in one pass, and the secant step all but
      // vanishes 4e73 away from a root. The passes go on from that stall
      // and end at 549 K, where both phases are the bulk fluid.
      {{"brine with traces of thirteen gases at 20 MPa", WithSalt(WaterWithGasTraces(3e-5), 10), 10,
        GivenQuantity::Pressure, 20, BubbleMode},
       EquilibriumMessage::TrivialSolution,
       true},
  };
  for (const Case& c : cases) {
    const EquilibriumResult r = FromFirstApproach(c.point);
    EXPECT_EQ(r.message, c.message) << c.point.name;
    EXPECT_EQ(r.phasesFound, c.phasesFound) << c.point.name;
  }
}

// Start values that lead to no number or to no phase end the run at once
// with no solution and nothing to show: start compositions of zeros (no
// first approach), a zero pressure (every root 0), a pressure so high that
// the smallest root is negative, and one that is no number at all.
TEST(Homogenisation, StartsWithoutANumberOrAPhaseHaveNoSolution) {
  MolecularMasses();
  const Composition z = Fluid({{H2O, 0.95}, {CO2, 0.05}});
  const HomogenisationStart start =
      HomogenisationFirstApproach(z, GivenQuantity::Temperature, 573.15, BubbleMode);
  struct Case {
    std::string name;
    double startValue;
    Composition x, y;
  };
  const Case cases[] = {
      {"zero compositions", start.startValue, Composition{}, Composition{}},
      {"zero pressure", 0.0, start.x, start.y},
      {"1e9 MPa", 1e9, start.x, start.y},
      {"infinite pressure", std::numeric_limits<double>::infinity(), start.x, start.y},
  };
  for (const Case& c : cases) {
    const EquilibriumResult r = Homogenisation(
        {z, 0, GivenQuantity::Temperature, 573.15, c.startValue, BubbleMode, c.x, c.y});
    EXPECT_EQ(r.message, EquilibriumMessage::NoSolution) << c.name;
    EXPECT_FALSE(r.phasesFound) << c.name;
    EXPECT_FALSE(r.converged) << c.name;
    EXPECT_EQ(r.lastPass, 0) << c.name;
  }
}

// A run the user stops ends at once and holds nothing to show or keep.
TEST(Homogenisation, AStoppedRunHasNoResult) {
  SetBackgroundTask([] { return true; });
  const EquilibriumResult r =
      FromFirstApproach({"water", Pure(H2O), 0, GivenQuantity::Temperature, 573.15, BubbleMode});
  SetBackgroundTask(nullptr);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.phasesFound);
  EXPECT_FALSE(r.converged);
  EXPECT_EQ(r.lastPass, 0);
}

}  // namespace
