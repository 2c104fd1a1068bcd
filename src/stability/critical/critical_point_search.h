#pragma once

#include "eos/types.h"

namespace Globals {

// The outcome of a critical-point search: the point found, at positive
// pressure; all 0.0 where none is, and where a search stopped on request.
struct CriticalPointResult {
  bool found = false;
  bool stopped = false;
  double volume = 0.0;       // cm³/mol
  double temperature = 0.0;  // K
  double pressure = 0.0;     // MPa
};

// Whether one fraction is exactly 1.0.
bool IsPureFluid(const Composition& x);

// For a pure fluid: the spinodal point at the pseudo-critical volume. For a
// mixture: the critical point nearest the guesses, the one with the least
// distance in ln V from the first guess plus in ln T from the
// pseudo-critical temperature (SearchTarget), of those within the guesses'
// reach, from three quarters of the smaller guess to a quarter beyond the
// larger; where none lies there, of those over the whole range,
// ((1 + 1e-4)·b, MaxVolumePerCoVolume·b). A guess beyond that largest
// volume stands for it, and one at or below b gives no solution. The
// search walks every branch of the spinodal through a map of volumes: the
// first guess and volumes 0.15 apart in ln V, closer near the co-volume
// (every root the scan of SpinodalTemperaturesAt finds there, and at the
// first guess the root of the spinodal with restarts too), and closes in
// on each change of sign of the critical function and of the cubic form
// along them (CriticalPointAlongBranches). Only a
// point where the cubic form changes sign (CriticalPointNear) and the
// pressure is positive counts: at zero or negative pressure a critical
// point is the model's, and no fluid's. Calls the background task once per
// step of a walk and stops when it asks.
CriticalPointResult CriticalPointSearch(const Composition& x, double salinity, double firstGuess,
                                        double secondGuess, double pseudoCriticalVolume);

// Beyond this many co-volumes D(V) only decays towards zero: the critical
// volume of a Redlich–Kwong fluid is about 3.85 co-volumes.
inline constexpr double MaxVolumePerCoVolume = 20.0;

}  // namespace Globals
