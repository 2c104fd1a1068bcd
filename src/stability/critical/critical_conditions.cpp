#include "stability/critical/critical_conditions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/derivative_matrix.h"
#include "stability/matrices/null_vector.h"
#include "stability/matrices/spinodal_matrix.h"
#include "stability/regula_falsi.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace Globals {
namespace {

// At a critical point the cubic form changes sign along the spinodal;
// where only the null vector's last component vanishes it is a sizeable
// part of its scale. Its scale, the sum of its terms' magnitudes, says
// little of its rounding: a well-determined form can lie 1e14 below it
// (the terms cancel for any null vector, the Helmholtz energy being
// homogeneous), and near the co-volume one determined to a few units of
// ε·scale follows a straight line across 1e-7 of V, while in a gas mixture
// with water the form there is rounding at ε·scale, of either sign from
// one volume to the next. So a change of sign at a width counts only where
// the form grows with the distance as a smooth function does: the same
// sign either side at FarWidth times the width, and a difference across
// that 1/FarSpread to FarSpread times FarWidth that across the width (a
// straight line gives FarWidth). Rounding keeps neither, and a value at
// its level shows nothing by itself.
constexpr double FarWidth = 10.0;
constexpr double FarSpread = 3.0;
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

// The cubic form at the volume V·(1 + shift) on the branch of the spinodal
// through (T, V), its null direction turned the way of the point's; none
// where that branch does not reach it or the direction turns.
std::optional<SpinodalValue> FormOnBranch(const Composition& x, double salinity, double T, double V,
                                          double shift, const std::vector<double>& direction) {
  const double Vside = V * (1 + shift);
  const double Tside =
      SpinodalTemperatureNear(x, salinity, Vside, T, BranchSpread * std::fabs(shift));
  if (!(Tside > 0)) return std::nullopt;
  const CubicForm form = CubicFormAt(x, salinity, Tside, Vside, direction);
  if (!SameDirection(form.direction, direction)) return std::nullopt;
  return SpinodalValue{Vside, Tside, form.value};
}

// The form on the branch at width below and above V, where it has
// opposite signs there.
struct SignChange {
  SpinodalValue below, above;
};

std::optional<SignChange> SignChangeAcross(const Composition& x, double salinity, double T,
                                           double V, double width,
                                           const std::vector<double>& direction) {
  const auto side = [&](double shift) { return FormOnBranch(x, salinity, T, V, shift, direction); };
  const std::optional<SpinodalValue> below = side(-width);
  if (!below) return std::nullopt;
  const std::optional<SpinodalValue> above = side(width);
  if (!above || !OppositeSigns(below->value, above->value)) return std::nullopt;
  const std::optional<SpinodalValue> farBelow = side(-FarWidth * width);
  if (!farBelow || !OppositeSigns(farBelow->value, above->value)) return std::nullopt;
  const std::optional<SpinodalValue> farAbove = side(FarWidth * width);
  if (!farAbove || !OppositeSigns(below->value, farAbove->value)) return std::nullopt;
  const double growth =
      (farAbove->value - farBelow->value) / (FarWidth * (above->value - below->value));
  if (!(growth >= 1 / FarSpread && growth <= FarSpread)) return std::nullopt;
  return SignChange{*below, *above};
}

// How the form vanishes at a point of the spinodal, if it does.
enum class Vanishing { No, AtNarrowWidth, AtWideWidthOnly };

struct Verdict {
  Vanishing how = Vanishing::No;
  std::vector<double> direction;
  SignChange wide{};  // where it changes sign at the wider width only
};

Verdict Judge(const Composition& x, double salinity, double T, double V) {
  const std::vector<double> direction = CubicFormAt(x, salinity, T, V).direction;
  const auto [narrow, wide] = SignChangeWidths;
  if (SignChangeAcross(x, salinity, T, V, narrow, direction))
    return {Vanishing::AtNarrowWidth, direction};
  if (const std::optional<SignChange> change = SignChangeAcross(x, salinity, T, V, wide, direction))
    return {Vanishing::AtWideWidthOnly, direction, *change};
  return {Vanishing::No, direction};
}

// The zero of the form on the branch through (T, V) between the two sides
// of a sign change, by regula falsi in its Illinois form; none where the
// branch or its null direction is lost on the way.
std::optional<SpinodalPoint> ZeroOfForm(const Composition& x, double salinity, double T, double V,
                                        const std::vector<double>& direction, SignChange change) {
  const auto at = [&](double Vat) {
    return FormOnBranch(x, salinity, T, V, Vat / V - 1, direction);
  };
  const auto bracket = RegulaFalsi<&SpinodalValue::V, &SpinodalValue::value>(
      change.below, change.above, at, ZeroResolution, ZeroPasses);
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
  if (there != Vanishing::AtNarrowWidth) return std::nullopt;
  return zero;
}

}  // namespace Globals
