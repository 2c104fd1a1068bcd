#include "stability/matrices/null_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Globals::NullVector;
using Globals::StabilityMatrix;

// Σ_k λ_k·v_k·v_kᵀ for orthogonal v_k, then rows and columns scaled by d:
// its null vector is v_0 divided by d.
StabilityMatrix FromEigenpairs(const std::vector<std::vector<double>>& v,
                               const std::vector<double>& lambda, const std::vector<double>& d) {
  const int m = static_cast<int>(d.size());
  StabilityMatrix Q(m);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) {
      double sum = 0.0;
      for (std::size_t k = 0; k < lambda.size(); ++k)
        sum += lambda[k] * v[k][i] * v[k][j];
      Q(i, j) = d[i] * sum * d[j];
    }
  }
  return Q;
}

struct Case {
  std::string name;
  StabilityMatrix Q;
  std::vector<double> expected;  // up to sign and scale
};

// Singular matrices of known null vector: symmetric, indefinite, with rows
// of very different size (as the volume row and a trace's row are), one
// with a diagonal of 1e13 beside elements of order 1, and one whose volume
// row vanishes to rounding at a spinodal where the volume decouples from
// the amounts (NH3 0.7, nC4H10 0.3 near 99.15 cm³/mol and 345.5 K).
TEST(NullVector, FindsTheKnownNullVector) {
  const double r2 = std::sqrt(0.5), r3 = std::sqrt(1.0 / 3), r6 = std::sqrt(1.0 / 6);
  const std::vector<std::vector<double>> v = {{r3, r3, r3}, {r2, -r2, 0}, {r6, r6, -2 * r6}};
  const std::vector<Case> cases = {
      {"1x1", {{0.0}}, {1.0}},
      {"2x2", {{1, 2}, {2, 4}}, {2, -1}},
      {"indefinite", FromEigenpairs(v, {0, 3, -2}, {1, 1, 1}), v[0]},
      {"scaled rows", FromEigenpairs(v, {0, 3, 5}, {1e-4, 1, 1e5}), {r3 / 1e-4, r3, r3 / 1e5}},
      {"a huge diagonal", {{1e13, 1e3, 1e3}, {1e3, 2, 2}, {1e3, 2, 2}}, {0, 1, -1}},
      {"a vanishing volume row", {{-3.3e-16, -1.04e-12}, {-1.04e-12, 6678.5}}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> u = NullVector(c.Q);
    ASSERT_EQ(u.size(), c.expected.size());
    double largest = 0.0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
      if (std::fabs(u[i]) > largest) largest = std::fabs(u[i]);
      if (std::fabs(c.expected[i]) > std::fabs(c.expected[at])) at = i;
    }
    EXPECT_DOUBLE_EQ(largest, 1.0);
    const double factor = u[at] / c.expected[at];
    for (std::size_t i = 0; i < u.size(); ++i)
      EXPECT_NEAR(u[i], factor * c.expected[i], 1e-9) << i;
  }
}

TEST(NullVector, EmptyMatrixHasAnEmptyNullVector) {
  EXPECT_TRUE(NullVector(StabilityMatrix()).empty());
}

}  // namespace
