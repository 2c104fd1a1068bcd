#include "stability/matrices/determinant_sign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stability/matrices/lu_determinant.h"

namespace {

using Globals::DeterminantSignOf;
using Globals::StabilityMatrix;

// Each element rounded to its own size: the magnitudes are the elements'.
StabilityMatrix Magnitudes(const StabilityMatrix& M) {
  StabilityMatrix magnitudes(M.Rows(), M.Columns());
  for (int i = 0; i < M.Rows(); ++i) {
    for (int j = 0; j < M.Columns(); ++j)
      magnitudes(i, j) = std::fabs(M(i, j));
  }
  return magnitudes;
}

int SignOf(const StabilityMatrix& M) {
  return DeterminantSignOf(M, Magnitudes(M)).Sign();
}

struct Case {
  std::string name;
  StabilityMatrix M;
  int sign;
};

// Hand-worked determinants: clear signs, one whose diagonal vanishes (its
// scale must stay finite), one beyond the range of a double, and singular
// matrices, whose sign rounding alone would set.
TEST(DeterminantSign, WorkedSigns) {
  const std::vector<Case> cases = {
      {"positive 2x2, det 11", {{4, 1}, {1, 3}}, 1},
      {"negative 2x2, det -11", {{-4, 1}, {1, 3}}, -1},
      {"zero diagonal, det -4", {{0, 2}, {2, 0}}, -1},
      {"volume diagonal 0, det -1", {{0, 1, 0}, {1, 5, 1}, {0, 1, 2}}, -1},
      {"det 1e400", {{1e200, 0}, {0, 1e200}}, 1},
      {"singular", {{1, 2}, {2, 4}}, 0},
      {"singular 3x3", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0},
      {"zero", {{0}}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SignOf(c.M), c.sign) << c.name;
  StabilityMatrix huge = {{1e200, 0}, {0, 1e200}};
  EXPECT_TRUE(std::isinf(Globals::LuDeterminant(huge)));
}

// The scaled determinant is det M divided by the product of the diagonal
// magnitudes.
TEST(DeterminantSign, ScaledDeterminantIsDetOverTheDiagonal) {
  const StabilityMatrix M = {{4, 1, -2}, {1, -9, 3}, {-2, 3, 16}};
  const double det = 4 * (-9 * 16 - 3 * 3) - 1 * (1 * 16 - 3 * -2) + -2 * (1 * 3 - -9 * -2);
  const Globals::DeterminantSign d = DeterminantSignOf(M, Magnitudes(M));
  EXPECT_NEAR(d.scaled, det / (4 * 9 * 16), 1e-15);
  EXPECT_GT(d.roundingError, 0.0);
  EXPECT_LT(d.roundingError, 1e-12);
}

// One element, 1e-10, summed from terms of the given magnitude: its sign
// counts while the terms cancel to no less than about 1e-14 of their size,
// a few dozen units in the last place.
TEST(DeterminantSign, CancelledTermsHideTheSign) {
  const StabilityMatrix M = {{1e-10}};
  EXPECT_EQ(DeterminantSignOf(M, {{1.0}}).Sign(), 1);
  EXPECT_EQ(DeterminantSignOf(M, {{1e3}}).Sign(), 1);
  EXPECT_EQ(DeterminantSignOf(M, {{1e5}}).Sign(), 0);
  EXPECT_EQ(DeterminantSignOf({{-1e-10}}, {{1e3}}).Sign(), -1);
}

// Hilbert matrices are positive definite, and their condition grows by
// about 30 per order: a sign is never wrong, and it is known while the
// condition (about 1e10 at order 8) leaves it clear of rounding.
TEST(DeterminantSign, HilbertMatricesNeverGetTheWrongSign) {
  for (int n = 1; n <= 16; ++n) {
    StabilityMatrix H(n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j)
        H(i, j) = 1.0 / (i + j + 1);
    }
    const int sign = SignOf(H);
    EXPECT_NE(sign, -1) << "order " << n;
    if (n <= 8) {
      EXPECT_EQ(sign, 1) << "order " << n;
    }
  }
}

// Elements that are not numbers leave no sign.
TEST(DeterminantSign, NotANumberHasNoSign) {
  const double nan = std::nan("");
  EXPECT_EQ(SignOf({{1, nan}, {nan, 1}}), 0);
  EXPECT_EQ(SignOf({{nan}}), 0);
}

}  // namespace
