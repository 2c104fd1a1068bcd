#include "eos/cubic.h"

#include <cmath>

#include "eos/constants.h"
#include "eos/mixing.h"

namespace Globals {
namespace {

constexpr double OneThird = 0.3333333333333333;
constexpr double MinusOneThird = -0.3333333333333333;
constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;
constexpr double TwoPi = 6.283185307179586;
constexpr double FourPi = 12.566370614359172;

void SetRoot(CubicRoots& roots, int slot, double re, double im) {
  roots[0][slot] = re;
  roots[1][slot] = im;
}

// k + √(k² + 1) without the cancellation that loses digits for large
// negative k.
double SinhArgument(double k) {
  const double root = std::sqrt(k * k + 1);
  return k >= 0 ? k + root : 1 / (root - k);
}

// One real root and a complex pair when p > 0 (hyperbolic-sine form).
void SolvePositiveP(CubicRoots& roots, double p, double q) {
  const double m = 2 * std::sqrt(p / 3);
  const double k = 3 * q / (p * m);
  const double s = SinhArgument(k);
  const double A = std::pow(s, OneThird);
  const double B = std::pow(s, MinusOneThird);
  SetRoot(roots, 0, -m * (A - B) / 2, 0);
  const double im = m * std::sqrt(3.0) * (A + B) / 4;
  SetRoot(roots, 1, m * (A - B) / 4, -im);
  SetRoot(roots, 2, m * (A - B) / 4, im);
}

// One real root and a complex pair when p < 0 and |k| > 1
// (hyperbolic-cosine form).
void SolveLargeK(CubicRoots& roots, double m, double k) {
  const double sign = k < -1 ? -1.0 : 1.0;
  const double s = sign * k + std::sqrt(k * k - 1);
  const double A = std::pow(s, OneThird);
  const double B = std::pow(s, MinusOneThird);
  const double re = -sign * m * (A + B) / 4;
  const double im = sign * m * std::sqrt(3.0) * (A - B) / 4;
  SetRoot(roots, 2, re, im);
  SetRoot(roots, 1, re, -im);
  SetRoot(roots, 0, -2 * re, 0);
}

// Three real roots when p < 0 and |k| ≤ 1 (trigonometric form): middle,
// smallest, largest.
void SolveThreeReal(CubicRoots& roots, double m, double k) {
  double theta = k == 1 ? 0 : k == -1 ? Pi : HalfPi - std::atan(k / std::sqrt(1 - k * k));
  if (theta < 0) theta = -theta;
  if (theta > Pi) theta = TwoPi - theta;
  SetRoot(roots, 0, m * std::cos((theta + FourPi) / 3), 0);
  SetRoot(roots, 1, m * std::cos((theta + TwoPi) / 3), 0);
  SetRoot(roots, 2, m * std::cos(theta / 3), 0);
}

// t³ + p·t = 0 or t³ + q = 0, where the general forms divide by zero.
void SolveDegenerate(CubicRoots& roots, double p, double q) {
  if (q == 0) {
    const double r = std::sqrt(std::fabs(p));
    if (p < 0) {
      SetRoot(roots, 1, 0.0 - r, 0);
      SetRoot(roots, 2, r, 0);
    } else if (p > 0) {
      SetRoot(roots, 1, 0, 0.0 - r);
      SetRoot(roots, 2, 0, r);
    }
  } else {
    const double r = std::cbrt(-q);
    const double im = std::fabs(r) * std::sqrt(3.0) / 2;
    SetRoot(roots, 0, r, 0);
    SetRoot(roots, 1, -r / 2, 0.0 - im);
    SetRoot(roots, 2, -r / 2, im);
  }
}

// Newton steps on the original cubic bring a real root to the last digit;
// the closed forms lose digits near double roots and for large |k|.
double Polish(double z, double c2, double c1, double c0) {
  for (int step = 0; step < 8; ++step) {
    const double f = ((z + c2) * z + c1) * z + c0;
    const double df = (3 * z + 2 * c2) * z + c1;
    if (f == 0 || df == 0 || !std::isfinite(df)) break;
    const double next = z - f / df;
    const double fnext = ((next + c2) * next + c1) * next + c0;
    if (!(std::fabs(fnext) < std::fabs(f))) break;
    z = next;
  }
  return z;
}

}  // namespace

CubicRoots CubicEquation(double c2, double c1, double c0) {
  CubicRoots roots{};
  const double p = (3 * c1 - c2 * c2) / 3;
  const double q = (2 * (c2 * c2 * c2) - 9 * c2 * c1 + 27 * c0) / 27;
  if (p * q == 0) {
    SolveDegenerate(roots, p, q);
  } else if (p > 0) {
    SolvePositiveP(roots, p, q);
  } else {
    const double m = 2 * std::sqrt(-p / 3);
    const double k = 3 * q / (2 * p * std::sqrt(-p / 3));
    if (k > 1 || k < -1) {
      SolveLargeK(roots, m, k);
    } else {
      SolveThreeReal(roots, m, k);
    }
  }
  for (int slot = 0; slot < 3; ++slot) {
    roots[0][slot] = roots[0][slot] - c2 / 3;
    if (roots[1][slot] == 0) roots[0][slot] = Polish(roots[0][slot], c2, c1, c0);
  }
  return roots;
}

CubicRoots Volume(const Composition& x, double massNaCl, double T, double P) {
  const double a = aMixture(x, massNaCl, T);
  const double b = bMixture(x, massNaCl);
  if (P == 0) return CubicRoots{};
  const double c2 = -R * T / P;
  const double c1 = -b * b - R * T * b / P + a / (P * std::sqrt(T));
  const double c0 = -a * b / (P * std::sqrt(T));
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
