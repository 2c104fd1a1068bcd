#include "stability/matrices/derivative_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../stability_fixtures.h"
#include "stability/matrices/present_components.h"
#include "stability/matrices/spinodal_matrix.h"

namespace {

using namespace Globals;
using stability_fixtures::LargestElement;
using stability_fixtures::SpinodalMatrixAtAmounts;
using states::State;
using states::WithOwnSalinity;

// Central difference of the spinodal matrix by V (k = −1) or by n_k.
StabilityMatrix SpinodalMatrixDifference(const State& f, int k) {
  const double h = k < 0 ? 1e-5 * f.V : 1e-5 * f.x[k];
  StabilityMatrix up, down;
  if (k < 0) {
    up = SpinodalMatrixAtAmounts(f, f.V + h, f.x);
    down = SpinodalMatrixAtAmounts(f, f.V - h, f.x);
  } else {
    up = SpinodalMatrixAtAmounts(f, f.V, states::WithAmount(f.x, k, f.x[k] + h));
    down = SpinodalMatrixAtAmounts(f, f.V, states::WithAmount(f.x, k, f.x[k] - h));
  }
  StabilityMatrix D(up.Rows());
  for (int p = 0; p < D.Rows(); ++p) {
    for (int q = 0; q < D.Columns(); ++q)
      D(p, q) = (up(p, q) - down(p, q)) / (2 * h);
  }
  return D;
}

std::vector<State> TestStates() {
  return stability_fixtures::MatrixTestStates(WithOwnSalinity("pure CO2", Pure(CO2), 300, 100));
}

void ExpectMatrixNear(const StabilityMatrix& actual, const StabilityMatrix& expected,
                      double relative) {
  ASSERT_EQ(actual.Rows(), expected.Rows());
  const double tolerance = relative * LargestElement(expected);
  for (int p = 0; p < actual.Rows(); ++p) {
    for (int q = 0; q < actual.Columns(); ++q)
      EXPECT_NEAR(actual(p, q), expected(p, q), tolerance) << "(" << p << ", " << q << ")";
  }
}

// By V and by the amount of every present component, the first one
// included, against central differences of the spinodal matrix.
TEST(DerivativeMatrix, IsTheDerivativeOfTheSpinodalMatrix) {
  for (const State& f : TestStates()) {
    for (int k : std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
      if (k >= 0 && !(f.x[k] > 0)) continue;
      SCOPED_TRACE(f.name + ", k = " + std::to_string(k));
      ExpectMatrixNear(DerivativeMatrix(k, f.x, f.s, f.T, f.V), SpinodalMatrixDifference(f, k),
                       1e-7);
    }
  }
}

// Euler's theorem for the degree −1 of the second derivatives:
// V·∂Q/∂V + Σ_k x_k·∂Q/∂n_k = −Q over all present k.
TEST(DerivativeMatrix, SatisfiesEulerHomogeneity) {
  for (const State& f : TestStates()) {
    SCOPED_TRACE(f.name);
    const StabilityMatrix Q = SpinodalMatrix(f.x, f.s, f.T, f.V);
    StabilityMatrix sum = DerivativeMatrix(-1, f.x, f.s, f.T, f.V);
    for (int p = 0; p < sum.Rows(); ++p) {
      for (int q = 0; q < sum.Columns(); ++q)
        sum(p, q) *= f.V;
    }
    for (Component k : PresentComponents(f.x)) {
      const StabilityMatrix Dk = DerivativeMatrix(k, f.x, f.s, f.T, f.V);
      for (int p = 0; p < sum.Rows(); ++p) {
        for (int q = 0; q < sum.Columns(); ++q)
          sum(p, q) += f.x[k] * Dk(p, q);
      }
    }
    StabilityMatrix minusQ = Q;
    for (int p = 0; p < Q.Rows(); ++p) {
      for (int q = 0; q < Q.Columns(); ++q)
        minusQ(p, q) = -Q(p, q);
    }
    ExpectMatrixNear(sum, minusQ, 1e-12);
  }
}

// Each element to `relative` of its own size; an element near 0, whose
// orders of evaluation may round differently, to 1e-14 of the largest.
void ExpectElementsNear(const std::vector<double>& actual, const std::vector<double>& expected,
                        double relative, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  double largest = 0.0;
  for (double value : expected)
    largest = std::max(largest, std::fabs(value));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], relative * std::fabs(expected[i]) + 1e-14 * largest)
        << what << "[" << i << "]";
  }
}

// Each set of indices evaluated once stands for all its orders: every
// ordered pair and triple holds what evaluating that order on its own
// gives, but for rounding, so no order is left out or given another
// set's value.
TEST(DerivativeMatrix, OneEvaluationForAllOrdersGivesEachOrdersDerivatives) {
  for (const State& f : TestStates()) {
    SCOPED_TRACE(f.name);
    const AmountDerivatives d = AmountDerivativesOf(f.x, f.s, f.T, DerivativeOrder::Third);
    const ThirdDerivatives each = ThirdDerivativesOf(d, f.T, f.V, Permutations::EachEvaluated);
    const ThirdDerivatives once = ThirdDerivativesOf(d, f.T, f.V, Permutations::OneForAll);
    ExpectElementsNear(once.Vij, each.Vij, 1e-12, "Vij");
    ExpectElementsNear(once.ijk, each.ijk, 1e-12, "ijk");
  }
}

// An absent component, and an index that names no component, give an
// m × m matrix of zeros without reading outside any array.
TEST(DerivativeMatrix, AbsentOrUnknownVariableGivesZeros) {
  MolecularMasses();
  const Composition x = Fluid({{H2O, 0.8}, {CO2, 0.2}});
  for (int k : {int{CH4}, -2, 15, 1000}) {
    const StabilityMatrix D = DerivativeMatrix(k, x, 0, 600, 60);
    ASSERT_EQ(D.Rows(), 2) << k;
    EXPECT_EQ(LargestElement(D), 0.0) << k;
  }
  EXPECT_EQ(DerivativeMatrix(-1, Composition{}, 0, 600, 60).Rows(), 0);
}

}  // namespace
