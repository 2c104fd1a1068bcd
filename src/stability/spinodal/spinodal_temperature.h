#pragma once

#include <array>
#include <vector>

#include "eos/types.h"

namespace Globals {

// How the secant scales the row of each trace component (one below
// TraceShare of the largest fraction) in the determinant it follows: by
// x_t/(R·T) with T fixed at the start of the search, or taken anew at each
// temperature. The trace's diagonal R·T/x_t leaves a factor T in the
// determinant that only the second cancels, and each reaches roots the
// other misses near the co-volume: from 1000 K the second climbs to
// 1510.5 K for water and H2S with a trace of CO, where the first falls by
// the step cap every pass, and the first finds 193.1 K for water with a
// trace of CO2, where the second swings between 212 and 262 K. Without
// traces the two are the same search.
enum class TraceRows { FixedPerSearch, AtEachTemperature };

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
double SpinDetSolution(const Composition& x, double salinity, double Tstart, double V,
                       TraceRows rows = TraceRows::FixedPerSearch);

// The root of the spinodal determinant nearest Tnear (K) at molar volume V,
// within widest times Tnear: for w = narrowest, 10·narrowest, … below
// widest, and widest, the first w at which the determinant's sign at
// Tnear·(1 − w), or else at Tnear·(1 + w), each judged above its rounding
// error, is the opposite of that at Tnear (or, where rounding sets
// Tnear's, the two are opposite), refined to 1e-13 of T. It stays on the
// branch of the spinodal that passes near Tnear where another root lies
// further away.
// 0.0 where no such change of sign shows.
inline constexpr double NearestRootFirstWidth = 1e-9;
double SpinodalTemperatureNear(const Composition& x, double salinity, double V, double Tnear,
                               double widest, double narrowest = NearestRootFirstWidth);

// The same for a branch followed in small steps, whose root lies near the
// temperature Tpredicted its course predicts: the signs are first read
// from the determinant the secant follows, at a fraction of the cost of
// judged ones, and a root they lead to is kept where its sign change
// shows across it as SpinDetSolution's must; where they lead to none,
// the judged signs above decide.
double SpinodalTemperatureAlongBranch(const Composition& x, double salinity, double V,
                                      double Tpredicted, double widest, double narrowest);

// The root of the spinodal determinant at molar volume V nearest Tfrom (K)
// on one side of it, below for a negative direction and above for a
// positive one, within widest times Tfrom: the first of the widths 1e-8,
// 1e-7, … below widest, and widest, at which the judged sign there is the
// opposite of that at Tfrom, closed in on and kept where its sign change
// shows across it as SpinDetSolution's must; 0.0 where none shows.
double SpinodalTemperatureFrom(const Composition& x, double salinity, double V, double Tfrom,
                               double direction, double widest);

// The root nearest the root Troot at V, but for Troot itself, within
// widest times Troot: where a branch of the spinodal turns back in V, the
// root of its other leg. 0.0 where none shows.
double SpinodalTemperatureBeside(const Composition& x, double salinity, double V, double Troot,
                                 double widest);

// Every spinodal temperature at molar volume V, ascending: a scan of the
// judged signs of the spinodal determinant over temperature from 0.1 K to
// 1e4 K in steps of 2 %, each change of sign closed in on as
// SpinodalTemperatureNear does, and kept where it shows across the root
// as SpinDetSolution's must. Two roots within one step of each other are
// not seen.
std::vector<double> SpinodalTemperaturesAt(const Composition& x, double salinity, double V);

// Start temperatures (K) of the spinodal with restarts, tried in order.
using StartTemperatures = std::array<double, 3>;
// The critical-point search and the analysis table.
inline constexpr StartTemperatures SearchStarts{1000.0, 600.0, 300.0};
// The spinodal window.
inline constexpr StartTemperatures SpinodalWindowStarts{1000.0, 500.0, 250.0};

// The spinodal temperature T(V): the first result of SpinDetSolution that
// is at least 0.1 K, from each of the given starts in turn with the trace
// rows fixed per search, then, in a fluid with traces, from each start
// again with the rows taken at each temperature; 0.0, a volume without
// spinodal, when every search fails. The second way thus adds roots only
// where the first finds none, and costs nothing where it finds one.
double SpinodalTemperature(const Composition& x, double salinity, double V,
                           const StartTemperatures& starts = SearchStarts);

}  // namespace Globals
