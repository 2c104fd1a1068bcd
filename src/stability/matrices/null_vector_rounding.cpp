#include "stability/matrices/null_vector_rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/lu_determinant.h"

namespace Globals {
namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// A vector, or a matrix of order n row by row, with the magnitude of what
// each element was summed from.
struct Summed {
  std::vector<double> value, magnitude;
};

// Σ_c A[c, a, b]·x_c, for A at [(c·n + a)·n + b].
Summed Along(const std::vector<double>& A, const std::vector<double>& x, std::size_t n) {
  Summed M{std::vector<double>(n * n, 0.0), std::vector<double>(n * n, 0.0)};
  for (std::size_t c = 0, i = 0; c < n; ++c) {
    for (std::size_t ab = 0; ab < n * n; ++ab, ++i) {
      M.value[ab] += A[i] * x[c];
      M.magnitude[ab] += std::fabs(A[i] * x[c]);
    }
  }
  return M;
}

// M·x and its magnitude.
Summed Times(const Summed& M, const std::vector<double>& x, std::size_t n) {
  Summed y{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) {
      y.value[a] += M.value[a * n + b] * x[b];
      y.magnitude[a] += M.magnitude[a * n + b] * std::fabs(x[b]);
    }
  }
  return y;
}

// Sᵀ·y for a vector y, with its magnitude.
Summed Carried(const std::vector<double>& S, const Summed& y, std::size_t n) {
  Summed z{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)};
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t k = 0; k < n; ++k) {
      z.value[k] += S[a * n + k] * y.value[a];
      z.magnitude[k] += std::fabs(S[a * n + k]) * y.magnitude[a];
    }
  }
  return z;
}

// SᵀMS for a matrix M, with its magnitude.
Summed CarriedBothSides(const std::vector<double>& S, const Summed& M, std::size_t n) {
  Summed MS{std::vector<double>(n * n, 0.0), std::vector<double>(n * n, 0.0)};
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) {
      for (std::size_t l = 0; l < n; ++l) {
        MS.value[a * n + l] += M.value[a * n + b] * S[b * n + l];
        MS.magnitude[a * n + l] += M.magnitude[a * n + b] * std::fabs(S[b * n + l]);
      }
    }
  }
  Summed K{std::vector<double>(n * n, 0.0), std::vector<double>(n * n, 0.0)};
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t k = 0; k < n; ++k) {
      for (std::size_t l = 0; l < n; ++l) {
        K.value[k * n + l] += S[a * n + k] * MS.value[a * n + l];
        K.magnitude[k * n + l] += std::fabs(S[a * n + k]) * MS.magnitude[a * n + l];
      }
    }
  }
  return K;
}

// The most G·e can be for |e_k| ≤ spread_k, G with the rounding of its
// sums.
double Spread(const Summed& G, const std::vector<double>& spread) {
  double sum = 0.0;
  for (std::size_t k = 0; k < spread.size(); ++k)
    sum += (std::fabs(G.value[k]) + G.magnitude[k] * 4 * Epsilon * spread.size()) * spread[k];
  return sum;
}

// The same for eᵀ·K·e.
double SpreadBoth(const Summed& K, const std::vector<double>& spread) {
  const std::size_t n = spread.size();
  double sum = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t l = 0; l < n; ++l)
      sum += (std::fabs(K.value[k * n + l]) + K.magnitude[k * n + l] * 6 * Epsilon * n) *
             spread[k] * spread[l];
  }
  return sum;
}

}  // namespace

// A row of Q times the cofactors of another row is a determinant with two
// equal rows, so the cofactors of Q's exact elements span the null space
// of R, Q without the row u comes from: u = λ·u* + δ with R·u* = 0, and δ,
// orthogonal to u with each variable in units of its size, solves
// B·δ = (R·u, 0) for B, R with that row of u below.
// R·u, computed from u as it came out, holds every rounding that made u,
// that of each minor's decomposition included; what Q's elements, the
// product and the solution for δ may add lies within a spread ρ of it.
// The form along u is that along λ·u* plus 3·g·δ − 3·H(δ, δ) + A(δ, δ, δ)
// exactly, with g_c = Σ_ab A_abc·u_a·u_b and H_ab = Σ_c A_abc·u_c. The part
// of δ within the spread, S·e with S = B⁻¹ and |e_k| ≤ ρ_k, is carried
// through g, H and A as signed sums before any magnitude is taken: where u
// is poorly determined (NaCl beside a little water, whose rows nearly
// cancel; a trace) S is large along a direction in which the form hardly
// changes. Bounded cofactor by cofactor, each with its own determinant's
// rounding, u's part stood a thousand times and more above the form's
// error there and hid true critical points. The sum is taken twice: measured against forms in
// high precision, where Q's elements carry correlated errors (brines at
// 8 600 K) their worst case is nearly what happens, and the sum alone came
// to 1.01 times the error.
double NullVectorRounding(const StabilityMatrix& Q, const StabilityMatrix& magnitudes,
                          const std::vector<double>& u, int row, const std::vector<double>& sizes,
                          const std::vector<double>& thirdDerivatives) {
  const int m = Q.Rows();
  if (m < 2) return 0.0;
  const std::size_t n = static_cast<std::size_t>(m);
  // B in the units of the variables (column a times the size of its
  // variable), R's rows first; the residual R·u with the spread of its
  // elements' rounding and its own.
  StabilityMatrix B(m);
  std::vector<double> residual(n, 0.0), spread(n, 0.0);
  for (int i = 0, k = 0; i < m; ++i) {
    if (i == row) continue;
    double magnitude = 0.0;
    for (int a = 0; a < m; ++a) {
      B(k, a) = Q(i, a) * sizes[a];
      residual[k] += Q(i, a) * u[a];
      magnitude += (ElementRoundings * std::fabs(magnitudes(i, a)) + (m + 1) * std::fabs(Q(i, a))) *
                   std::fabs(u[a]);
    }
    spread[k++] = Epsilon * magnitude;
  }
  for (int a = 0; a < m; ++a)
    B(m - 1, a) = u[a] / sizes[a];
  StabilityMatrix factors = B;
  std::vector<int> rowOrder;
  LuDeterminant(factors, rowOrder);
  for (int j = 0; j < m; ++j) {
    if (factors(j, j) == ZeroPivot) return std::numeric_limits<double>::infinity();
  }
  const std::vector<double> y = LuSolve(factors, rowOrder, residual);
  // What the solution leaves of the residual counts in its spread.
  for (int k = 0; k < m; ++k) {
    double left = residual[k], magnitude = std::fabs(residual[k]);
    for (int a = 0; a < m; ++a) {
      left -= B(k, a) * y[a];
      magnitude += std::fabs(B(k, a) * y[a]);
    }
    spread[k] += std::fabs(left) + (m + 2) * Epsilon * magnitude;
  }
  std::vector<double> delta(n), S(n * n);
  for (std::size_t a = 0; a < n; ++a)
    delta[a] = sizes[a] * y[a];
  // B's elements carry the rounding of Q's, ΔB: the exact solution moves as
  // if the residual moved by ΔB along δ, and by ΔB along that move in turn,
  // which S·ΔB of size η < 1 leaves within 1/(1 − η) of the first. Where η
  // reaches a half, B's rounding may move δ as far as δ itself: no bound.
  std::vector<double> rowRounding(n, 0.0);
  for (int i = 0, k = 0; i < m; ++i) {
    if (i == row) continue;
    double alongDelta = 0.0;
    for (int a = 0; a < m; ++a) {
      const double element = ElementRoundings * std::fabs(magnitudes(i, a)) + std::fabs(Q(i, a));
      alongDelta += element * std::fabs(delta[a]);
      rowRounding[k] += element * sizes[a];
    }
    spread[k] += Epsilon * alongDelta;
    rowRounding[k++] *= Epsilon;
  }
  std::vector<double> unit(n, 0.0);
  for (std::size_t k = 0; k < n; ++k) {
    unit[k] = 1.0;
    const std::vector<double> column = LuSolve(factors, rowOrder, unit);
    unit[k] = 0.0;
    for (std::size_t a = 0; a < n; ++a)
      S[a * n + k] = sizes[a] * column[a];
  }
  double eta = 0.0;
  for (std::size_t a = 0; a < n; ++a) {
    double sum = 0.0;
    for (std::size_t k = 0; k < n; ++k)
      sum += std::fabs(S[a * n + k]) / sizes[a] * rowRounding[k];
    eta = std::max(eta, sum);
  }
  if (!(eta < 0.5)) return std::numeric_limits<double>::infinity();
  for (double& value : spread)
    value /= 1 - eta;
  // A(δ + S·e, …) by the powers of e. Along a vector x: H = A(x), the
  // vector A(x, x) and the number A(x, x, x).
  const Summed Hu = Along(thirdDerivatives, u, n), Hd = Along(thirdDerivatives, delta, n);
  const Summed g = Times(Hu, u, n), Hdd = Times(Hd, delta, n), Hud = Times(Hu, delta, n);
  const auto dot = [&](const Summed& x, const std::vector<double>& z) {
    double value = 0.0, magnitude = 0.0;
    for (std::size_t a = 0; a < n; ++a) {
      value += x.value[a] * z[a];
      magnitude += x.magnitude[a] * std::fabs(z[a]);
    }
    return std::fabs(value) + 4 * n * Epsilon * magnitude;
  };
  const double known = 3 * dot(g, delta) + 3 * dot(Hud, delta) + dot(Hdd, delta);
  // First power of e: 3·g − 6·H(δ) + 3·A(δ, δ), carried by S.
  Summed linear{std::vector<double>(n), std::vector<double>(n)};
  for (std::size_t a = 0; a < n; ++a) {
    linear.value[a] = 3 * g.value[a] - 6 * Hud.value[a] + 3 * Hdd.value[a];
    linear.magnitude[a] = 3 * g.magnitude[a] + 6 * Hud.magnitude[a] + 3 * Hdd.magnitude[a];
  }
  const double once = Spread(Carried(S, linear, n), spread);
  // Second: −3·H + 3·A(δ).
  Summed quadratic{std::vector<double>(n * n), std::vector<double>(n * n)};
  for (std::size_t ab = 0; ab < n * n; ++ab) {
    quadratic.value[ab] = 3 * Hd.value[ab] - 3 * Hu.value[ab];
    quadratic.magnitude[ab] = 3 * Hd.magnitude[ab] + 3 * Hu.magnitude[ab];
  }
  const double twice = SpreadBoth(CarriedBothSides(S, quadratic, n), spread);
  // Third: A(S·e, S·e, S·e), each factor in turn, magnitudes alongside.
  double thrice = 0.0;
  for (std::size_t p = 0; p < n; ++p) {
    std::vector<double> column(n);
    for (std::size_t c = 0; c < n; ++c)
      column[c] = S[c * n + p];
    thrice +=
        SpreadBoth(CarriedBothSides(S, Along(thirdDerivatives, column, n), n), spread) * spread[p];
  }
  const double bound = 2 * (known + once + twice + thrice);
  return std::isfinite(bound) ? bound : std::numeric_limits<double>::infinity();
}

}  // namespace Globals
