#include "stability/matrices/cofactor_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stability/matrices/lu_determinant.h"

namespace {

using Globals::CofactorMatrix;
using Globals::StabilityMatrix;

void ExpectEqualMatrices(const StabilityMatrix& actual, const StabilityMatrix& expected) {
  ASSERT_EQ(actual.Rows(), expected.Rows());
  ASSERT_EQ(actual.Columns(), expected.Columns());
  for (int i = 0; i < actual.Rows(); ++i) {
    for (int j = 0; j < actual.Columns(); ++j)
      EXPECT_DOUBLE_EQ(actual(i, j), expected(i, j)) << "(" << i << ", " << j << ")";
  }
}

struct Case {
  const char* name;
  StabilityMatrix M;
  StabilityMatrix cofactors;
};

// An element that is exactly 0.0 gets its true cofactor, which does not
// depend on it: [[0, 2], [3, 4]] has the cofactor 4 at (0, 0). A minor
// whose determinant is cut to 0.0 still gives 0.0.
TEST(CofactorMatrix, HandWorkedCofactors) {
  const std::vector<Case> cases = {
      {"1x1", {{5.0}}, {{1.0}}},
      {"1x1 zero", {{0.0}}, {{1.0}}},
      {"symmetric", {{2, 1}, {1, 3}}, {{3, -1}, {-1, 2}}},
      {"zero element", {{0, 2}, {3, 4}}, {{4, -3}, {-2, 0}}},
      {"3x3", {{1, 2, 3}, {0, 4, 5}, {1, 0, 6}}, {{24, 5, -4}, {-12, 3, 2}, {-2, -5, 4}}},
      {"leading block of a 2x3", {{2, 1, 9}, {1, 3, 9}}, {{3, -1}, {-1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Globals::Cofactors method :
         {Globals::Cofactors::OfEachMinor, Globals::Cofactors::FromOneDecomposition}) {
      const StabilityMatrix before = c.M;
      ExpectEqualMatrices(CofactorMatrix(c.M, method), c.cofactors);
      ExpectEqualMatrices(c.M, before);
    }
  }
}

// Laplace: Σ_j M(i, j)·C(i, j) = det M for every row i.
TEST(CofactorMatrix, ExpandsTheDeterminantAlongEveryRow) {
  const StabilityMatrix M = {
      {0.0, 2.5, -1.0, 4.0}, {3.0, 1e-3, 7.0, -2.0}, {-6.0, 0.5, 2.0, 1.0}, {1.0, 8.0, -3.0, 0.25}};
  StabilityMatrix work = M;
  const double det = Globals::Det_LU_Decomposition(work);
  const StabilityMatrix C = CofactorMatrix(M);
  for (int i = 0; i < 4; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 4; ++j)
      sum += M(i, j) * C(i, j);
    EXPECT_NEAR(sum, det, 1e-12 * std::fabs(det)) << "row " << i;
  }
}

// The cofactors from one decomposition are those of each minor, also where
// the matrix is singular (a spinodal matrix at its root, whose cofactors
// the critical matrix takes) and where its rows lie twelve orders of
// magnitude apart (a trace's row).
TEST(CofactorMatrix, OneDecompositionGivesEachMinorsCofactor) {
  const StabilityMatrix singular = {
      {4.0, -2.0, 1.0, 3.0}, {-2.0, 5.0, 0.5, 1.0}, {2.0, 3.0, 1.5, 4.0}, {1.0, 0.25, -3.0, 2.0}};
  StabilityMatrix trace = singular;
  for (int j = 0; j < 4; ++j)
    trace(0, j) *= 1e-12;
  for (const StabilityMatrix& M : {singular, trace}) {
    const StabilityMatrix ofEachMinor = CofactorMatrix(M, Globals::Cofactors::OfEachMinor);
    const StabilityMatrix fromOne = CofactorMatrix(M, Globals::Cofactors::FromOneDecomposition);
    double largest = 0.0;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j)
        largest = std::max(largest, std::fabs(ofEachMinor(i, j)));
    }
    ASSERT_GT(largest, 0.0);
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(fromOne(i, j), ofEachMinor(i, j), 1e-13 * largest) << i << ", " << j;
    }
  }
}

}  // namespace
