#include "stability/critical/pseudo_critical.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"

namespace {

using namespace Globals;

// Gases whose attraction parameter comes from their critical constants
// alone: the pseudo-critical point is their own critical point, with
// V = R·Tcrit/(3·Pcrit). From C2H6 on, the start temperature must count
// them too, or it is 0 and no temperature comes out.
TEST(PseudoCritical, GasesWithConstantAttractionGiveTheirCriticalPoint) {
  MolecularMasses();
  for (Component i = H2S; i < ComponentCount; ++i) {
    SCOPED_TRACE(std::string(ComponentName(i)));
    const PseudoCriticalEstimate e = PseudoCritical(Pure(i), 0);
    CriticalValues();
    const double Vc = R * Tcrit[i] / (3 * Pcrit[i]);
    EXPECT_NEAR(e.volume, Vc, 1e-12 * Vc);
    EXPECT_NEAR(e.temperature, Tcrit[i], 1e-9 * Tcrit[i]);
    EXPECT_NEAR(e.pressure, Pcrit[i], 1e-9 * Pcrit[i]);
    EXPECT_EQ(e.firstGuess, e.volume);
    const double coVolume = bMixture(Pure(i), 0);
    EXPECT_NEAR(e.secondGuess, (coVolume + Vc) / 2, 1e-12 * Vc);
  }
  // Argon by hand: b = Ω·R·150.87/(3·4.898) ≈ 22.2, b/Ω ≈ 85.4.
  const PseudoCriticalEstimate argon = PseudoCritical(Pure(Ar), 0);
  EXPECT_NEAR(argon.volume, 85.37, 0.01);
  EXPECT_NEAR(argon.secondGuess, 53.8, 0.05);
}

// Where a depends on temperature, Tpc solves T = Ω^(4/3)·(3·a(T)/(R·b))^(2/3)
// and Ppc then equals Ω·R·Tpc/(3·b).
TEST(PseudoCritical, TemperatureSolvesItsEquationForAnyFluid) {
  MolecularMasses();
  const double omega = std::cbrt(2.0) - 1.0;
  for (const Composition& x : {Pure(H2O), Pure(CO2), Fluid({{H2O, 0.8}, {CO2, 0.2}}),
                               Fluid({{CO2, 0.5}, {CH4, 0.3}, {C3H8, 0.2}}),
                               WithSalt(Fluid({{H2O, 0.9}, {CO2, 0.1}}), 10)}) {
    const double s = 100 * x[NaCl] * MM[NaCl] / (x[NaCl] * MM[NaCl] + x[H2O] * MM[H2O] + 1e-300);
    const PseudoCriticalEstimate e = PseudoCritical(x, s);
    const double coVolume = bMixture(x, s);
    const double attraction = aMixture(x, s, e.temperature);
    const double T =
        std::pow(omega, 4.0 / 3.0) * std::pow(3 * attraction / (R * coVolume), 2.0 / 3.0);
    EXPECT_NEAR(e.temperature, T, 1e-10 * T);
    EXPECT_NEAR(e.pressure, omega * R * e.temperature / (3 * coVolume), 1e-9 * e.pressure);
    EXPECT_NEAR(e.volume, coVolume / omega, 1e-12 * e.volume);
  }
}

}  // namespace
