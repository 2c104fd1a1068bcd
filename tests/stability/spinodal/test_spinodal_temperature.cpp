#include "stability/spinodal/spinodal_temperature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../stability_fixtures.h"
#include "eos/background_task.h"
#include "eos/equation_of_state.h"

namespace {

using namespace Globals;

using stability_fixtures::SpinodalDeterminantChangesSign;

// The independent check of a root: the determinant has opposite signs a
// little below and a little above it.
void ExpectSignChangeAcross(const Composition& x, double T, double V, double s = 0) {
  EXPECT_TRUE(SpinodalDeterminantChangesSign(x, s, T, V)) << "T " << T << ", V " << V;
}

struct Worked {
  std::string name;
  Composition x;
  double V;
  double approximately;
};

// Salt-free fluids whose spinodal temperatures have been worked out
// before: to the kelvin, and a sign change of the determinant across each.
TEST(SpinDetSolution, WorkedSpinodalTemperatures) {
  MolecularMasses();
  const Composition mixture = Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}});
  const std::vector<Worked> cases = {
      {"H2O-CO2-CH4 at 60", mixture, 60, 674},
      {"H2O-CO2-CH4 at 30", mixture, 30, 686},
      {"H2O at 60", Pure(H2O), 60, 710},
      {"CO2 at 100", Pure(CO2), 100, 320},
  };
  for (const Worked& c : cases) {
    SCOPED_TRACE(c.name);
    const double T = SpinDetSolution(c.x, 0, 1000, c.V);
    EXPECT_NEAR(T, c.approximately, 1.0);
    ExpectSignChangeAcross(c.x, T, c.V);
  }
  const double from1000 = SpinDetSolution(mixture, 0, 1000, 60);
  for (double Tstart : {500.0, 250.0})
    EXPECT_NEAR(SpinDetSolution(mixture, 0, Tstart, 60), from1000, 1e-9 * from1000);
}

// Along the isotherm of a pure fluid, ∂P/∂V = −A_VV vanishes at the
// spinodal; checked by a central difference of the pressure.
TEST(SpinDetSolution, PureFluidPressureIsFlatAtTheSpinodal) {
  MolecularMasses();
  struct Case {
    Component c;
    double V;
  };
  for (Case c : std::vector<Case>{{H2O, 40},
                                  {H2O, 120},
                                  {CO2, 70},
                                  {CO2, 200},
                                  {CH4, 150},
                                  {N2, 120},
                                  {H2S, 90},
                                  {H2, 70},
                                  {Ar, 100},
                                  {nC4H10, 400}}) {
    const Composition x = Pure(c.c);
    const double T = SpinodalTemperature(x, 0, c.V);
    ASSERT_GT(T, 0.0) << ComponentName(c.c) << " at " << c.V;
    const double h = 1e-4 * c.V;
    const double slope = (Pressure(x, 0, T, c.V + h) - Pressure(x, 0, T, c.V - h)) / (2 * h);
    const double scale = R * T / (c.V * c.V);  // the size of either term of ∂P/∂V
    EXPECT_NEAR(slope, 0.0, 1e-6 * scale) << ComponentName(c.c) << " at " << c.V;
  }
}

// Binaries over a range of volumes: every spinodal found is a sign change.
// CO2–N2 0.5/0.5 at 70 cm³/mol has a root near 272.8 K where the
// determinant, about 1e-6 there, moves by more than the zero cut per last
// digit of T: the search must stop on a step below double resolution
// instead of cycling until its pass limit and reporting no spinodal.
TEST(SpinDetSolution, EveryReportedSpinodalIsASignChange) {
  MolecularMasses();
  const std::vector<std::pair<Component, Component>> binaries = {{H2O, CO2}, {CO2, CH4}, {H2O, CH4},
                                                                 {CO2, N2},  {CH4, N2},  {H2O, N2}};
  int found = 0;
  for (auto [i, j] : binaries) {
    for (double share : {0.2, 0.5, 0.8}) {
      for (double V = 40; V <= 220; V += 30) {
        const Composition x = Fluid({{i, share}, {j, 1 - share}});
        const double T = SpinDetSolution(x, 0, 1000, V);
        if (T == 0.0) continue;
        ++found;
        ExpectSignChangeAcross(x, T, V);
      }
    }
  }
  EXPECT_GT(found, 100);
  const double T = SpinDetSolution(Fluid({{CO2, 0.5}, {N2, 0.5}}), 0, 1000, 70);
  EXPECT_NEAR(T, 272.78, 0.01);
}

// Close to the co-volume a branch climbs 500 times as fast in ln T as in
// ln V: 4.09e-8 of V beside a critical point of fourteen gases with water
// at 20 %, the root lies 2.05e-5 of T from the point's temperature, beyond
// the last power of ten (1e-5) within the widest width asked (4.09e-5).
// The root from 200 digits.
TEST(SpinDetSolution, NearestRootIsSoughtAsWideAsAsked) {
  MolecularMasses();
  const Composition x = WithSalt(
      Fluid({{H2O, 0.099353476953}, {CO2, 0.153385625857}, {CH4, 0.045563491474},
             {N2, 0.047782092392}, {H2S, 0.048778738257}, {NH3, 0.168831140992},
             {H2, 0.023953312652}, {O2, 0.033856110105}, {CO, 0.078411703057},
             {Ar, 0.033905468237}, {C2H6, 0.110901657301}, {C3H8, 0.055041650553},
             {iC4H10, 0.010492191974}, {nC4H10, 0.089743340196}}),
      20);
  const double T = SpinodalTemperatureNear(x, 20, 34.87408879324971, 325.759078775, 4.09e-5);
  EXPECT_NEAR(T, 325.752411774266, 1e-9 * 325.752411774266);
}

// Nothing to find: a determinant that is not a number (a negative start
// temperature or volume), a volume of 0 or 1e300, an empty fluid. Each is
// 0.0, never the start temperature.
TEST(SpinDetSolution, FailsWhereThereIsNothingToFind) {
  MolecularMasses();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::string name;
    Composition x;
    double Tstart, V;
  };
  for (const Case& c : std::vector<Case>{{"negative start", Pure(CO2), -100, 100},
                                         {"volume not a number", Pure(CO2), 1000, nan},
                                         {"volume 0", Pure(CO2), 1000, 0},
                                         {"volume 1e300", Pure(CO2), 1000, 1e300},
                                         {"empty fluid", Composition{}, 1000, 100}}) {
    EXPECT_EQ(SpinDetSolution(c.x, 0, c.Tstart, c.V), 0.0) << c.name;
  }
}

// A trace as the first present component makes the determinant tiny at
// every temperature (about 1e-12 of its terms), but its sign still marks
// the spinodal: the fluid keeps its solvent's spinodal temperature to the
// size of the trace, not to a cut. NaCl at 3.1e-12 in water at 320 cm³/mol
// came out 404.3560 K against water's 404.3330 K.
TEST(SpinDetSolution, TraceKeepsItsSolventsSpinodal) {
  MolecularMasses();
  struct Case {
    std::string name;
    Composition trace, solvent;
    double V;
  };
  const Composition saltInWater = stability_fixtures::TraceOfSaltInWater();
  const Composition waterInCO2 = Fluid({{H2O, 1e-12}, {CO2, 1 - 1e-12}});
  for (const Case& c : std::vector<Case>{{"NaCl in H2O at 320", saltInWater, Pure(H2O), 320},
                                         {"NaCl in H2O at 60", saltInWater, Pure(H2O), 60},
                                         {"NaCl in H2O at 1000", saltInWater, Pure(H2O), 1000},
                                         {"H2O in CO2 at 100", waterInCO2, Pure(CO2), 100}}) {
    SCOPED_TRACE(c.name);
    const double solvent = SpinodalTemperature(c.solvent, 0, c.V, SpinodalWindowStarts);
    ASSERT_GT(solvent, 0.0);
    const double s = states::SalinityOf(c.trace);
    EXPECT_NEAR(SpinodalTemperature(c.trace, s, c.V, SpinodalWindowStarts), solvent,
                1e-9 * solvent);
  }
}

// The secant can make a tiny step next to a determinant of 1e32 that has
// not changed sign (at 679.3019 K for this brine of 99 % salinity at
// 78 cm³/mol, where its root lies between 674 and 675 K). That is no
// spinodal: the search from 1000 K finds the root or nothing, and the
// spinodal with restarts is a root wherever it ends.
TEST(SpinDetSolution, NoRootWhereTheDeterminantKeepsItsSign) {
  MolecularMasses();
  const Composition x = stability_fixtures::NinetyNinePercentBrine();
  const double from1000 = SpinDetSolution(x, 99, 1000, 78);
  if (from1000 != 0.0) {
    EXPECT_GT(from1000, 674.0);
    EXPECT_LT(from1000, 675.0);
  }
  const double T = SpinodalTemperature(x, 99, 78, SpinodalWindowStarts);
  EXPECT_GT(std::fabs(T - 679.3019), 0.01);
  if (T > 0) ExpectSignChangeAcross(x, T, 78, 99);
}

// Far out on the gas side the determinant falls below 1e-12 at every
// temperature; what comes back is a root or nothing. For pure fluids the
// isotherm is flat there (a central difference of the pressure); water at
// 1e7 cm³/mol used to give 11.97 K, where it is not.
TEST(SpinDetSolution, LargeVolumesGiveRootsOrNothing) {
  MolecularMasses();
  struct Case {
    std::string name;
    Composition x;
    bool pure;
  };
  const std::vector<Case> fluids = {
      {"H2O", Pure(H2O), true},
      {"CO2", Pure(CO2), true},
      {"CH4", Pure(CH4), true},
      {"O2-Ar", Fluid({{O2, 0.5}, {Ar, 0.5}}), false},
      {"H2O-CO2", Fluid({{H2O, 0.9}, {CO2, 0.1}}), false},
      {"fifteen species", stability_fixtures::FifteenSpecies(), false}};
  int found = 0;
  for (const Case& c : fluids) {
    const double s = states::SalinityOf(c.x);
    for (double V : {1e6, 1e7, 1e8, 1e9}) {
      SCOPED_TRACE(c.name + " at " + std::to_string(V));
      const double T = SpinodalTemperature(c.x, s, V, SpinodalWindowStarts);
      if (T == 0.0) continue;
      ++found;
      ExpectSignChangeAcross(c.x, T, V, s);
      if (c.pure) {
        const double h = 1e-4 * V;
        const double slope = (Pressure(c.x, s, T, V + h) - Pressure(c.x, s, T, V - h)) / (2 * h);
        EXPECT_NEAR(slope, 0.0, 1e-6 * R * T / (V * V));
      }
    }
  }
  EXPECT_GT(found, 12);
}

struct Reference {
  std::string name;
  Composition x;
  double salinity;
  double V;
  // Every root of the spinodal determinant between 0.1 K (90 K where H2O
  // or NaCl meets CO2: below about 87 K their association term overflows a
  // double, and the searches find no determinant) and 2000 K.
  std::vector<double> roots;
  // The root that both sets of starts must report, or 0.0 where "no
  // spinodal" is right too.
  double found = 0.0;
  // The one the spinodal window's starts report where it is another.
  double foundFromWindowStarts = 0.0;
  // The roots that the scan for every root does not report: those whose
  // judged sign rounding sets on both sides, out to the 1e-7 of T at which
  // a reported root must show its change of sign, and two within one 2 %
  // step of the scan of each other.
  std::vector<double> unscanned{};
};

bool NearOneOf(double T, const std::vector<double>& roots) {
  return std::any_of(roots.begin(), roots.end(),
                     [T](double root) { return std::fabs(T - root) <= 1e-7 * root; });
}

// Roots computed apart from this code, by tests/stability/spinodal_roots.py:
// the Helmholtz energy in 60 to 1600 digits, its second derivatives by
// central differences, and their determinant's sign bisected to 1e-13 of T.
// Every temperature a search reports, from any start and with the traces'
// rows scaled either way, lies within 1e-7 of one of them. Where the sign
// of the determinant in double precision comes from rounding, the
// searches used to report a temperature anyway: 966.1928 K for the O2
// trace, 535.54 K for water at 1.001 co-volumes (positive from
// 268 to 803 K), 534.5804 K at b·(1 + 5e-7) and 990 K at b·(1 + 1e-8) for
// H2O–CO2 (whose roots there lie at the rounding level, where "no
// spinodal" is right too), and about 300 K from 300 K at every volume for
// the brine of 99 %. A trace of 1e-12 as the first present component
// leaves the root where the fluid without it has it, or moves it as far as
// it changes the fluid (H2O with CO2 associates: 3.8e-11 K at 265.6 K),
// and the search reports it: the spinodal matrix that holds the trace fixed
// has a determinant that is a trace's share of its terms, whose sign near
// the root is rounding, and the searches that followed it found nothing
// for the O2, CH4 and H2O traces. So did those whose two probes at
// 5e-8 of T fell both below rounding or both on one side of a root near
// the co-volume (H2O–O2 and NH3–N2 at 1.0005 co-volumes, H2O–CH4 at
// 1.0001), and those of brines of 90 and 99 % with N2 whose rounding
// bound counted the worst case of every term of a0's exponent, a
// thousand times the error: "sign unknown" at every probe. Their roots
// near 600 K crowd towards where N2's base value reaches 0 (the start
// at 600 K reaches one of them; that at 300 K, 331.4714 K). Near the
// co-volume the secant can also swing between two temperatures for its
// thousand passes, as it did for water with a trace of CO2 while the
// traces' rows were scaled with T (212 to 262 K), or circle its root in
// steps just above its tolerance (H2O–CH4–C3H8, whose determinant moves
// by 1e5 per last digit of T there): the last pass then counts as
// converged, and is reported where the sign change shows.
TEST(SpinDetSolution, ReportsOnlyTrueRoots) {
  MolecularMasses();
  const Composition noTrace =
      Fluid({{CO, 0.062689971227}, {Ar, 0.374719983557}, {C3H8, 0.562590045215}});
  Composition oxygenTrace = noTrace;
  oxygenTrace[O2] = 1e-12;
  const Composition waterCO2 = Fluid({{H2O, 0.9}, {CO2, 0.1}});
  const Composition brine = stability_fixtures::NinetyNinePercentBrine();
  const Composition fifteen = stability_fixtures::FifteenSpecies();
  const Composition saltTrace = stability_fixtures::TraceOfSaltInWater();
  const std::vector<Reference> cases = {
      {"O2 trace",
       oxygenTrace,
       0,
       45.636635643531349,
       {0.101049797989, 28.3253785904},
       28.3253785904},
      {"without the O2 trace",
       noTrace,
       0,
       45.636635643531349,
       {0.101049797998, 28.3253785904},
       28.3253785904},
      {"water at 1e-9 %", WithSalt(Pure(H2O), 1e-9), 1e-9, 14.61459999995575, {0.656240162776}},
      {.name = "H2O-CO2 at b(1 + 5e-7)",
       .x = waterCO2,
       .salinity = 0,
       .V = 16.109716639476598,
       .roots = {168.743466649, 288.301186431, 534.745590244},
       .unscanned = {288.301186431, 534.745590244}},
      {.name = "H2O-CO2 at b(1 + 1e-8)",
       .x = waterCO2,
       .salinity = 0,
       .V = 16.109708745719388,
       .roots = {159.957175715, 288.301171074, 534.74605058},
       .unscanned = {288.301171074, 534.74605058}},
      {.name = "brine of 99 % at 40",
       .x = brine,
       .salinity = 99,
       .V = 40,
       .roots = {128.289086829, 160.128729985, 621.879287354, 666.519570864, 1003.87030045},
       .unscanned = {128.289086829, 160.128729985}},
      {"brine of 99 % at 78",
       brine,
       99,
       78,
       {606.39785484, 668.366690323, 674.46477163},
       606.39785484},
      {"brine of 99 % at 200", brine, 99, 200, {570.296438581, 664.813988481, 671.616473477}},
      {"H2O-CO2-CH4 at 60",
       Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}}),
       0,
       60,
       {218.03907419, 673.826038236},
       673.826038236},
      {"H2O at 60", Pure(H2O), 0, 60, {709.559365185}, 709.559365185},
      {"CO2 at 100", Pure(CO2), 0, 100, {320.337432784}, 320.337432784},
      {"CO2-N2 at 70",
       Fluid({{CO2, 0.5}, {N2, 0.5}}),
       0,
       70,
       {102.396778841, 272.779468832},
       272.779468832},
      {"fifteen species at 60",
       fifteen,
       states::SalinityOf(fifteen),
       60,
       {192.893030847, 213.693807919, 482.447739379, 833.384654036},
       833.384654036},
      {"NaCl trace in H2O at 320",
       saltTrace,
       states::SalinityOf(saltTrace),
       320,
       {404.333041448},
       404.333041446},
      {"H2O at 320", Pure(H2O), 0, 320, {404.333041446}, 404.333041446},
      {"H2O trace in CO2 at 100",
       Fluid({{H2O, 1e-12}, {CO2, 1 - 1e-12}}),
       0,
       100,
       {320.337432784},
       320.337432784},
      {"N2-H2S-H2 at 25.2",
       Fluid({{N2, 0.496}, {H2S, 0.208}, {H2, 0.296}}),
       0,
       25.2,
       {216.639655746},
       216.639655746},
      {"CH4 trace in N2-H2S-H2 at 25.2",
       Fluid({{CH4, 1e-12}, {N2, 0.496 - 1e-12}, {H2S, 0.208}, {H2, 0.296}}),
       0,
       25.2,
       {216.639655746},
       216.639655746},
      {"CO2-N2 at 28.5",
       Fluid({{CO2, 0.53}, {N2, 0.47}}),
       0,
       28.5,
       {0.594976182965, 265.586077573},
       265.586077573},
      {"H2O trace in CO2-N2 at 28.5",
       Fluid({{H2O, 1e-12}, {CO2, 0.53 - 1e-12}, {N2, 0.47}}),
       0,
       28.5,
       {156.752474701, 265.586077611},
       265.586077611},
      {"H2O-O2 at 1.0005 b",
       Fluid({{H2O, 0.9}, {O2, 0.1}}),
       0,
       15.35579073,
       {743.726263948},
       743.726263948},
      {"NH3-N2 at 1.0005 b",
       Fluid({{NH3, 0.6}, {N2, 0.4}}),
       0,
       26.25638333,
       {280.656223209},
       280.656223209},
      {"H2O-CH4 at 1.0001 b",
       Fluid({{H2O, 0.99}, {CH4, 0.01}}),
       0,
       14.75440904,
       {282.793823937},
       282.793823937},
      {"H2O with CO2 1e-6 at 1.0005 b",
       Fluid({{H2O, 0.999999}, {CO2, 1e-6}}),
       0,
       14.607315104634388,
       {193.088839529},
       193.088839529},
      {"H2O-CH4-C3H8 at 1.0005 b",
       Fluid({{H2O, 0.583376}, {CH4, 0.000523}, {C3H8, 1 - 0.583376 - 0.000523}}),
       0,
       34.646077073263527,
       {1297.33141513},
       1297.33141513},
      {"brine of 90 % with H2O 1e-8 in N2 at 2 b",
       WithSalt(Fluid({{H2O, 1e-8}, {N2, 0.99999999}}), 90),
       90,
       53.508442726542242,
       {535.001843274, 599.999999942},
       535.001843274},
      {"brine of 99 % with N2 and CO 1e-8 at 30 b",
       WithSalt(Fluid({{H2O, 0.5}, {N2, 0.5 - 1e-8}, {CO, 1e-8}}), 99),
       99,
       321.9681663327501,
       {331.471406025, 599.997353606, 599.99999592},
       599.99999592,
       599.997353606,
       {599.997353606, 599.99999592}},
      {"H2O-H2S with CO 1e-12 at 1.01 b",
       Fluid({{H2O, 0.699999999999}, {H2S, 0.3}, {CO, 1e-12}}),
       0,
       19.44222301873817,
       {1.78434784524, 1510.52639704},
       1510.52639704},
      {"brine of 0.1 % with C3H8 at 1.0005 b",
       WithSalt(Fluid({{H2O, 0.9463506}, {C3H8, 0.0536494}}), 0.1),
       0.1,
       17.185000653052871,
       {1864.54498372},
       1864.54498372},
      {"brine of 0.1 % with C3H8 at 1.1 b",
       WithSalt(Fluid({{H2O, 0.9463506}, {C3H8, 0.0536494}}), 0.1),
       0.1,
       18.894053691512404,
       {32.7265511074, 1684.34087048},
       1684.34087048},
      // Two roots 0.3 % apart, within one step of the scan: the least
      // magnitude of the determinant between two of its temperatures of
      // one sign gives them away.
      {"brine of 25 % with nC4H10 and C2H6 at 53.23184",
       WithSalt(Fluid({{H2O, 0.4}, {nC4H10, 0.39}, {C2H6, 0.21}}), 25),
       25,
       53.23184,
       {161.235967033, 296.172833004, 602.671807601, 780.315091522, 782.821523291}},
  };
  for (const Reference& c : cases) {
    SCOPED_TRACE(c.name);
    for (TraceRows rows : {TraceRows::FixedPerSearch, TraceRows::AtEachTemperature}) {
      for (double Tstart : {1000.0, 600.0, 500.0, 300.0, 250.0}) {
        const double T = SpinDetSolution(c.x, c.salinity, Tstart, c.V, rows);
        if (T >= 0.1) {
          EXPECT_TRUE(NearOneOf(T, c.roots)) << "from " << Tstart << " K: " << T << " K";
        }
      }
    }
    // The scan for every root finds every one it can see, and none that
    // is not one, within the range of the table.
    const std::vector<double> scanned = SpinodalTemperaturesAt(c.x, c.salinity, c.V);
    for (double root : c.roots) {
      if (!NearOneOf(root, c.unscanned)) {
        EXPECT_TRUE(NearOneOf(root, scanned)) << "not scanned: " << root << " K";
      }
    }
    for (double T : scanned) {
      if (T <= 2000) {
        EXPECT_TRUE(NearOneOf(T, c.roots)) << "scanned: " << T << " K";
      }
    }
    // The root beside each root, where one shows, is another of them; the
    // nearest where it lies within a tenth of a percent (two roots within
    // one step of the scan among them).
    for (double root : c.roots) {
      const double beside = SpinodalTemperatureBeside(c.x, c.salinity, c.V, root, 1e-2);
      if (beside > 0) {
        EXPECT_TRUE(NearOneOf(beside, c.roots)) << "beside " << root << " K: " << beside << " K";
        EXPECT_GT(std::fabs(beside - root), 1e-7 * root);
      }
      for (double other : c.roots) {
        if (other != root && std::fabs(other - root) < 1e-3 * root) {
          EXPECT_NEAR(beside, other, 1e-7 * other) << "beside " << root << " K";
        }
      }
    }
    if (c.found == 0.0) continue;
    const double fromWindow = c.foundFromWindowStarts != 0.0 ? c.foundFromWindowStarts : c.found;
    EXPECT_NEAR(SpinodalTemperature(c.x, c.salinity, c.V, SearchStarts), c.found, 1e-7 * c.found);
    EXPECT_NEAR(SpinodalTemperature(c.x, c.salinity, c.V, SpinodalWindowStarts), fromWindow,
                1e-7 * fromWindow);
  }
}

struct OneWay {
  std::string name;
  Composition x;
  double salinity, V, Tstart;
  TraceRows finding;
  // The root found, from the table above (60 to 1600 digits).
  double root;
};

// Where the secant scales each trace's row by a factor fixed for the
// search, it finds roots that the factor taken at each temperature misses,
// and the other way round; the spinodal with restarts tries the one way
// from every start, then the other, and finds every one of them from the
// spinodal window's starts. With the factor fixed alone the window said
// "no solution" for the CO trace and the brine of 0.1 % (the secant fell
// by its step cap every pass and circled near 400 K). The scan over
// temperature finds each root too.
TEST(SpinDetSolution, EachWayOfScalingTracesFindsRootsTheOtherMisses) {
  MolecularMasses();
  const Composition brine = WithSalt(Fluid({{H2O, 0.9463506}, {C3H8, 0.0536494}}), 0.1);
  const std::vector<OneWay> cases = {
      {"H2O-H2S with CO 1e-12 at 1.01 b", Fluid({{H2O, 0.699999999999}, {H2S, 0.3}, {CO, 1e-12}}),
       0, 19.44222301873817, 1000, TraceRows::AtEachTemperature, 1510.52639704},
      {"brine of 0.1 % with C3H8 at 1.0005 b", brine, 0.1, 17.185000653052871, 1000,
       TraceRows::AtEachTemperature, 1864.54498372},
      {"H2O with CO2 1e-6 at 1.0005 b", Fluid({{H2O, 0.999999}, {CO2, 1e-6}}), 0,
       14.607315104634388, 250, TraceRows::FixedPerSearch, 193.088839529},
  };
  for (const OneWay& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(SpinDetSolution(c.x, c.salinity, c.Tstart, c.V, c.finding), c.root, 1e-9 * c.root);
    const std::vector<double> scanned = SpinodalTemperaturesAt(c.x, c.salinity, c.V);
    EXPECT_TRUE(std::any_of(scanned.begin(), scanned.end(),
                            [&](double T) { return std::fabs(T - c.root) <= 1e-9 * c.root; }));
    EXPECT_NEAR(SpinodalTemperature(c.x, c.salinity, c.V, SpinodalWindowStarts), c.root,
                1e-9 * c.root);
  }
}

// Whatever other calculations leave in the shared arrays between passes
// does not reach the search: each evaluation fills them for itself.
TEST(SpinDetSolution, UnaffectedByCalculationsBetweenPasses) {
  MolecularMasses();
  const Composition x = Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}});
  const double undisturbed = SpinDetSolution(x, 0, 1000, 60);
  SetBackgroundTask([] {
    const Composition other = Fluid({{NaCl, 0.1}, {H2O, 0.5}, {N2, 0.4}});
    aMixture(other, 30, 350);
    bMixture(other, 30);
    return false;
  });
  const double disturbed = SpinDetSolution(x, 0, 1000, 60);
  SetBackgroundTask(nullptr);
  EXPECT_EQ(disturbed, undisturbed);
}

}  // namespace
