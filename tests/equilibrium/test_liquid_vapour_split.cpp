#include "equilibrium/liquid_vapour_split.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "eos/background_task.h"
#include "eos/fluids.h"
#include "equilibrium/equilibrium_checks.h"
#include "equilibrium/equilibrium_runs.h"
#include "equilibrium/first_approach.h"

namespace {

using namespace Globals;
using checks::FromFirstApproach;
using checks::Split;

// The two phases fill the volume: V = (1 − ψ)·Vx + ψ·Vy, and the vapour's
// share of it is β = ψ·Vy/V.
void ExpectVolumeBalance(const Split& s, const EquilibriumResult& r) {
  const double psi = r.vapourAmountFraction;
  const double Vx = r.phaseX.molarVolume;
  const double Vy = r.phaseY.molarVolume;
  EXPECT_NEAR((1 - psi) * Vx + psi * Vy, s.V, 1e-9 * s.V) << s.name;
  EXPECT_NEAR(r.vapourVolumeFraction, psi * Vy / s.V, 1e-12) << s.name;
}

// Pure water at 100 cm³/mol boils at the pressure where its liquid and
// vapour roots have equal fugacity, the vapour filling most of the volume.
TEST(LiquidVapourSplit, PureWaterSplitsAtTheSaturationPressureOfTheModel) {
  const Split water{"water", Pure(H2O), 0, 100, 573.15};
  const EquilibriumResult r = FromFirstApproach(water);
  EXPECT_EQ(r.message, EquilibriumMessage::Solution);
  const double truth = checks::PureSaturationPressure(H2O, 573.15, 8, 9);
  EXPECT_NEAR(r.answer, truth, 1e-9 * truth);
  EXPECT_GT(r.vapourVolumeFraction, 0);
  EXPECT_LT(r.vapourVolumeFraction, 1);
  ExpectVolumeBalance(water, r);
  checks::ExpectBothPhasesAreRoots(0, r, 1e-12, water.name);
}

// A converged split holds the bulk fluid in its two phases, fills the
// volume, and every component has one fugacity in both phases.
TEST(LiquidVapourSplit, ConvergedSplitsAreEquilibria) {
  const Split splits[] = {
      {"H2O-CO2", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 0, 100, 573.15},
      {"brine of 10 % with CO2", WithSalt(Fluid({{H2O, 0.9}, {CO2, 0.1}}), 10), 10, 100, 573.15},
      {"fifteen species at 10 % NaCl", WithSalt(checks::WaterWithThirteenGases(), 10), 10, 100,
       573.15},
  };
  for (const Split& s : splits) {
    const EquilibriumResult r = FromFirstApproach(s);
    ASSERT_EQ(r.message, EquilibriumMessage::Solution) << s.name;
    checks::ExpectEqualFugacities(s.bulk, s.salinity, r, 1e-6, s.name);
    checks::ExpectBothPhasesAreRoots(s.salinity, r, 1e-6, s.name);
    ExpectVolumeBalance(s, r);
    const double psi = r.vapourAmountFraction;
    for (Component i = 0; i < ComponentCount; ++i) {
      const double held = (1 - psi) * r.phaseX.composition[i] + psi * r.phaseY.composition[i];
      EXPECT_NEAR(held, s.bulk[i], 1e-9) << s.name << ", " << ComponentName(i);
    }
  }
}

TEST(LiquidVapourSplit, RunsEndWithTheirMessage) {
  struct Case {
    Split split;
    EquilibriumMessage message;
    bool converged;
  };
  const Case cases[] = {
      // Below the liquid's own volume and above the vapour's: the phases
      // coexist and the split of them fills the volume, but with a vapour
      // volume fraction below 0 or above 1.
      {{"water at 20 cm³/mol", Pure(H2O), 0, 20, 573.15},
       EquilibriumMessage::FractionsOutOfRange,
       true},
      {{"water at 700 cm³/mol", Pure(H2O), 0, 700, 573.15},
       EquilibriumMessage::FractionsOutOfRange,
       true},
      // Far above the vapour's volume the volume balance asks for an amount
      // fraction above 2, which the split replaces by 0.5: the phases no
      // longer fill the volume, and no pass is a split.
      {{"water at 2000 cm³/mol", Pure(H2O), 0, 2000, 573.15},
       EquilibriumMessage::NoSolution,
       false},
      // Above the critical curve one root serves both phases, at any
      // pressure; two equal volumes fill no volume but their own.
      {{"H2O-CO2 at 673.15 K", Fluid({{H2O, 0.5}, {CO2, 0.5}}), 0, 40, 673.15},
       EquilibriumMessage::NoSolution,
       false},
  };
  for (const Case& c : cases) {
    const EquilibriumResult r = FromFirstApproach(c.split);
    EXPECT_EQ(r.message, c.message) << c.split.name;
    EXPECT_EQ(r.converged, c.converged) << c.split.name;
    EXPECT_TRUE(r.phasesFound) << c.split.name;
  }
}

// K-values of zero, as the module holds them before any first approach,
// leave the vapour phase empty; a start pressure of zero leaves no root
// above the co-volume; an infinite one is no number. Each run ends at once
// with no solution and nothing to show.
TEST(LiquidVapourSplit, StartsWithoutANumberOrAPhaseHaveNoSolution) {
  MolecularMasses();
  const Composition z = Fluid({{H2O, 0.9}, {CO2, 0.1}});
  const ComponentVector wilson = LiquidVapourFirstApproach(z, 573.15).K;
  struct Case {
    std::string name;
    double startPressure;
    ComponentVector K;
  };
  const Case cases[] = {
      {"no K-values", 10, {}},
      {"zero pressure", 0, wilson},
      {"infinite pressure", std::numeric_limits<double>::infinity(), wilson},
  };
  for (const Case& c : cases) {
    const EquilibriumResult r = LiquidVapourSplit({z, 0, 100, 573.15, c.startPressure, 0.5, c.K});
    EXPECT_EQ(r.message, EquilibriumMessage::NoSolution) << c.name;
    EXPECT_FALSE(r.phasesFound) << c.name;
  }
}

// A split the user stops ends at once and holds nothing to show or keep.
TEST(LiquidVapourSplit, AStoppedRunHasNoResult) {
  SetBackgroundTask([] { return true; });
  const EquilibriumResult r = FromFirstApproach({"water", Pure(H2O), 0, 100, 573.15});
  SetBackgroundTask(nullptr);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.phasesFound);
}

}  // namespace
