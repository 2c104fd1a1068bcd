#include "stability/matrices/determinant_sign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/lu_determinant.h"

namespace Globals {
namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// 1/√|M_ii| for each variable, so that the scaled diagonal is ±1. A
// diagonal that vanishes (the volume's where it decouples from the
// amounts) is taken no smaller than a rounding quantum of its row, so that
// its scale stays finite; a row of zeros keeps the scale 1. Any positive
// scale leaves the sign of the determinant as it is.
std::vector<double> VariableScales(const StabilityMatrix& M, int n) {
  std::vector<double> scale(static_cast<std::size_t>(n), 1.0);
  for (int i = 0; i < n; ++i) {
    double largest = 0.0;
    for (int j = 0; j < n; ++j)
      largest = std::max(largest, std::fabs(M(i, j)));
    const double magnitude = std::max(std::fabs(M(i, i)), Epsilon * largest);
    if (magnitude > 0 && std::isfinite(magnitude)) scale[i] = 1 / std::sqrt(magnitude);
  }
  return scale;
}

// (|L|·|U|)_kj, the bound on the backward error of the decomposition in
// row k of the factors, per unit of n·Epsilon.
double FactorBound(const StabilityMatrix& LU, int k, int j) {
  double sum = 0.0;
  for (int l = 0; l <= std::min(k, j); ++l)
    sum += (l == k ? 1.0 : std::fabs(LU(k, l))) * std::fabs(LU(l, j));
  return sum;
}

}  // namespace

int DeterminantSign::Sign() const {
  if (!std::isfinite(scaled) || !(std::fabs(scaled) > roundingError)) return 0;
  return scaled > 0 ? 1 : -1;
}

// The computed determinant is the exact one of a matrix that differs from
// the intended one by E: each element's own rounding, of the size of its
// terms where they cancel (each term taken with the magnitudes of the
// mixture data it is made of), and the backward error of the decomposition,
// at most n·Epsilon·(|L|·|U|) in each element.
// To first order E moves the determinant by Σ C_ij·E_ij, with C the
// cofactors, so by at most Σ |C_ij|·|E_ij|; C = det·(M⁻¹)ᵀ comes from the
// same factors. This is the determinant's own condition, elementwise, and
// no diagonal scaling changes it; the scaling keeps the numbers in range
// (a brine near 100 % has determinants of 1e118, a trace a diagonal of
// R·T/1e-12). A product of row norms would bound it too, but would call
// many well-determined signs noise. Left out is the rounding of the
// co-volume b, which close to it every element feels alike, amplified by
// b/(V − b): it acts as a change of the volume by a few units in the last
// place of b, and moves a root only as far as such a change of V does.
DeterminantSign DeterminantSignOf(const StabilityMatrix& M, const StabilityMatrix& magnitudes) {
  const int n = std::min(M.Rows(), M.Columns());
  const std::vector<double> scale = VariableScales(M, n);
  StabilityMatrix S(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      S(i, j) = scale[i] * M(i, j) * scale[j];
  }
  StabilityMatrix LU = S;
  std::vector<int> rowOrder;
  const double det = LuDeterminant(LU, rowOrder);
  // A pivot that came out exactly zero makes the determinant 0, whatever
  // stands in for it.
  for (int j = 0; j < n; ++j) {
    if (LU(j, j) == ZeroPivot) return {0.0, 0.0};
  }

  StabilityMatrix errors(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      errors(i, j) = ElementRoundings * scale[i] * std::fabs(magnitudes(i, j)) * scale[j];
  }
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < n; ++j)
      errors(rowOrder[k], j) += n * FactorBound(LU, k, j);
  }
  // Σ |C_ij|·|E_ij| / (|det|·Epsilon): row i of C is det times column i
  // of the inverse.
  double weight = 0.0;
  std::vector<double> unit(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    unit[i] = 1.0;
    const std::vector<double> column = LuSolve(LU, rowOrder, unit);
    unit[i] = 0.0;
    for (int j = 0; j < n; ++j)
      weight += std::fabs(column[j]) * errors(i, j);
  }
  return {det, Epsilon * std::fabs(det) * weight};
}

}  // namespace Globals
