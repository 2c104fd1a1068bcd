/*
 * Tests two phase-pair helpers. LooksTrivial judges from the bulk fluid, both phase compositions
 * and the two molar volumes whether a pair of phases is really one. EvaluatePhases sets found only
 * when pure water has a root above its co-volume at the given pressure. Each test runs a table of
 * cases in a loop and tags every failure with the case's name or pressure.
 */
#include "equilibrium/phase_pair.h"

#include <gtest/gtest.h>

#include <string>

#include "eos/cubic.h"
#include "eos/fluids.h"
#include "eos/mixing.h"

namespace {

using namespace Globals;

// Sets only the two molar volumes; every other member keeps its default, since LooksTrivial is
// judged here by volumes and compositions.
PhasePair Volumes(double Vx, double Vy) {
  PhasePair phases;
  phases.Vx = Vx;
  phases.Vy = Vy;
  return phases;
}

TEST(LooksTrivial, AsksEveryPresentComponentToAgree) {
  struct Case {
    std::string name;
    Composition bulk, x, y;
    PhasePair phases;
    bool trivial;
  };
  // A brine of 0.016 mass % NaCl lists NaCl first; its trace fraction is
  // nearly the same in both phases of every split.
  const Composition brine = Fluid({{NaCl, 5e-5}, {H2O, 0.89995}, {CO2, 0.1}});
  // Volumes of 40 against 40.3 differ by 0.75 %, under the 1 % the case name gives, so that pair
  // counts as trivial even with distinct compositions. Equal volumes with no fluid at all still do
  // not count.
  const Case cases[] = {
      {"low-salinity brine, distinct phases", brine,
       Fluid({{NaCl, 5.5e-5}, {H2O, 0.95}, {CO2, 0.049945}}),
       Fluid({{NaCl, 1e-9}, {H2O, 0.3}, {CO2, 0.699999999}}), Volumes(24, 90), false},
      {"mixture, every fraction alike", brine,
       Fluid({{NaCl, 5e-5}, {H2O, 0.89996}, {CO2, 0.09999}}),
       Fluid({{NaCl, 5e-5}, {H2O, 0.89994}, {CO2, 0.10001}}), Volumes(40, 60), true},
      {"mixture, volumes within 1 %", brine, Fluid({{H2O, 0.9}, {CO2, 0.1}}),
       Fluid({{H2O, 0.5}, {CO2, 0.5}}), Volumes(40, 40.3), true},
      {"pure fluid, distinct volumes", Pure(H2O), Pure(H2O), Pure(H2O), Volumes(23, 459), false},
      {"pure fluid, one root", Pure(H2O), Pure(H2O), Pure(H2O), Volumes(40, 40), true},
      {"no fluid", Composition{}, Composition{}, Composition{}, Volumes(40, 40), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LooksTrivial(c.bulk, c.phases, c.x, c.y), c.trivial) << c.name;
}

TEST(EvaluatePhases, APhaseWithoutAVolumeAboveItsCoVolumeIsNoPhase) {
  const Composition water = Pure(H2O);
  struct Case {
    double P;
    bool found;
  };
  // At 1e9 MPa the smallest root is negative; at 0 MPa every root is 0.
  const Case cases[] = {{8.5, true}, {1e9, false}, {0.0, false}};
  for (const Case& c : cases) {
    const PhasePair phases = EvaluatePhases(water, water, 0, 573.15, c.P);
    EXPECT_EQ(phases.found, c.found) << c.P << " MPa";
    // Volumes are compared only for a found phase: the liquid root must lie above the co-volume
    // and below the vapour root.
    if (c.found) {
      EXPECT_GT(phases.Vx, bMixture(water, 0));
      EXPECT_LT(phases.Vx, phases.Vy);
    }
  }
}

}  // namespace
