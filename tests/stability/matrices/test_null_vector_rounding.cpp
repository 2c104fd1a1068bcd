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
    const double bound = NullVectorRounding(Q, magnitudes, u, {1, 1, 1}, A);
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
  const double bound = NullVectorRounding(Q, magnitudes, {1, 1, 1}, {1, 1, 1}, A);
  EXPECT_GT(bound, 0.0);
  EXPECT_LT(bound, 1e3 * 2.220446049250313e-16 * terms);
}

}  // namespace
