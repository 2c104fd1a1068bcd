#include "stability/critical_conditions.h"

#include <cmath>
#include <optional>

#include "stability/amount_derivatives.h"
#include "stability/derivative_matrix.h"
#include "stability/null_vector.h"
#include "stability/spinodal_matrix.h"
#include "stability/spinodal_temperature.h"

namespace Globals {
namespace {

// At a critical point the cubic form cancels to rounding (below 1e-10 of
// its scale); where only the null vector's last component vanishes it is
// a sizeable part of it.
constexpr double VanishingCubicForm = 1e-6;
// Relative distance of the volumes either side of a critical point at
// which the cubic form must have opposite signs.
constexpr double SignChangeWidth = 1e-8;
// The spinodal either side counts as the branch through the point where
// its temperature lies within this share of the point's: across
// SignChangeWidth a branch moves by about that width, while the branches
// of a trace or of a brine near 100 % lie a percent apart or more.
constexpr double BranchWidth = 1e-5;
// And the null vector either side counts as the point's where none of its
// components, each a share of the largest, differs from the point's by
// more than this: where the null space turns to another direction (the
// NaCl and H2O parts of a trace of brine), the cubic form's sign belongs
// to that direction and says nothing of the point's.
constexpr double NullVectorTurn = 1e-3;

bool OppositeSigns(double a, double b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

bool SameDirection(const std::vector<double>& u, const std::vector<double>& v) {
  if (u.size() != v.size()) return false;
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (!(std::fabs(u[i] - v[i]) <= NullVectorTurn)) return false;
  }
  return true;
}

// The cubic form at the volume V·(1 + shift) on the branch of the spinodal
// through (T, V), its null vector turned the way of the point's; none
// where that branch does not reach it or the null vector turns.
std::optional<double> FormOnBranch(const Composition& x, double salinity, double T, double V,
                                   double shift, const std::vector<double>& nullVector) {
  const double Vside = V * (1 + shift);
  const double Tside = SpinodalTemperatureNear(x, salinity, Vside, T, BranchWidth);
  if (!(Tside > 0)) return std::nullopt;
  const CubicForm form = CubicFormAt(x, salinity, Tside, Vside, nullVector);
  if (!SameDirection(form.nullVector, nullVector)) return std::nullopt;
  return form.value;
}

double Dot(const std::vector<double>& u, const std::vector<double>& v) {
  double sum = 0.0;
  for (std::size_t i = 0; i < u.size() && i < v.size(); ++i)
    sum += u[i] * v[i];
  return sum;
}

}  // namespace

CubicForm CubicFormAt(const Composition& x, double salinity, double T, double V,
                      const std::vector<double>& direction) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, T, DerivativeOrder::Third);
  CubicForm form;
  const StabilityVariables variables = SearchVariables(d);
  form.nullVector = NullVector(SpinodalMatrixOf(d, T, V, variables));
  std::vector<double>& u = form.nullVector;
  if (Dot(u, direction) < 0) {
    for (double& value : u)
      value = -value;
  }
  const ThirdDerivatives t = ThirdDerivativesOf(d, T, V);
  const int m = d.Count();
  for (int c = 0; c < m; ++c) {
    const StabilityMatrix D = DerivativeMatrixOf(t, variables[c], variables);
    for (int a = 0; a < m; ++a) {
      for (int b = 0; b < m; ++b) {
        const double term = D(a, b) * u[a] * u[b] * u[c];
        form.value += term;
        form.scale += std::fabs(term);
      }
    }
  }
  return form;
}

bool IsCriticalPoint(const Composition& x, double salinity, double T, double V) {
  const CubicForm form = CubicFormAt(x, salinity, T, V);
  if (std::fabs(form.value) < VanishingCubicForm * form.scale) return true;
  const std::optional<double> below =
      FormOnBranch(x, salinity, T, V, -SignChangeWidth, form.nullVector);
  if (!below) return false;
  const std::optional<double> above =
      FormOnBranch(x, salinity, T, V, SignChangeWidth, form.nullVector);
  return above && OppositeSigns(*below, *above);
}

}  // namespace Globals
