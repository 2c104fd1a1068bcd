#include "thermo/chemical_potential.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "thermo/fugacity.h"
#include "thermo/ideal_gas.h"
#include "thermo/molar_properties.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

constexpr double AmountStep = 1e-6;  // mol

// n·A of the amounts n at total volume Vt, at the salinity that goes with n.
double TotalHelmholtz(const State& f, const Composition& n) {
  double amount = 0.0;
  for (double ni : n) {
    amount += ni;
  }
  Composition x = n;
  for (double& xi : x) {
    xi /= amount;
  }
  return amount * Helmholtz(x, SalinityNear(f, n), f.T, f.V / amount);
}

// μ_i = ∂(n·A)/∂n_i at fixed T and total volume.
void ExpectAmountDerivativesOfTheHelmholtzEnergy(const State& f) {
  for (Component i = 0; i < ComponentCount; ++i) {
    if (!(f.x[i] > 0)) continue;
    auto nA = [&](double ni) { return TotalHelmholtz(f, WithAmount(f.x, i, ni)); };
    EXPECT_NEAR(ChemicalPotential(i, f.x, f.s, f.T, f.V), CentralDifference(nA, f.x[i], AmountStep),
                1e-3)
        << f.name << ", " << ComponentName(i);
  }
}

TEST(ChemicalPotential, IsTheAmountDerivativeOfTheHelmholtzEnergy) {
  for (const State& f : States()) {
    ExpectAmountDerivativesOfTheHelmholtzEnergy(f);
  }
}

// a0 underflows to 0 at 50 mass % NaCl from 1306.5 K on.
TEST(ChemicalPotential, IsTheAmountDerivativeWhereTheBrineBaseUnderflows) {
  const Composition x = WithSalt(Fluid({{H2O, 0.8}, {CO2, 0.2}}), 50);
  for (double T : {1306.5, 1400.0}) {
    ExpectAmountDerivativesOfTheHelmholtzEnergy({"50 % brine with CO2", x, 50, T, 50});
  }
}

// Σ x_i·μ_i = G, and ln(f_i/0.1 MPa) = (μ_i − μ°_i)/(RT) with the fugacities
// at the pressure of the equation of state.
TEST(ChemicalPotential, AgreesWithGibbsEnergyAndFugacities) {
  for (const State& f : States()) {
    const double P = Pressure(f.x, f.s, f.T, f.V);
    Fugacities(f.x, f.s, f.T, P, f.V);
    const ComponentVector fugacity = Fugacity;
    double sum = 0.0;
    for (Component i = 0; i < ComponentCount; ++i) {
      if (!(f.x[i] > 0)) continue;
      const double mu = ChemicalPotential(i, f.x, f.s, f.T, f.V);
      sum += f.x[i] * mu;
      const Composition pure = Pure(i);
      const double standard =
          IdealGas(EnthalpySelector, pure, f.T) - f.T * IdealGas(EntropySelector, pure, f.T);
      EXPECT_NEAR(std::log(fugacity[i] / StandardPressure), (mu - standard) / (R * f.T), 1e-9)
          << f.name << ", " << ComponentName(i);
    }
    const double G = Gibbs(f.x, f.s, f.T, f.V);
    EXPECT_NEAR(sum, G, 1e-10 * std::abs(G)) << f.name;
  }
}

// Not above the co-volume, at no positive temperature, or for an absent
// component, the result is 0.
TEST(ChemicalPotential, OutsideTheDomainIsZero) {
  MolecularMasses();
  const Composition x = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  const double b = bMixture(x, 0);
  EXPECT_EQ(ChemicalPotential(H2O, x, 0, 500, 0), 0.0);
  EXPECT_EQ(ChemicalPotential(H2O, x, 0, 500, b), 0.0);
  EXPECT_EQ(ChemicalPotential(H2O, x, 0, 0, 60), 0.0);
  EXPECT_EQ(ChemicalPotential(H2O, x, 0, -10, 60), 0.0);
  EXPECT_EQ(ChemicalPotential(CH4, x, 0, 500, 60), 0.0);
}

}  // namespace
