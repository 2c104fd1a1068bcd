#include "stability/matrices/critical_matrix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../stability_fixtures.h"
#include "stability/matrices/cofactor_matrix.h"
#include "stability/matrices/derivative_matrix.h"
#include "stability/matrices/lu_determinant.h"
#include "stability/matrices/present_components.h"
#include "stability/matrices/spinodal_matrix.h"

namespace {

using namespace Globals;
using stability_fixtures::SpinodalMatrixAtAmounts;
using states::State;
using states::WithOwnSalinity;

double Determinant(StabilityMatrix M) {
  return Det_LU_Decomposition(M);
}

// The critical matrix as its definition reads: the spinodal matrix, its
// cofactors and one derivative matrix per variable, each function building
// everything it needs for itself.
StabilityMatrix CriticalMatrixFromItsParts(const State& f) {
  StabilityMatrix Q = SpinodalMatrix(f.x, f.s, f.T, f.V);
  const StabilityMatrix C = CofactorMatrix(Q);
  const std::vector<Component> present = PresentComponents(f.x);
  const int m = static_cast<int>(present.size());
  std::vector<double> gradient;
  gradient.push_back(JacobiSum(C, DerivativeMatrix(-1, f.x, f.s, f.T, f.V)));
  for (int p = 1; p < m; ++p)
    gradient.push_back(JacobiSum(C, DerivativeMatrix(present[p], f.x, f.s, f.T, f.V)));
  for (int q = 0; q < m; ++q)
    Q(m - 1, q) = gradient[q];
  return Q;
}

std::vector<State> Fluids() {
  MolecularMasses();
  Composition gases{};
  for (Component i = CO2; i < ComponentCount; ++i)
    gases[i] = 1.0 / 13;
  return {
      WithOwnSalinity("H2O-CO2-CH4", Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}}), 600, 60),
      WithOwnSalinity("CO2-CH4", Fluid({{CO2, 0.5}, {CH4, 0.5}}), 250, 90),
      WithOwnSalinity("O2-Ar", Fluid({{O2, 0.5}, {Ar, 0.5}}), 152, 85),
      WithOwnSalinity("thirteen gases", gases, 320, 110),
      WithOwnSalinity("pure CO2", Pure(CO2), 300, 100),
      WithOwnSalinity("brine-CO2", Fluid({{NaCl, 0.03}, {H2O, 0.77}, {CO2, 0.2}}), 573.15, 40),
      {"brine of 3.3 % at 25 %", Fluid({{NaCl, 0.009}, {H2O, 0.855}, {CO2, 0.1}, {N2, 0.036}}), 25,
       500, 25},
  };
}

// The last row is the gradient of det Q by (V, n_c1, …): checked against
// central differences of the determinant itself; the other rows are Q's.
TEST(CriticalMatrix, LastRowIsTheGradientOfTheSpinodalDeterminant) {
  for (const State& f : Fluids()) {
    SCOPED_TRACE(f.name);
    const std::vector<Component> present = PresentComponents(f.x);
    const int m = static_cast<int>(present.size());
    const StabilityMatrix M = CriticalMatrix(f.x, f.s, f.T, f.V);
    const StabilityMatrix Q = SpinodalMatrix(f.x, f.s, f.T, f.V);
    ASSERT_EQ(M.Rows(), m);
    for (int p = 0; p + 1 < m; ++p) {
      for (int q = 0; q < m; ++q)
        EXPECT_EQ(M(p, q), Q(p, q));
    }
    std::vector<double> expected;
    double scale = 0.0;
    for (int q = 0; q < m; ++q) {
      const double h = q == 0 ? 1e-5 * f.V : 1e-5 * f.x[present[q]];
      double up, down;
      if (q == 0) {
        up = Determinant(SpinodalMatrixAtAmounts(f, f.V + h, f.x));
        down = Determinant(SpinodalMatrixAtAmounts(f, f.V - h, f.x));
      } else {
        const Component c = present[q];
        up = Determinant(SpinodalMatrixAtAmounts(f, f.V, states::WithAmount(f.x, c, f.x[c] + h)));
        down = Determinant(SpinodalMatrixAtAmounts(f, f.V, states::WithAmount(f.x, c, f.x[c] - h)));
      }
      expected.push_back((up - down) / (2 * h));
      scale = std::max(scale, std::fabs(expected.back()) * (q == 0 ? f.V : f.x[present[q]]));
    }
    // Scaled by the variable, so that volume and amounts weigh alike.
    for (int q = 0; q < m; ++q) {
      const double unit = q == 0 ? f.V : f.x[present[q]];
      EXPECT_NEAR(M(m - 1, q) * unit, expected[q] * unit, 1e-6 * scale) << "column " << q;
    }
  }
}

// Building the mixture parameters and the third derivatives once for all
// gradient entries changes no bit of the result.
TEST(CriticalMatrix, SharedEvaluationIsBitIdenticalToThePartsOneByOne) {
  for (const State& f : Fluids()) {
    SCOPED_TRACE(f.name);
    const StabilityMatrix fast = CriticalMatrix(f.x, f.s, f.T, f.V);
    const StabilityMatrix plain = CriticalMatrixFromItsParts(f);
    ASSERT_EQ(fast.Rows(), plain.Rows());
    for (std::size_t i = 0; i < fast.Values().size(); ++i) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.Values()[i]),
                std::bit_cast<std::uint64_t>(plain.Values()[i]))
          << "element " << i;
    }
  }
}

// At high temperature and salinity the brine term a0 underflows to 0; the
// matrices stay finite (no power of a0 divides anything) and keep their
// order.
TEST(CriticalMatrix, FiniteWhereTheBrineTermUnderflows) {
  MolecularMasses();
  for (double w : {26.0, 50.0, 99.999}) {
    const Composition x = WithSalt(Fluid({{H2O, 0.8}, {CO2, 0.2}}), w);
    for (double T : {1700.0, 3000.0}) {
      const StabilityMatrix M = CriticalMatrix(x, w, T, 30);
      ASSERT_EQ(M.Rows(), 3);
      for (double v : M.Values())
        EXPECT_TRUE(std::isfinite(v)) << w << " %, " << T << " K";
    }
  }
}

// A pure fluid has the 1×1 critical matrix [[A_VVV]], and no fluid at all
// an empty one.
TEST(CriticalMatrix, PureFluidAndEmptyFluid) {
  MolecularMasses();
  const StabilityMatrix M = CriticalMatrix(Pure(CO2), 0, 300, 100);
  ASSERT_EQ(M.Rows(), 1);
  EXPECT_EQ(M(0, 0), DerivativeMatrix(-1, Pure(CO2), 0, 300, 100)(0, 0));
  EXPECT_EQ(CriticalMatrix(Composition{}, 0, 300, 100).Rows(), 0);
}

}  // namespace
