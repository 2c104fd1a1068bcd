#include "thermo/composition_derivatives.h"

#include <gtest/gtest.h>

#include "eos/components.h"
#include "eos/mixing.h"
#include "thermo/states.h"

namespace {

using namespace Globals;
using namespace states;

constexpr double AmountStep = 1e-6;  // mol

struct AmountDerivatives {
  ComponentVector nb;   // ∂(n·b)/∂n_i
  ComponentVector n2a;  // ∂(n²·a)/∂n_i
};

// Central differences of bMixture and aMixture in the amounts, each at the
// salinity that goes with the perturbed amounts (SalinityNear).
AmountDerivatives FiniteDifferences(const State& f) {
  AmountDerivatives d{};
  for (Component i = 0; i < ComponentCount; ++i) {
    auto nb = [&](double ni) {
      const Composition n = WithAmount(f.x, i, ni);
      return bMixture(n, SalinityNear(f, n));
    };
    auto n2a = [&](double ni) {
      const Composition n = WithAmount(f.x, i, ni);
      return aMixture(n, SalinityNear(f, n), f.T);
    };
    d.nb[i] = CentralDifference(nb, f.x[i], AmountStep);
    d.n2a[i] = CentralDifference(n2a, f.x[i], AmountStep);
  }
  return d;
}

// Every component, absent ones included: the phase iterations use all
// fifteen coefficients.
void ExpectMatchesFiniteDifferences(const State& f) {
  const AmountDerivatives expected = FiniteDifferences(f);
  bMixture(f.x, f.s);
  aMixture(f.x, f.s, f.T);
  const double tolB = 1e-8 * LargestMagnitude(expected.nb);
  const double tolA = 1e-8 * LargestMagnitude(expected.n2a);
  for (Component i = 0; i < ComponentCount; ++i) {
    EXPECT_NEAR(dBdn(i, f.x), expected.nb[i], tolB) << f.name << ", " << ComponentName(i);
    EXPECT_NEAR(dAdn(i, f.x, f.s, f.T), expected.n2a[i], tolA)
        << f.name << ", " << ComponentName(i);
  }
}

// Also for phases given a salinity that is not their own, where the brine
// terms take their values at s and their slopes along w(x).
TEST(CompositionDerivatives, AreTheAmountDerivativesOfTheMixingRules) {
  for (const State& f : States()) {
    ExpectMatchesFiniteDifferences(f);
  }
}

// Where aMixture replaces a negative term by 0, that term is constant and
// adds nothing to the derivative: the brine entries at 28.9 mass % NaCl and
// 25 °C, N2's cross terms above 600 K.
TEST(CompositionDerivatives, ATermReplacedByZeroHasNoSlope) {
  MolecularMasses();
  const Composition saltyBrine = Fluid({{NaCl, 0.1}, {H2O, 0.8}, {CO2, 0.1}});
  const Composition hotBrine = Fluid({{NaCl, 0.03}, {H2O, 0.77}, {N2, 0.1}, {CH4, 0.1}});
  for (const State& f : {WithOwnSalinity("salty brine", saltyBrine, 298.15, 30),
                         WithOwnSalinity("brine with N2 at 700 K", hotBrine, 700, 60)}) {
    ExpectMatchesFiniteDifferences(f);
  }
}

}  // namespace
