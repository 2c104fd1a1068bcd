#pragma once

#include <vector>

#include "eos/types.h"
#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/helmholtz_derivatives.h"
#include "stability/matrices/stability_matrix.h"
#include "stability/matrices/stability_variables.h"

namespace Globals {

// Every third derivative of the Helmholtz energy at one temperature and
// molar volume, over the present components by position: A_VVV, A_VVp,
// A_Vpq and A_pqu. The derivative matrices of all variables are slices of
// it, so one critical matrix builds it once.
struct ThirdDerivatives {
  int count = 0;
  double VVV = 0.0;
  std::vector<double> VVi;  // [p]
  std::vector<double> Vij;  // [p·m + q]
  std::vector<double> ijk;  // [(p·m + q)·m + u]
};

// The derivatives are symmetric in their indices, and equal for all
// orders of them but for rounding. Each ordered pair and triple may be
// evaluated on its own, or once, in ascending order, for all its
// permutations, at a sixth of the cost.
enum class Permutations { EachEvaluated, OneForAll };

// Needs the third amount derivatives in d.
ThirdDerivatives ThirdDerivativesOf(const AmountDerivatives& d, double T, double V,
                                    Permutations permutations = Permutations::EachEvaluated);
// The same at the point at of the Helmholtz derivatives (HelmholtzPointOf,
// or one with a part of it left out, as the cubic form's rounding bound
// takes it).
ThirdDerivatives ThirdDerivativesOf(const AmountDerivatives& d, const HelmholtzPoint& at,
                                    Permutations permutations = Permutations::EachEvaluated);

// The derivative of every element of the spinodal matrix by one variable:
// by V for position −1 (Volume), by the amount of the present component at
// position p ≥ 0 otherwise. Of the matrix by the first present
// component's variables, or by others (SpinodalMatrixOf).
StabilityMatrix DerivativeMatrixOf(const ThirdDerivatives& t, int position);
StabilityMatrix DerivativeMatrixOf(const ThirdDerivatives& t, int position,
                                   const StabilityVariables& variables);

// The same for component k (0..14), or by V for k = −1, at (x, salinity,
// T, V). A component that is absent, or a k outside −1..14, gives an m × m
// matrix of 0.0.
StabilityMatrix DerivativeMatrix(int k, const Composition& x, double salinity, double T, double V);

}  // namespace Globals
