#include "stability/matrices/helmholtz_derivatives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "eos/constants.h"

// The Helmholtz derivatives against finite differences of the Helmholtz
// energy itself, with mixing rules Aa(n) and B(n) that are cubic
// polynomials in three amounts, so that every first, second and third
// amount derivative (b_ij, b_ijk and a_ijk included) is non-zero.
namespace {

using Globals::AmountDerivatives;

constexpr int m = 3;
using Amounts = std::array<long double, m>;

// c1·n + n·c2·n + c3(n, n, n) with symmetric coefficients.
struct CubicForm {
  std::array<double, m> c1;
  std::array<std::array<double, m>, m> c2;
  double c3_012;  // the coefficient of n_0·n_1·n_2
  double c3_001;  // of n_0²·n_1

  long double Value(const Amounts& n) const {
    long double sum = c3_012 * n[0] * n[1] * n[2] + c3_001 * n[0] * n[0] * n[1];
    for (int i = 0; i < m; ++i) {
      sum += c1[i] * n[i];
      for (int j = 0; j < m; ++j)
        sum += c2[i][j] * n[i] * n[j];
    }
    return sum;
  }
  double First(int i, const Amounts& n) const {
    long double sum = c1[i];
    for (int j = 0; j < m; ++j)
      sum += 2 * c2[i][j] * n[j];
    if (i == 0) sum += c3_012 * n[1] * n[2] + 2 * c3_001 * n[0] * n[1];
    if (i == 1) sum += c3_012 * n[0] * n[2] + c3_001 * n[0] * n[0];
    if (i == 2) sum += c3_012 * n[0] * n[1];
    return static_cast<double>(sum);
  }
  double Second(int i, int j, const Amounts& n) const {
    long double sum = 2 * c2[i][j];
    const int k = 3 - i - j;  // the third index when i ≠ j
    if (i != j) sum += c3_012 * n[k];
    if (i == 0 && j == 0) sum += 2 * c3_001 * n[1];
    if ((i == 0 && j == 1) || (i == 1 && j == 0)) sum += 2 * c3_001 * n[0];
    return static_cast<double>(sum);
  }
  double Third(int i, int j, int k) const {
    std::array<int, 3> sorted{i, j, k};
    std::sort(sorted.begin(), sorted.end());
    if (sorted == std::array<int, 3>{0, 1, 2}) return c3_012;
    if (sorted == std::array<int, 3>{0, 0, 1}) return 2 * c3_001;
    return 0.0;
  }
};

const CubicForm Attraction{
    {1e6, -2e6, 5e5}, {{{6e7, 3e7, 2e7}, {3e7, 4e7, 1.5e7}, {2e7, 1.5e7, 2.5e7}}}, 8e6, -5e6};
const CubicForm CoVolume{
    {18.0, 27.0, 30.0}, {{{1.5, -0.8, 0.4}, {-0.8, 0.6, 0.0}, {0.4, 0.0, -0.3}}}, 2.0, -1.2};

constexpr double T = 600.0;
constexpr double V = 60.0;
const Amounts x{0.5L, 0.3L, 0.2L};

// A(V, n) in long double, so that third differences keep their digits.
long double Helmholtz(long double volume, const Amounts& n) {
  const long double RT = static_cast<long double>(Globals::R) * T;
  const long double total = n[0] + n[1] + n[2];
  const long double Aa = Attraction.Value(n), B = CoVolume.Value(n);
  long double ideal = 0.0L;
  for (long double ni : n)
    ideal += RT * ni * std::log(ni);
  return ideal - total * RT * std::log(volume - B) -
         Aa / (B * std::sqrt(static_cast<long double>(T))) * std::log(1 + B / volume);
}

AmountDerivatives Record() {
  AmountDerivatives d;
  for (int p = 0; p < m; ++p) {
    d.present.push_back(p);
    d.amount.push_back(static_cast<double>(x[p]));
  }
  d.attraction = static_cast<double>(Attraction.Value(x));
  d.coVolume = static_cast<double>(CoVolume.Value(x));
  for (int p = 0; p < m; ++p) {
    d.a1.push_back(Attraction.First(p, x));
    d.b1.push_back(CoVolume.First(p, x));
    for (int q = 0; q < m; ++q) {
      d.a2.push_back(Attraction.Second(p, q, x));
      d.b2.push_back(CoVolume.Second(p, q, x));
      for (int u = 0; u < m; ++u) {
        d.a3.push_back(Attraction.Third(p, q, u));
        d.b3.push_back(CoVolume.Third(p, q, u));
      }
    }
  }
  return d;
}

// Nested central differences of A by the variables listed: −1 for V, p for
// n_p. Exact for coinciding variables too (the steps add up).
long double Difference(const std::vector<int>& variables, long double volume, Amounts n) {
  if (variables.empty()) return Helmholtz(volume, n);
  const int v = variables.back();
  const std::vector<int> rest(variables.begin(), variables.end() - 1);
  const long double h = v < 0 ? 1e-4L * V : 1e-4L;
  long double up, down;
  if (v < 0) {
    up = Difference(rest, volume + h, n);
    down = Difference(rest, volume - h, n);
  } else {
    Amounts nUp = n, nDown = n;
    nUp[v] += h;
    nDown[v] -= h;
    up = Difference(rest, volume, nUp);
    down = Difference(rest, volume, nDown);
  }
  return (up - down) / (2 * h);
}

double Expected(const std::vector<int>& variables) {
  return static_cast<double>(Difference(variables, V, x));
}

struct Comparison {
  std::vector<int> variables;
  double analytic;
};

// Tolerance relative to the largest element of the family, as the
// elements span several orders of magnitude.
void ExpectFamilyMatches(const std::vector<Comparison>& family) {
  double scale = 0.0;
  for (const Comparison& c : family)
    scale = std::max(scale, std::fabs(c.analytic));
  for (const Comparison& c : family) {
    std::string name;
    for (int v : c.variables)
      name += v < 0 ? "V" : std::to_string(v);
    EXPECT_NEAR(c.analytic, Expected(c.variables), 1e-6 * scale) << "A_" << name;
  }
}

TEST(HelmholtzDerivatives, SecondDerivativesAreThoseOfTheHelmholtzEnergy) {
  const AmountDerivatives d = Record();
  const Globals::HelmholtzPoint at = Globals::HelmholtzPointOf(d, T, V);
  std::vector<Comparison> family = {{{-1, -1}, Globals::HelmholtzVV(d, at)}};
  for (int p = 0; p < m; ++p) {
    family.push_back({{-1, p}, Globals::HelmholtzVi(d, at, p)});
    for (int q = 0; q < m; ++q)
      family.push_back({{p, q}, Globals::HelmholtzIJ(d, at, p, q)});
  }
  ExpectFamilyMatches(family);
}

TEST(HelmholtzDerivatives, ThirdDerivativesAreThoseOfTheHelmholtzEnergy) {
  const AmountDerivatives d = Record();
  const Globals::HelmholtzPoint at = Globals::HelmholtzPointOf(d, T, V);
  std::vector<Comparison> family = {{{-1, -1, -1}, Globals::HelmholtzVVV(d, at)}};
  for (int p = 0; p < m; ++p) {
    family.push_back({{-1, -1, p}, Globals::HelmholtzVVi(d, at, p)});
    for (int q = 0; q < m; ++q) {
      family.push_back({{-1, p, q}, Globals::HelmholtzVij(d, at, p, q)});
      for (int u = 0; u < m; ++u)
        family.push_back({{p, q, u}, Globals::HelmholtzIJK(d, at, p, q, u)});
    }
  }
  ExpectFamilyMatches(family);
}

}  // namespace
