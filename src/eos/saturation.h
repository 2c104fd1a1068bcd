#pragma once

#include "eos/types.h"

namespace Globals {

// Vapour pressure (MPa) of pure component i at T (K); 0.1 outside 0..14.
double SaturationPressure(Component i, double T);

}  // namespace Globals
