#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Roots of z³ + c2·z² + c1·z + c0 for double coefficients, found in 113-bit
// arithmetic by a route unlike the solver under test: the turning points
// split the real line into pieces on which the cubic is monotonic, the value
// at each turning point decides which pieces hold a root, and each root is
// bracketed and narrowed by safeguarded Newton steps.

__extension__ using Quad = __float128;

struct QuadCubic {
  Quad c2, c1, c0;
  Quad Value(Quad z) const { return ((z + c2) * z + c1) * z + c0; }
  Quad Slope(Quad z) const { return (3 * z + 2 * c2) * z + c1; }
};

inline Quad QuadAbs(Quad v) {
  return v < 0 ? -v : v;
}

// Square root by Newton steps from the double one, with v first brought
// into the double range by an even power of two.
inline Quad QuadSqrt(Quad v) {
  if (v <= 0) return 0;
  const Quad down = std::ldexp(1.0, -996), up = std::ldexp(1.0, 996);
  const Quad halfDown = std::ldexp(1.0, -498), halfUp = std::ldexp(1.0, 498);
  Quad back = 1;
  for (; v > Quad(1e300); back *= halfUp)
    v *= down;
  for (; v < Quad(1e-300); back *= halfDown)
    v *= up;
  Quad s = std::sqrt(static_cast<double>(v));
  for (int i = 0; i < 4; ++i)
    s = (s + v / s) / 2;
  return s * back;
}

// The root in [lo, hi], where the cubic changes sign and is monotonic.
inline Quad QuadRootIn(const QuadCubic& cubic, Quad lo, Quad hi) {
  const bool rising = cubic.Value(hi) > 0;
  Quad z = (lo + hi) / 2;
  for (int step = 0; step < 5000; ++step) {
    const Quad value = cubic.Value(z);
    if (value == 0) return z;
    if ((value > 0) == rising) {
      hi = z;
    } else {
      lo = z;
    }
    const Quad slope = cubic.Slope(z);
    Quad next = slope != 0 ? z - value / slope : lo;
    if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    if (QuadAbs(next - z) <= QuadAbs(z) * Quad(1e-32) || hi - lo <= QuadAbs(z) * Quad(1e-33)) {
      return next;
    }
    z = next;
  }
  return z;
}

struct QuadRoots {
  std::vector<Quad> real;  // ascending
  Quad pairRe = 0, pairIm = 0;
  // Two roots closer than this relative distance, or a pair this near the
  // real axis, make the count of real roots a matter of rounding.
  bool nearlyDouble = false;
};

inline QuadRoots QuadCubicRoots(double c2, double c1, double c0) {
  const QuadCubic cubic{c2, c1, c0};
  const Quad bound = 1 + std::max({QuadAbs(cubic.c2), QuadAbs(cubic.c1), QuadAbs(cubic.c0)});
  const Quad spread = cubic.c2 * cubic.c2 - 3 * cubic.c1;
  QuadRoots result;
  if (spread <= 0) {
    result.real.push_back(QuadRootIn(cubic, -bound, bound));
  } else {
    // Turning points, the smaller-magnitude one from their product c1/3.
    const Quad far = (-cubic.c2 + (cubic.c2 > 0 ? -QuadSqrt(spread) : QuadSqrt(spread))) / 3;
    const Quad nearer = far != 0 ? cubic.c1 / (3 * far) : Quad(0);
    const Quad left = std::min(far, nearer), right = std::max(far, nearer);
    const Quad atLeft = cubic.Value(left), atRight = cubic.Value(right);
    if (atLeft > 0) result.real.push_back(QuadRootIn(cubic, -bound, left));
    if (atLeft > 0 && atRight < 0) result.real.push_back(QuadRootIn(cubic, left, right));
    if (atRight < 0) result.real.push_back(QuadRootIn(cubic, right, bound));
    if (atLeft == 0 || atRight == 0) result.nearlyDouble = true;
  }
  const Quad closeness = Quad(1e-6);
  for (std::size_t i = 1; i < result.real.size(); ++i) {
    const Quad gap = result.real[i] - result.real[i - 1];
    const Quad size = std::max(QuadAbs(result.real[i]), QuadAbs(result.real[i - 1]));
    if (gap <= closeness * size) result.nearlyDouble = true;
  }
  if (result.real.size() == 1) {
    // The pair from the real root's cofactor z² + e1·z + e0.
    const Quad root = result.real[0];
    const Quad e0 = root != 0 ? -cubic.c0 / root : cubic.c1;
    const bool dominant = root != 0 && root * root >= QuadAbs(e0);
    const Quad e1 = dominant ? (e0 - cubic.c1) / root : cubic.c2 + root;
    result.pairRe = -e1 / 2;
    result.pairIm = QuadSqrt(e0 - e1 * e1 / 4);
    const Quad modulus = QuadSqrt(e0);
    if (result.pairIm <= closeness * modulus) result.nearlyDouble = true;
  }
  return result;
}
