#pragma once

#include <cmath>
#include <utility>

namespace Globals {

// Root of f between a and b, where fa = f(a) and fb = f(b) differ in sign,
// by Brent's method: inverse interpolation where it converges, bisection
// where it would not. Ends when the bracket is within relTol·|root| or f is
// exactly 0 at the estimate.
template <class F>
double BrentRoot(F&& f, double a, double b, double fa, double fb, double relTol,
                 int maxPasses = 300) {
  if (std::fabs(fa) < std::fabs(fb)) {
    std::swap(a, b);
    std::swap(fa, fb);
  }
  double c = a, fc = fa, d = a;
  bool bisected = true;
  for (int pass = 0; pass < maxPasses && fb != 0; ++pass) {
    const double tol = relTol * std::fabs(b);
    if (std::fabs(b - a) <= tol) break;
    double s = (fa != fc && fb != fc)
                   ? a * fb * fc / ((fa - fb) * (fa - fc)) + b * fa * fc / ((fb - fa) * (fb - fc)) +
                         c * fa * fb / ((fc - fa) * (fc - fb))
                   : b - fb * (b - a) / (fb - fa);
    const double quarter = (3 * a + b) / 4;
    const bool between = s > std::fmin(quarter, b) && s < std::fmax(quarter, b);
    const double lastMove = bisected ? std::fabs(b - c) : std::fabs(c - d);
    if (!between || std::fabs(s - b) >= lastMove / 2 || lastMove < tol) {
      s = (a + b) / 2;
      bisected = true;
    } else {
      bisected = false;
    }
    const double fs = f(s);
    d = c;
    c = b;
    fc = fb;
    if ((fa < 0) != (fs < 0)) {
      b = s;
      fb = fs;
    } else {
      a = s;
      fa = fs;
    }
    if (std::fabs(fa) < std::fabs(fb)) {
      std::swap(a, b);
      std::swap(fa, fb);
    }
  }
  return b;
}

}  // namespace Globals
