#include "stability/matrices/null_vector_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Globals::NullVectorRounding;
using Globals::StabilityMatrix;

// A symmetric tensor of order 3 at [(c·3 + a)·3 + b] whose entries sum to
// zero, so that the form along (1, 1, 1) vanishes, as at a critical point.
std::vector<double> VanishingAlongOnes() {
  std::vector<double> A(27);
  double sum = 0.0;
  for (int c = 0; c < 3; ++c) {
    for (int a = 0; a < 3; ++a) {
      for (int b = 0; b < 3; ++b) {
        const int i = (c * 3 + a) * 3 + b;
        A[i] = (a + 1) * (b + 1) * (c + 1) + 3.0 * (a == b) * (b == c);
        sum += A[i];
      }
    }
  }
  for (double& value : A)
    value -= sum / 27;
  return A;
}

long double FormAlong(const std::vector<double>& A, const std::vector<long double>& u) {
  long double sum = 0.0L;
  for (int c = 0; c < 3; ++c) {
    for (int a = 0; a < 3; ++a) {
      for (int b = 0; b < 3; ++b)
        sum += static_cast<long double>(A[(c * 3 + a) * 3 + b]) * u[a] * u[b] * u[c];
    }
  }
  return sum;
}

struct Perturbed {
  std::string name;
  double scale;  // u is scale·(1, 1, 1) plus the perturbation
  std::vector<double> change;
};

// The exact null vector of the Laplacian of a triangle is (1, 1, 1), the
// form along it 0. Along a u moved off it, the form differs from λ³ times
// that along (1, 1, 1) — zero — by what u's error does, which the bound
// must cover and stay near, whatever u's scale (it is scaled out).
TEST(NullVectorRounding, CoversWhatAnErrorOfUDoesToTheFormAndStaysNearIt) {
  const StabilityMatrix Q = {{2, -1, -1}, {-1, 2, -1}, {-1, -1, 2}};
  const StabilityMatrix magnitudes = {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}};
  const std::vector<double> A = VanishingAlongOnes();
  const std::vector<Perturbed> cases = {
      {"1e-3 off, mostly along the second variable", 1, {0, 1e-3, -3e-4}},
      {"1e-7 off, along the third", 1, {0, 0, 1e-7}},
      {"1e-5 off in every component", 1, {2e-5, -1e-5, 1.5e-5}},
      {"the same at 1e5 times the size", 1e5, {2, -1, 1.5}},
  };
  for (const Perturbed& p : cases) {
    SCOPED_TRACE(p.name);
    std::vector<double> u(3);
    std::vector<long double> exact(3);
    for (int a = 0; a < 3; ++a) {
      u[a] = p.scale + p.change[a];
      exact[a] = u[a];
    }
    const long double error = std::fabs(FormAlong(A, exact));
    const double bound = NullVectorRounding(Q, magnitudes, u, 0, {1, 1, 1}, A);
    EXPECT_GE(bound, error);
    EXPECT_LE(bound, 10 * error);
  }
}

// Where u is the exact null vector, only rounding is left: the bound is
// a few units in the last place of the form's terms.
TEST(NullVectorRounding, OnlyRoundingWhereUIsExact) {
  const StabilityMatrix Q = {{2, -1, -1}, {-1, 2, -1}, {-1, -1, 2}};
  const StabilityMatrix magnitudes = {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}};
  const std::vector<double> A = VanishingAlongOnes();
  double terms = 0.0;
  for (double value : A)
    terms += std::fabs(value);
  const double bound = NullVectorRounding(Q, magnitudes, {1, 1, 1}, 0, {1, 1, 1}, A);
  EXPECT_GT(bound, 0.0);
  EXPECT_LT(bound, 1e3 * 2.220446049250313e-16 * terms);
}

// The same matrix, form and u in other units (each variable times a power
// of two, so that the change is exact): Q → D·Q·D, A → A·D³, u → D⁻¹·u and
// the sizes → D⁻¹·sizes describe the same form along the same null vector,
// and the bound is the same. Unequal sizes, and rows of unequal size.
TEST(NullVectorRounding, TheSameInOtherUnits) {
  const StabilityMatrix Q = {{2, -1, -1}, {-1, 2, -1}, {-1, -1, 2}};
  const StabilityMatrix magnitudes = {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}};
  const std::vector<double> A = VanishingAlongOnes(), u = {1 + 2e-5, 1 - 1e-5, 1 + 1.5e-5};
  const double d[3] = {std::ldexp(1.0, -20), 1.0, std::ldexp(1.0, 13)};
  StabilityMatrix Qd(3), magnitudesD(3);
  std::vector<double> Ad(27), ud(3), sizesD(3);
  for (int a = 0; a < 3; ++a) {
    ud[a] = u[a] / d[a];
    sizesD[a] = 1 / d[a];
    for (int b = 0; b < 3; ++b) {
      Qd(a, b) = d[a] * Q(a, b) * d[b];
      magnitudesD(a, b) = d[a] * magnitudes(a, b) * d[b];
      for (int c = 0; c < 3; ++c)
        Ad[(c * 3 + a) * 3 + b] = A[(c * 3 + a) * 3 + b] * d[a] * d[b] * d[c];
    }
  }
  const double bound = NullVectorRounding(Q, magnitudes, u, 0, {1, 1, 1}, A);
  EXPECT_NEAR(NullVectorRounding(Qd, magnitudesD, ud, 0, sizesD, Ad), bound, 1e-9 * bound);
}

// Where the rows left after the null vector's own do not determine it, no
// bound: rows that repeat each other, or elements whose rounding may be as
// large as they are.
TEST(NullVectorRounding, NoneWhereTheOtherRowsDoNotDetermineU) {
  const std::vector<double> A = VanishingAlongOnes();
  struct Case {
    std::string name;
    StabilityMatrix Q, magnitudes;
  };
  const std::vector<Case> cases = {
      {"rows that repeat each other",
       {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
       {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
      {"elements summed from terms 1e15 times their size",
       {{2, -1, -1}, {-1, 2, -1}, {-1, -1, 2}},
       {{2e15, 1e15, 1e15}, {1e15, 2e15, 1e15}, {1e15, 1e15, 2e15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(std::isinf(NullVectorRounding(c.Q, c.magnitudes, {1, 1, 1}, 0, {1, 1, 1}, A)));
  }
}

}  // namespace
