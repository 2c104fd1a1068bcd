#pragma once

#include <vector>

#include "stability/stability_matrix.h"

namespace Globals {

// The direction along which the symmetric matrix Q is closest to singular:
// the eigenvector of its eigenvalue of smallest magnitude, after rows and
// columns are scaled by the square roots of its diagonal magnitudes so that
// a trace component's huge diagonal and the volume's units do not decide
// it. Mapped back to Q's own variables and scaled to a largest component of
// magnitude 1. Empty for an empty matrix.
std::vector<double> NullVector(const StabilityMatrix& Q);

}  // namespace Globals
