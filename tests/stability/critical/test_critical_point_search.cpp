#include "stability/critical/critical_point_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../stability_fixtures.h"
#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "stability/critical/pseudo_critical.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace {

using namespace Globals;

CriticalPointResult SearchFromPseudoCritical(const Composition& x, double s = 0) {
  const PseudoCriticalEstimate e = PseudoCritical(x, s);
  return CriticalPointSearch(x, s, e.firstGuess, e.secondGuess, e.volume);
}

// Gases whose a and b come from their critical constants have their own
// critical point as the spinodal point at the pseudo-critical volume.
TEST(CriticalPointSearch, PureGasesFindTheirCriticalConstants) {
  MolecularMasses();
  for (Component i = H2S; i < ComponentCount; ++i) {
    SCOPED_TRACE(std::string(ComponentName(i)));
    const CriticalPointResult r = SearchFromPseudoCritical(Pure(i));
    CriticalValues();
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.temperature, Tcrit[i], 1e-9 * Tcrit[i]);
    EXPECT_NEAR(r.pressure, Pcrit[i], 1e-9 * Pcrit[i]);
    const double Vc = R * Tcrit[i] / (3 * Pcrit[i]);
    EXPECT_NEAR(r.volume, Vc, 1e-9 * Vc);
  }
}

// At a reported critical point of a mixture the spinodal matrix is
// singular and the cubic form of its null vector vanishes (the classical
// pair of critical conditions, independent of the determinant of the
// critical matrix that the search solves).
TEST(CriticalPointSearch, ReportedMixtureCriticalPointsMeetTheCriticalConditions) {
  const auto mixtures = stability_fixtures::CriticalPointMixtures();
  for (const auto& [name, x] : mixtures) {
    SCOPED_TRACE(name);
    const double s = states::SalinityOf(x);
    const CriticalPointResult r = SearchFromPseudoCritical(x, s);
    ASSERT_TRUE(r.found);
    EXPECT_TRUE(stability_fixtures::SpinodalDeterminantChangesSign(x, s, r.temperature, r.volume));
    EXPECT_EQ(r.pressure, Pressure(x, s, r.temperature, r.volume));
    const stability_fixtures::CubicFormEstimate form =
        stability_fixtures::CubicFormByDifferences(x, s, r.temperature, r.volume);
    EXPECT_LT(std::fabs(form.value), 1e-6 * form.scale) << form.value << " of " << form.scale;
  }
}

struct Failure {
  std::string name;
  Composition x;
  double firstGuess, secondGuess;
  double salinity = 0;
  // Where a pure fluid is searched, at this volume alone.
  double pseudoCriticalVolume = 0;
};

// Where the guesses lie at or below the co-volume, the search ends in
// failure: no volume, no temperature, no pressure; so does a pure fluid's
// where its volume has no spinodal. So it does where the only critical
// points of the model lie at negative pressure, which no fluid has: CO2–CO
// from the window's guesses used to give 69.43898 cm³/mol, 86.17394 K and
// −23.84 MPa, CO2–CH4 57.62488 cm³/mol, 118.7188 K and −56.25 MPa. So it does where the form lies
// at the level of its rounding, of either sign from one volume to the next (water 0.1 % in
// CO2–CH4–N2 from 38.07703 and 46.86404 used to give 29.2929526 cm³/mol, 271.595 K and 7.7e5 MPa:
// in high precision the form there is 3e-4 of its terms and keeps its sign; the same in
// CH4–CO2–N2–H2S from 1.1 and 1.25 co-volumes).
TEST(CriticalPointSearch, NoCriticalPointWhereTheConditionsFail) {
  MolecularMasses();
  const Composition o2Ar = Fluid({{O2, 0.5}, {Ar, 0.5}});
  const Composition waterInThreeGases =
      Fluid({{H2O, 0.001}, {CO2, 0.5993999999999999}, {CH4, 0.24975}, {N2, 0.14984999999999998}});
  const Composition waterInFourGases =
      Fluid({{H2O, 0.001}, {CH4, 0.4}, {CO2, 0.3}, {N2, 0.2}, {H2S, 0.099}});
  // Guesses at these multiples of a fluid's co-volume.
  const auto at = [](const Composition& x, double s, double first, double second) {
    const double coVolume = bMixture(x, s);
    return std::pair{first * coVolume, second * coVolume};
  };
  const auto [fourFirst, fourSecond] = at(waterInFourGases, 0, 1.1, 1.25);
  const std::vector<Failure> failures = {
      {"guesses of 0", o2Ar, 0, 0},
      {"guess below b", o2Ar, 10, 85},
      {"pure O2 at a volume with no spinodal", Pure(O2), 0, 0, 0, 1e9},
      {"CO2-CO", Fluid({{CO2, 0.25}, {CO, 0.75}}), 107.608762, 67.7892724},
      {"CO2-CH4", Fluid({{CO2, 0.5}, {CH4, 0.5}}), 114.631847, 72.2135385},
      {"water 0.1 % in CO2-CH4-N2", waterInThreeGases, 38.07703, 46.86404},
      {"water 0.1 % in CH4-CO2-N2-H2S", waterInFourGases, fourFirst, fourSecond}};
  for (const Failure& c : failures) {
    SCOPED_TRACE(c.name);
    const CriticalPointResult r =
        CriticalPointSearch(c.x, c.salinity, c.firstGuess, c.secondGuess, c.pseudoCriticalVolume);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.volume, 0.0);
    EXPECT_EQ(r.temperature, 0.0);
    EXPECT_EQ(r.pressure, 0.0);
  }
}

// A trace as the first present component leaves the critical point of its
// solvent, which the pure fluid's search finds at its pseudo-critical
// volume. There every term of the cubic form nearly vanishes too, so the
// search judges it by the sign change of the form along the spinodal.
TEST(CriticalPointSearch, TraceFindsItsSolventsCriticalPoint) {
  MolecularMasses();
  const std::vector<std::pair<Composition, Component>> cases = {
      {stability_fixtures::TraceOfSaltInWater(), H2O},
      {Fluid({{H2O, 1e-12}, {CO2, 1 - 1e-12}}), CO2}};
  for (const auto& [x, solvent] : cases) {
    SCOPED_TRACE(std::string(ComponentName(solvent)));
    const CriticalPointResult pure = SearchFromPseudoCritical(Pure(solvent));
    const CriticalPointResult r = SearchFromPseudoCritical(x, states::SalinityOf(x));
    ASSERT_TRUE(pure.found);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.volume, pure.volume, 1e-9 * pure.volume);
    EXPECT_NEAR(r.temperature, pure.temperature, 1e-9 * pure.temperature);
    EXPECT_NEAR(r.pressure, pure.pressure, 1e-9 * pure.pressure);
  }
}

struct TracePair {
  std::string name;
  Composition withTrace, withoutTrace;
  double trace;
  // Multiples of the co-volume of the fluid with the trace, or 0 for the
  // window's own guesses.
  double firstGuess = 0, secondGuess = 0;
};

// A trace of the first present component, added to a fluid by taking it
// from the largest fraction.
Composition WithLeadingTrace(Composition x, Component trace, double fraction) {
  Component largest = 0;
  for (Component i = 0; i < ComponentCount; ++i) {
    if (x[i] > x[largest]) largest = i;
  }
  x[largest] -= fraction;
  x[trace] = fraction;
  return x;
}

// A trace as the first present component changes the critical point found
// from the same guesses no more than it changes the fluid, up to a hundred
// times its own fraction: the point is the fluid's without the trace, which meets the
// critical conditions there. Holding the trace fixed, the critical
// function was a trace's share of its rounding: from these guesses the
// search used to report false points (C2H6–C3H8 with argon: 54.7 cm³/mol
// at 3.8 K and −1135 MPa for 1e-10, 3.08 K for 1e-8; CO2 in CH4–N2–H2
// from the window's guesses) or none (CO2 in CH4–C2H6 and in N2–CH4–C3H8,
// N2 or O2 in CO–C2H6).
constexpr double SignChangeWidth = 1e-8;

TEST(CriticalPointSearch, TraceMovesACriticalPointNoMoreThanItChangesTheFluid) {
  MolecularMasses();
  const Composition ethanePropane = Fluid({{C2H6, 0.5}, {C3H8, 0.5}});
  const Composition methaneNitrogenHydrogen = Fluid({{CH4, 0.5}, {N2, 0.3}, {H2, 0.2}});
  const Composition methaneEthane = Fluid({{CH4, 0.6}, {C2H6, 0.4}});
  const Composition carbonMonoxideEthane = Fluid({{CO, 0.3}, {C2H6, 0.7}});
  const Composition nitrogenMethanePropane = Fluid({{N2, 0.3}, {CH4, 0.4}, {C3H8, 0.3}});
  const Composition coArgonPropane =
      Fluid({{CO, 0.062689971227}, {Ar, 0.374719983557}, {C3H8, 0.562590045215}});
  const auto pair = [](std::string name, const Composition& x, Component trace, double fraction,
                       double first = 0, double second = 0) {
    return TracePair{std::move(name), WithLeadingTrace(x, trace, fraction), x, fraction, first,
                     second};
  };
  const std::vector<TracePair> cases = {
      pair("Ar 1e-10 in C2H6-C3H8", ethanePropane, Ar, 1e-10, 1.1, 1.25),
      pair("Ar 1e-8 in C2H6-C3H8", ethanePropane, Ar, 1e-8, 1.1, 1.25),
      pair("CO2 2.4e-12 in CH4-N2-H2", methaneNitrogenHydrogen, CO2, 2.4e-12),
      pair("CO2 in CH4-C2H6", methaneEthane, CO2, 1e-12),
      pair("N2 in CO-C2H6", carbonMonoxideEthane, N2, 1e-12),
      pair("O2 in CO-C2H6", carbonMonoxideEthane, O2, 1e-12, 1.1, 1.25),
      pair("CO2 in N2-CH4-C3H8", nitrogenMethanePropane, CO2, 1e-12),
      pair("O2 in CO-Ar-C3H8", coArgonPropane, O2, 1e-12, 1.1, 1.25),
  };
  for (const TracePair& c : cases) {
    SCOPED_TRACE(c.name);
    const PseudoCriticalEstimate e = PseudoCritical(c.withTrace, 0);
    const double b = bMixture(c.withTrace, 0);
    const double first = c.firstGuess > 0 ? c.firstGuess * b : e.firstGuess;
    const double second = c.secondGuess > 0 ? c.secondGuess * b : e.secondGuess;
    const CriticalPointResult without = CriticalPointSearch(c.withoutTrace, 0, first, second, 0);
    ASSERT_TRUE(without.found);
    const stability_fixtures::CubicFormEstimate form = stability_fixtures::CubicFormByDifferences(
        c.withoutTrace, 0, without.temperature, without.volume);
    ASSERT_LT(std::fabs(form.value), 1e-6 * form.scale);

    const CriticalPointResult with = CriticalPointSearch(c.withTrace, 0, first, second, 0);
    ASSERT_TRUE(with.found);
    // At 3 K the spinodal of C2H6–C3H8 moves by 40 times the fraction of
    // argon.
    const double share = 100 * c.trace + 1e-11;
    // A search shows the zero of the form within 1e-8 of V; where the
    // branch is steep (C2H6–C3H8 at 3 K, whose T moves 175 times as fast
    // as V), T moves as much along it. So the point with the trace lies
    // within that of the one without, on the spinodal of the fluid
    // without it.
    EXPECT_NEAR(with.volume, without.volume, (share + SignChangeWidth) * without.volume);
    const double T =
        SpinodalTemperatureNear(c.withoutTrace, 0, with.volume, without.temperature, 1e-3);
    EXPECT_NEAR(with.temperature, T, share * T);
    const double P = Pressure(c.withoutTrace, 0, T, with.volume);
    EXPECT_NEAR(with.pressure, P, share * std::fabs(P));
  }
}

// Where a search starts: the window's own guesses (the pseudo-critical
// estimate), multiples of the co-volume, or volumes typed in cm³/mol.
enum class Guesses { Window, CoVolumes, Typed };

struct Reference {
  std::string name;
  Composition x;
  double salinity;
  Guesses guesses;
  double firstGuess = 0, secondGuess = 0;
  // The critical point near the one found, computed apart from this code
  // by tests/stability/critical_points.py: the zero of the cubic form along
  // the spinodal branch, in 60 to 1600 digits.
  double V = 0, T = 0;
  // How near the point found lies to it, a share of each.
  double tolerance = 1e-9;
};

Reference Row(std::string name, const Composition& saltFree, double salinity, double V, double T,
              Guesses guesses = Guesses::Window, double first = 0, double second = 0,
              double tolerance = 1e-9) {
  return {std::move(name),
          salinity > 0 ? WithSalt(saltFree, salinity) : saltFree,
          salinity,
          guesses,
          first,
          second,
          V,
          T,
          tolerance};
}

// A search shows the zero of the form within 1e-8 of V; 1.002 co-volumes
// from the co-volume a branch climbs 30 times as fast in ln T as in ln V,
// so T is as near as that.
constexpr double SteepBranchTolerance = 5e-7;

// Within 1.002 co-volumes the form's zero shows to a few 1e-8 of V, where
// rounding leaves the form at ten times 1e-8 within its bound and the
// zero is refined from a change of sign across a wider width; the branch
// climbs 120 times as fast in ln T there.
constexpr double CoVolumeZeroTolerance = 1e-5;

// Where the form stays within its rounding over a millionth of V either
// side of its zero, on a branch that climbs 300 times as fast in ln T as
// in ln V, the zero shows to a millionth of V and T to a few 1e-4.
constexpr double FlatFormTolerance = 3e-4;

// Points that searches found or now find, each near a point computed in
// high precision.
//
// Traces of brine (water with its salt) add branches of the spinodal of
// their own, near 766 K in CO2 at 25 %, and the spinodal with restarts
// landed on them from volume to volume: from the window's own guesses the
// search then ran out to 20 co-volumes and said "no solution" (water
// 1e-12 and 1e-10 in CO2 at 25 %, 1e-8 in CO2–CH4 at 1 %, 1e-10 at 25 %,
// 1e-8 in fourteen gases at 1 %), or reported that limit, or a point of
// the other branch, as a critical point (593.94 cm³/mol from 4 and 3.5
// co-volumes; 77.3024 cm³/mol at 362.927 K in CO2–CH4 at 1 %; a brine of
// 99 % with a trace of CO at 655.036 K, where a true point lies at
// 668.935 K on the other branch).
//
// The secant on T(V) with restarts also lost points that lie within the
// guesses' reach where T(V) jumps between branches: CO2–H2S and N2–H2 said
// "no solution", and water 0.1 % in CO2–N2 too at 1 % NaCl, while at 5 %
// it reported 945.04 K at 207.6 cm³/mol, a point of the brine's own
// branch, where the gases' point lies at 307.69 K, as it does without the
// salt. The search now follows one branch at a time from the first guess,
// the gas-like one first where the gases make most of the fluid and the
// water's where it does (H2O–C2H6 with water 0.9, whose gas-like branch
// has a point at 151.9 K).
//
// A critical point at zero or negative pressure is the model's and no fluid's: the search walks
// every branch of the spinodal within the guesses' reach, then over the whole range, and reports
// the point at positive pressure nearest the guesses. From the window's guesses the fifteen species
// at 5 % used to show 49.39985 cm³/mol at −3 747 MPa, the brines with CO2 (and CH4) at 5 and 10 %
// points at −152 and −106 MPa; brines of 99 % from 1.6 and 2 co-volumes 668.935 K at −59.8 MPa
// (from 1.001 and 1.01 co-volumes a point at −4 000 585 MPa), NH3– nC4H10 214.66 K at −50 MPa; from
// 1.1 and 1.25 co-volumes water 1e-6 in O2–C2H6–iC4H10 3 557 K at −8.9e6 MPa, CH4–N2–iC4H10 0.197 K
// at −4 687 MPa, a brine of 0.5 % with C3H8 86.97 K at −369 MPa; H2O–C2H6 199.06 K at −64.5 MPa,
// water 5 % in CO2–C2H6 222.17 K at −3 219 MPa, a brine of 10 % from just above its co-volume a
// false point at −42.25 MPa. Water 1e-6 in N2 at 99 % lost its point where the scan of every root
// found none at the first guess; the root of the spinodal with restarts starts a walk there too.
// The branch of H2O–nC4H10–C2H6 at 25 % holds two roots within one step of the scan. H2O–C3H8 at 1
// % and H2O–iC4H10–C3H8 at 1 % from typed guesses lost their points near the co-volume (the far one
// of the latter lay at 8 944 K and −2.1e7 MPa) where the form is at its rounding 1e-8 either side
// of its zero, as the zero refined from a change across 1e-6 is bound to be. The spinodal of a
// brine of 20 % with CO2 and CH4 is S-shaped near 68 cm³/mol, its point on the middle leg between
// two turns that no volume of the map meets; where D touches 0 without changing sign across a step
// (CO2–NH3–O2–C2H6–C3H8 at 280.3 K) the cubic form still does, as it does where D changes sign
// twice within a step (the fifteen species at 10 % near the co-volume). The roots at the first
// guess start walks of their own: a brine of 20 % with CO2 has its point on a short fold there.
// Where N2's base value reaches 0 near 600 K the roots crowd within a millionth of each other,
// and the walk closes in on water 0.1 % in N2's point there from the nearest of them. A walk along
// the other leg of a turn that lands on a start no longer stops the start's walk that has gone
// past where it set out: a brine of 99 % with C3H8 from 1.0001 co-volumes showed 51.8963 cm³/mol
// beyond the reach, where the walk up to a fold at 19.849 was stopped short of the point on it.
// The null direction is followed through a step where it turns far: eleven gases in a brine of
// 99 % turn it round within 1.3e-4 of V at 20.345 cm³/mol, where the form changes sign on the way
// and D changes sign twice; read against the direction at the step's start, the form kept its
// sign, and the search showed 20.34324 cm³/mol, 664.746 K, farther from the guesses. Water 0.1 %
// in CO2–CO–Ar at 1 % has its point where the form clears its rounding bound only beyond 1e-7 of
// V and its branch bends within 1e-5: a change of sign across 3e-8 shows it, where the search
// showed 26.6682 cm³/mol, 1 196.8 K. Nine gases with 3.6 % water in a brine of 5 % have their
// point where the null vector is poorly determined (the rows of NaCl and H2O nearly cancel):
// with each cofactor's rounding bounded on its own, the bound hid the form's change of sign,
// and the search showed 273.814 cm³/mol, 945.065 K. Thirteen gases in a brine of 10 % have
// their point on a short leg beyond a fold at 45.52 cm³/mol, with another branch a kelvin away
// beyond it: the walk down the branch that folds stepped over the fold onto the other, and the
// search showed 44.2442 cm³/mol, 724.969 K. H2O–iC4H10 at 1 % has its point where the form at
// 1e-5 of V either side keeps its signs but stays within its rounding: a width of 3e-6 shows its
// change of sign, where the search said "no solution".
//
// A point that the search ends on a millionth off the zero of the form is
// reported at that zero: a brine of 99 % from typed guesses at 1.05 and
// 1.1 co-volumes ended at 21.284864 cm³/mol, 668.935174 K.
TEST(CriticalPointSearch, FindsTheCriticalPointsComputedInHighPrecision) {
  MolecularMasses();
  const Composition co2Ch4 = Fluid({{H2O, 1e-12}, {CO2, 0.666666666666}, {CH4, 0.333333333333}});
  const Composition waterInCO2N2 = Fluid({{H2O, 0.001}, {CO2, 0.7992}, {N2, 0.1998}});
  const Composition waterInCO2 = Fluid({{H2O, 0.3}, {CO2, 0.7}});
  const Composition waterInIsobutane = Fluid({{H2O, 0.3}, {iC4H10, 0.7}});
  Composition fifteenSpecies{};
  fifteenSpecies.fill(0.04);
  fifteenSpecies[NaCl] = 0;
  fifteenSpecies[H2O] = 0.48;
  Composition fifteenEvenGases{};
  fifteenEvenGases.fill(0.064285714286);
  fifteenEvenGases[NaCl] = 0;
  fifteenEvenGases[H2O] = 0.164285714282;
  const Composition sixGases = Fluid({{H2O, 0.183417},
                                      {CH4, 0.251666},
                                      {NH3, 0.155378},
                                      {O2, 0.133814},
                                      {C2H6, 0.26527809999999996},
                                      {nC4H10, 0.0104469}});
  const std::vector<Reference> cases = {
      Row("water 1e-12 in CO2 at 25 %", Fluid({{H2O, 1e-12}, {CO2, 1 - 1e-12}}), 25, 114.254254693,
          322.308668174),
      Row("the same from 4 and 3.5 co-volumes", Fluid({{H2O, 1e-12}, {CO2, 1 - 1e-12}}), 25,
          114.254254693, 322.308668174, Guesses::CoVolumes, 4, 3.5),
      Row("water 1e-10 in CO2 at 25 %", Fluid({{H2O, 1e-10}, {CO2, 1 - 1e-10}}), 25, 114.254250338,
          322.308669118),
      Row("water 1e-12 in CO2-CH4 at 1 %", co2Ch4, 1, 81.437578777, 286.20791273),
      Row("the same from 1.1 and 1.25 co-volumes, a point within their reach", co2Ch4, 1,
          30.0326571727, 1200.39831595, Guesses::CoVolumes, 1.1, 1.25),
      Row("water 1e-8 in CO2-CH4 at 1 %",
          Fluid({{H2O, 1e-8}, {CO2, 0.66666666}, {CH4, 0.33333333}}), 1, 81.4375070126,
          286.207901449),
      Row("water 1e-10 in CO2-CH4 at 25 %",
          Fluid({{H2O, 1e-10}, {CO2, 0.6666666666}, {CH4, 0.3333333333}}), 25, 81.4373708689,
          286.207824718),
      Row("water 1e-8 in fourteen gases at 1 %",
          Fluid({{H2O, 1e-8},
                 {CO2, 0.2},
                 {CH4, 0.2},
                 {N2, 0.1},
                 {H2S, 0.05},
                 {NH3, 0.05},
                 {H2, 0.05},
                 {O2, 0.05},
                 {CO, 0.05},
                 {Ar, 0.05},
                 {C2H6, 0.05},
                 {C3H8, 0.05},
                 {iC4H10, 0.05},
                 {nC4H10, 0.05 - 1e-8}}),
          1, 98.1093104232, 290.475260763),
      Row("CO 1e-12 in a brine of 99 %", Fluid({{H2O, 0.9}, {CO2, 0.099999999999}, {CO, 1e-12}}),
          99, 38.9378450189, 887.858137897, Guesses::CoVolumes, 1.6, 2),
      Row("CO2-H2S", Fluid({{CO2, 0.75}, {H2S, 0.25}}), 0, 114.605042474, 318.70209931),
      Row("N2-H2", Fluid({{N2, 0.5}, {H2, 0.5}}), 0, 43.7748053936, 136.535750769),
      Row("O2-Ar from 100 and 100", Fluid({{O2, 0.5}, {Ar, 0.5}}), 0, 85.1243806366, 152.737811327,
          Guesses::Typed, 100, 100),
      Row("NH3-nC4H10 from 1.3 and 1.6 co-volumes", Fluid({{NH3, 0.7}, {nC4H10, 0.3}}), 0,
          169.902758197, 399.838365092, Guesses::CoVolumes, 1.3, 1.6),
      Row("water 0.1 % in CO2-N2", waterInCO2N2, 0, 88.5156842675, 307.618336851),
      Row("water 0.1 % in CO2-N2 at 1 %", waterInCO2N2, 1, 88.5059136736, 307.6254963),
      Row("water 0.1 % in CO2-N2 at 5 %", waterInCO2N2, 5, 88.3040026287, 307.691077826),
      Row("water 1e-6 in CO2-N2", Fluid({{H2O, 1e-6}, {CO2, 0.8}, {N2, 0.199999}}), 0, 89.940062681,
          306.953619128),
      Row("water 1e-4 in CO2 at 1 %", Fluid({{H2O, 1e-4}, {CO2, 0.9999}}), 1, 114.172525953,
          322.36961712),
      Row("water 0.9 in C2H6", Fluid({{H2O, 0.9}, {C2H6, 0.1}}), 0, 48.066569346, 800.179484996),
      Row("brine of 99 % from 1.6 and 2 co-volumes", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 99,
          38.9378450189, 887.858137897, Guesses::CoVolumes, 1.6, 2),
      Row("the same from 1.001 and 1.01 co-volumes", Fluid({{H2O, 0.9}, {CO2, 0.1}}), 99,
          38.9378450189, 887.858137897, Guesses::CoVolumes, 1.001, 1.01),
      Row("water 0.3 in CO2 at 5 %", waterInCO2, 5, 62.2351931409, 444.017461542),
      Row("the same from 62.3 and 62.0", waterInCO2, 5, 62.2351931409, 444.017461542,
          Guesses::Typed, 62.3, 62.0),
      Row("H2O-C2H6", Fluid({{H2O, 0.5}, {C2H6, 0.5}}), 0, 107.133110578, 2960.14693118),
      Row("water 0.1 % in CO2-N2 at 5 % from 35 and 100", waterInCO2N2, 5, 52.1827116793,
          271.097822257, Guesses::Typed, 35, 100),
      Row("water 5 % in CO2-C2H6", Fluid({{H2O, 0.05}, {CO2, 0.8075}, {C2H6, 0.1425}}), 0,
          34.7843537538, 297.31268999),
      Row("water 0.3 in iC4H10 at 5 % from 1.002 and 1.01 co-volumes", waterInIsobutane, 5,
          60.6254396887, 384.05388135, Guesses::CoVolumes, 1.002, 1.01, SteepBranchTolerance),
      Row("the same from 1.01 and 1.05 co-volumes", waterInIsobutane, 5, 60.6254396887,
          384.05388135, Guesses::CoVolumes, 1.01, 1.05, SteepBranchTolerance),
      Row("CO2-H2S from 114.60504 and 1e308", Fluid({{CO2, 0.75}, {H2S, 0.25}}), 0, 114.605042474,
          318.70209931, Guesses::Typed, 114.60504, 1e308),
      Row("H2O-CO2", Fluid({{H2O, 0.5}, {CO2, 0.5}}), 0, 82.4219973202, 2961.65626826),
      Row("O2-Ar from 85 and 1e6", Fluid({{O2, 0.5}, {Ar, 0.5}}), 0, 85.1243806366, 152.737811327,
          Guesses::Typed, 85, 1e6),
      Row("six gases with a brine of 0.5 % from 1.1 and 1.25 co-volumes", sixGases, 0.5,
          35.5141156347, 377.76722823, Guesses::CoVolumes, 1.1, 1.25),
      Row("water 1e-6 in O2-C2H6-iC4H10 from 1.1 and 1.25 co-volumes",
          Fluid({{H2O, 1e-6}, {O2, 0.0516943}, {C2H6, 0.8492635}, {iC4H10, 0.0990412}}), 0,
          174.089710342, 319.539856359, Guesses::CoVolumes, 1.1, 1.25),
      Row("CH4-N2-iC4H10 from 1.1 and 1.25 co-volumes",
          Fluid({{CH4, 0.269271}, {N2, 0.512553}, {iC4H10, 0.218176}}), 0, 90.7113392526,
          270.087426672, Guesses::CoVolumes, 1.1, 1.25),
      Row("brine of 0.5 % with C3H8 from 1.1 and 1.25 co-volumes", Fluid({{H2O, 0.5}, {C3H8, 0.5}}),
          0.5, 575.622504589, 4084.88199665, Guesses::CoVolumes, 1.1, 1.25),
      {"brine of 99 % with CO from typed guesses",
       stability_fixtures::NinetyNinePercentBrineWithCO(), 99, Guesses::Typed, 10.80695, 11.32156,
       38.9378445766, 887.858182023, 1e-9},
      Row("brine of 10 % from 15.57376887 and 16.3524573135", Pure(H2O), 10, 53.7346496959,
          721.86985212, Guesses::Typed, 15.57376887, 16.3524573135),
      Row("the fifteen species at 5 %", fifteenSpecies, 5, 223.776530316, 407.015954345),
      Row("H2O-CO2-CH4 at 10 %", Fluid({{H2O, 0.85}, {CO2, 0.1}, {CH4, 0.05}}), 10, 48.585288058,
          803.468949155),
      Row("H2O-CO2 at 5 %", Fluid({{H2O, 0.8}, {CO2, 0.2}}), 5, 47.713233111, 938.177034979),
      Row("H2O-nC4H10-C2H6 at 25 %", Fluid({{H2O, 0.4}, {nC4H10, 0.39}, {C2H6, 0.21}}), 25,
          167.247454592, 429.726542034),
      Row("water 1e-6 in N2 at 99 % from 29.42907 and 33.44213",
          Fluid({{H2O, 1e-6}, {N2, 0.999999}}), 99, 26.7912858877, 546.096828446, Guesses::Typed,
          29.42907, 33.44213),
      Row("brine of 20 % with CO2 and CH4", Fluid({{H2O, 0.75}, {CO2, 0.125}, {CH4, 0.125}}), 20,
          68.226056631, 694.65569084),
      Row("CO2-NH3-O2-C2H6-C3H8 from 3 and 4 co-volumes",
          Fluid({{CO2, 0.440373418086},
                 {NH3, 0.128259563207},
                 {O2, 0.401123884485},
                 {C2H6, 0.019795684256},
                 {C3H8, 0.010447449966}}),
          0, 76.2808251858, 280.3089435, Guesses::CoVolumes, 3, 4),
      Row("H2O-C3H8 at 1 %", Fluid({{H2O, 0.7}, {C3H8, 0.3}}), 1, 29.0116114068, 288.746724784,
          Guesses::Window, 0, 0, CoVolumeZeroTolerance),
      Row("H2O-iC4H10-C3H8 at 1 % from 55.39922281 and 55.51013217",
          Fluid({{H2O, 0.25}, {iC4H10, 0.2625}, {C3H8, 0.4875}}), 1, 55.4546603865, 364.892774397,
          Guesses::Typed, 55.39922281, 55.51013217, CoVolumeZeroTolerance),
      Row("brine of 20 % with CO2 from 1.1 and 1.25 co-volumes", Fluid({{H2O, 0.9}, {CO2, 0.1}}),
          20, 16.8634275295, 549.425120941, Guesses::CoVolumes, 1.1, 1.25),
      Row("fifteen species at 10 % from 1.0001 and 1.001 co-volumes", fifteenEvenGases, 10,
          34.4950369634, 364.836277215, Guesses::CoVolumes, 1.0001, 1.001, SteepBranchTolerance),
      Row("fourteen gases with water at 0.1 % from 1.0001 and 1.001 co-volumes",
          stability_fixtures::FourteenGasesWithLittleWater(), 0.1, 37.4197296168, 265.598736453,
          Guesses::CoVolumes, 1.0001, 1.001, SteepBranchTolerance),
      Row("water 0.5 with fourteen gases at 20 % from 1.0001 and 1.001 co-volumes",
          Fluid({{H2O, 0.499999999998},
                 {CO2, 0.02620262139},
                 {CH4, 0.001284597166},
                 {N2, 0.067180512082},
                 {H2S, 0.021254353586},
                 {NH3, 0.060584798182},
                 {H2, 0.009532714025},
                 {O2, 0.051703761921},
                 {CO, 0.045807978453},
                 {Ar, 0.036736569744},
                 {C2H6, 0.033306745729},
                 {C3H8, 0.060445365954},
                 {iC4H10, 0.037545032887},
                 {nC4H10, 0.048414948883}}),
          20, 26.7974238154, 343.145012278, Guesses::CoVolumes, 1.0001, 1.001,
          SteepBranchTolerance),
      Row("NH3 1e-8 in CO2-H2-CO-iC4H10 from 1.067366 and 1.00154 co-volumes",
          Fluid({{CO2, 0.204648054672},
                 {NH3, 1e-08},
                 {H2, 0.483465679914},
                 {CO, 0.007048506113},
                 {iC4H10, 0.304837749301}}),
          0, 46.4917839591, 186.74879755, Guesses::CoVolumes, 1.067366, 1.00154),
      Row("a brine of 99 % with C3H8 and a trace of CO from 1.0001 and 1.001 co-volumes",
          Fluid({{H2O, 0.097700540341},
                 {CH4, 0.20605393761},
                 {H2S, 0.021827256302},
                 {O2, 0.039045264912},
                 {CO, 1e-08},
                 {C3H8, 0.635372990835}}),
          99, 19.8484425569, 668.302890552, Guesses::CoVolumes, 1.0001, 1.001,
          SteepBranchTolerance),
      Row("eleven gases in a brine of 99 % from 1.0001 and 1.001 co-volumes",
          Fluid({{H2O, 0.052495683225},
                 {CH4, 0.062706707553},
                 {H2S, 0.10975740197},
                 {NH3, 0.102758706468},
                 {H2, 0.155876434618},
                 {O2, 0.018440130803},
                 {CO, 0.089802168063},
                 {Ar, 0.143469651859},
                 {C2H6, 0.058875023532},
                 {iC4H10, 0.084553055905},
                 {nC4H10, 0.121265036004}}),
          99, 20.3451606818, 667.977326257, Guesses::CoVolumes, 1.0001, 1.001,
          SteepBranchTolerance),
      Row("water 0.1 % in CO2-CO-Ar at 1 % from 1.0001 and 1.001 co-volumes",
          Fluid({{H2O, 0.001}, {CO2, 0.333}, {CO, 0.333}, {Ar, 0.333}}), 1, 26.4256073756,
          271.306160828, Guesses::CoVolumes, 1.0001, 1.001, SteepBranchTolerance),
      Row("nine gases with water at 3.6 % in a brine of 5 %",
          stability_fixtures::NineGasesWithLittleWater(), 5, 33.5315822691, 282.567605508,
          Guesses::Window, 0, 0, SteepBranchTolerance),
      Row("thirteen gases in a brine of 10 %", stability_fixtures::ThirteenGasesWithWater(), 10,
          45.5470145869, 532.333860482),
      Row("H2O-iC4H10 at 1 %", Fluid({{H2O, 0.7}, {iC4H10, 0.3}}), 1, 34.3461579244, 269.380546682,
          Guesses::Window, 0, 0, FlatFormTolerance),
      Row("water 0.1 % in N2 at 99 % from 1.1 and 1.25 co-volumes",
          Fluid({{H2O, 0.001}, {N2, 0.999}}), 99, 33.8752898587, 599.999841473, Guesses::CoVolumes,
          1.1, 1.25),
      {"fifteen species", stability_fixtures::FifteenSpecies(),
       states::SalinityOf(stability_fixtures::FifteenSpecies()), Guesses::Window, 0, 0,
       82.1153059374, 777.109095905, 1e-9},
  };
  for (const Reference& c : cases) {
    SCOPED_TRACE(c.name);
    const PseudoCriticalEstimate e = PseudoCritical(c.x, c.salinity);
    const double b = bMixture(c.x, c.salinity);
    double first = e.firstGuess, second = e.secondGuess;
    if (c.guesses != Guesses::Window) {
      const double unit = c.guesses == Guesses::CoVolumes ? b : 1.0;
      first = c.firstGuess * unit;
      second = c.secondGuess * unit;
    }
    const CriticalPointResult r = CriticalPointSearch(c.x, c.salinity, first, second, e.volume);
    ASSERT_TRUE(r.found);
    EXPECT_GT(r.pressure, 0);
    EXPECT_NEAR(r.volume, c.V, c.tolerance * c.V);
    EXPECT_NEAR(r.temperature, c.T, c.tolerance * c.T);
  }
}

// Equal guesses, or guesses with equal D, no longer end the search at the
// first guess: the second is moved to 1.01 times the first once, and the
// search goes on to the critical point the pseudo-critical guesses find.
TEST(CriticalPointSearch, EqualGuessesStillSearch) {
  MolecularMasses();
  const Composition x = Fluid({{O2, 0.5}, {Ar, 0.5}});
  const CriticalPointResult reference = SearchFromPseudoCritical(x);
  ASSERT_TRUE(reference.found);
  const CriticalPointResult r = CriticalPointSearch(x, 0, 86, 86, 0);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.volume, reference.volume, 1e-6 * reference.volume);
  EXPECT_NE(r.volume, 86.0);
}

// A mixture search asked to stop returns at its next pass with nothing
// found and nothing to leave behind.
TEST(CriticalPointSearch, StopsWhenAsked) {
  MolecularMasses();
  SetBackgroundTask([] { return true; });
  const CriticalPointResult r = SearchFromPseudoCritical(Fluid({{O2, 0.5}, {Ar, 0.5}}));
  SetBackgroundTask(nullptr);
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.temperature, 0.0);
  EXPECT_EQ(r.pressure, 0.0);
}

// A composition without any present component (the fluid window never
// makes one) finds nothing and reads nothing out of bounds.
TEST(CriticalPointSearch, EmptyFluidFindsNothing) {
  const Composition empty{};
  const PseudoCriticalEstimate e = PseudoCritical(empty, 0);
  EXPECT_EQ(e.temperature, 0.0);
  EXPECT_FALSE(CriticalPointSearch(empty, 0, e.firstGuess, e.secondGuess, e.volume).found);
}

}  // namespace
