#include "stability/critical/critical_conditions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "stability/regula_falsi.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace Globals {
namespace {

// At a critical point the cubic form changes sign along the spinodal;
// where only the null vector's last component vanishes it is a sizeable
// part of its scale. Its scale, the sum of its terms' magnitudes, says
// little of its rounding: a well-determined form can lie 1e14 below it
// (the terms cancel for any null vector, the Helmholtz energy being
// homogeneous), while in a gas mixture with water near the co-volume the
// form is rounding at ε·scale, of either sign from one volume to the next,
// and may by chance keep its signs at ten times a width and grow tenfold.
// So a change of sign at a width counts only where the form grows with the
// distance as a smooth function does, and stands above its rounding bound
// (CubicForm::rounding) where it has grown: the same sign either side at
// FarWidth times the width, each value there above its bound, and a
// difference across that 1/FarSpread to FarSpread times FarWidth that
// across the width (a straight line gives FarWidth).
constexpr double FarWidth = 10.0;
constexpr double FarSpread = 3.0;
// Relative distances of the volumes either side of a critical point at
// which the cubic form must have opposite signs, the narrowest first. The
// wider ones serve where the search ends a little off the zero, as the
// critical function of a brine near 100 % is poorly determined, and where
// near the co-volume the form at ten times the narrowest is still within
// its rounding bound, which there counts what the null vector's cofactors
// may bring. The widths between the decades serve where the form clears
// its bound only beyond ten times one decade, and at ten times the next
// its null direction has turned too far or its branch has bent (water
// 0.1 % in CO2–CO–Ar at 1 % NaCl, 26.4256 cm³/mol, 271.306 K: the form
// clears it at 3e-7; at 1e-6 the direction has turned by 6e-2, and at
// 1e-5 the form has grown a tenth as much as a straight line would).
// They come after the decades, so that a point that a decade shows keeps
// the zero refined from there.
constexpr double SignChangeWidths[] = {1e-8, 1e-7, 1e-6, 3e-8, 3e-7};
// Where the form is so flat that at ten times the widest width it keeps
// its signs but stays within its rounding, this width, three times as wide,
// serves too (water 0.7 with iC4H10 at 1 % NaCl, 34.34616 cm³/mol,
// 269.381 K: the form is 1e-15 of its scale at 1e-5 of V, its bound
// 9e-16). Tried at every point, it doubled the time of searches with many
// crossings where it shows nothing.
constexpr double FlatFormWidth = 3e-6;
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
// point's. Close to the co-volume the direction turns smoothly by up to
// 7e-3 across 1e-5 of V; twice 5e-2 let a form that keeps its sign
// (29.768 cm³/mol, 256.8 K for water 1e-4 in CO2–CH4 at 1 % NaCl, from
// 1.001 and 1.01 co-volumes) change it with the turn.
constexpr double NullVectorTurn = 5e-2;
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

// The cubic form at a point of the spinodal, with its rounding bound.
struct FormValue {
  double V, T, value, rounding;
};

// Whether the value stands above its rounding.
bool Shows(const FormValue& form) {
  return std::fabs(form.value) > form.rounding;
}

// The cubic form at the volume V·(1 + shift) on the branch of the spinodal
// through (T, V), its null direction turned the way of the point's, with
// its rounding bound where asked (0 otherwise); none where that branch
// does not reach it or the direction turns.
std::optional<FormValue> FormOnBranch(const Composition& x, double salinity, double T, double V,
                                      double shift, const std::vector<double>& direction,
                                      Rounding rounding) {
  const double Vside = V * (1 + shift);
  // The zero of the form is sought at shifts far below the narrowest
  // width, and at none: there the branch is looked for as at that width.
  const double Tside = SpinodalTemperatureNear(
      x, salinity, Vside, T, BranchSpread * std::max(std::fabs(shift), SignChangeWidths[0]));
  if (!(Tside > 0)) return std::nullopt;
  const CubicForm form = CubicFormAt(x, salinity, Tside, Vside, direction, rounding);
  if (!SameDirection(form.direction, direction)) return std::nullopt;
  return FormValue{Vside, Tside, form.value, form.rounding};
}

// The form on the branch at width below and above V, where it has
// opposite signs there.
struct SignChange {
  FormValue below, above;
};

// What the form shows across a width: a change of sign, or none; and,
// where asked, whether it kept its signs at FarWidth times the width but
// within its rounding there.
struct Across {
  std::optional<SignChange> change;
  bool tooFlat = false;
};

Across SignChangeAcross(const Composition& x, double salinity, double T, double V, double width,
                        const std::vector<double>& direction, bool askFlat = false) {
  // Only the values at the wider width are held against their rounding.
  const auto side = [&](double shift, Rounding rounding = Rounding::Ignored) {
    return FormOnBranch(x, salinity, T, V, shift, direction, rounding);
  };
  const std::optional<FormValue> below = side(-width);
  if (!below) return {};
  const std::optional<FormValue> above = side(width);
  if (!above || !OppositeSigns(below->value, above->value)) return {};
  const std::optional<FormValue> farBelow = side(-FarWidth * width, Rounding::Bounded);
  if (!farBelow || !OppositeSigns(farBelow->value, above->value)) return {};
  if (!askFlat && !Shows(*farBelow)) return {};
  const std::optional<FormValue> farAbove = side(FarWidth * width, Rounding::Bounded);
  if (!farAbove || !OppositeSigns(below->value, farAbove->value)) return {};
  if (!Shows(*farBelow) || !Shows(*farAbove)) return {std::nullopt, askFlat};
  const double growth =
      (farAbove->value - farBelow->value) / (FarWidth * (above->value - below->value));
  if (!(growth >= 1 / FarSpread && growth <= FarSpread)) return {};
  return {SignChange{*below, *above}};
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
  const double narrow = SignChangeWidths[0];
  if (SignChangeAcross(x, salinity, T, V, narrow, direction).change)
    return {Vanishing::AtNarrowWidth, direction};
  const double widest = std::ranges::max(SignChangeWidths);
  bool tooFlat = false;
  for (double wide : std::span(SignChangeWidths).subspan(1)) {
    const Across across = SignChangeAcross(x, salinity, T, V, wide, direction, wide == widest);
    if (across.change) return {Vanishing::AtWideWidthOnly, direction, *across.change};
    if (wide == widest) tooFlat = across.tooFlat;
  }
  if (tooFlat) {
    if (const Across across = SignChangeAcross(x, salinity, T, V, FlatFormWidth, direction);
        across.change)
      return {Vanishing::AtWideWidthOnly, direction, *across.change};
  }
  return {Vanishing::No, direction};
}

// The zero of the form on the branch through (T, V) between the two sides
// of a sign change, by regula falsi in its Illinois form; none where the
// branch or its null direction is lost on the way.
std::optional<SpinodalPoint> ZeroOfForm(const Composition& x, double salinity, double T, double V,
                                        const std::vector<double>& direction, SignChange change) {
  const auto at = [&](double Vat) {
    return FormOnBranch(x, salinity, T, V, Vat / V - 1, direction, Rounding::Ignored);
  };
  const auto bracket = RegulaFalsi<&FormValue::V, &FormValue::value>(change.below, change.above, at,
                                                                     ZeroResolution, ZeroPasses);
  if (!bracket) return std::nullopt;
  return SpinodalPoint{bracket->last.V, bracket->last.T};
}

// Whether the form vanishes at the zero refined from a change of sign at
// the wider width only: within the narrower width of it the form changes
// sign as at any point, or is found on the branch either side at no more
// than its rounding. There it is a hundredth of what it was at the wider
// width, and where that was within a hundred times its rounding, it can
// show no more.
bool VanishesAtZero(const Composition& x, double salinity, SpinodalPoint zero) {
  const std::vector<double> direction = CubicFormAt(x, salinity, zero.T, zero.V).direction;
  const double narrow = SignChangeWidths[0];
  if (SignChangeAcross(x, salinity, zero.T, zero.V, narrow, direction).change) return true;
  const auto side = [&](double shift) {
    return FormOnBranch(x, salinity, zero.T, zero.V, shift, direction, Rounding::Bounded);
  };
  const std::optional<FormValue> below = side(-narrow);
  if (!below || Shows(*below)) return false;
  const std::optional<FormValue> above = side(narrow);
  return above && !Shows(*above);
}

}  // namespace

std::optional<SpinodalPoint> CriticalPointNear(const Composition& x, double salinity, double T,
                                               double V) {
  const Verdict verdict = Judge(x, salinity, T, V);
  if (verdict.how == Vanishing::No) return std::nullopt;
  if (verdict.how != Vanishing::AtWideWidthOnly) return SpinodalPoint{V, T};
  const std::optional<SpinodalPoint> zero =
      ZeroOfForm(x, salinity, T, V, verdict.direction, verdict.wide);
  if (!zero || !VanishesAtZero(x, salinity, *zero)) return std::nullopt;
  return zero;
}

}  // namespace Globals
