#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/types.h"
#include "stability/matrices/cofactor_matrix.h"
#include "stability/matrices/derivative_matrix.h"
#include "stability/matrices/lu_determinant.h"
#include "stability/matrices/present_components.h"
#include "stability/matrices/spinodal_matrix.h"
#include "stability/matrices/stability_matrix.h"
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

// Σ u_a·u_b·u_c·∂³A along the null vector u of the spinodal matrix, from a
// central difference of u·Q·u along u (Q at other amounts by homogeneity),
// and the same sum of magnitudes as its scale. u is the largest row of the
// cofactor matrix, a null vector of a matrix of rank m − 1.
struct CubicFormEstimate {
  double value, scale;
};

inline CubicFormEstimate CubicFormByDifferences(const Composition& x, double s, double T,
                                                double V) {
  using namespace Globals;
  const states::State f{"", x, s, T, V};
  const StabilityMatrix Q = SpinodalMatrix(x, s, T, V);
  const int m = Q.Rows();
  const StabilityMatrix C = CofactorMatrix(Q);
  int best = 0;
  for (int p = 1; p < m; ++p) {
    if (std::fabs(C(p, p)) > std::fabs(C(best, best))) best = p;
  }
  std::vector<double> u;
  double norm = 0.0;
  for (int q = 0; q < m; ++q)
    norm = std::max(norm, std::fabs(C(best, q)));
  for (int q = 0; q < m; ++q)
    u.push_back(C(best, q) / norm);

  const std::vector<Component> present = PresentComponents(x);
  auto quadratic = [&](double eps) {
    Composition n = x;
    for (int q = 1; q < m; ++q)
      n[present[q]] += eps * u[q];
    const StabilityMatrix Qe = SpinodalMatrixAtAmounts(f, V + eps * u[0], n);
    double sum = 0.0;
    for (int row = 0; row < m; ++row) {
      for (int col = 0; col < m; ++col)
        sum += u[row] * Qe(row, col) * u[col];
    }
    return sum;
  };
  const double h = 1e-4;
  CubicFormEstimate form{(quadratic(h) - quadratic(-h)) / (2 * h), 0.0};
  for (int c = 0; c < m; ++c) {
    const StabilityMatrix D = DerivativeMatrix(c == 0 ? -1 : present[c], x, s, T, V);
    for (int row = 0; row < m; ++row) {
      for (int col = 0; col < m; ++col)
        form.scale += std::fabs(u[row] * u[col] * u[c] * D(row, col));
    }
  }
  return form;
}

// The sign of the spinodal determinant, read from the matrix by all the
// amounts, which shares it (AmountMatrixTerms): unlike the spinodal
// matrix's own, it stays clear of rounding where the first present
// component is a trace, and it is not the matrix the searches follow.
inline double AmountDeterminant(const Composition& x, double s, double T, double V) {
  using namespace Globals;
  const AmountDerivatives d =
      AmountDerivativesOf(x, s, T, DerivativeOrder::Second, Rounding::Bounded);
  StabilityMatrix A = AmountMatrixTerms(d, T, V).values;
  return LuDeterminant(A);
}

// A root of the spinodal determinant: opposite signs a little below and a
// little above T.
inline bool SpinodalDeterminantChangesSign(const Composition& x, double s, double T, double V) {
  const double below = AmountDeterminant(x, s, T * (1 - 1e-7), V);
  const double above = AmountDeterminant(x, s, T * (1 + 1e-7), V);
  return (below < 0 && above > 0) || (below > 0 && above < 0);
}

// Mixtures whose critical points the searches find from their
// pseudo-critical guesses, each at its own salinity.
inline std::vector<std::pair<std::string, Composition>> CriticalPointMixtures() {
  using namespace Globals;
  MolecularMasses();
  Composition gases{};
  for (Component i = CO2; i < ComponentCount; ++i)
    gases[i] = 1.0 / 13;
  return {
      {"O2-Ar", Fluid({{O2, 0.5}, {Ar, 0.5}})},
      {"CO2-N2", Fluid({{CO2, 0.8}, {N2, 0.2}})},
      {"CH4-C2H6", Fluid({{CH4, 0.5}, {C2H6, 0.5}})},
      {"C3H8-nC4H10", Fluid({{C3H8, 0.5}, {nC4H10, 0.5}})},
      {"H2O-CO2", Fluid({{H2O, 0.9}, {CO2, 0.1}})},
      {"H2O-CO2-CH4", Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}})},
      {"thirteen gases", gases},
      {"NaCl-H2O", WithSalt(Pure(H2O), 6)},
      {"brine with CO2, CH4 and N2",
       WithSalt(Fluid({{H2O, 0.9}, {CO2, 0.05}, {CH4, 0.03}, {N2, 0.02}}), 10)},
  };
}

// Fluids on which searches used to report answers that were none.
// NaCl at 3.1e-12 in water: a trace as the first present component.
inline Composition TraceOfSaltInWater() {
  Composition x{};
  x[Globals::NaCl] = 3.1e-12;
  x[Globals::H2O] = 1 - 3.1e-12;
  return x;
}

// A brine of 10 mass % NaCl.
inline Composition TenPercentBrine() {
  Composition x{};
  x[Globals::NaCl] = 0.033116476206107213;
  x[Globals::H2O] = 1 - x[Globals::NaCl];
  return x;
}

// Every species, NaCl and water among them.
inline Composition FifteenSpecies() {
  using namespace Globals;
  Composition x{};
  x[NaCl] = 0.03;
  x[H2O] = 0.70;
  x[CO2] = 0.10;
  x[CH4] = 0.05;
  x[N2] = 0.04;
  x[H2S] = 0.02;
  x[NH3] = x[H2] = x[O2] = x[CO] = 0.01;
  x[Ar] = x[C2H6] = x[C3H8] = 0.005;
  x[iC4H10] = 0.003;
  x[nC4H10] = 0.002;
  return x;
}

// Fourteen gases with a little water, salt-free: at 0.1 % NaCl a critical
// point lies 1.0004 co-volumes out, at 155 GPa, on a branch climbing 500
// times as fast in ln T as in ln V.
inline Composition FourteenGasesWithLittleWater() {
  using namespace Globals;
  Composition x{};
  x[H2O] = 0.027554765555;
  x[CO2] = 0.030976042228;
  x[CH4] = 0.130037040915;
  x[N2] = 0.191148078209;
  x[H2S] = 0.071062201282;
  x[NH3] = 0.021695568956;
  x[H2] = 0.08179822889;
  x[O2] = 0.005872750654;
  x[CO] = 0.003626172131;
  x[Ar] = 0.184284902979;
  x[C2H6] = 0.024484889289;
  x[C3H8] = 0.049677567368;
  x[iC4H10] = 0.039898815037;
  x[nC4H10] = 0.137882976507;
  return x;
}

// Nine gases with water at 0.036, salt-free: at 5 % NaCl the rows of NaCl
// and H2O in the spinodal matrix nearly cancel, and the null vector is
// poorly determined near its critical point (33.5316 cm³/mol, 282.568 K).
inline Composition NineGasesWithLittleWater() {
  using namespace Globals;
  Composition x{};
  x[H2O] = 0.036274879272;
  x[CO2] = 0.105440448145;
  x[CH4] = 0.052362481526;
  x[H2S] = 0.180706807778;
  x[CO] = 0.177768615214;
  x[Ar] = 0.199916620347;
  x[C2H6] = 0.143252639968;
  x[C3H8] = 0.072832278034;
  x[nC4H10] = 0.031445229716;
  return x;
}

// Thirteen gases with water at 0.41, salt-free: at 10 % NaCl its spinodal
// folds near 45.52 cm³/mol and 533.5 K, a critical point on the short leg
// beyond the fold (45.547 cm³/mol, 532.334 K) and another branch a kelvin
// away on the far side.
inline Composition ThirteenGasesWithWater() {
  using namespace Globals;
  Composition x{};
  x[H2O] = 0.413522342586;
  x[CO2] = 0.041759655278;
  x[CH4] = 0.02052153222;
  x[H2S] = 0.048353927755;
  x[NH3] = 0.072659481654;
  x[H2] = 0.126719059282;
  x[O2] = 0.013241699688;
  x[CO] = 0.012066265569;
  x[Ar] = 0.034175669179;
  x[C2H6] = 0.022787078128;
  x[C3H8] = 0.03044282517;
  x[iC4H10] = 0.116043704024;
  x[nC4H10] = 0.047706759467;
  return x;
}

// 99 mass % salinity, with an NH3 trace; its determinant is of order 1e32
// near its spinodal at V = 78 cm³/mol, between 674 and 675 K.
inline Composition NinetyNinePercentBrine() {
  using namespace Globals;
  Composition x{};
  x[NaCl] = 0.54073099611165631;
  x[H2O] = 0.01771877126666279;
  x[CO2] = 0.16421154296882545;
  x[NH3] = 1.5339584729870678e-10;
  x[H2] = 0.024186134995072571;
  x[C2H6] = 0.25315255450438701;
  return x;
}

// A brine of 99 % NaCl (salinity 99) with CO2 and a trace of CO, whose
// critical point lies 7.8e-7 of the volume off where the secant on the
// critical function ends, at 21.284864 cm³/mol and 668.935174 K.
inline Composition NinetyNinePercentBrineWithCO() {
  using namespace Globals;
  Composition x{};
  x[NaCl] = 0.96486992857653486;
  x[H2O] = 0.031617032664054349;
  x[CO2] = 0.0035130036293393729;
  x[CO] = 3.5130071423465152e-08;
  return x;
}

}  // namespace stability_fixtures
