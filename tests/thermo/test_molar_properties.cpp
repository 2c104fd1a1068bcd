#include "thermo/molar_properties.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

struct Properties {
  double S, A, G, H, U;
};

Properties PropertiesOf(const State& f) {
  return {Entropy(f.x, f.s, f.T, f.V), Helmholtz(f.x, f.s, f.T, f.V), Gibbs(f.x, f.s, f.T, f.V),
          Enthalpy(f.x, f.s, f.T, f.V), Energy(f.x, f.s, f.T, f.V)};
}

// G − A = P·V, H − U = P·V and A + T·S = U, with P from the equation of
// state. Pure water at 500 K and 60 cm³/mol is where an enthalpy without the
// temperature slope of a misses H − U = P·V by some 1800 J/mol.
TEST(MolarProperties, MeetTheThermodynamicIdentities) {
  std::vector<State> cases = States();
  cases.push_back({"H2O at 500 K", Pure(H2O), 0, 500, 60});
  for (const State& f : cases) {
    const Properties p = PropertiesOf(f);
    const double PV = Pressure(f.x, f.s, f.T, f.V) * f.V;
    const double tol = 1e-11 * (std::abs(p.A) + std::abs(p.U) + f.T * std::abs(p.S));
    EXPECT_NEAR(p.G - p.A, PV, tol) << f.name;
    EXPECT_NEAR(p.H - p.U, PV, tol) << f.name;
    EXPECT_NEAR(p.A + f.T * p.S, p.U, tol) << f.name;
  }
}

// Also for N2 above 600 K, where aMixture holds N2's attraction at 0.
TEST(MolarProperties, EntropyIsMinusTheTemperatureSlopeOfHelmholtzEnergy) {
  const double step = 1e-3;  // K
  std::vector<State> cases = States();
  cases.push_back({"N2 at 700 K", Pure(N2), 0, 700, 100});
  for (const State& f : cases) {
    auto A = [&](double T) { return Helmholtz(f.x, f.s, T, f.V); };
    const double S = Entropy(f.x, f.s, f.T, f.V);
    EXPECT_NEAR(S, -CentralDifference(A, f.T, step), 1e-8 * std::abs(S)) << f.name;
  }
}

// At 298.15 K and 10⁻⁶ MPa the fluid is an ideal gas to within 10⁻³ J/mol:
// H is the enthalpy of formation, S the standard entropy less
// R·ln(P/0.1 MPa) and the mixing term −R·Σ x_i·ln x_i.
TEST(MolarProperties, TendToTheIdealGasAtLowDensity) {
  MolecularMasses();
  const double T = 298.15, P = 1e-6;
  const double V = R * T / P;
  const struct {
    const char* name;
    Composition x;
    double H, S;
  } cases[] = {
      {"H2O", Pure(H2O), -241814.0, 188.72},
      {"H2O-CO2", Fluid({{H2O, 0.5}, {CO2, 0.5}}), (-241814.0 - 393510.0) / 2,
       (188.72 + 213.79) / 2 + R * std::log(2.0)},
  };
  for (const auto& c : cases) {
    const double S = c.S - R * std::log(P / 0.1);
    EXPECT_NEAR(Enthalpy(c.x, 0, T, V), c.H, 1e-2) << c.name;
    EXPECT_NEAR(Energy(c.x, 0, T, V), c.H - R * T, 1e-2) << c.name;
    EXPECT_NEAR(Entropy(c.x, 0, T, V), S, 1e-4) << c.name;
    EXPECT_NEAR(Gibbs(c.x, 0, T, V), c.H - T * S, 1e-2) << c.name;
    EXPECT_NEAR(Helmholtz(c.x, 0, T, V), c.H - T * S - R * T, 1e-2) << c.name;
  }
}

// Not above the co-volume (0 stands for a complex root) or at no positive
// temperature, every property is 0, the internal energy included.
TEST(MolarProperties, OutsideTheDomainAreZero) {
  MolecularMasses();
  const Composition water = Pure(H2O);
  const double b = bMixture(water, 0);
  const struct {
    const char* name;
    double T, V;
  } cases[] = {
      {"complex root", 500, 0},          {"inside the co-volume", 500, b / 2},
      {"at the co-volume", 500, b},      {"zero temperature", 0, 60},
      {"negative temperature", -10, 60},
  };
  for (const auto& c : cases) {
    const Properties p = PropertiesOf({c.name, water, 0, c.T, c.V});
    EXPECT_EQ(p.S, 0.0) << c.name;
    EXPECT_EQ(p.A, 0.0) << c.name;
    EXPECT_EQ(p.G, 0.0) << c.name;
    EXPECT_EQ(p.H, 0.0) << c.name;
    EXPECT_EQ(p.U, 0.0) << c.name;
  }
}

}  // namespace
