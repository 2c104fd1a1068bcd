#include "equilibrium/liquid_vapour_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "eos/background_task.h"
#include "eos/cubic.h"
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

// A run whose phases coexist ends, well before the pass limit, with what
// they are: a split where V lies between the two phases' volumes, the
// fractions message where V lies outside them (the fluid is one phase
// there, however alike the phases), the trivial-solution message where the
// phases are alike and the volume fraction is in range.
TEST(LiquidVapourSplit, CoexistingPhasesEndTheRunWithTheirMessage) {
  const Composition H2OCO2 = Fluid({{H2O, 0.9}, {CO2, 0.1}});
  struct Case {
    Split split;
    EquilibriumMessage message;
  };
  const Case cases[] = {
      {{"H2O-CO2 at 100 cm³/mol", H2OCO2, 0, 100, 573.15}, EquilibriumMessage::Solution},
      // Above the vapour's volume: the volume fraction of phase Y is 1.05.
      {{"H2O-CO2 at 1000 cm³/mol", H2OCO2, 0, 1000, 573.15},
       EquilibriumMessage::FractionsOutOfRange},
      {{"water at 20 cm³/mol", Pure(H2O), 0, 20, 573.15}, EquilibriumMessage::FractionsOutOfRange},
      {{"water at 700 cm³/mol", Pure(H2O), 0, 700, 573.15},
       EquilibriumMessage::FractionsOutOfRange},
      // The volume balance asks for an amount fraction above 2, which the
      // split replaces by 0.5: neither balance holds.
      {{"water at 2000 cm³/mol", Pure(H2O), 0, 2000, 573.15},
       EquilibriumMessage::FractionsOutOfRange},
      // The phases end alike on one root far from V: the fractions message
      // stands over the trivial-solution one.
      {{"CH4-nC4H10 at 373.15 K", Fluid({{CH4, 0.5}, {nC4H10, 0.5}}), 0, 138.21075390108587,
        373.15},
       EquilibriumMessage::FractionsOutOfRange},
      {{"H2O-CO2 at 673.15 K", Fluid({{H2O, 0.5}, {CO2, 0.5}}), 0, 40, 673.15},
       EquilibriumMessage::FractionsOutOfRange},
      // Above its critical temperature water has one root at any pressure,
      // so both phases take it and the volume fraction stays the start's.
      {{"water at 700 K", Pure(H2O), 0, 100, 700}, EquilibriumMessage::TrivialSolution},
  };
  for (const Case& c : cases) {
    const Split& s = c.split;
    const EquilibriumResult r = FromFirstApproach(s);
    EXPECT_EQ(r.message, c.message) << s.name;
    ASSERT_TRUE(r.converged) << s.name;
    EXPECT_LT(r.lastPass, 100) << s.name;
    checks::ExpectCoexisting(s.salinity, r, s.name);
    const double Vx = r.phaseX.molarVolume;
    const double Vy = r.phaseY.molarVolume;
    const double beta = r.vapourVolumeFraction;
    switch (c.message) {
      case EquilibriumMessage::Solution:
        EXPECT_TRUE(Vx < s.V && s.V < Vy) << s.name;
        ExpectVolumeBalance(s, r);
        checks::ExpectSplitBalances(s.bulk, s.V, r, s.name);
        break;
      case EquilibriumMessage::FractionsOutOfRange:
        EXPECT_FALSE(Vx < s.V && s.V <= Vy) << s.name;
        // V beyond the vapour's volume is more than all of it vapour, V
        // short of the liquid's less than none.
        if (Vx < Vy) {
          EXPECT_TRUE(s.V > Vy ? beta > 1 : beta <= 0) << s.name;
        }
        break;
      case EquilibriumMessage::TrivialSolution: {
        const CubicRoots roots = Volume(s.bulk, s.salinity, s.T, r.pressure);
        EXPECT_EQ(std::count(roots[1].begin(), roots[1].end(), 0.0), 1) << s.name;
        EXPECT_EQ(Vx, Vy) << s.name;
        EXPECT_TRUE(beta > 0 && beta <= 1) << s.name;
        break;
      }
      case EquilibriumMessage::NoSolution:
        ADD_FAILURE() << s.name << ": no coexisting phases to judge";
    }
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
