#pragma once

#include <optional>
#include <utility>

namespace Globals {

// Whether a and b are of opposite signs, neither of them 0 or not a number.
inline bool OppositeSigns(double a, double b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// What regula falsi closes in on: the two ends of the bracket, and the
// last point it evaluated (one of them, or where the value is 0, both).
template <class Point>
struct ClosedBracket {
  Point lower, upper, last;
};

// The change of sign of a value between the points a and b, whose values
// have opposite signs, closed in on by regula falsi in its Illinois form
// (an end that stays twice in a row has its value halved, so that the
// other end moves too) until the ends lie within resolution times the
// upper position of each other, a value of exactly 0 is met, or the
// passes run out. Position and Value are the members of Point that hold
// where it is and its value; evaluate(position) gives the point there, or
// none where there is none, which ends the search with none.
template <auto Position, auto Value, class Point, class Evaluate>
std::optional<ClosedBracket<Point>> RegulaFalsi(Point a, Point b, const Evaluate& evaluate,
                                                double resolution, int passes) {
  if (b.*Position < a.*Position) std::swap(a, b);
  ClosedBracket<Point> bracket{a, b, a};
  Point &lower = bracket.lower, &upper = bracket.upper;
  int kept = 0;  // the end that stayed last: −1 for lower, +1 for upper
  for (int pass = 0;
       pass < passes && upper.*Position - lower.*Position > resolution * upper.*Position; ++pass) {
    double at = (lower.*Position * upper.*Value - upper.*Position * lower.*Value) /
                (upper.*Value - lower.*Value);
    if (!(at > lower.*Position && at < upper.*Position))
      at = (lower.*Position + upper.*Position) / 2;
    const std::optional<Point> evaluated = evaluate(at);
    if (!evaluated) return std::nullopt;
    const Point& point = bracket.last = *evaluated;
    if (point.*Value == 0.0) {
      lower = upper = point;
      break;
    }
    if (OppositeSigns(point.*Value, upper.*Value)) {
      lower = point;
      if (kept == 1) upper.*Value /= 2;
      kept = 1;
    } else {
      upper = point;
      if (kept == -1) lower.*Value /= 2;
      kept = -1;
    }
  }
  return bracket;
}

}  // namespace Globals
