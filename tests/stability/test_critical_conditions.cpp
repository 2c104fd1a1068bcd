#include "stability/critical_conditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eos/components.h"
#include "eos/module_state.h"
#include "stability/critical_point_search.h"
#include "stability/pseudo_critical.h"
#include "stability/spinodal_temperature.h"
#include "stability_fixtures.h"

namespace {

using namespace Globals;

struct Point {
  std::string name;
  Composition x;
  double s, V;
  bool critical;
};

// Spinodal points at which the critical function vanishes or has been
// taken for a root: the critical point of O2–Ar, and the two points that
// the search used to report, where only the null vector's last component
// vanishes (a brine of 10 % at 29.7796 cm³/mol, fifteen species at
// 94.2741); and a plain spinodal point of H2O–CO2–CH4.
std::vector<Point> Points() {
  MolecularMasses();
  const Composition o2Ar = Fluid({{O2, 0.5}, {Ar, 0.5}});
  const PseudoCriticalEstimate e = PseudoCritical(o2Ar, 0);
  const Composition fifteen = stability_fixtures::FifteenSpecies();
  return {
      {"O2-Ar", o2Ar, 0, CriticalPointSearch(o2Ar, 0, e.firstGuess, e.secondGuess, 0).volume, true},
      {"brine of 10 %", stability_fixtures::TenPercentBrine(), 10, 29.779616, false},
      {"fifteen species", fifteen, states::SalinityOf(fifteen), 94.274138, false},
      {"H2O-CO2-CH4", Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}}), 0, 60, false},
  };
}

// The form from the third derivatives against a central difference of the
// quadratic form u·Q·u along u, and the verdict on each point. At the false
// critical points the form is a large part of its scale.
TEST(CriticalConditions, CubicFormIsTheThirdDifferenceAlongTheNullVector) {
  for (const Point& p : Points()) {
    SCOPED_TRACE(p.name);
    const double T = SpinodalTemperature(p.x, p.s, p.V);
    ASSERT_GT(T, 0.0);
    const CubicForm form = CubicFormAt(p.x, p.s, T, p.V);
    const stability_fixtures::CubicFormEstimate expected =
        stability_fixtures::CubicFormByDifferences(p.x, p.s, T, p.V);
    EXPECT_NEAR(form.scale, expected.scale, 1e-6 * expected.scale);
    EXPECT_NEAR(std::fabs(form.value), std::fabs(expected.value), 1e-5 * expected.scale);
    if (!p.critical) {
      EXPECT_GT(std::fabs(form.value), 0.05 * form.scale);
    }
    EXPECT_EQ(IsCriticalPoint(p.x, p.s, T, p.V), p.critical);
  }
}

// A trace of salt in water at water's critical point: every term of the
// form nearly vanishes with it, so no share of their sum can judge it; the
// form changes sign along the spinodal there, and nowhere near it.
TEST(CriticalConditions, TraceAtItsSolventsCriticalPoint) {
  MolecularMasses();
  const Composition x = stability_fixtures::TraceOfSaltInWater();
  const double s = states::SalinityOf(x);
  const double Vc = PseudoCritical(Pure(H2O), 0).volume;
  const double T = SpinodalTemperature(x, s, Vc);
  const CubicForm form = CubicFormAt(x, s, T, Vc);
  EXPECT_GT(std::fabs(form.value), 1e-6 * form.scale);
  EXPECT_TRUE(IsCriticalPoint(x, s, T, Vc));
  for (double V : {0.99 * Vc, 1.01 * Vc})
    EXPECT_FALSE(IsCriticalPoint(x, s, SpinodalTemperature(x, s, V), V)) << V;
}

}  // namespace
