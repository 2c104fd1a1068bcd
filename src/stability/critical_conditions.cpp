#include "stability/critical_conditions.h"

#include <cmath>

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

bool OppositeSigns(double a, double b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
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
  const double below = V * (1 - SignChangeWidth), above = V * (1 + SignChangeWidth);
  const double Tbelow = SpinodalTemperature(x, salinity, below);
  const double Tabove = SpinodalTemperature(x, salinity, above);
  if (!(Tbelow > 0 && Tabove > 0)) return false;
  return OppositeSigns(CubicFormAt(x, salinity, Tbelow, below, form.nullVector).value,
                       CubicFormAt(x, salinity, Tabove, above, form.nullVector).value);
}

}  // namespace Globals
