#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/types.h"
#include "stability/spinodal_matrix.h"
#include "stability/stability_matrix.h"
#include "thermo/states.h"

// The Helmholtz energy of the equation of state as a plain function of the
// total volume and the amounts, from aMixture and bMixture at the
// composition and salinity of those amounts: the independent truth the
// stability matrices are differences of.
namespace stability_fixtures {

using Globals::Component;
using Globals::Composition;

// A(V_t, n) at temperature T, J, for the state's salinity moved with the
// amounts (states::SalinityNear). Terms linear in the amounts are left out.
inline double Helmholtz(const states::State& f, double T, double totalVolume,
                        const Composition& n) {
  double total = 0.0;
  for (double ni : n)
    total += ni;
  Composition x = n;
  for (double& xi : x)
    xi /= total;
  const double s = states::SalinityNear(f, n);
  const double nb = total * Globals::bMixture(x, s);
  const double n2a = total * total * Globals::aMixture(x, s, T);
  double ideal = 0.0;
  for (double ni : n) {
    if (ni > 0) ideal += Globals::R * T * ni * std::log(ni);
  }
  return ideal - total * Globals::R * T * std::log(totalVolume - nb) -
         n2a / (nb * std::sqrt(T)) * std::log(1 + nb / totalVolume);
}

// The spinodal matrix at total volume V_t and amounts n of any total N:
// its elements are second derivatives of a Helmholtz energy that is
// homogeneous of degree one in (V_t, n), so Q(V_t, n) = Q(V_t/N, n/N)/N.
inline Globals::StabilityMatrix SpinodalMatrixAtAmounts(const states::State& f, double totalVolume,
                                                        const Globals::Composition& n) {
  double total = 0.0;
  for (double ni : n)
    total += ni;
  Globals::Composition x = n;
  for (double& xi : x)
    xi /= total;
  Globals::StabilityMatrix Q =
      Globals::SpinodalMatrix(x, states::SalinityNear(f, n), f.T, totalVolume / total);
  for (int p = 0; p < Q.Rows(); ++p) {
    for (int q = 0; q < Q.Columns(); ++q)
      Q(p, q) /= total;
  }
  return Q;
}

// Largest magnitude among the elements of M.
inline double LargestElement(const Globals::StabilityMatrix& M) {
  double largest = 0.0;
  for (double v : M.Values())
    largest = std::max(largest, std::fabs(v));
  return largest;
}

// The thermodynamic tests' states (brines among them, some at a salinity
// not their own), three salt-free mixtures and the given pure fluid.
inline std::vector<states::State> MatrixTestStates(const states::State& pure) {
  using namespace Globals;
  using states::WithOwnSalinity;
  std::vector<states::State> all = states::States();
  const std::vector<states::State> saltFree = {
      WithOwnSalinity("H2O-CO2-CH4", Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}}), 600, 60),
      WithOwnSalinity("CO2-CH4", Fluid({{CO2, 0.5}, {CH4, 0.5}}), 250, 90),
      WithOwnSalinity(
          "six gases",
          Fluid({{CO2, 0.3}, {CH4, 0.2}, {N2, 0.15}, {H2S, 0.15}, {H2, 0.1}, {Ar, 0.1}}), 450, 150),
      pure,
  };
  all.insert(all.end(), saltFree.begin(), saltFree.end());
  return all;
}

}  // namespace stability_fixtures
