#include "equilibrium/acceptance.h"

#include <gtest/gtest.h>

#include <string>

#include "eos/cubic.h"
#include "eos/fluids.h"
#include "equilibrium/equilibrium_checks.h"

namespace {

using namespace Globals;

double Root(const Composition& x, double T, double P, RootBySize choice) {
  CubicRoots roots = Volume(x, 0, T, P);
  return VolumeChoice(roots, choice);
}

// Water's saturation pressure at 573.15 K, found once.
double WaterSaturationPressure() {
  static const double P = checks::PureSaturationPressure(H2O, 573.15, 8, 9);
  return P;
}

struct State {
  std::string name;
  Composition x, y;
  double T, P;
  double Vx, Vy;  // 0: the root the phase takes at T and P
  bool coexist;
};

bool Coexist(const State& s) {
  const double Vx = s.Vx > 0 ? s.Vx : Root(s.x, s.T, s.P, SmallestRoot);
  const double Vy = s.Vy > 0 ? s.Vy : Root(s.y, s.T, s.P, LargestRoot);
  return PhasesCoexist(s.x, s.y, 0, s.T, s.P, Vx, Vy);
}

// Water boils at 573.15 K where its liquid and vapour roots have one
// fugacity (found here by bisection on the closed-form ln φ); 1e-6 off
// that pressure ln f differs by (Vy − Vx)·ΔP/RT, about 8e-7.
TEST(PhasesCoexist, AtTheSaturationPressureOfWaterAndNowhereElse) {
  const double T = 573.15;
  const double Psat = WaterSaturationPressure();
  const Composition water = Pure(H2O);
  const double Vx = Root(water, T, Psat, SmallestRoot);
  const double Vy = Root(water, T, Psat, LargestRoot);
  const double middle = Root(water, T, Psat, MiddleRoot);
  const State states[] = {
      {"saturated water", water, water, T, Psat, 0, 0, true},
      {"1e-6 above the saturation pressure", water, water, T, Psat * (1 + 1e-6), 0, 0, false},
      {"liquid volume 1e-7 off its root", water, water, T, Psat, Vx * (1 + 1e-7), Vy, false},
      {"the middle root as the vapour", water, water, T, Psat, Vx, middle, false},
      {"both phases at the liquid root", water, water, T, Psat, Vx, Vx, false},
  };
  for (const State& s : states)
    EXPECT_EQ(Coexist(s), s.coexist) << s.name;
}

// Fractions at or below 1e-10 in either phase are not compared; above,
// a trace's ln f has to agree like any other.
TEST(PhasesCoexist, ComparesEveryComponentAboveTracesOf1e10) {
  const double T = 573.15;
  const double Psat = WaterSaturationPressure();
  auto withCO2 = [](double fraction) { return Fluid({{H2O, 1 - fraction}, {CO2, fraction}}); };
  const State states[] = {
      {"CO2 traces of 1e-11 and 5e-11", withCO2(1e-11), withCO2(5e-11), T, Psat, 0, 0, true},
      {"CO2 traces of 1e-9 and 5e-9", withCO2(1e-9), withCO2(5e-9), T, Psat, 0, 0, false},
  };
  for (const State& s : states)
    EXPECT_EQ(Coexist(s), s.coexist) << s.name;
}

// H2O 0.9 / CO2 0.1 at 40 MPa and its bubble temperature: the vapour a
// search once showed there before it had settled, and the settled one.
TEST(PhasesCoexist, NotWithAnIncipientPhaseThatHasNotSettled) {
  const Composition z = Fluid({{H2O, 0.9}, {CO2, 0.1}});
  const double T = 286.8684009;
  const Composition shown = Fluid({{H2O, 0.233598}, {CO2, 0.766402}});
  const Composition settled = checks::SettledVapour(z, 0, T, 40, shown).y;
  EXPECT_FALSE(Coexist({"shown", z, shown, T, 40, 0, 0, false}));
  EXPECT_TRUE(Coexist({"settled", z, settled, T, 40, 0, 0, true}));
}

// One mole of H2O 0.9 / CO2 0.1 as 1 − ψ of x and ψ of y in 100 cm³.
TEST(SplitBalances, HoldTheBulkFluidAndFillTheVolumeTo1e8) {
  const Composition z = Fluid({{H2O, 0.9}, {CO2, 0.1}});
  const Composition x = Fluid({{H2O, 0.95}, {CO2, 0.05}});
  const Composition y = Fluid({{H2O, 0.4}, {CO2, 0.6}});
  const double psi = (0.9 - 0.95) / (0.4 - 0.95);
  const double Vx = 25, Vy = 600;
  const double V = (1 - psi) * Vx + psi * Vy;
  const Composition xOff = Fluid({{H2O, 0.95 + 2e-8}, {CO2, 0.05 - 2e-8}});
  EXPECT_TRUE(SplitBalances(z, x, y, psi, Vx, Vy, V));
  EXPECT_FALSE(SplitBalances(z, xOff, y, psi, Vx, Vy, V));
  EXPECT_FALSE(SplitBalances(z, x, y, psi, Vx, Vy, V * (1 + 2e-8)));
  // A pure fluid is held by any split; a bounded ψ no longer fills V.
  EXPECT_FALSE(SplitBalances(Pure(H2O), Pure(H2O), Pure(H2O), 0.5, Vx, Vy, 2000));
}

}  // namespace
