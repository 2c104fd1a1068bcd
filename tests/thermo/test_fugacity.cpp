#include "thermo/fugacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

// Small enough for the curvature of the salinity in n_NaCl where NaCl is
// absent.
constexpr double AmountStep = 1e-6;  // mol

// n·A_res/(RT) of the amounts n at total volume Vt, at the salinity that goes
// with n.
double ResidualHelmholtzOverRT(const State& f, const Composition& n) {
  const double s = SalinityNear(f, n);
  const double nb = bMixture(n, s);
  const double n2a = aMixture(n, s, f.T);
  double amount = 0.0;
  for (double ni : n) {
    amount += ni;
  }
  return -amount * std::log((f.V - nb) / f.V) -
         n2a / (nb * R * f.T * std::sqrt(f.T)) * std::log((f.V + nb) / f.V);
}

// ln φ_i = ∂(n·A_res/RT)/∂n_i at fixed T and total volume, minus ln Z.
void ExpectAmountDerivativesOfTheResidualHelmholtzEnergy(const State& f) {
  const double P = Pressure(f.x, f.s, f.T, f.V);
  Fugacities(f.x, f.s, f.T, P, f.V);
  const ComponentVector phi = Coefficient;
  const ComponentVector fugacity = Fugacity;
  const double lnZ = std::log(P * f.V / (R * f.T));
  for (Component i = 0; i < ComponentCount; ++i) {
    auto residual = [&](double ni) { return ResidualHelmholtzOverRT(f, WithAmount(f.x, i, ni)); };
    const double expected = CentralDifference(residual, f.x[i], AmountStep) - lnZ;
    EXPECT_NEAR(std::log(phi[i]), expected, 1e-7) << f.name << ", " << ComponentName(i);
    EXPECT_DOUBLE_EQ(fugacity[i], f.x[i] * phi[i] * P) << f.name << ", " << ComponentName(i);
  }
}

TEST(Fugacities, AreTheAmountDerivativesOfTheResidualHelmholtzEnergy) {
  for (const State& f : States()) {
    ExpectAmountDerivativesOfTheResidualHelmholtzEnergy(f);
  }
}

// At 50 mass % NaCl a0 is subnormal at 1306.0 K and 0 from 1306.5 K on; the
// brine coefficients stay the amount derivatives and change smoothly
// (φ_H2O 0.831, φ_NaCl 0.682 at 1306.0 K) instead of falling back to 1.
TEST(Fugacities, StayTheAmountDerivativesWhereTheBrineBaseUnderflows) {
  const Composition x = WithSalt(Fluid({{H2O, 0.8}, {CO2, 0.2}}), 50);
  for (double T : {1306.0, 1306.5, 1400.0}) {
    ExpectAmountDerivativesOfTheResidualHelmholtzEnergy({"50 % brine with CO2", x, 50, T, 50});
  }
  const double T = 1306.5;
  Fugacities(x, 50, T, Pressure(x, 50, T, 50), 50);
  EXPECT_NEAR(Coefficient[H2O], 0.831, 1e-3);
  EXPECT_NEAR(Coefficient[NaCl], 0.682, 1e-3);
}

// Σ x_i·ln φ_i is ln φ of the mixture, in which the salinity terms cancel.
TEST(Fugacities, WeightedSumIsTheMixtureCoefficient) {
  for (const State& f : States()) {
    const double P = Pressure(f.x, f.s, f.T, f.V);
    Fugacities(f.x, f.s, f.T, P, f.V);
    double sum = 0.0;
    for (Component i = 0; i < ComponentCount; ++i) {
      sum += f.x[i] * std::log(Coefficient[i]);
    }
    const double a = aMixture(f.x, f.s, f.T);
    const double b = bMixture(f.x, f.s);
    const double Z = P * f.V / (R * f.T);
    const double expected = Z - 1 - std::log(Z) + std::log(f.V / (f.V - b)) -
                            a / (b * R * f.T * std::sqrt(f.T)) * std::log((f.V + b) / f.V);
    EXPECT_NEAR(sum, expected, 1e-10 * (1 + std::abs(expected))) << f.name;
  }
}

// Outside the domain every coefficient is 1 and every fugacity 0, whatever
// the last call left: a pressure that is not positive, a temperature that is
// not positive, a volume not above b (0 stands for a complex root), or any
// input that is not a finite number.
TEST(Fugacities, OutsideTheDomainGiveTheNeutralResult) {
  MolecularMasses();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Composition x = Fluid({{NaCl, 0.03}, {H2O, 0.77}, {CO2, 0.2}});
  Composition nanFraction = x;
  nanFraction[CO2] = nan;
  const double b = bMixture(x, 10);
  const struct {
    const char* name;
    Composition x;
    double s, T, P, V;
  } cases[] = {
      {"zero pressure", x, 10, 600, 0, 40},
      {"negative pressure", x, 10, 600, -5, 40},
      {"pressure not a number", x, 10, 600, nan, 40},
      {"infinite pressure", x, 10, 600, inf, 40},
      {"zero temperature", x, 10, 0, 50, 40},
      {"negative temperature", x, 10, -300, 50, 40},
      {"infinite temperature", x, 10, inf, 50, 40},
      {"complex root", x, 10, 600, 50, 0},
      {"volume at b", x, 10, 600, 50, b},
      {"infinite volume", x, 10, 600, 50, inf},
      {"salinity not a number", x, nan, 600, 50, 40},
      {"fraction not a number", nanFraction, 10, 600, 50, 40},
  };
  for (const auto& c : cases) {
    Coefficient.fill(7.0);
    Fugacity.fill(7.0);
    Fugacities(c.x, c.s, c.T, c.P, c.V);
    for (Component i = 0; i < ComponentCount; ++i) {
      EXPECT_EQ(Coefficient[i], 1.0) << c.name << ", " << ComponentName(i);
      EXPECT_EQ(Fugacity[i], 0.0) << c.name << ", " << ComponentName(i);
    }
  }
}

// A coefficient whose logarithm is not finite is 1. At 50 K the association
// of H2O and CO2 overflows and a is infinite.
TEST(Fugacities, ACoefficientThatIsNotFiniteIsOne) {
  MolecularMasses();
  const Composition x = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  const double P = 1.0;
  Fugacities(x, 0, 50, P, 100);
  for (Component i = 0; i < ComponentCount; ++i) {
    EXPECT_EQ(Coefficient[i], 1.0) << ComponentName(i);
    EXPECT_EQ(Fugacity[i], x[i] * P) << ComponentName(i);
  }
}

}  // namespace
