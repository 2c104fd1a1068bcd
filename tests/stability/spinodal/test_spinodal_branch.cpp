#include "stability/spinodal/spinodal_branch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "../stability_fixtures.h"
#include "eos/components.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace {

using namespace Globals;

// Water 0.1 % at 5 % NaCl in CO2 and N2: from 60 to 130 cm³/mol its
// spinodal has a branch near that of the gases alone (285 to 309 K) and
// others of the brine's own near 800 and 1050 K, on which the spinodal
// with restarts lands.
Composition GasesWithALittleBrine() {
  return WithSalt(Fluid({{H2O, 0.001}, {CO2, 0.7992}, {N2, 0.1998}}), 5);
}

std::vector<SpinodalPoint> Walk(const Composition& x, double s, SpinodalPoint start, double limit,
                                std::vector<double> stops = {}) {
  SpinodalBranchWalker walker(x, s, start, limit, std::move(stops));
  std::vector<SpinodalPoint> points{start};
  while (const std::optional<SpinodalPoint> next = walker.Next())
    points.push_back(*next);
  return points;
}

// Every point is a root of the spinodal determinant, each step at most
// 2 % of the volume, and the walk keeps to the branch it starts on (the
// gases' own, within a few kelvin of the gases alone) out to its limit,
// where the restarts jump to the brine's. It lands on every stop on its
// way, to the last digit, and on none beyond its limit.
TEST(SpinodalBranchWalker, StaysOnItsBranchOutToTheLimit) {
  MolecularMasses();
  const Composition x = GasesWithALittleBrine();
  const Composition gases = Fluid({{CO2, 0.8}, {N2, 0.2}});
  const double V0 = 111.93;
  const double T0 = SpinodalTemperatureNear(x, 5, V0, SpinodalTemperature(gases, 0, V0), 0.1);
  ASSERT_GT(T0, 0.0);
  EXPECT_GT(SpinodalTemperature(x, 5, V0), 1000.0);
  const std::vector<double> stops{55.0, 70.123, 75.5, 111.931, 120.25, 140.0};
  for (double limit : {60.0, 130.0}) {
    SCOPED_TRACE(limit);
    const std::vector<SpinodalPoint> points = Walk(x, 5, {V0, T0}, limit, stops);
    ASSERT_GT(points.size(), 10u);
    EXPECT_EQ(points.back().V, limit);
    for (double stop : stops) {
      const bool onTheWay = (stop - V0) * (limit - stop) > 0;
      const bool landed = std::any_of(points.begin(), points.end(),
                                      [stop](const SpinodalPoint& p) { return p.V == stop; });
      EXPECT_EQ(landed, onTheWay) << stop;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
      const SpinodalPoint& p = points[i];
      EXPECT_LE(std::fabs(std::log(p.V / points[i - 1].V)),
                SpinodalBranchWalker::MaxStep * (1 + 1e-12));
      EXPECT_TRUE(stability_fixtures::SpinodalDeterminantChangesSign(x, 5, p.T, p.V)) << p.V;
      EXPECT_NEAR(p.T, SpinodalTemperature(gases, 0, p.V), 5.0) << p.V;
    }
  }
}

// Between two points of a branch the root taken is the branch's: a root
// between their temperatures, where the straight line between them puts
// it within the spread of the two.
TEST(SpinodalBranchWalker, TemperatureBetweenTwoPointsOfTheBranch) {
  MolecularMasses();
  const Composition x = GasesWithALittleBrine();
  const std::vector<SpinodalPoint> points =
      Walk(x, 5, {80, SpinodalTemperatureNear(x, 5, 80, 304, 0.1)}, 70);
  ASSERT_GT(points.size(), 3u);
  const SpinodalPoint a = points[points.size() - 2], b = points.back();
  const double V = std::sqrt(a.V * b.V);
  const double T = TemperatureBetween(x, 5, a, b, V);
  EXPECT_TRUE(stability_fixtures::SpinodalDeterminantChangesSign(x, 5, T, V));
  EXPECT_LT(T, std::max(a.T, b.T));
  EXPECT_GT(T, std::min(a.T, b.T));
}

// Near the co-volume a branch climbs 5 to 30 times as fast in ln T as in
// ln V (water 0.3 in iC4H10 at 5 % NaCl, near 400 K): a walk still leaves
// its start there, both ways, on roots of the determinant.
TEST(SpinodalBranchWalker, LeavesASteepStart) {
  MolecularMasses();
  const Composition x = WithSalt(Fluid({{H2O, 0.3}, {iC4H10, 0.7}}), 5);
  const double b = bMixture(x, 5);
  for (double multiple : {1.002, 1.01}) {
    SCOPED_TRACE(multiple);
    const double V0 = multiple * b;
    const double T0 = SpinodalTemperatureNear(x, 5, V0, 400, 0.1);
    ASSERT_GT(T0, 0.0);
    for (double limit : {(1 + 1e-4) * b, 1.2 * b}) {
      const std::vector<SpinodalPoint> points = Walk(x, 5, {V0, T0}, limit);
      ASSERT_GT(points.size(), 3u) << limit;
      for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_TRUE(
            stability_fixtures::SpinodalDeterminantChangesSign(x, 5, points[i].T, points[i].V));
      }
    }
  }
}

// Past a bend: a trace of NH3 in CO2–H2–CO–iC4H10 has a branch that falls
// from 193 K at 47.8 cm³/mol and flattens towards 186.6 K near 46.3, and
// another 5 K below it. A step that lands on a stop at 46.083 finds the
// lower branch's root within the straight continuation's tolerance while
// its own lies outside it; the walk keeps to its own, through the
// critical point computed on it in high precision (46.4917839591 cm³/mol,
// 186.74879755 K).
TEST(SpinodalBranchWalker, KeepsToItsBranchPastABend) {
  MolecularMasses();
  const Composition x = Fluid({{CO2, 0.204648054672},
                               {NH3, 1e-08},
                               {H2, 0.483465679914},
                               {CO, 0.007048506113},
                               {iC4H10, 0.304837749301}});
  const double T0 = SpinodalTemperatureNear(x, 0, 47.7723364, 193.276228, 1e-3);
  ASSERT_GT(T0, 0.0);
  const std::vector<SpinodalPoint> points =
      Walk(x, 0, {47.7723364, T0}, 45, {46.0831206, 47.0140614});
  const double Vc = 46.4917839591, Tc = 186.74879755;
  const auto past =
      std::find_if(points.begin(), points.end(), [Vc](const SpinodalPoint& p) { return p.V < Vc; });
  ASSERT_NE(past, points.end());
  ASSERT_NE(past, points.begin());
  const SpinodalPoint a = *(past - 1), b = *past;
  const double T = a.T * std::pow(b.T / a.T, std::log(Vc / a.V) / std::log(b.V / a.V));
  EXPECT_NEAR(T, Tc, 0.2);
}

// Up to a fold: a brine of 10 % with thirteen gases has a branch that
// falls from 643 K at 50.53 cm³/mol to a fold near 45.52 cm³/mol and
// 533.5 K, where it turns back onto a leg that holds a critical point
// (45.547 cm³/mol, 532.334 K); beyond the fold, another branch lies near
// 532 K. A step of 2 % from 46.13 cm³/mol (572 K) landed on that other
// branch: its root lay within the straight continuation's tolerance and
// the root halfway, still before the fold, near the chord. Where the
// step's root lies in the outer half of the tolerance, the root three
// quarters of the way is looked for too, and there no root lies near the
// chord: the walk keeps to its branch up to the fold.
TEST(SpinodalBranchWalker, StopsAtAFoldWhereAnotherBranchLiesBeyond) {
  MolecularMasses();
  const Composition x = WithSalt(stability_fixtures::ThirteenGasesWithWater(), 10);
  const double T0 = SpinodalTemperatureNear(x, 10, 50.5278062, 643.39393, 1e-3);
  ASSERT_GT(T0, 0.0);
  const std::vector<SpinodalPoint> points = Walk(x, 10, {50.5278062, T0}, 40);
  ASSERT_GE(points.size(), 2u);
  for (const SpinodalPoint& p : points)
    EXPECT_GT(p.T, 533.0) << p.V;
  EXPECT_NEAR(points.back().V, 45.52, 0.01);
}

}  // namespace
