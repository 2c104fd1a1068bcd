/*
 * Evaluates the second and third derivatives of the Redlich–Kwong Helmholtz energy of one mole of
 * fluid, by its volume V and by the present components' amounts. The inputs are the
 * volume-independent AmountDerivatives and a HelmholtzPoint fixed for one volume. Each
 * second-order derivative has two forms: the Terms form collects every term in a TermSum, and the
 * plain form returns just its value. The third-order functions feed the derivative matrices. Every
 * formula divides by V − b and by V, so V must lie above b.
 */
#include "stability/helmholtz_derivatives.h"

#include <cmath>

#include "eos/constants.h"

// Squares and cubes are written as repeated products so that every element
// comes out the same in every stability function that builds it.
namespace Globals {

HelmholtzPoint HelmholtzPointOf(const AmountDerivatives& d, double T, double V) {
  return {T, V, std::sqrt(T), std::log((V + d.coVolume) / V)};
}

TermSum HelmholtzVVTerms(const AmountDerivatives& d, const HelmholtzPoint& at) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  TermSum sum;
  // RT/(V − b)² comes from the repulsion and −a(2V + b)/(√T·V²(V + b)²) from the attraction;
  // together they are −∂P/∂V of P = RT/(V − b) − a/(√T·V(V + b)).
  sum.Add(R * T / ((V - bb) * (V - bb)));
  sum.Add(-(aa * (2 * V + bb) / (r * V * V * (V + bb) * (V + bb))));
  return sum;
}

TermSum HelmholtzViTerms(const AmountDerivatives& d, const HelmholtzPoint& at, int p) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  const double ai = d.a1[p], bi = d.b1[p];
  TermSum sum;
  // This is −∂P/∂n_p: the attraction enters through a1 and through the change b1 makes to b, and
  // the repulsion through the ideal part and b1.
  sum.Add(ai / (r * V * (V + bb)));
  sum.Add(-(aa * bi / (r * V * (V + bb) * (V + bb))));
  sum.Add(-(R * T / (V - bb)));
  sum.Add(-(R * T * bi / ((V - bb) * (V - bb))));
  return sum;
}

TermSum HelmholtzIJTerms(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  const double ai = d.a1[p], bi = d.b1[p], aj = d.a1[q], bj = d.b1[q];
  const double aij = d.a2[d.Pair(p, q)], bij = d.b2[d.Pair(p, q)];
  const double crossed = (ai * bj + aj * bi) / bb, curvature = bij - 2 * bi * bj / bb;
  // The bracket cancels where the components attract alike: its parts
  // count in the magnitude in place of the bracket.
  const double bracketParts = std::fabs(aij) + std::fabs(crossed) +
                              std::fabs(aa / bb) * (std::fabs(bij) + std::fabs(2 * bi * bj / bb));
  // For example, with aij = 5, crossed = 5 and curvature = 0 the value is 0, but the magnitude is
  // (10 + |a/b|·(|bij| + |2·bi·bj/b|))·|logTerm/(b√T)|, not 0.
  TermSum sum{(-aij + crossed + (aa / bb) * curvature) * at.logTerm / (bb * r),
              bracketParts * std::fabs(at.logTerm / (bb * r))};
  sum.Add(-(bi * aj / (bb * r * (V + bb))));
  sum.Add(-(bj * ai / (bb * r * (V + bb))));
  sum.Add(aa * (2 * bi * bj / bb - bij) / (bb * r * (V + bb)));
  sum.Add(aa * bi * bj / (bb * r * (V + bb) * (V + bb)));
  sum.Add(R * T * (bi + bj) / (V - bb));
  sum.Add((R * T / (V - bb)) * (bij + bi * bj / (V - bb)));
  // The ideal mixing term RT/n_p belongs to the diagonal only.
  if (p == q) sum.Add(R * T / d.amount[p]);
  return sum;
}

// The plain forms return the TermSum's value, so an element reads the same whether or not its
// magnitude is kept.
double HelmholtzVV(const AmountDerivatives& d, const HelmholtzPoint& at) {
  return HelmholtzVVTerms(d, at).value;
}

double HelmholtzVi(const AmountDerivatives& d, const HelmholtzPoint& at, int p) {
  return HelmholtzViTerms(d, at, p).value;
}

double HelmholtzIJ(const AmountDerivatives& d, const HelmholtzPoint& at, int p, int q) {
  return HelmholtzIJTerms(d, at, p, q).value;
}

double HelmholtzVVV(const AmountDerivatives& d, const HelmholtzPoint& at) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  // This is ∂/∂V of HelmholtzVV: differentiating 1/(V²(V + b)²) gives the factor (2V + b)²/(V(V +
  // b)) − 1, and differentiating RT/(V − b)² gives −2RT/(V − b)³.
  return 2 * aa * ((2 * V + bb) * (2 * V + bb) / (V * (V + bb)) - 1) /
             (r * V * V * (V + bb) * (V + bb)) -
         2 * R * T / ((V - bb) * (V - bb) * (V - bb));
}

double HelmholtzVVi(const AmountDerivatives& d, const HelmholtzPoint& at, int p) {
  const double aa = d.attraction, bb = d.coVolume, r = at.r, T = at.T, V = at.V;
  const double ai = d.a1[p], bi = d.b1[p];
  // Each term is ∂/∂V of the matching HelmholtzViTerms term, in the same order.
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
  // This is ∂/∂V of HelmholtzIJTerms. Its log term becomes the first three lines, since
  // ∂logTerm/∂V = −b/(V(V + b)); every other term is differentiated one by one.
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

  // c0 multiplies logTerm and c1 to c3 multiply the powers of 1/(V + b), so V enters only through
  // logTerm, V + b and V − b.
  double sum = at.logTerm * c0;
  sum += c1 / plus;
  sum += c2 / (plus * plus);
  sum += c3 / (plus * plus * plus);
  sum += R * T * Y / minus;
  sum += R * T * Z / (minus * minus);
  sum += R * T * bijk / minus;
  sum += R * T * W / (minus * minus);
  sum += 2 * R * T * Pi / (minus * minus * minus);
  // The third derivative of the ideal mixing term, −RT/n_p², enters only where all three positions
  // are equal.
  if (p == q && q == u) sum -= R * T / (d.amount[p] * d.amount[p]);
  return sum;
}

}  // namespace Globals
