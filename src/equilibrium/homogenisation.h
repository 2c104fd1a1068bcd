#pragma once

#include "eos/types.h"
#include "equilibrium/equilibrium_result.h"

namespace Globals {

// Which state variable the user gives; the other one is sought.
enum class GivenQuantity {
  Temperature,  // T given, the homogenisation pressure sought
  Pressure      // P given, the homogenisation temperature sought
};

// Everything a homogenisation run starts from.
struct HomogenisationInput {
  Composition bulk{};     // the defined fluid z
  double salinity = 0.0;  // mass % NaCl
  GivenQuantity given = GivenQuantity::Temperature;
  double givenValue = 0.0;       // K or MPa
  double startValue = 0.0;       // start of the sought quantity, MPa or K
  RaoultMode mode = BubbleMode;  // bubble: z is phase X; dew: z is phase Y
  Composition startX{};          // start compositions, normalised before use
  Composition startY{};
};

// The bubble or dew point of the bulk fluid at the given temperature or
// pressure: a damped secant on the sought quantity drives the difference of
// the two phase-composition sums of each pass's split to zero.
EquilibriumResult Homogenisation(const HomogenisationInput& in);

}  // namespace Globals
