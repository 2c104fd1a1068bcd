#include "stability/critical/critical_conditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../stability_fixtures.h"
#include "eos/components.h"
#include "eos/module_state.h"
#include "stability/critical/critical_point_search.h"
#include "stability/critical/pseudo_critical.h"
#include "stability/spinodal/spinodal_temperature.h"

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
// quadratic form u·Q·u along u, each over its scale: the form takes u in
// the units of its direction, the difference as the cofactors give it. At
// the false critical points the form is a large part of its scale (the
// verdicts on these points are below).
TEST(CriticalConditions, CubicFormIsTheThirdDifferenceAlongTheNullVector) {
  for (const Point& p : Points()) {
    SCOPED_TRACE(p.name);
    const double T = SpinodalTemperature(p.x, p.s, p.V);
    ASSERT_GT(T, 0.0);
    const CubicForm form = CubicFormAt(p.x, p.s, T, p.V);
    const stability_fixtures::CubicFormEstimate expected =
        stability_fixtures::CubicFormByDifferences(p.x, p.s, T, p.V);
    EXPECT_NEAR(std::fabs(form.value) / form.scale, std::fabs(expected.value) / expected.scale,
                1e-5);
    if (!p.critical) {
      EXPECT_GT(std::fabs(form.value), 0.05 * form.scale);
    }
  }
}

struct Judged {
  std::string name;
  Composition saltFree;
  double salinity, V, T;
  bool critical;
};

// Points that searches have reported, judged apart from this code by
// tests/stability/critical_points.py (the cubic form along the spinodal
// branch in 60 to 1600 digits). Rejected: a trace of brine in CO2–CH4 on
// the brine's own branch, where the form keeps its sign but the null
// direction, mostly the trace's NaCl and H2O, flips from one side to the
// other; a brine of 99 % where the spinodal jumps from its branch at
// 669 K to one at 655 K just below the volume; six gases with a brine of
// 0.5 %, whose form is 1e-7 of the sum of its terms' magnitudes but most
// of its own size; five gases with water, where the null vector is
// nearly the direction that scales the volume and the amounts alike: the
// form is 5e-15 of the sum of its terms' magnitudes, but positive and the
// same to three digits either side; a brine of 0.5 % with C3H8 at 1.00013
// co-volumes, the same kind of null vector, where the form is 1e-16 of
// its scale and the branch moves by 1e-4 of T for 1e-8 of V, so that no
// side shows how the form goes on (in high precision, the branch jumps);
// water 0.1 % in CO2–CH4–N2 at 1.0001 co-volumes, where the form is
// rounding, 1e-17 of its scale and of either sign from one volume to the
// next (in high precision 3e-4 of its terms, of one sign); the same fluid
// at 1.0001 co-volumes and 3 036 K, where in high precision the form keeps
// its sign either side, while in doubles it is rounding at 4e-17 of its
// scale that happened to change sign, keep its signs at ten times the
// width and grow tenfold.
// Accepted: two brines of 99 %, whose critical function puts the search
// 1e-7 off the zero of the form; a brine of 1 % with C3H8 at 1.0014
// co-volumes, whose form changes sign cleanly within 1e-6 of V (3e-15 of
// its scale at 1e-5 either side) but within 1e-8 of its zero is rounding.
TEST(CriticalConditions, VerdictsOnPointsJudgedInHighPrecision) {
  MolecularMasses();
  const std::vector<Judged> points = {
      {"trace of brine in CO2-CH4",
       Fluid({{H2O, 1e-12}, {CO2, 0.666666666666}, {CH4, 0.333333333333}}), 1, 77.302356259952759,
       362.92695464937663, false},
      {"brine of 99 % across a branch jump", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 99,
       21.281684160917955, 668.93310791513875, false},
      {"six gases and a brine of 0.5 %",
       Fluid({{H2O, 0.183417},
              {CH4, 0.251666},
              {NH3, 0.155378},
              {O2, 0.133814},
              {C2H6, 0.26527809999999996},
              {nC4H10, 0.0104469}}),
       0.5, 37.489437228338758, 373.99812527935177, false},
      {"five gases with water",
       Fluid({{H2O, 0.076694926601222041},
              {CH4, 0.22625462182461262},
              {N2, 0.2798859349276826},
              {C2H6, 0.23448239745766747},
              {nC4H10, 0.18268211918881533}}),
       0, 40.699704902053568, 249.86568760877236, false},
      {"brine of 0.5 % with C3H8 near the co-volume", Fluid({{H2O, 0.5}, {C3H8, 0.5}}), 0.5,
       38.632930681990445, 209.58150556801814, false},
      {"water 0.1 % in CO2-CH4-N2 at the reach's lower limit",
       Fluid({{H2O, 0.001}, {CO2, 0.5993999999999999}, {CH4, 0.24975}, {N2, 0.14984999999999998}}),
       0, 29.292952633757064, 271.59516007852125, false},
      {"water 0.1 % in CO2-CH4-N2 at 3 036 K",
       Fluid({{H2O, 0.001}, {CO2, 0.5993999999999999}, {CH4, 0.24975}, {N2, 0.14984999999999998}}),
       0, 29.292903863472187, 3036.2742442171393, false},
      {"brine of 99 % with CO 1e-12", Fluid({{H2O, 0.9}, {CO2, 0.099999999999}, {CO, 1e-12}}), 99,
       21.2848773504876, 668.9351825570759, true},
      {"brine of 1 % with C3H8 near the co-volume", Fluid({{H2O, 0.7}, {C3H8, 0.3}}), 1,
       29.011612236983503, 288.74770737323132, true},
      {"brine of 1 % with iC4H10, whose form stays within its rounding at 1e-5 of V",
       Fluid({{H2O, 0.7}, {iC4H10, 0.3}}), 1, 34.3461579244, 269.380546682, true},
      {"N2-C3H8-nC4H10 at 3.54 K, the same",
       Fluid({{N2, 0.28572508122}, {C3H8, 0.174882216296}, {nC4H10, 0.539392702484}}), 0,
       62.150680443481747, 3.5401089722189409, true},
      {"fifteen species and a brine of 99 %",
       Fluid({{H2O, 0.124033},
              {CO2, 0.0173417},
              {CH4, 0.102993},
              {N2, 0.00816437},
              {H2S, 0.0126496},
              {NH3, 0.00724263},
              {H2, 0.0275797},
              {O2, 0.2988961},
              {CO, 0.0716738},
              {Ar, 0.0381496},
              {C2H6, 0.0660346},
              {C3H8, 0.173994},
              {iC4H10, 0.0316577},
              {nC4H10, 0.0195902}}),
       99, 84.05881482690215, 672.8366011929767, true},
  };
  for (const Judged& p : points) {
    const Composition x = WithSalt(p.saltFree, p.salinity);
    EXPECT_EQ(CriticalPointNear(x, p.salinity, p.T, p.V).has_value(), p.critical) << p.name;
  }
}

// What a form's rounding bound must show besides covering its error.
enum class BoundShows {
  NearTheError,   // within ten times an error of hundreds of ε·scale
  ValueRounding,  // a value that rounding alone makes
  ValueAbove,     // a value that stands above its rounding
};

struct Evaluated {
  std::string name;
  Composition saltFree;
  double salinity, V, T;
  double formOverScale;  // in high precision, at the same inputs
  BoundShows shows;
};

// The rounding bound of the form against its value in high precision, as
// a share of its scale, which does not depend on how u is scaled: the
// error lies within the bound, and where it is hundreds of ε·scale (near
// the co-volume at 3 566 K, the terms in ln(1 + b/V) far from it, a
// brine's correlations at 8 447 K, a brine of 99 %), the bound stays
// within ten times it. Near the co-volume, where the form is rounding, its
// value stays within its bound; where it is 5e-14 of its scale, the terms
// that cancel in it cancel in what u's rounding moves too, and its value
// stands above its bound (the bound was 1.8 times the value, 6 000 times
// the error, before it took the second order in u's rounding along the
// form's second derivative). Where u is poorly determined (nine gases with
// 3.6 % water in a brine, whose NaCl and H2O rows nearly cancel), the bound
// stays near the error 3e-7 of V below a critical point and below the form
// 3e-7 above it; with each cofactor of u bounded on its own it stood 1 000
// times above the error and above the form on both sides.
TEST(CriticalConditions, FormRoundingBoundsTheErrorAndStaysNearIt) {
  MolecularMasses();
  const Composition fourteenGases = stability_fixtures::FourteenGasesWithLittleWater();
  const Composition nineGasesWithLittleWater = stability_fixtures::NineGasesWithLittleWater();
  const std::vector<Evaluated> points = {
      {"H2O-CO2 at 1.00001 co-volumes and 3 566 K", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 0,
       16.10986968170815, 3565.5576173261807, -0.9999999999999164, BoundShows::NearTheError},
      {"H2O-CO2 at 13 co-volumes", Fluid({{H2O, 0.5}, {CO2, 0.5}}), 0, 287.93105800044975,
       2985.254876298284, 0.88302716621212751, BoundShows::NearTheError},
      {"NH3-H2O at 20 co-volumes", Fluid({{NH3, 0.4}, {H2O, 0.6}}), 0, 382.4209720702967,
       2982.4562920598364, 0.989949593883513, BoundShows::NearTheError},
      {"brine of 1 % with C3H8 at 20 co-volumes and 8 447 K", Fluid({{H2O, 0.7}, {C3H8, 0.3}}), 1,
       579.4436555605906, 8447.446890523664, -0.284793587238373, BoundShows::NearTheError},
      {"brine of 99 % with CO2 at 6 co-volumes", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 99,
       61.75397481175766, 660.1001867628495, -0.22301101849212324, BoundShows::NearTheError},
      {"water 0.1 % in CO2-CH4-N2 at 1.0001 co-volumes",
       Fluid({{H2O, 0.001}, {CO2, 0.5993999999999999}, {CH4, 0.24975}, {N2, 0.14984999999999998}}),
       0, 29.292903863472187, 3036.2742442171393, 5.8361969197412561e-17,
       BoundShows::ValueRounding},
      {"fourteen gases with water at 0.1 % and 1.0004 co-volumes, below a critical point",
       fourteenGases, 0.1, 37.419355479976666, 265.56567087171669, 4.7854709096016871e-14,
       BoundShows::ValueAbove},
      {"the same above it", fourteenGases, 0.1, 37.420103874570209, 265.6409793191027,
       -9.6332983846449522e-14, BoundShows::ValueAbove},
      {"nine gases with water at 3.6 % in a brine of 5 %, 3e-7 below a critical point",
       nineGasesWithLittleWater, 5, 33.531572207525933, 282.54060894131055, -1.1126566450761766e-12,
       BoundShows::NearTheError},
      {"the same 3e-7 above it", nineGasesWithLittleWater, 5, 33.531592326475284,
       282.59521221799412, 4.804708140971721e-13, BoundShows::ValueAbove},
  };
  for (const Evaluated& p : points) {
    SCOPED_TRACE(p.name);
    const CubicForm form =
        CubicFormAt(WithSalt(p.saltFree, p.salinity), p.salinity, p.T, p.V, {}, Rounding::Bounded);
    const double error = std::fabs(form.value / form.scale - p.formOverScale);
    const double rounding = form.rounding / form.scale;
    EXPECT_LE(error, rounding);
    switch (p.shows) {
      case BoundShows::NearTheError:
        EXPECT_LE(rounding, 10 * error);
        break;
      case BoundShows::ValueRounding:
        EXPECT_LE(std::fabs(form.value), form.rounding);
        break;
      case BoundShows::ValueAbove:
        EXPECT_GT(std::fabs(form.value), form.rounding);
        break;
    }
  }
}

// The point to report where the search ends on one that is critical:
// the point itself where the form changes sign within 1e-8 of it (O2–Ar),
// the zero of the form on its branch where it does so only within 1e-6 (a
// brine of 99 % with CO, where the secant ended 7.8e-7 of the volume off
// it; the zero computed in high precision), none where it does not
// vanish.
// Five gases with water near 40.696 cm³/mol and 249.876 K: the form is
// about 1e-17 of its scale throughout and falls towards zero with no
// change of sign, which shows no critical point anywhere along the way.
TEST(CriticalConditions, NoPointWhereTheFormIsRoundingWithoutASignChange) {
  MolecularMasses();
  const Composition x = Fluid({{H2O, 0.076694926601222041},
                               {CH4, 0.22625462182461262},
                               {N2, 0.2798859349276826},
                               {C2H6, 0.23448239745766747},
                               {nC4H10, 0.18268211918881533}});
  for (int i = 0; i <= 24; ++i) {
    const double V = 40.6958 + i * 0.000025;
    const double T = SpinodalTemperatureNear(x, 0, V, 249.876, 1e-3);
    ASSERT_GT(T, 0.0) << V;
    EXPECT_FALSE(CriticalPointNear(x, 0, T, V).has_value()) << V;
  }
}

TEST(CriticalConditions, PointReportedForAPointTheSearchEndsOn) {
  MolecularMasses();
  const std::optional<SpinodalPoint> zero =
      CriticalPointNear(stability_fixtures::NinetyNinePercentBrineWithCO(), 99, 668.93517448052046,
                        21.284864242027805);
  ASSERT_TRUE(zero.has_value());
  EXPECT_NEAR(zero->V, 21.2848807214, 1e-10 * 21.2848807214);
  EXPECT_NEAR(zero->T, 668.935185227, 1e-10 * 668.935185227);

  for (const Point& p : Points()) {
    SCOPED_TRACE(p.name);
    const double T = SpinodalTemperature(p.x, p.s, p.V);
    const std::optional<SpinodalPoint> reported = CriticalPointNear(p.x, p.s, T, p.V);
    ASSERT_EQ(reported.has_value(), p.critical);
    if (p.critical) {
      EXPECT_EQ(reported->V, p.V);
      EXPECT_EQ(reported->T, T);
    }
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
  EXPECT_TRUE(CriticalPointNear(x, s, T, Vc).has_value());
  for (double V : {0.99 * Vc, 1.01 * Vc})
    EXPECT_FALSE(CriticalPointNear(x, s, SpinodalTemperature(x, s, V), V).has_value()) << V;
}

}  // namespace
