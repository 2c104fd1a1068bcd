#pragma once

#include "eos/types.h"

namespace Globals {

// The outcome of a critical-point search. temperature and pressure are
// what the search leaves as the last calculation, also on failure: the
// spinodal temperature at the last volume tried (0.0 where it ended on a
// volume without spinodal or on a rejected root) and the pressure there
// (0.0 unless temperature and volume are positive). A search stopped on
// request has found nothing and leaves nothing.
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
// mixture: a secant search on the molar volume for a zero of the critical
// function at the spinodal temperature T(V) (SearchCriticalFunction), from
// the two first guesses, each step at most a fifth of the volume. In a
// fluid with traces T(V) first follows the branch of the spinodal of the
// fluid without them, and only where that finds no critical point the
// spinodal with restarts. A mixture's critical point is reported only
// where both critical conditions hold (IsCriticalPoint: the critical
// function also vanishes where the null vector of the spinodal matrix has
// a last component of 0), at a volume between the co-volume b and
// MaxVolumePerCoVolume times b that the search did not reach by running
// into either limit.
// Calls the background task once per pass and stops when it asks.
CriticalPointResult CriticalPointSearch(const Composition& x, double salinity, double firstGuess,
                                        double secondGuess, double pseudoCriticalVolume);

// Beyond this many co-volumes D(V) only decays towards zero: the critical
// volume of a Redlich–Kwong fluid is about 3.85 co-volumes.
inline constexpr double MaxVolumePerCoVolume = 20.0;

}  // namespace Globals
