#include "eos/saturation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/components.h"
#include "eos/module_state.h"

using namespace Globals;

namespace {

struct SaturationCase {
  Component i;
  double T;
  double expected;
  double relTol;
};

// Values worked by hand from each component's correlation, and the ends of
// the ranges where the forms meet their critical pressure exactly.
const SaturationCase Cases[] = {
    {H2O, 273.16, 6.12e-4, 5e-3},
    {H2O, 273.15, 7.61e-4, 5e-3},  // outside rule just below the triple point
    {H2O, 647.096, 22.064, 1e-15},
    {H2O, 700, 42.4, 5e-3},
    {CO2, 304.128, 7.3773, 1e-15},
    {CH4, 190.564, 4.5922, 1e-15},
    {O2, 154.581, 5.043, 1e-15},
    {C2H6, 305.33, 4.8718, 1e-15},
    {N2, 126.193, 3.3978, 1e-15},
    {H2S, 373.539, 8.94, 1e-15},
    {NH3, 405.6, 11.28, 1e-15},
    {CO, 132.85, 3.4935, 5e-5},
    {N2, 100, 0.779, 5e-3},
    {H2S, 300, 2.09, 5e-3},
    {C2H6, 200, 0.217, 5e-3},
    {CO, 100, 0.545, 5e-3},
    {H2, 13.7, 0.1, 0},  // below its triple point
    {H2, 13.8, 7.22e-3, 5e-3},
    {H2, 40, 2.68, 5e-3},  // the same form above its critical point
    {NaCl, 298.15, 0.1, 0},
    {NaCl, 1074, 0.1, 1e-15},
    {NaCl, 3900, 26, 1e-15},
    {Ar, 83.3, 0.1, 1e-13},
    {Ar, 150.87, 4.898, 1e-15},
    {Ar, 80, -0.134, 5e-3},  // the line goes on below the triple point
    {-1, 500, 0.1, 0},
    {15, 500, 0.1, 0},
};

TEST(SaturationPressure, MatchesWorkedValues) {
  for (const SaturationCase& c : Cases) {
    EXPECT_NEAR(SaturationPressure(c.i, c.T), c.expected, c.relTol * std::fabs(c.expected))
        << ComponentName(c.i) << " at " << c.T << " K";
  }
}

// One temperature inside the range of every correlation set, where every
// coefficient of the set counts (at the critical temperature most drop
// out). Each value was computed apart from this code with Python's mpmath
// at 40 digits, from the correlations and the component table's Ttrip,
// Tcrit and Pcrit typed in afresh as decimal strings.
TEST(SaturationPressure, EveryCorrelationSetInsideItsRange) {
  const SaturationCase cases[] = {
      {H2O, 500, 2.6392226747183656, 1e-12},    {CO2, 250, 1.7856773283771575, 1e-12},
      {CH4, 150, 1.0383597504920175, 1e-12},    {O2, 100, 0.2540027665713796, 1e-12},
      {H2S, 250, 0.47615642703190685, 1e-12},   {NH3, 300, 1.0665662631078457, 1e-12},
      {N2, 110, 1.46717196653672, 1e-12},       {CO, 110, 1.0666419130509747, 1e-12},
      {C2H6, 250, 1.3009800562740864, 1e-12},   {H2, 25, 0.33339476855010316, 1e-12},
      {NaCl, 2000, 8.5866949752300071, 1e-12},  {Ar, 120, 2.7059878644368803, 1e-12},
      {C3H8, 300, 3.2293798002532002, 1e-12},   {iC4H10, 300, 2.3455772429478258, 1e-12},
      {nC4H10, 300, 2.2042213961173069, 1e-12},
  };
  for (const SaturationCase& c : cases) {
    EXPECT_NEAR(SaturationPressure(c.i, c.T), c.expected, c.relTol * c.expected)
        << ComponentName(c.i) << " at " << c.T << " K";
  }
}

TEST(SaturationPressure, OutsideRulesAreTheWrittenExpressions) {
  EXPECT_NEAR(SaturationPressure(H2O, 700), std::pow(10.0, 4.6637 - 2125.7 / 700), 1e-13);
  EXPECT_NEAR(SaturationPressure(O2, 200), std::exp(6.75 - 773.12 / 200 - 3879.5 / 40000), 1e-13);
  EXPECT_NEAR(SaturationPressure(CO2, 200), std::pow(10.0, 3.8871 - 918.2444 / 200), 1e-13);
}

TEST(SaturationPressure, StraightLinesPassThroughBothEnds) {
  CriticalValues();
  for (const Component i : {C3H8, iC4H10, nC4H10}) {
    EXPECT_NEAR(SaturationPressure(i, Ttrip[i]), 0.1, 1e-13) << ComponentName(i);
    EXPECT_NEAR(SaturationPressure(i, Tcrit[i]), Pcrit[i], 1e-13) << ComponentName(i);
  }
}

}  // namespace
