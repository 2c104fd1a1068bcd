#pragma once

#include <vector>

#include "eos/types.h"

namespace Globals {

// The components with x_i > 0 (a fraction that is not a number counts as
// absent), in ascending order: c_0 < c_1 < … < c_(m−1). Position 0 of a
// stability matrix stands for the volume in place of c_0.
std::vector<Component> PresentComponents(const Composition& x);

}  // namespace Globals
