#pragma once

#include <array>

#include "eos/types.h"

namespace Globals {

// Temperature in K at which the spinodal determinant of the fluid vanishes
// at molar volume V (cm³/mol), by a secant search on T from Tstart and
// 0.99·Tstart that moves T by at most a tenth per pass. The determinant is
// taken without a cut, from the matrix by all the amounts, which has the
// same roots, and a temperature is reported only where it has opposite
// signs, each above its rounding error, at 5e-8 of it below and above, or
// else at 1e-7; a search that runs out of passes is judged so at its last
// temperature. 0.0 when it finds none: the search fails, meets a
// determinant that is not a number, or stops where no such change of sign
// shows.
double SpinDetSolution(const Composition& x, double salinity, double Tstart, double V);

// The root of the spinodal determinant nearest Tnear (K) at molar volume V,
// within widest times Tnear: the first change of sign, each side above its
// rounding error, between Tnear and Tnear·(1 ± w) for w = 1e-9, 1e-8, …,
// up to widest, halved to 1e-13 of T. It stays on the branch of the
// spinodal that passes near Tnear where another root lies further away.
// 0.0 where no such change of sign shows.
double SpinodalTemperatureNear(const Composition& x, double salinity, double V, double Tnear,
                               double widest);

// Start temperatures (K) of the spinodal with restarts, tried in order.
using StartTemperatures = std::array<double, 3>;
// The critical-point search and the analysis table.
inline constexpr StartTemperatures SearchStarts{1000.0, 600.0, 300.0};
// The spinodal window.
inline constexpr StartTemperatures SpinodalWindowStarts{1000.0, 500.0, 250.0};

// The spinodal temperature T(V): the first result of SpinDetSolution from
// the given starts that is at least 0.1 K; 0.0, a volume without spinodal,
// when every start fails.
double SpinodalTemperature(const Composition& x, double salinity, double V,
                           const StartTemperatures& starts = SearchStarts);

}  // namespace Globals
