#pragma once

#include <cmath>

// Double-double numbers: an unevaluated sum hi + lo of two doubles with
// |lo| ≤ ulp(hi)/2, about 106 bits, built from error-free transformations
// (Knuth's two-sum, the two-product from a fused multiply–add). They
// evaluate a formula again, so that the rounding of its double-precision
// value can be measured instead of bounded term by term. Each operation
// errs by a few units of 2^-106 of its operands' magnitudes.
namespace Globals {

struct DoubleDouble {
  double hi = 0.0;
  double lo = 0.0;

  DoubleDouble() = default;
  // Implicit: a double is a double-double exactly.
  DoubleDouble(double value) : hi(value) {}
  DoubleDouble(double h, double l) : hi(h), lo(l) {}
};

namespace double_double_detail {

// a + b = s + e exactly, for any a and b.
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b = s + e exactly, where |a| ≥ |b| or a is 0.
inline DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a·b = p + e exactly, unless it under- or overflows.
inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  return {p, std::fma(a, b, -p)};
}

}  // namespace double_double_detail

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  using namespace double_double_detail;
  const DoubleDouble high = TwoSum(a.hi, b.hi), low = TwoSum(a.lo, b.lo);
  const DoubleDouble s = FastTwoSum(high.hi, high.lo + low.hi);
  return FastTwoSum(s.hi, s.lo + low.lo);
}

inline DoubleDouble operator-(DoubleDouble a) {
  return {-a.hi, -a.lo};
}

inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) {
  return a + -b;
}

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  using namespace double_double_detail;
  const DoubleDouble p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// One correction step after the quotient of the leading parts.
inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  using namespace double_double_detail;
  const double q = a.hi / b.hi;
  const DoubleDouble remainder = a - b * DoubleDouble(q);
  return FastTwoSum(q, (remainder.hi + remainder.lo) / b.hi);
}

// a's distance from a double x, rounded once.
inline double DistanceTo(DoubleDouble a, double x) {
  return std::fabs((a.hi - x) + a.lo);
}

}  // namespace Globals
