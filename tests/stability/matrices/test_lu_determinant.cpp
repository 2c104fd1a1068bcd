#include "stability/matrices/lu_determinant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Globals::Det_LU_Decomposition;
using Globals::StabilityMatrix;

void ExpectHolds(const StabilityMatrix& M, const StabilityMatrix& expected) {
  ASSERT_EQ(M.Rows(), expected.Rows());
  ASSERT_EQ(M.Columns(), expected.Columns());
  for (int i = 0; i < M.Rows(); ++i) {
    for (int j = 0; j < M.Columns(); ++j)
      EXPECT_DOUBLE_EQ(M(i, j), expected(i, j)) << "(" << i << ", " << j << ")";
  }
}

struct Case {
  const char* name;
  StabilityMatrix M;
  double det;
  StabilityMatrix factors;  // what M holds afterwards
};

// Hand-worked decompositions: the pivot choice (ties to the later row),
// the zero pivot replaced by 1e-30 and the cut below 1e-12.
TEST(LUDeterminant, WorkedDecompositions) {
  const std::vector<Case> cases = {
      {"one element", {{-2.0}}, -2.0, {{-2.0}}},
      {"at the cut", {{1e-12}}, 0.0, {{1e-12}}},
      {"zero", {{0.0}}, 0.0, {{1e-30}}},
      {"interchange", {{0, 1}, {1, 0}}, -1.0, {{1, 0}, {0, 1}}},
      {"tie to the later row", {{4, 3}, {6, 3}}, -6.0, {{6, 3}, {4.0 / 6.0, 1}}},
      {"singular", {{1, 2}, {2, 4}}, 0.0, {{2, 4}, {0.5, 1e-30}}},
      {"zero pivot above the cut", {{1e20, 0}, {0, 0}}, 1e-10, {{1e20, 0}, {0, 1e-30}}},
      {"leading block of a 2x3",
       {{1, 2, 8}, {3, 4, 9}},
       -2.0,
       {{3, 4, 8}, {1.0 / 3.0, 2.0 / 3.0, 9}}},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(Det_LU_Decomposition(c.M), c.det);
    ExpectHolds(c.M, c.factors);
  }
}

TEST(LUDeterminant, EmptyMatrixHasDeterminantOne) {
  StabilityMatrix empty;
  EXPECT_EQ(Det_LU_Decomposition(empty), 1.0);
}

// Against the permutation expansion of a 4x4 with pivoting needed and
// entries of mixed magnitude.
TEST(LUDeterminant, AgreesWithTheLeibnizExpansion) {
  const StabilityMatrix M = {
      {0.0, 2.5, -1.0, 4.0}, {3.0, 1e-3, 7.0, -2.0}, {-6.0, 0.5, 2.0, 1.0}, {1.0, 8.0, -3.0, 0.25}};
  double expected = 0.0;
  int perm[4] = {0, 1, 2, 3};
  do {
    double term = 1.0;
    int inversions = 0;
    for (int i = 0; i < 4; ++i) {
      term *= M(i, perm[i]);
      for (int j = i + 1; j < 4; ++j)
        inversions += perm[i] > perm[j];
    }
    expected += inversions % 2 ? -term : term;
  } while (std::next_permutation(perm, perm + 4));
  StabilityMatrix work = M;
  EXPECT_NEAR(Det_LU_Decomposition(work), expected, 1e-12 * std::fabs(expected));
}

// The factors are those of M's rows in the order reported: the unit lower
// factor times the upper one gives them back.
TEST(LUDeterminant, RowOrderNamesTheRowsOfTheFactors) {
  const std::vector<StabilityMatrix> matrices = {
      {{0, 1}, {1, 0}},
      {{4, 3}, {6, 3}},
      {{0.0, 2.5, -1.0, 4.0},
       {3.0, 1e-3, 7.0, -2.0},
       {-6.0, 0.5, 2.0, 1.0},
       {1.0, 8.0, -3.0, 0.25}},
  };
  for (const StabilityMatrix& M : matrices) {
    StabilityMatrix LU = M;
    std::vector<int> rowOrder;
    Globals::LuDeterminant(LU, rowOrder);
    const int n = M.Rows();
    ASSERT_EQ(static_cast<int>(rowOrder.size()), n);
    for (int k = 0; k < n; ++k) {
      for (int j = 0; j < n; ++j) {
        double product = 0.0;
        for (int l = 0; l <= std::min(k, j); ++l)
          product += (l == k ? 1.0 : LU(k, l)) * LU(l, j);
        EXPECT_NEAR(product, M(rowOrder[k], j), 1e-13) << "row " << k << ", column " << j;
      }
    }
  }
}

// A determinant that is not a number is a failure for the searches, not a
// root: it must not come back as 0.0. An infinite one passes unchanged.
TEST(LUDeterminant, NonFiniteDeterminantsAreNotCutToZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  StabilityMatrix withNaN = {{1.0, nan}, {0.5, 2.0}};
  EXPECT_TRUE(std::isnan(Det_LU_Decomposition(withNaN)));
  StabilityMatrix withInf = {{inf}};
  EXPECT_EQ(Det_LU_Decomposition(withInf), inf);
}

// The sign from the factors is that of the determinant, also where the
// product of the pivots overflows, and 0 where a pivot vanishes or is not
// a number.
TEST(LUDeterminant, SignFromTheFactors) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct SignCase {
    const char* name;
    StabilityMatrix M;
    int sign;
  };
  const std::vector<SignCase> cases = {
      {"one interchange", {{0, 1}, {1, 0}}, -1},
      {"tie to the later row", {{4, 3}, {6, 3}}, -1},
      {"pivoting needed",
       {{0.0, 2.5, -1.0, 4.0}, {3.0, 1e-3, 7.0, -2.0}, {-6.0, 0.5, 2.0, 1.0}, {1.0, 8.0, -3.0, 0.25}},
       1},
      {"a cycle of three rows", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, 1},
      {"product beyond the range, negative",
       {{0, 1e200, 0}, {1e200, 0, 0}, {0, 0, 1e200}},
       -1},
      {"product beyond the range, positive", {{-1e200, 0}, {0, -1e200}}, 1},
      {"singular", {{1, 2}, {2, 4}}, 0},
      {"not a number", {{1.0, nan}, {0.5, 2.0}}, 0},
  };
  for (SignCase c : cases) {
    SCOPED_TRACE(c.name);
    StabilityMatrix product = c.M;
    const double det = Det_LU_Decomposition(product);
    if (std::isfinite(det) && det != 0) {
      EXPECT_EQ((det > 0) - (det < 0), c.sign);
    }
    EXPECT_EQ(Globals::LuDeterminantSign(c.M), c.sign);
  }
}

}  // namespace
