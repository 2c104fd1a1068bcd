#pragma once

#include <cmath>

#include "stability/matrices/amount_derivatives.h"

// Second and third derivatives of the Helmholtz energy of the equation of
// state at temperature T (K) and molar volume V (cm³/mol), for 1 mol with
// the amounts at x,
//   A = R·T·Σ n_i·ln n_i − n·R·T·ln(V − B) − (Aa/(B·√T))·ln(1 + B/V) + …,
// by V at fixed amounts and by the amounts n_p, n_q, n_u of present
// components (positions in d) at fixed V. Meaningful for T > 0 and V > b;
// elsewhere they follow plain double arithmetic.
namespace Globals {

// A divisor with its reciprocal, by which magnitudes, whose rounding does
// not matter, are multiplied instead: divisions take most of the time of
// an element.
struct Divisor {
  double value;
  double inverse;
};

// What every derivative at one temperature and volume shares.
struct HelmholtzPoint {
  double T;        // K
  double V;        // cm³/mol
  double r;        // √T
  double logTerm;  // L+ = ln((V + b)/V)
  // Divisors that every element of the amounts shares, each formed as the
  // elements form it: b, b·r, b·r·(V + b), b·r·(V + b)² and V − b.
  Divisor b, br, brPlus, brPlus2, minus;
  double pressureScale;   // R·T/(V − b)
  double attractionPerB;  // a/b, as the elements form it
};

HelmholtzPoint HelmholtzPointOf(const AmountDerivatives& d, double T, double V);

double HelmholtzVV(const AmountDerivatives& d, const HelmholtzPoint& at);
double HelmholtzVi(const AmountDerivatives& d, const HelmholtzPoint& at, int p);
double HelmholtzIJ(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q);

// A second derivative with the sum of the magnitudes of its terms, each
// term taken with the magnitudes of the mixture data it is made of and
// every difference inside it as a sum: where they cancel, rounding errors
// of that size remain in the value. Needs the magnitudes in d
// (Rounding::Bounded).
struct TermSum {
  double value = 0.0;
  double magnitude = 0.0;
};

TermSum HelmholtzVVTerms(const AmountDerivatives& d, const HelmholtzPoint& at);
TermSum HelmholtzViTerms(const AmountDerivatives& d, const HelmholtzPoint& at, int p);
TermSum HelmholtzIJTerms(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q);

double HelmholtzVVV(const AmountDerivatives& d, const HelmholtzPoint& at);
double HelmholtzVVi(const AmountDerivatives& d, const HelmholtzPoint& at, int p);
double HelmholtzVij(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q);
// Needs the third amount derivatives in d.
double HelmholtzIJK(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q, int u);

}  // namespace Globals
