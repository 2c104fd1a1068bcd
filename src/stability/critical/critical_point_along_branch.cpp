#include "stability/critical/critical_point_along_branch.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <utility>

#include "eos/background_task.h"
#include "eos/equation_of_state.h"
#include "stability/critical/critical_conditions.h"
#include "stability/critical/critical_function.h"
#include "stability/critical/cubic_form.h"
#include "stability/matrices/amount_derivatives.h"
#include "stability/regula_falsi.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace Globals {
namespace {

// A change of sign of D between two volumes of a branch is closed in on
// down to this share of the volume, in at most this many passes.
constexpr double BracketResolution = 1e-12;
constexpr int BracketPasses = 100;

// A walk evaluates the critical function at every step of every branch it
// follows, and its cofactors from one decomposition cost a small part of
// those of each minor (at fifteen components, half the walk).
SpinodalValue At(const Composition& x, double salinity, SpinodalPoint p) {
  return {p.V, p.T, SearchCriticalFunction(x, salinity, p.T, p.V, Cofactors::FromOneDecomposition)};
}

// What a step reads at a point of its branch, from one evaluation of the
// mixture parameters: the sign of D, and the cubic form along the null
// vector turned the way of direction. Their signs need only one evaluation
// of each third derivative for all orders of its indices, at a sixth of
// the cost; where D's changes, the walk closes in on the change with D as
// above. Where D is poorly determined (thousands of kelvin, near the
// co-volume) the point it closes in on lies where rounding leaves D's
// sign, and whether the cubic form shows a change of sign there rests on
// that rounding.
struct StepValues {
  SpinodalValue D;
  CubicForm form;
};

StepValues StepValuesAt(const Composition& x, double salinity, SpinodalPoint p,
                        const std::vector<double>& direction) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, p.T, DerivativeOrder::Third);
  return {{p.V, p.T,
           SearchCriticalFunctionOf(d, p.T, p.V, Cofactors::FromOneDecomposition,
                                    Permutations::OneForAll)},
          CubicFormOf(d, p.T, p.V, direction, Permutations::OneForAll)};
}

// The point between from and to, two points of one branch, where
// valueAt(point) changes sign, closed in on by regula falsi in its
// Illinois form on the branch between them (TemperatureBetween); to where
// the value is 0 there, none where it has the same sign at both or the
// branch is lost between them.
template <class Value>
std::optional<SpinodalPoint> ChangeBetween(const Composition& x, double salinity,
                                           SpinodalPoint from, SpinodalPoint to,
                                           const Value& valueAt) {
  const SpinodalValue a{from.V, from.T, valueAt(from)}, b{to.V, to.T, valueAt(to)};
  if (b.value == 0) return to;
  if (!OppositeSigns(a.value, b.value)) return std::nullopt;
  const auto at = [&](double V) -> std::optional<SpinodalValue> {
    const double T = TemperatureBetween(x, salinity, from, to, V);
    if (!(T > 0)) return std::nullopt;
    return SpinodalValue{V, T, valueAt(SpinodalPoint{V, T})};
  };
  const auto bracket = RegulaFalsi<&SpinodalValue::V, &SpinodalValue::value>(
      a, b, at, BracketResolution, BracketPasses);
  if (!bracket) return std::nullopt;
  return SpinodalPoint{bracket->last.V, bracket->last.T};
}

// Where D, read again as At does, changes sign between from and to.
std::optional<SpinodalPoint> SignChangeBetween(const Composition& x, double salinity,
                                               SpinodalPoint from, SpinodalPoint to) {
  return ChangeBetween(x, salinity, from, to,
                       [&](SpinodalPoint p) { return At(x, salinity, p).value; });
}

// Where the cubic form, its null direction turned the way of from's,
// changes sign between from and to.
std::optional<SpinodalPoint> FormChangeBetween(const Composition& x, double salinity,
                                               SpinodalPoint from, SpinodalPoint to) {
  const std::vector<double> direction = CubicFormAt(x, salinity, from.T, from.V).direction;
  return ChangeBetween(x, salinity, from, to, [&](SpinodalPoint p) {
    return CubicFormAt(x, salinity, p.T, p.V, direction).value;
  });
}

// The cubic form at p with its null direction turned the way of direction,
// from one evaluation of each third derivative as a step reads it.
CubicForm FormAt(const Composition& x, double salinity, SpinodalPoint p,
                 const std::vector<double>& direction) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, p.T, DerivativeOrder::Third);
  return CubicFormOf(d, p.T, p.V, direction, Permutations::OneForAll);
}

double Cosine(const std::vector<double>& u, const std::vector<double>& v) {
  double uv = 0.0, uu = 0.0, vv = 0.0;
  for (std::size_t i = 0; i < u.size() && i < v.size(); ++i) {
    uv += u[i] * v[i];
    uu += u[i] * u[i];
    vv += v[i] * v[i];
  }
  return uv / std::sqrt(uu * vv);
}

// The null direction at the end of a step is turned the way of the one at
// its start; where it has turned by more than this (the cosine between
// them below this), it may have turned past a right angle, and the form's
// sign at the end says nothing of a change across the step. Its components
// in a brine of 99 % turn round within 1.3e-4 of V while the form changes
// sign on the way (random gases at 20.3452 cm³/mol, 668.0 K). There the
// direction is followed through points halfway, at most this many halvings
// deep and this many points in one step: a direction that rounding leaves
// undetermined turns at random from point to point, and would be halved
// down to every last point of that depth.
constexpr double LeastCosine = 0.9;
constexpr int MostHalvings = 20;
constexpr int MostFollowingPoints = 64;

// A stretch of a branch across which the cubic form changes sign, its null
// direction followed through it.
struct FormChange {
  SpinodalPoint from, to;
};

// The form with its null direction turned the way of direction: the
// form is cubic in u, so turning u round turns its sign, exactly.
CubicForm TurnedTheWayOf(CubicForm form, const std::vector<double>& direction) {
  if (Cosine(form.direction, direction) < 0) {
    form.value = -form.value;
    for (double& component : form.direction)
      component = -component;
  }
  return form;
}

// Follows the null direction through one step of a walk, from stepFrom to
// stepTo, along the branch between them.
struct DirectionFollower {
  const Composition& x;
  double salinity;
  SpinodalPoint stepFrom, stepTo;
  int pointsLeft = MostFollowingPoints;
  // Each stretch across which the form changes sign on the way.
  std::vector<FormChange> changes = {};

  // The form at b (atB) turned the way of a's (atA), its null direction
  // followed from a through points halfway wherever it turns too far in
  // one go; each point is evaluated once.
  CubicForm Follow(SpinodalPoint a, const CubicForm& atA, SpinodalPoint b, const CubicForm& atB,
                   int halvings = 0) {
    const CubicForm turned = TurnedTheWayOf(atB, atA.direction);
    if (halvings < MostHalvings && pointsLeft > 0 &&
        Cosine(atA.direction, turned.direction) < LeastCosine) {
      const double V = std::sqrt(a.V * b.V);
      const double T = TemperatureBetween(x, salinity, stepFrom, stepTo, V);
      if (T > 0) {
        --pointsLeft;
        const SpinodalPoint middle{V, T};
        const CubicForm atMiddle =
            Follow(a, atA, middle, FormAt(x, salinity, middle, {}), halvings + 1);
        return Follow(middle, atMiddle, b, atB, halvings + 1);
      }
    }
    if (OppositeSigns(atA.value, turned.value)) changes.push_back({a, b});
    return turned;
  }
};

// Where a branch turns back in V, the root of its other leg lies within
// this share of the last one; a search follows at most this many turns.
constexpr double TurnWidth = 1e-2;
constexpr int MostTurns = 32;

// The other leg is walked from its root this far back in ln V from the
// turn, where the two legs have parted a little.
constexpr double TurnStep = 1e-6;

// Where a walk ends at a turn of its branch, two points of the other leg:
// the root beside the end, and the one a little way back towards limit,
// beyond it as seen from the end, since the legs part from the turn; none
// where no other leg shows.
struct OtherLeg {
  SpinodalPoint before, start;
};

std::optional<OtherLeg> OtherLegAt(const Composition& x, double salinity, SpinodalValue end,
                                   double limit) {
  const double beside = SpinodalTemperatureBeside(x, salinity, end.V, end.T, TurnWidth);
  if (!(beside > 0)) return std::nullopt;
  const double V = end.V * std::exp(limit < end.V ? -TurnStep : TurnStep);
  const double T =
      SpinodalTemperatureFrom(x, salinity, V, beside, beside > end.T ? 1.0 : -1.0, TurnWidth);
  if (!(T > 0)) return std::nullopt;
  return OtherLeg{{end.V, beside}, {V, T}};
}

// Whether V is the limit volume to within the resolution of the bracket.
bool OnLimit(double V, double limit) {
  return std::fabs(V - limit) <= 2 * BracketResolution * limit;
}

}  // namespace

double SearchTarget::VolumeDistanceTo(double from, double to) const {
  const double toFrom = std::log(from / V), toTo = std::log(to / V);
  return toFrom * toTo <= 0 ? 0.0 : std::min(std::fabs(toFrom), std::fabs(toTo));
}

double SearchTarget::DistanceOf(SpinodalPoint p) const {
  const double inVolume = std::fabs(std::log(p.V / V));
  return T > 0 ? inVolume + std::fabs(std::log(p.T / T)) : inVolume;
}

BranchOutcome CriticalPointAlongBranches(const Composition& x, double salinity,
                                         const std::vector<SpinodalPoint>& starts, double lower,
                                         double upper, SearchTarget target, double nearerThan) {
  struct Side {
    SpinodalBranchWalker walker;
    SpinodalValue last;
    double origin;  // the volume it set out from
    double limit;
    bool open = true;
    bool walked = false;  // has taken a step
    // The cubic form at the last point, its null direction the way of the
    // one before.
    CubicForm form = {};
  };
  BranchOutcome outcome;
  double nearest = nearerThan;  // the distance of the point found
  const auto offer = [&](const SpinodalPoint& critical) {
    if (!(Pressure(x, salinity, critical.T, critical.V) > 0)) return;
    const double distance = target.DistanceOf(critical);
    if (distance < nearest) {
      outcome.criticalPoint = critical;
      nearest = distance;
    }
  };
  // No point further along a side lies nearer than this: the distance in
  // ln V from the target volume to the stretch between the side's last
  // volume and its limit. A branch that turns back towards the target is
  // walked from the starts on its way back.
  const auto reach = [&](const Side& side) {
    return target.VolumeDistanceTo(side.last.V, side.limit);
  };
  std::vector<double> stops;
  for (const SpinodalPoint& start : starts)
    stops.push_back(start.V);
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  // The sides from the point start of a branch towards each of limits.
  std::deque<Side> sides;
  const auto addSides = [&](SpinodalPoint start, std::initializer_list<double> limits) {
    const StepValues origin = StepValuesAt(x, salinity, start, {});
    for (double limit : limits) {
      sides.push_back({.walker = {x, salinity, start, limit, stops},
                       .last = origin.D,
                       .origin = start.V,
                       .limit = limit,
                       .form = origin.form});
    }
    return origin.D;
  };
  // The sides of start k are 2k and 2k + 1; those of turns follow.
  for (const SpinodalPoint& start : starts) {
    const SpinodalValue origin = addSides(start, {lower, upper});
    if (origin.value == 0) {
      if (auto critical = CriticalPointNear(x, salinity, origin.T, origin.V)) offer(*critical);
    }
  }
  // A walk that lands on a start's root has that start's branch in hand:
  // the stretch behind it, back to where the walk set out, is walked, and
  // the one ahead is walked by whichever side set out on it first. The
  // start's side behind walks on where it has gone beyond where the walk
  // set out: a walk along the other leg of a turn sets out where the walk
  // that met the turn ended, which may lie short of the turn itself, and
  // the stretch up to the turn is then walked by that side alone.
  const auto landOnStarts = [&](Side& side, SpinodalPoint p) {
    const bool upwards = side.limit == upper;
    for (std::size_t k = 0; k < starts.size(); ++k) {
      if (!SameRoot(starts[k], p)) continue;
      Side &behind = sides[2 * k + (upwards ? 0 : 1)], &ahead = sides[2 * k + (upwards ? 1 : 0)];
      const bool behindBeyondOrigin = upwards ? behind.last.V < side.origin
                                              : behind.last.V > side.origin;
      if (!behind.walked || !behindBeyondOrigin) behind.open = false;
      if (ahead.open && !ahead.walked) {
        ahead.open = false;
      } else {
        side.open = false;
      }
    }
  };
  const auto nextSide = [&]() -> Side* {
    Side* next = nullptr;
    for (Side& side : sides) {
      if (side.open && (!next || reach(side) < reach(*next))) next = &side;
    }
    return next;
  };
  int turns = 0;
  while (Side* side = nextSide()) {
    if (reach(*side) >= nearest) break;
    const std::optional<SpinodalPoint> next = side->walker.Next();
    if (RunBackgroundTask()) return {.criticalPoint = std::nullopt, .stopped = true};
    if (!next) {
      side->open = false;
      if (side->last.V != side->limit && turns < MostTurns) {
        ++turns;
        const double limit = side->limit == lower ? upper : lower;
        if (const std::optional<OtherLeg> leg = OtherLegAt(x, salinity, side->last, limit)) {
          addSides(leg->start, {limit});
          sides.back().walker.ComesFrom(leg->before);
        }
      }
      continue;
    }
    side->walked = true;
    landOnStarts(*side, *next);
    StepValues values = StepValuesAt(x, salinity, *next, side->form.direction);
    const SpinodalPoint from{side->last.V, side->last.T};
    DirectionFollower follower{.x = x, .salinity = salinity, .stepFrom = from, .stepTo = *next};
    std::vector<FormChange>& formChanges = follower.changes;
    if (Cosine(side->form.direction, values.form.direction) < LeastCosine) {
      values.form = follower.Follow(from, side->form, *next, values.form);
    } else if (OppositeSigns(side->form.value, values.form.value)) {
      formChanges.push_back({from, *next});
    }
    const SpinodalValue before = std::exchange(side->last, values.D);
    side->form = values.form;
    // Where D's change of sign does not end on a point where the cubic form
    // vanishes (D is poorly determined, as with a trace of water), or where
    // D touches 0 or changes sign twice within a step, the form's own
    // change of sign across the step may.
    const auto criticalAt = [&](std::optional<SpinodalPoint> zero) -> std::optional<SpinodalPoint> {
      if (!zero || OnLimit(zero->V, side->limit)) return std::nullopt;
      return CriticalPointNear(x, salinity, zero->T, zero->V);
    };
    std::optional<SpinodalPoint> critical;
    if (values.D.value == 0 || OppositeSigns(before.value, values.D.value))
      critical = criticalAt(SignChangeBetween(x, salinity, from, *next));
    for (std::size_t k = 0; !critical && k < formChanges.size(); ++k)
      critical = criticalAt(FormChangeBetween(x, salinity, formChanges[k].from, formChanges[k].to));
    if (critical) offer(*critical);
  }
  return outcome;
}

}  // namespace Globals
