#include "eos/cubic.h"

#include <algorithm>
#include <cmath>

#include "eos/constants.h"
#include "eos/mixing.h"

namespace Globals {
namespace {

// Newton steps allowed to reach the first real root from outside: a few
// tens at most, as each step at least halves the distance even where two
// roots nearly coincide; the cap stops only input that is not finite.
constexpr int MaxNewtonSteps = 200;
// Newton steps allowed to polish a root that is already close.
constexpr int MaxPolishSteps = 16;

// z³ + c2·z² + c1·z + c0.
struct MonicCubic {
  double c2, c1, c0;
  double Value(double z) const { return ((z + c2) * z + c1) * z + c0; }
  double Slope(double z) const { return (3 * z + 2 * c2) * z + c1; }
};

// s + e = x + y exactly.
struct ExactSum {
  double s, e;
};
ExactSum TwoSum(double x, double y) {
  const double s = x + y;
  const double z = s - x;
  return {s, (x - (s - z)) + (y - z)};
}

// The cubic's value at z with the rounding errors of Horner's scheme
// carried along and added back, as if evaluated in twice the precision.
// Only this makes the residual meaningful next to a close root, where the
// plain value is all rounding noise.
double CompensatedValue(const MonicCubic& cubic, double z) {
  double value = 1, error = 0;
  for (const double coefficient : {cubic.c2, cubic.c1, cubic.c0}) {
    const double product = value * z;
    const double productError = std::fma(value, z, -product);
    const ExactSum sum = TwoSum(product, coefficient);
    value = sum.s;
    error = error * z + (productError + sum.e);
  }
  return value + error;
}

// Newton steps on the cubic that stop as soon as a step would not lower the
// residual, so a root that is already right cannot be made worse.
double Polish(const MonicCubic& cubic, double z) {
  double residual = CompensatedValue(cubic, z);
  for (int step = 0; step < MaxPolishSteps && residual != 0; ++step) {
    const double slope = cubic.Slope(z);
    if (slope == 0 || !std::isfinite(slope)) break;
    const double next = z - residual / slope;
    const double nextResidual = CompensatedValue(cubic, next);
    if (!(std::fabs(nextResidual) < std::fabs(residual))) break;
    z = next;
    residual = nextResidual;
  }
  return z;
}

// One real root, found from a start beyond the turning point on the side
// where the value at the inflection point says a root lies. From there the
// cubic is monotonic and bends one way up to the root, so Newton's method
// approaches it from one side without jumping to another root. The root
// found is the outermost one on its side.
double OuterRealRoot(const MonicCubic& cubic) {
  const double inflection = -cubic.c2 / 3;
  const double valueThere = cubic.Value(inflection);
  if (valueThere == 0) return Polish(cubic, inflection);
  const double spread = cubic.c2 * cubic.c2 - 3 * cubic.c1;
  double z = spread > 0 ? inflection - std::copysign(2 * std::sqrt(spread) / 3, valueThere)
                        : inflection - std::cbrt(valueThere);
  double lastStep = 0;
  for (int step = 0; step < MaxNewtonSteps; ++step) {
    const double value = cubic.Value(z);
    const double slope = cubic.Slope(z);
    if (value == 0 || slope == 0) break;
    const double move = value / slope;
    // Past the first step the approach is one-sided; a step back or no step
    // at all means rounding has taken over.
    if (step > 1 && !(move * lastStep > 0 && z - move != z)) break;
    if (!std::isfinite(move)) break;
    z -= move;
    lastStep = move;
  }
  return Polish(cubic, z);
}

// The cubic in w = z/s, with s the power of two nearest the size of its
// largest root: there w³ stays far from overflow however thin the gas, and
// a coefficient that underflows is too small to move the outer root.
struct ScaledCubic {
  MonicCubic cubic;
  double scale;
};
ScaledCubic Scaled(const MonicCubic& cubic) {
  const double size = std::fmax(std::fabs(cubic.c2), std::fmax(std::sqrt(std::fabs(cubic.c1)),
                                                               std::cbrt(std::fabs(cubic.c0))));
  if (!(size > 0) || !std::isfinite(size)) return {cubic, 1};
  const int exponent = std::ilogb(size);
  return {{std::ldexp(cubic.c2, -exponent), std::ldexp(cubic.c1, -2 * exponent),
           std::ldexp(cubic.c0, -3 * exponent)},
          std::ldexp(1.0, exponent)};
}

// z² + e1·z + e0, the cubic with one real root divided out.
struct Quadratic {
  double e1, e0;
};

// Divides the root out from the end where it loses no digits: Vieta's
// product always gives e0; e1 comes from the highest coefficients when the
// root is the smaller and from the lowest when it is the larger, so a large
// root does not wipe out the sum of two small ones.
Quadratic Deflate(const MonicCubic& cubic, double root) {
  if (root == 0) return {cubic.c2, cubic.c1};
  const double e0 = -cubic.c0 / root;
  if (root * root >= std::fabs(e0)) return {(e0 - cubic.c1) / root, e0};
  return {cubic.c2 + root, e0};
}

void SetRoot(CubicRoots& roots, int slot, double re, double im) {
  roots[0][slot] = re;
  roots[1][slot] = im;
}

}  // namespace

CubicRoots CubicEquation(double c2, double c1, double c0) {
  const MonicCubic cubic{c2, c1, c0};
  const ScaledCubic scaled = Scaled(cubic);
  const double outer = OuterRealRoot(scaled.cubic) * scaled.scale;
  const Quadratic rest = Deflate(cubic, outer);
  const double discriminant = rest.e1 * rest.e1 - 4 * rest.e0;
  CubicRoots roots{};
  if (discriminant < 0) {
    // The pair's imaginary parts keep the sign order of the closed-form
    // solution: slot 1 below the axis unless p < 0 and q > 0 in the
    // depressed cubic t³ + p·t + q.
    const double p = (3 * c1 - c2 * c2) / 3;
    const double q = (2 * (c2 * c2 * c2) - 9 * c2 * c1 + 27 * c0) / 27;
    const double im = std::sqrt(-discriminant) / 2;
    const double slot1Sign = p < 0 && q > 0 ? 1.0 : -1.0;
    SetRoot(roots, 0, outer, 0);
    SetRoot(roots, 1, -rest.e1 / 2, slot1Sign * im);
    SetRoot(roots, 2, -rest.e1 / 2, -slot1Sign * im);
    return roots;
  }
  // The larger-magnitude root of the pair without cancellation, the other
  // from the product.
  const double first = -(rest.e1 + std::copysign(std::sqrt(discriminant), rest.e1)) / 2;
  const double second = first == 0 ? 0.0 : rest.e0 / first;
  double sorted[3] = {outer, Polish(cubic, first), Polish(cubic, second)};
  std::sort(sorted, sorted + 3);
  SetRoot(roots, 0, sorted[1], 0);
  SetRoot(roots, 1, sorted[0], 0);
  SetRoot(roots, 2, sorted[2], 0);
  return roots;
}

CubicRoots Volume(const Composition& x, double salinity, double T, double P) {
  const double attraction = aMixture(x, salinity, T);
  const double coVolume = bMixture(x, salinity);
  if (P == 0) return CubicRoots{};
  const double c2 = -R * T / P;
  const double c1 = -coVolume * coVolume - R * T * coVolume / P + attraction / (P * std::sqrt(T));
  const double c0 = -attraction * coVolume / (P * std::sqrt(T));
  return CubicEquation(c2, c1, c0);
}

double VolumeChoice(CubicRoots& roots, RootBySize choice) {
  double result = 0.0;
  int count = 0;
  for (int k = 0; k < 3; ++k) {
    if (roots[1][k] == 0.0) {
      result = roots[0][k];
      ++count;
    } else {
      roots[0][k] = 0.0;
    }
  }
  if (count > 1) {
    const double r0 = roots[0][0], r1 = roots[0][1], r2 = roots[0][2];
    // y ≥ z is tested as !(y < z) so that equal roots pass.
    auto ge = [](double y, double z) { return !(y < z); };
    bool passes[3] = {false, false, false};
    switch (choice) {
      case LargestRoot:
        passes[0] = ge(r0, r1) && ge(r0, r2);
        passes[1] = ge(r1, r0) && ge(r1, r2);
        passes[2] = ge(r2, r0) && ge(r2, r1);
        break;
      case MiddleRoot:
        passes[0] = ge(r0, r1) && ge(r2, r0);
        passes[1] = ge(r1, r0) && ge(r2, r1);
        passes[2] = ge(r2, r0) && ge(r1, r2);
        break;
      case SmallestRoot:
        passes[0] = ge(r1, r0) && ge(r2, r0);
        passes[1] = ge(r0, r1) && ge(r2, r1);
        passes[2] = ge(r0, r2) && ge(r1, r2);
        break;
      default:
        break;
    }
    for (int k = 0; k < 3; ++k) {
      if (passes[k]) result = roots[0][k];
    }
  }
  return result;
}

}  // namespace Globals
