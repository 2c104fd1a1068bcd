#pragma once

#include <vector>

#include "eos/types.h"
#include "stability/matrices/amount_derivatives.h"
#include "stability/matrices/derivative_matrix.h"

namespace Globals {

// The cubic form of the Helmholtz energy along the null vector u of the
// spinodal matrix, Σ u_a·u_b·u_c·∂³A/∂z_a∂z_b∂z_c over the matrix's
// variables z (SearchVariables: the volume and the amounts of all present
// components but the first that is no trace), and the same sum of the
// terms' magnitudes as its scale. On the spinodal the form is the same
// whichever amount is held fixed: the null vectors differ by a multiple
// of the homogeneous direction (the volume and the amounts scaled alike),
// along which the third derivatives give the second with the opposite
// sign, which vanish along u. direction is u in the natural units of its
// variables, each component divided by the size of its variable (V for
// the volume, x for an amount), scaled to a largest component of
// magnitude 1: where a trace's share of u is tiny but its own size tinier
// still, that share is what u is made of. u is taken at that scale, each
// component direction times the size of its variable, so that the form
// moves smoothly along the spinodal. Where a direction is given, u is
// turned to point the same way as it.
//
// With Rounding::Bounded, rounding bounds what rounding can have done to
// value: that of the sum and of the third derivatives, with the terms in
// ln(1 + b/V) that cancel against the others far from the co-volume and
// the rounding and errors of the attraction's correlations at their own
// size, and that of u, from what u leaves of the spinodal matrix's other
// rows (NullVectorRounding). Left out are the scaling of u, which moves
// the form's size and never its sign, and, as in the determinant's sign, the
// rounding of the co-volume b, which acts as a shift of the volume. 0 with
// Rounding::Ignored.
struct CubicForm {
  double value = 0.0;
  double scale = 0.0;
  double rounding = 0.0;
  std::vector<double> direction;
};

// The third derivatives are taken as permutations says; the rounding
// bound holds for those of each ordered triple.
CubicForm CubicFormAt(const Composition& x, double salinity, double T, double V,
                      const std::vector<double>& direction = {},
                      Rounding rounding = Rounding::Ignored,
                      Permutations permutations = Permutations::EachEvaluated);

// The same from mixture parameters d that hold the third amount
// derivatives, without a rounding bound.
CubicForm CubicFormOf(const AmountDerivatives& d, double T, double V,
                      const std::vector<double>& direction = {},
                      Permutations permutations = Permutations::EachEvaluated);

}  // namespace Globals
