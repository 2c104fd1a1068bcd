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
// mixture: a critical point within the guesses' reach, from three quarters
// of the smaller guess to a quarter beyond the larger, within
// ((1 + 1e-4)·b, MaxVolumePerCoVolume·b); a guess beyond that largest
// volume stands for it, and one at or below b gives no solution. The
// search follows every branch of the spinodal through the first guess
// (every root of SpinodalTemperaturesAt there), volume by volume, and
// closes in on each change of sign of the critical function along them
// (SearchCriticalFunction). Of the points it finds on them it reports the
// one nearest the first guess in ln V plus the pseudo-critical temperature
// in ln T; where none of them has a point within the reach, the same of
// the points on the branches through either end of the reach that do not
// pass the first guess. Where none has, the secant on the molar volume
// from the two guesses, each step at most a fifth of the volume, on T(V)
// along the branch of the fluid without its traces, then on the spinodal
// with restarts. A critical point is reported only where the cubic form
// changes sign there (CriticalPointNear, which also moves a point to the
// form's zero where the search ends a little off it), not where the
// secant ran into either limit of the volume, nor where a change of sign
// of the critical function closes in on a limit of the reach.
// Calls the background task once per pass and stops when it asks.
CriticalPointResult CriticalPointSearch(const Composition& x, double salinity, double firstGuess,
                                        double secondGuess, double pseudoCriticalVolume);

// Beyond this many co-volumes D(V) only decays towards zero: the critical
// volume of a Redlich–Kwong fluid is about 3.85 co-volumes.
inline constexpr double MaxVolumePerCoVolume = 20.0;

}  // namespace Globals
