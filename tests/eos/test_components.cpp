/*
 * Checks the module state's component arrays: they start zeroed and are emptied on release,
 * CriticalValues and MolecularMasses fill them with fixed constants that repeat on every call, and
 * ComponentName follows the fixed component order.
 */
#include "eos/components.h"

#include <gtest/gtest.h>

#include "eos/module_state.h"

using namespace Globals;

namespace {

TEST(ModuleState, StartsEmptyWithPrecisionFactorOfTenToTheTwelfth) {
  CreateModuleState();
  EXPECT_EQ(PrecisionFactor, 1000000000000);
  for (Component i = 0; i < ComponentCount; ++i) {
    EXPECT_EQ(Tcrit[i], 0.0);
    EXPECT_EQ(Pcrit[i], 0.0);
    EXPECT_EQ(MM[i], 0.0);
    EXPECT_EQ(fraction[i], 0.0);
    EXPECT_EQ(IntegerFraction[i], 0);
  }
  // MolarVolumes must equal four zeroed doubles.
  EXPECT_EQ(MolarVolumes, (std::array<double, 4>{}));
  EXPECT_EQ(TempKelvin, 0.0);
}

TEST(ModuleState, ReleaseEmptiesWhatTheRunLeft) {
  CreateModuleState();
  // Fills Tcrit, so that the release has a non-zero value to clear.
  CriticalValues();
  fraction[H2O] = 1;
  massNaCl = 10;
  ReleaseModuleState();
  EXPECT_EQ(Tcrit[H2O], 0.0);
  EXPECT_EQ(fraction[H2O], 0.0);
  EXPECT_EQ(massNaCl, 0.0);
}

TEST(CriticalValues, FillsTheConstantArraysTheSameOnEveryCall) {
  CreateModuleState();
  CriticalValues();
  EXPECT_EQ(Tcrit[H2O], 647.096);
  EXPECT_EQ(Pcrit[H2O], 22.064);
  EXPECT_EQ(Ttrip[CO2], 216.592);
  EXPECT_EQ(Vcrit[N2], 89.46944618);
  EXPECT_EQ(Acentric[H2], -0.215);
  EXPECT_EQ(Acentric[NaCl], 0.0);
  EXPECT_EQ(Acentric[Ar], 0.0);
  EXPECT_EQ(Vcrit[NaCl], 0.0);
  EXPECT_EQ(Tcrit[nC4H10], 425.12);
  // A copy of the first fill, compared whole against the second.
  const ComponentVector first = Tcrit;
  CriticalValues();
  EXPECT_EQ(Tcrit, first);
}

TEST(MolecularMasses, FillsMolarMasses) {
  CreateModuleState();
  MolecularMasses();
  EXPECT_EQ(MM[NaCl], 58.442468);
  EXPECT_EQ(MM[H2O], 18.01528);
  // Both butanes take the same molar mass.
  EXPECT_EQ(MM[iC4H10], 58.123);
  EXPECT_EQ(MM[nC4H10], 58.123);
}

TEST(ComponentName, FollowsTheFixedOrder) {
  const char* names[] = {"NaCl", "H2O", "CO2", "CH4",  "N2",   "H2S",    "NH3",   "H2",
                         "O2",   "CO",  "Ar",  "C2H6", "C3H8", "iC4H10", "nC4H10"};
  for (Component i = 0; i < ComponentCount; ++i)
    EXPECT_EQ(ComponentName(i), names[i]);
  // A negative index and 15, one past the last listed name, each give an empty string.
  EXPECT_EQ(ComponentName(-1), "");
  EXPECT_EQ(ComponentName(15), "");
}

}  // namespace
