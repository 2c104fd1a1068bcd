#include "stability/matrices/helmholtz_derivatives.h"

#include <cmath>

#include "eos/constants.h"

// Squares and cubes are written as repeated products so that every element
// comes out the same in every stability function that builds it.
namespace Globals {

namespace {

Divisor DivisorOf(double value) {
  return {value, 1 / value};
}

}  // namespace

HelmholtzPoint HelmholtzPointOf(const AmountDerivatives& d, double T, double V) {
  const double bb = d.coVolume, r = std::sqrt(T);
  return {T,
          V,
          r,
          std::log((V + bb) / V),
          DivisorOf(bb),
          DivisorOf(bb * r),
          DivisorOf(bb * r * (V + bb)),
          DivisorOf(bb * r * (V + bb) * (V + bb)),
          DivisorOf(V - bb),
          R * T / (V - bb),
          d.attraction / bb};
}

namespace {

// A value with a bound on what rounding can have done to it, evaluated
// along with it in the same order: sums and differences add their
// magnitudes; a product takes each factor's magnitude times the other's
// value, to first order in the errors, as the product of the magnitudes
// would count the product of the factors' excesses over their values at
// full size. Every divisor in these formulas is a positive quantity whose
// own rounding is left out (the volume, the co-volume, their sum and
// difference, √T, an amount), so a quotient divides by its value.
struct Rounded {
  Rounded(double v, double m) : value(v), magnitude(m) {}
  explicit Rounded(double exact) : value(exact), magnitude(std::fabs(exact)) {}
  double value, magnitude;
};

Rounded operator+(Rounded a, Rounded b) {
  return {a.value + b.value, a.magnitude + b.magnitude};
}
Rounded operator-(Rounded a, Rounded b) {
  return {a.value - b.value, a.magnitude + b.magnitude};
}
Rounded operator-(Rounded a) {
  return {-a.value, a.magnitude};
}
// |a|·M_b + |b|·M_a − |a·b|, the last two as |b|·(M_a − |a|).
Rounded operator*(Rounded a, Rounded b) {
  const double sizeA = std::fabs(a.value), sizeB = std::fabs(b.value);
  return {a.value * b.value, sizeA * b.magnitude + sizeB * (a.magnitude - sizeA)};
}
Rounded operator*(double a, Rounded b) {
  return {a * b.value, std::fabs(a) * b.magnitude};
}
Rounded operator*(Rounded a, double b) {
  return {a.value * b, a.magnitude * std::fabs(b)};
}
// b > 0.
Rounded operator/(Rounded a, double b) {
  return {a.value / b, a.magnitude / b};
}
Rounded operator/(Rounded a, Divisor b) {
  return {a.value / b.value, a.magnitude * b.inverse};
}
double operator/(double a, Divisor b) {
  return a / b.value;
}

// L+ = ln((V + b)/V) errs by the rounding of its argument, two halves of
// ε whatever its size, beyond its own: at V = 1000 b a thousand times
// that. ε is 1/ElementRoundings of a unit of magnitude.
template <class Number>
Number LogTerm(const HelmholtzPoint& at);

template <>
double LogTerm(const HelmholtzPoint& at) {
  return at.logTerm;
}

template <>
Rounded LogTerm(const HelmholtzPoint& at) {
  return {at.logTerm, std::fabs(at.logTerm) + 1 / ElementRoundings};
}

// The mixture data of one element: values, or their magnitudes; a/b as
// the point has it.
template <class Number>
struct ElementData {
  Number a, aPerB, ai, bi, aj, bj, aij, bij;
};

ElementData<double> ValuesOf(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  const std::size_t pq = d.Pair(p, q);
  return {d.attraction, at.attractionPerB, d.a1[p], d.b1[p], d.a1[q], d.b1[q], d.a2[pq], d.b2[pq]};
}

ElementData<Rounded> RoundedOf(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  const std::size_t pq = d.Pair(p, q);
  const Rounded a{d.attraction, d.attractionMagnitude};
  return {a,
          a / at.b,
          {d.a1[p], d.a1Magnitude[p]},
          {d.b1[p], d.b1Magnitude[p]},
          {d.a1[q], d.a1Magnitude[q]},
          {d.b1[q], d.b1Magnitude[q]},
          {d.a2[pq], d.a2Magnitude[pq]},
          {d.b2[pq], d.b2Magnitude[pq]}};
}

// The terms of each element are added in the order of the formulas; with
// Number = Rounded the magnitude is the sum of the terms' magnitudes. The
// terms in a, a1 and a2 come first.
template <class Number>
Number AttractionVV(const ElementData<Number>& e, double bb, const HelmholtzPoint& at) {
  const double r = at.r, V = at.V;
  return -(e.a * (2 * V + bb) / (r * V * V * (V + bb) * (V + bb)));
}

template <class Number>
Number VV(const ElementData<Number>& e, double bb, const HelmholtzPoint& at) {
  const double T = at.T, V = at.V;
  return Number(R * T / ((V - bb) * (V - bb))) + AttractionVV(e, bb, at);
}

template <class Number>
Number AttractionVi(const ElementData<Number>& e, double bb, const HelmholtzPoint& at) {
  const double r = at.r, V = at.V;
  return e.ai / (r * V * (V + bb)) + -(e.a * e.bi / (r * V * (V + bb) * (V + bb)));
}

template <class Number>
Number Vi(const ElementData<Number>& e, double bb, const HelmholtzPoint& at) {
  const double T = at.T, V = at.V;
  Number sum = AttractionVi(e, bb, at);
  sum = sum + Number(-(R * T / (V - bb)));
  sum = sum + -(R * T * e.bi / ((V - bb) * (V - bb)));
  return sum;
}

template <class Number>
Number AttractionIJ(const ElementData<Number>& e, const HelmholtzPoint& at) {
  const Number crossed = (e.ai * e.bj + e.aj * e.bi) / at.b;
  const Number curvature = e.bij - 2 * e.bi * e.bj / at.b;
  Number sum = (-e.aij + crossed + e.aPerB * curvature) * LogTerm<Number>(at) / at.br;
  sum = sum + -(e.bi * e.aj / at.brPlus);
  sum = sum + -(e.bj * e.ai / at.brPlus);
  sum = sum + e.a * (2 * e.bi * e.bj / at.b - e.bij) / at.brPlus;
  sum = sum + e.a * e.bi * e.bj / at.brPlus2;
  return sum;
}

// ideal: R·T/x_p on the diagonal, else 0.
template <class Number>
Number IJ(const ElementData<Number>& e, const HelmholtzPoint& at, double ideal) {
  Number sum = AttractionIJ(e, at);
  sum = sum + R * at.T * (e.bi + e.bj) / at.minus;
  sum = sum + at.pressureScale * (e.bij + e.bi * e.bj / at.minus);
  if (ideal != 0.0) sum = sum + Number(ideal);
  return sum;
}

double Ideal(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  return p == q ? R * at.T / d.amount[p] : 0.0;
}

}  // namespace

double HelmholtzVV(const AmountDerivatives& d, const HelmholtzPoint& at) {
  return VV(ValuesOf(d, at, 0, 0), d.coVolume, at);
}

double HelmholtzVi(const AmountDerivatives& d, const HelmholtzPoint& at, int p) {
  return Vi(ValuesOf(d, at, p, p), d.coVolume, at);
}

double HelmholtzIJ(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  return IJ(ValuesOf(d, at, p, q), at, Ideal(d, at, p, q));
}

namespace {

// The data of an element with a, a1 and a2 replaced by their changes by
// one error of the correlations kept apart.
ElementData<double> ChangesOf(const AmountDerivatives& d, const HelmholtzPoint& at,
                              const AmountDerivatives::AttractionError& change, int p, int q) {
  const std::size_t pq = d.Pair(p, q);
  return {change.a,     change.a / at.b, change.a1[p],  d.b1[p],
          change.a1[q], d.b1[q],         change.a2[pq], d.b2[pq]};
}

// The magnitude of an element's terms, and the changes of its terms in a,
// a1 and a2, linear in those, by each error kept apart, each with its sign.
template <class Attraction>
TermSum Sum(const Rounded& element, const AmountDerivatives& d, const HelmholtzPoint& at, int p,
            int q, Attraction attraction) {
  TermSum sum{element.value, element.magnitude};
  for (const AmountDerivatives::AttractionError& change : d.attractionErrors)
    sum.magnitude += std::fabs(attraction(ChangesOf(d, at, change, p, q)));
  return sum;
}

}  // namespace

TermSum HelmholtzVVTerms(const AmountDerivatives& d, const HelmholtzPoint& at) {
  const double bb = d.coVolume;
  return Sum(VV(RoundedOf(d, at, 0, 0), bb, at), d, at, 0, 0,
             [&](const ElementData<double>& e) { return AttractionVV(e, bb, at); });
}

TermSum HelmholtzViTerms(const AmountDerivatives& d, const HelmholtzPoint& at, int p) {
  const double bb = d.coVolume;
  return Sum(Vi(RoundedOf(d, at, p, p), bb, at), d, at, p, p,
             [&](const ElementData<double>& e) { return AttractionVi(e, bb, at); });
}

TermSum HelmholtzIJTerms(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  return Sum(IJ(RoundedOf(d, at, p, q), at, Ideal(d, at, p, q)), d, at, p, q,
             [&](const ElementData<double>& e) { return AttractionIJ(e, at); });
}

double HelmholtzVVV(const AmountDerivatives& d, const HelmholtzPoint& at) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  return 2 * aa * ((2 * V + bb) * (2 * V + bb) / (V * (V + bb)) - 1) /
             (r * V * V * (V + bb) * (V + bb)) -
         2 * R * T / ((V - bb) * (V - bb) * (V - bb));
}

double HelmholtzVVi(const AmountDerivatives& d, const HelmholtzPoint& at, int p) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  const double ai = d.a1[p], bi = d.b1[p];
  double sum = -(2 * V + bb) * ai / (r * V * V * (V + bb) * (V + bb));
  sum += bi * (3 * V + bb) * aa / (r * V * V * (V + bb) * (V + bb) * (V + bb));
  sum += R * T * (1 / ((V - bb) * (V - bb)) + 2 * bi / ((V - bb) * (V - bb) * (V - bb)));
  return sum;
}

double HelmholtzVij(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  const double ai = d.a1[p], bi = d.b1[p], aj = d.a1[q], bj = d.b1[q];
  const double aij = d.a2[d.Pair(p, q)], bij = d.b2[d.Pair(p, q)];
  const double plus = V + bb, minus = V - bb;
  double sum = aij / (V * plus * r);
  sum -= (bj * ai + bi * aj) / (bb * V * plus * r);
  sum -= aa * (bij - 2 * bi * bj / bb) / (bb * V * plus * r);
  sum += ai * bj / (bb * plus * plus * r);
  sum += aj * bi / (bb * plus * plus * r);
  sum -= aa * (2 * bi * bj / bb - bij) / (bb * plus * plus * r);
  sum -= 2 * aa * bi * bj / (bb * plus * plus * plus * r);
  sum -= R * T * (bi + bj) / (minus * minus);
  sum -= R * T * bij / (minus * minus);
  sum -= 2 * R * T * bi * bj / (minus * minus * minus);
  return sum;
}

double HelmholtzIJK(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q, int u) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  const double ai = d.a1[p], bi = d.b1[p], aj = d.a1[q], bj = d.b1[q];
  const double ak = d.a1[u], bk = d.b1[u];
  const double aij = d.a2[d.Pair(p, q)], bij = d.b2[d.Pair(p, q)];
  const double aik = d.a2[d.Pair(p, u)], bik = d.b2[d.Pair(p, u)];
  const double ajk = d.a2[d.Pair(q, u)], bjk = d.b2[d.Pair(q, u)];
  const double aijk = d.a3[d.Triple(p, q, u)], bijk = d.b3[d.Triple(p, q, u)];

  const double P = bi * ajk + bj * aik + bk * aij;
  const double Q = ai * bjk + aj * bik + ak * bij;
  const double U = ai * bj * bk + aj * bi * bk + ak * bi * bj;
  const double W = bi * bjk + bj * bik + bk * bij;
  const double Y = bij + bik + bjk;
  const double Z = bi * bj + bi * bk + bj * bk;
  const double Pi = bi * bj * bk;
  const double b2 = bb * bb, b3 = bb * bb * bb, b4 = bb * bb * bb * bb;
  const double plus = V + bb, minus = V - bb;

  double c0 = -aijk / (bb * r);
  c0 += P / (b2 * r);
  c0 += (Q + aa * bijk) / (b2 * r);
  c0 -= 2 * U / (b3 * r);
  c0 -= 2 * aa * W / (b3 * r);
  c0 += 6 * aa * Pi / (b4 * r);
  const double c1 = -aa * bijk / (bb * r) - P / (bb * r) - Q / (bb * r) + 2 * U / (b2 * r) +
                    2 * aa * W / (b2 * r) - 6 * aa * Pi / (b3 * r);
  const double c2 = U / (bb * r) + aa * W / (bb * r) - 3 * aa * Pi / (b2 * r);
  const double c3 = -2 * aa * Pi / (bb * r);

  double sum = at.logTerm * c0;
  sum += c1 / plus;
  sum += c2 / (plus * plus);
  sum += c3 / (plus * plus * plus);
  sum += R * T * Y / minus;
  sum += R * T * Z / (minus * minus);
  sum += R * T * bijk / minus;
  sum += R * T * W / (minus * minus);
  sum += 2 * R * T * Pi / (minus * minus * minus);
  if (p == q && q == u) sum -= R * T / (d.amount[p] * d.amount[p]);
  return sum;
}

}  // namespace Globals
