#include "stability/matrices/spinodal_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../reference_elements.h"
#include "../stability_fixtures.h"
#include "stability/matrices/lu_determinant.h"
#include "stability/matrices/present_components.h"

namespace {

using namespace Globals;
using stability_fixtures::Helmholtz;
using states::State;
using states::WithOwnSalinity;

enum class Variables { VolumeAndLaterAmounts, AllAmounts };

// Second differences of the Helmholtz energy at the state's own
// temperature and volume, by u_0 = V and u_p = n_c_p (p ≥ 1) at fixed
// n_c_0, or by every u_p = n_c_p at fixed volume.
StabilityMatrix HelmholtzSecondDifferences(const State& f,
                                           Variables by = Variables::VolumeAndLaterAmounts) {
  const std::vector<Component> present = PresentComponents(f.x);
  const int m = static_cast<int>(present.size());
  auto isVolume = [&](int variable) {
    return variable == 0 && by == Variables::VolumeAndLaterAmounts;
  };
  auto shifted = [&](int variable, double h, double& volume, Composition& n) {
    if (isVolume(variable))
      volume += h;
    else
      n[present[variable]] += h;
  };
  auto step = [&](int variable) {
    return isVolume(variable) ? 1e-4 * f.V : 1e-4 * f.x[present[variable]];
  };
  StabilityMatrix D(m);
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      const double hp = step(p), hq = step(q);
      double sum = 0.0;
      for (int sp : {1, -1}) {
        for (int sq : {1, -1}) {
          double volume = f.V;
          Composition n = f.x;
          shifted(p, sp * hp, volume, n);
          shifted(q, sq * hq, volume, n);
          sum += sp * sq * Helmholtz(f, f.T, volume, n);
        }
      }
      D(p, q) = sum / (4 * hp * hq);
    }
  }
  return D;
}

// The element's own scale: the volume entry, the volume row and the
// amount block differ by orders of magnitude.
double FamilyScale(const StabilityMatrix& M, int p, int q) {
  double largest = 0.0;
  for (int i = 0; i < M.Rows(); ++i) {
    for (int j = 0; j < M.Columns(); ++j) {
      if ((i == 0) + (j == 0) == (p == 0) + (q == 0))
        largest = std::max(largest, std::fabs(M(i, j)));
    }
  }
  return largest;
}

std::vector<State> TestStates() {
  return stability_fixtures::MatrixTestStates(WithOwnSalinity("pure H2O", Pure(H2O), 600, 60));
}

TEST(SpinodalMatrix, IsTheSecondDifferenceOfTheHelmholtzEnergy) {
  for (const State& f : TestStates()) {
    SCOPED_TRACE(f.name);
    const StabilityMatrix expected = HelmholtzSecondDifferences(f);
    const StabilityMatrix Q = SpinodalMatrix(f.x, f.s, f.T, f.V);
    ASSERT_EQ(Q.Rows(), expected.Rows());
    for (int p = 0; p < Q.Rows(); ++p) {
      for (int q = 0; q < Q.Columns(); ++q)
        EXPECT_NEAR(Q(p, q), expected(p, q), 1e-5 * FamilyScale(expected, p, q))
            << "(" << p << ", " << q << ")";
    }
  }
}

// The amount matrix holds the second differences by all the amounts, and
// its determinant is that of the spinodal matrix times V²/x_c_0²: the
// Helmholtz energy is homogeneous of degree one in the volume and the
// amounts, so every principal minor of its full matrix of second
// derivatives is one factor times the square of the null vector's entry
// (V, x_c_0, …) for the variable it leaves out.
TEST(SpinodalMatrix, AmountMatrixSharesTheSpinodalDeterminant) {
  for (const State& f : TestStates()) {
    SCOPED_TRACE(f.name);
    const AmountDerivatives d =
        AmountDerivativesOf(f.x, f.s, f.T, DerivativeOrder::Second, Rounding::Bounded);
    const SummedMatrix A = AmountMatrixTerms(d, f.T, f.V);
    const StabilityMatrix expected = HelmholtzSecondDifferences(f, Variables::AllAmounts);
    ASSERT_EQ(A.values.Rows(), expected.Rows());
    // The differences by an amount of 0.009 mol (a step of 9e-7 mol) keep
    // rounding of order 1 in elements of up to 1e5.
    const double scale = stability_fixtures::LargestElement(expected);
    for (int p = 0; p < A.values.Rows(); ++p) {
      for (int q = 0; q < A.values.Columns(); ++q)
        EXPECT_NEAR(A.values(p, q), expected(p, q), 1e-4 * scale) << "(" << p << ", " << q << ")";
    }
    StabilityMatrix amounts = A.values, Q = SpinodalMatrixOf(d, f.T, f.V);
    const double x0 = d.amount[0];
    const double fromAmounts = LuDeterminant(amounts) * x0 * x0;
    const double fromSpinodal = LuDeterminant(Q) * f.V * f.V;
    EXPECT_NEAR(fromAmounts, fromSpinodal, 1e-8 * std::fabs(fromSpinodal));
  }
}

// Each element of the matrices the searches judge, the spinodal matrix and
// the matrix by all the amounts, stays within ElementRoundings·ε of its
// magnitude of the element evaluated in high precision, and that bound
// within a thousand times the error: where the correlations cancel (a0 at
// salinities of 60 to 99.9 %, the association term near 90 K, N2's
// correlation near 600 K, the brine diagonal where it turns negative),
// at traces and from 1.0001 to 10^4 co-volumes. A bound that counted every
// term of those correlations at its magnitude, and multiplied the
// magnitudes of factors, came out up to half a million times the error
// (in the 60 % brine with iC4H10) and, leaving out the rounding of
// ln((V + b)/V), fell short by half at 10^4 co-volumes; without the
// measured rounding of N2's correlation it fell short a hundredfold at
// 599.9999 K. An error below a unit in the element's last place counts as
// one: no bound resolves less.
TEST(SpinodalMatrix, MagnitudesBoundTheRoundingOfEveryElementClosely) {
  MolecularMasses();
  const long double epsilon = std::numeric_limits<double>::epsilon();
  double largestRatio = 0.0;
  std::string largestAt;
  for (const reference_elements::State& c : reference_elements::States()) {
    SCOPED_TRACE(c.name);
    const AmountDerivatives d =
        AmountDerivativesOf(c.x, c.s, c.T, DerivativeOrder::Second, Rounding::Bounded);
    const int m = d.Count();
    ASSERT_EQ(c.upper.size(), static_cast<std::size_t>((m + 1) * (m + 2) / 2));
    // Variable 0 of the reference is the volume, k ≥ 1 the amount at
    // position k − 1.
    auto reference = [&](int i, int j) {
      const int low = std::min(i, j), high = std::max(i, j);
      return c.upper[static_cast<std::size_t>(low * (2 * m + 3 - low) / 2 + high - low)];
    };
    auto check = [&](const SummedMatrix& M, auto variable, const char* matrix) {
      for (int p = 0; p < M.values.Rows(); ++p) {
        for (int q = p; q < M.values.Columns(); ++q) {
          const long double exact = reference(variable(p), variable(q));
          const long double error = std::fabs(M.values(p, q) - exact);
          const long double bound = ElementRoundings * epsilon * M.magnitudes(p, q);
          const std::string element =
              std::string(matrix) + " (" + std::to_string(p) + ", " + std::to_string(q) + ")";
          EXPECT_LE(error, bound) << element;
          const double ratio =
              static_cast<double>(bound / std::max(error, epsilon * std::fabs(exact)));
          if (ratio > largestRatio) {
            largestRatio = ratio;
            largestAt = c.name + ", " + element;
          }
        }
      }
    };
    check(
        SpinodalMatrixTerms(d, c.T, c.V), [](int p) { return p == 0 ? 0 : p + 1; }, "spinodal");
    check(
        AmountMatrixTerms(d, c.T, c.V), [](int p) { return p + 1; }, "amounts");
  }
  RecordProperty("LargestBoundToError", std::to_string(largestRatio));
  EXPECT_LE(largestRatio, 1000.0) << largestAt;
}

// H2O 0.85, CO2 0.10, CH4 0.05 at 600 K and 60 cm³/mol lies inside the
// spinodal; so does pure water there, where ∂P/∂V > 0.
TEST(SpinodalMatrix, WorkedStatesInsideTheSpinodal) {
  MolecularMasses();
  const StabilityMatrix Q =
      SpinodalMatrix(Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}}), 0, 600, 60);
  ASSERT_EQ(Q.Rows(), 3);
  EXPECT_GT(Q(0, 0), 0.0);
  EXPECT_LT(Q(0, 0), 0.1);
  EXPECT_NEAR(Q(0, 1), -86.1, 0.1);
  EXPECT_NEAR(Q(0, 2), -172.1, 0.1);
  EXPECT_DOUBLE_EQ(Q(1, 2), Q(2, 1));
  StabilityMatrix work = Q;
  EXPECT_LT(Det_LU_Decomposition(work), 0.0);

  const StabilityMatrix water = SpinodalMatrix(Pure(H2O), 0, 600, 60);
  ASSERT_EQ(water.Rows(), 1);
  EXPECT_NEAR(water(0, 0), -0.73, 0.01);
}

// Presence is x > 0: a trace adds a row whose diagonal carries R·T/x, a
// negative or missing fraction adds none.
TEST(SpinodalMatrix, PresenceFollowsTheSignOfTheFraction) {
  MolecularMasses();
  const double T = 600, V = 60;
  const StabilityMatrix withTrace =
      SpinodalMatrix(Fluid({{H2O, 0.9}, {CO2, 0.1}, {CH4, 1e-15}}), 0, T, V);
  ASSERT_EQ(withTrace.Rows(), 3);
  EXPECT_NEAR(withTrace(2, 2), R * T / 1e-15, 1e-6 * R * T / 1e-15);

  EXPECT_EQ(SpinodalMatrix(Fluid({{H2O, 0.9}, {CO2, 0.1}, {CH4, -0.05}}), 0, T, V).Rows(), 2);
  EXPECT_EQ(SpinodalMatrix(Composition{}, 0, T, V).Rows(), 0);
}

}  // namespace
