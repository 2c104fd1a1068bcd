#include "stability/critical_conditions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "stability/amount_derivatives.h"
#include "stability/derivative_matrix.h"
#include "stability/null_vector.h"
#include "stability/regula_falsi.h"
#include "stability/spinodal_matrix.h"
#include "stability/spinodal_temperature.h"

namespace Globals {
namespace {

// At a critical point the cubic form cancels to rounding; where only the
// null vector's last component vanishes it is a sizeable part of its
// scale. Its scale, the sum of its terms' magnitudes, is also that of its
// rounding, but can exceed the form's own size by a million where the
// terms cancel for any null vector (the Helmholtz energy is homogeneous),
// and by 1e14 where the null vector is nearly that homogeneous direction,
// where the form is still well determined (the same to three digits from
// one volume to the next, and of one sign). So a form counts as vanishing
// by itself only at the level of its rounding, and only where the forms
// beside it on the branch are there to see and do not both keep its sign
// (at 1.00013 co-volumes, where the branch moves by 1e-4 of T for 1e-8 of
// V, a form at 1e-16 of its scale had no side to judge it by, and was no
// zero); any other must change sign.
constexpr double VanishingCubicForm = 1e-12;
// Relative distances of the volumes either side of a critical point at
// which the cubic form must have opposite signs, the narrower first. The
// wider one serves where the search ends a little off the zero, as the
// critical function of a brine near 100 % is poorly determined.
constexpr double SignChangeWidths[] = {1e-8, 1e-6};
// The spinodal either side counts as the branch through the point where
// its temperature lies within this many times the width of the point's:
// across a width a branch moves by about that share, while the branches
// of a trace or of a brine near 100 % lie a percent apart or more.
constexpr double BranchSpread = 1e3;
// And the null direction either side (CubicForm::direction) counts as the
// point's where none of its components differs from the point's by more
// than this: where it turns or flips (the NaCl and H2O parts of a trace of
// brine, whose tiny shares of u are its largest parts in their own units),
// the cubic form's sign belongs to that turn and says nothing of the
// point's.
constexpr double NullVectorTurn = 1e-3;
// The zero of the form between the sides of a sign change is refined to
// this share of the volume, well within the narrower width, in at most
// this many passes.
constexpr double ZeroResolution = 1e-10;
constexpr int ZeroPasses = 100;

bool SameDirection(const std::vector<double>& u, const std::vector<double>& v) {
  if (u.size() != v.size()) return false;
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (!(std::fabs(u[i] - v[i]) <= NullVectorTurn)) return false;
  }
  return true;
}

// The cubic form at a point of the spinodal.
struct FormPoint {
  double V, T, value;
};

// The cubic form at the volume V·(1 + shift) on the branch of the spinodal
// through (T, V), its null direction turned the way of the point's; none
// where that branch does not reach it or the direction turns.
std::optional<FormPoint> FormOnBranch(const Composition& x, double salinity, double T, double V,
                                      double shift, const std::vector<double>& direction) {
  const double Vside = V * (1 + shift);
  const double Tside =
      SpinodalTemperatureNear(x, salinity, Vside, T, BranchSpread * std::fabs(shift));
  if (!(Tside > 0)) return std::nullopt;
  const CubicForm form = CubicFormAt(x, salinity, Tside, Vside, direction);
  if (!SameDirection(form.direction, direction)) return std::nullopt;
  return FormPoint{Vside, Tside, form.value};
}

// The form on the branch at width below and above V, where it has
// opposite signs there.
struct SignChange {
  FormPoint below, above;
};

std::optional<SignChange> SignChangeAcross(const Composition& x, double salinity, double T,
                                           double V, double width,
                                           const std::vector<double>& direction) {
  const std::optional<FormPoint> below = FormOnBranch(x, salinity, T, V, -width, direction);
  if (!below) return std::nullopt;
  const std::optional<FormPoint> above = FormOnBranch(x, salinity, T, V, width, direction);
  if (!above || !OppositeSigns(below->value, above->value)) return std::nullopt;
  return SignChange{*below, *above};
}

// How the form vanishes at a point of the spinodal, if it does.
enum class Vanishing { No, AtNarrowWidth, AtWideWidthOnly, AtRounding };

struct Verdict {
  Vanishing how = Vanishing::No;
  std::vector<double> direction;
  SignChange wide{};  // where it changes sign at the wider width only
};

Verdict Judge(const Composition& x, double salinity, double T, double V) {
  const CubicForm form = CubicFormAt(x, salinity, T, V);
  const auto [narrow, wide] = SignChangeWidths;
  const std::optional<FormPoint> below = FormOnBranch(x, salinity, T, V, -narrow, form.direction);
  const std::optional<FormPoint> above = FormOnBranch(x, salinity, T, V, narrow, form.direction);
  if (below && above && OppositeSigns(below->value, above->value))
    return {Vanishing::AtNarrowWidth, form.direction};
  if (const std::optional<SignChange> change =
          SignChangeAcross(x, salinity, T, V, wide, form.direction)) {
    return {Vanishing::AtWideWidthOnly, form.direction, *change};
  }
  const auto sameSign = [&](const std::optional<FormPoint>& side) {
    return side && (side->value > 0) == (form.value > 0) && side->value != 0;
  };
  const bool keepsItsSign = form.value != 0 && sameSign(below) && sameSign(above);
  if (std::fabs(form.value) < VanishingCubicForm * form.scale && below && above && !keepsItsSign)
    return {Vanishing::AtRounding, form.direction};
  return {Vanishing::No, form.direction};
}

// The zero of the form on the branch through (T, V) between the two sides
// of a sign change, by regula falsi in its Illinois form; none where the
// branch or its null direction is lost on the way.
std::optional<SpinodalPoint> ZeroOfForm(const Composition& x, double salinity, double T, double V,
                                        const std::vector<double>& direction, SignChange change) {
  const auto at = [&](double Vat) {
    return FormOnBranch(x, salinity, T, V, Vat / V - 1, direction);
  };
  const auto bracket = RegulaFalsi<&FormPoint::V, &FormPoint::value>(change.below, change.above, at,
                                                                     ZeroResolution, ZeroPasses);
  if (!bracket) return std::nullopt;
  return SpinodalPoint{bracket->last.V, bracket->last.T};
}

double Dot(const std::vector<double>& u, const std::vector<double>& v) {
  double sum = 0.0;
  for (std::size_t i = 0; i < u.size() && i < v.size(); ++i)
    sum += u[i] * v[i];
  return sum;
}

// u in the natural units of the variables, scaled to a largest
// component of magnitude 1.
std::vector<double> NaturalDirection(const AmountDerivatives& d, double V,
                                     const StabilityVariables& variables,
                                     const std::vector<double>& u) {
  std::vector<double> direction(u.size());
  double largest = 0.0;
  for (std::size_t a = 0; a < u.size(); ++a) {
    const double size = variables[a] == Volume ? V : d.amount[variables[a]];
    direction[a] = u[a] / size;
    largest = std::max(largest, std::fabs(direction[a]));
  }
  if (largest > 0 && std::isfinite(largest)) {
    for (double& value : direction)
      value /= largest;
  }
  return direction;
}

}  // namespace

CubicForm CubicFormAt(const Composition& x, double salinity, double T, double V,
                      const std::vector<double>& direction) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, T, DerivativeOrder::Third);
  CubicForm form;
  const StabilityVariables variables = SearchVariables(d);
  std::vector<double> u = NullVector(SpinodalMatrixOf(d, T, V, variables));
  form.direction = NaturalDirection(d, V, variables, u);
  if (Dot(form.direction, direction) < 0) {
    for (std::vector<double>* values : {&u, &form.direction}) {
      for (double& value : *values)
        value = -value;
    }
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

std::optional<SpinodalPoint> CriticalPointNear(const Composition& x, double salinity, double T,
                                               double V) {
  const Verdict verdict = Judge(x, salinity, T, V);
  if (verdict.how == Vanishing::No) return std::nullopt;
  if (verdict.how != Vanishing::AtWideWidthOnly) return SpinodalPoint{V, T};
  const std::optional<SpinodalPoint> zero =
      ZeroOfForm(x, salinity, T, V, verdict.direction, verdict.wide);
  if (!zero) return std::nullopt;
  const Vanishing there = Judge(x, salinity, zero->T, zero->V).how;
  if (there != Vanishing::AtNarrowWidth && there != Vanishing::AtRounding) return std::nullopt;
  return zero;
}

}  // namespace Globals
