#pragma once

#include "stability/matrices/stability_matrix.h"

namespace Globals {

// The determinant of a square matrix with a bound on what rounding can
// have done to it, so that its sign is relied on only where rounding
// cannot have set it: near a root of a badly scaled matrix (a trace
// component, a volume near the co-volume, a salinity near 100 %) the
// plain determinant changes sign from one rounding to the next.
struct DeterminantSign {
  // det(S·M·S) for a positive diagonal S: det M times a positive factor,
  // of a size that stays within the range of a double.
  double scaled = 0.0;
  // Bound on the rounding error of scaled.
  double roundingError = 0.0;

  // +1 or −1 where scaled is finite and above its rounding error in
  // magnitude; 0 where rounding may have set its sign.
  int Sign() const;
};

// Of the leading square block of M, each element of which may carry a
// rounding error of up to ElementRoundings units in the last place of the
// magnitude given for it (the sum of the magnitudes of the terms it was
// summed from, each taken with those of its inputs, or the element's own
// magnitude). M is left unchanged.
DeterminantSign DeterminantSignOf(const StabilityMatrix& M, const StabilityMatrix& magnitudes);

}  // namespace Globals
