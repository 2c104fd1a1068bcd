#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "eos/components.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "eos/types.h"

// The states the thermodynamic tests share, and the finite differences they
// check derivatives against.
namespace states {

using Globals::Component;
using Globals::Composition;

struct State {
  std::string name;
  Composition x;
  double s;  // salinity, mass % NaCl
  double T;  // K
  double V;  // cm³/mol
};

// Mass % NaCl in the NaCl–H2O part of the amounts n; 0 without either.
inline double SalinityOf(const Composition& n) {
  using Globals::MM;
  const double brine = n[Globals::NaCl] * MM[Globals::NaCl] + n[Globals::H2O] * MM[Globals::H2O];
  return brine > 0 ? 100 * n[Globals::NaCl] * MM[Globals::NaCl] / brine : 0.0;
}

inline State WithOwnSalinity(std::string name, Composition x, double T, double V) {
  return {std::move(name), x, SalinityOf(x), T, V};
}

// Pure water, a binary, a brine with CO2, six gases without brine and all
// fifteen species, each at its own salinity; then three phases given the
// salinity of another one, as a phase of a split fluid is given the bulk
// salinity: a brine of about 20 % at 10 %, a vapour without NaCl at 10 %
// and a brine of about 3.3 % at 25 %. Each at a state inside every
// correlation's range (no term of the attraction matrix replaced by 0).
inline std::vector<State> States() {
  using namespace Globals;
  MolecularMasses();  // the fluid window fills MM before any calculation
  Composition all{};
  all.fill(0.02);
  all[H2O] = 0.72;
  return {
      WithOwnSalinity("H2O", Pure(H2O), 700, 60),
      WithOwnSalinity("H2O-CO2", Fluid({{H2O, 0.8}, {CO2, 0.2}}), 673.15, 50),
      WithOwnSalinity("brine-CO2", Fluid({{NaCl, 0.03}, {H2O, 0.77}, {CO2, 0.2}}), 573.15, 40),
      WithOwnSalinity(
          "six gases",
          Fluid({{CO2, 0.3}, {CH4, 0.2}, {N2, 0.15}, {H2S, 0.15}, {H2, 0.1}, {Ar, 0.1}}), 450, 150),
      WithOwnSalinity("fifteen", all, 550, 45),
      {"brine of 20 % at 10 %", Fluid({{NaCl, 0.06}, {H2O, 0.76}, {CO2, 0.14}, {CH4, 0.04}}), 10,
       573.15, 40},
      {"vapour without NaCl at 10 %", Fluid({{H2O, 0.3}, {CO2, 0.5}, {CH4, 0.2}}), 10, 600, 300},
      {"brine of 3.3 % at 25 %", Fluid({{NaCl, 0.009}, {H2O, 0.855}, {CO2, 0.1}, {N2, 0.036}}), 25,
       500, 25},
  };
}

// The salinity that goes with amounts n near the state's composition x:
// the state's salinity moved by the change of the amounts' own salinity,
// s + w(n) − w(x). The derivative functions take the values of the brine
// terms at s and their slopes along w, so the amount derivatives they define
// are those of the mixing rules at this salinity; where s = w(x) it is
// w(n). It is held at s when x holds neither NaCl nor H2O: a trace of NaCl
// in a fluid without water would make w jump to 100 %, which has no
// derivative, and dwdn takes it as 0.
inline double SalinityNear(const State& f, const Composition& n) {
  if (!(f.x[Globals::NaCl] + f.x[Globals::H2O] > 0)) return f.s;
  return f.s + (SalinityOf(n) - SalinityOf(f.x));
}

// The amounts n with n_i replaced.
inline Composition WithAmount(Composition n, Component i, double ni) {
  n[i] = ni;
  return n;
}

// (f(x + h) − f(x − h))/(2·h).
template <class F>
double CentralDifference(F&& f, double x, double h) {
  return (f(x + h) - f(x - h)) / (2 * h);
}

// Without NaCl and H2O the salinity is undefined at x (any trace of NaCl
// would make it 100 %), so the derivative functions hold it constant there
// and no difference by either amount can check them.
inline bool HasAmountDerivative(const State& f, Component k) {
  return !Globals::IsBrine(k) || f.x[Globals::NaCl] + f.x[Globals::H2O] > 0;
}

// ∂g/∂n_k at n = x of a function g(n, s) of the amounts n and their
// salinity s = SalinityNear(f, n), each evaluation preceded by aMixture and
// bMixture at those amounts, as a caller of the derivative functions does.
// Central, or one-sided (second order) where x_k = 0, since an amount
// cannot go below 0.
template <class G>
double AmountDerivative(const State& f, Component k, double h, G&& g) {
  auto at = [&](double nk) {
    const Composition n = WithAmount(f.x, k, nk);
    const double s = SalinityNear(f, n);
    Globals::aMixture(n, s, f.T);
    Globals::bMixture(n, s);
    return g(n, s);
  };
  const double xk = f.x[k];
  if (xk > 0) return (at(xk + h) - at(xk - h)) / (2 * h);
  return (-3 * at(xk) + 4 * at(xk + h) - at(xk + 2 * h)) / (2 * h);
}

// Largest magnitude of a vector, the scale a per-entry tolerance is set on.
inline double LargestMagnitude(const Globals::ComponentVector& v) {
  double largest = 0.0;
  for (double vi : v) {
    largest = std::max(largest, std::abs(vi));
  }
  return largest;
}

}  // namespace states
