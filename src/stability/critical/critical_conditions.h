#pragma once

#include <optional>
#include <vector>

#include "eos/types.h"
#include "stability/spinodal/spinodal_branch.h"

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
// still, that share is what u is made of. Where a direction is given, u is
// turned to point the same way as it.
struct CubicForm {
  double value = 0.0;
  double scale = 0.0;
  std::vector<double> direction;
};

CubicForm CubicFormAt(const Composition& x, double salinity, double T, double V,
                      const std::vector<double>& direction = {});

// The critical point to report for the point (T, V) of the spinodal that a
// search ends on, where the cubic form vanishes there: the second critical
// condition judged by itself, apart from the critical function, which
// also vanishes where the null vector's last component does. The form
// vanishes where it changes sign along the spinodal within 1e-8, or else
// 1e-6, of V: along the branch through (T, V), with a null direction that
// keeps its way, not across a jump to another branch or to another null
// direction, and only where the change shows above rounding: the form
// keeps the same signs at ten times that width, and its difference across
// the wider width is about ten times that across the narrower, as a smooth
// function's is and rounding's is not. A form at the level of its
// rounding shows nothing by itself. Reported is the point itself, but
// where the form changes sign only within 1e-6: there the zero of the form
// on that branch, refined by regula falsi (a critical function that is
// poorly determined, as a brine's near 100 %, ends the search that far off
// it), and only where the form changes sign within 1e-8 of it. None where
// the form does not vanish.
std::optional<SpinodalPoint> CriticalPointNear(const Composition& x, double salinity, double T,
                                               double V);

}  // namespace Globals
