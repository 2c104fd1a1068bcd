#pragma once

#include <vector>

#include "eos/types.h"

namespace Globals {

// Longest isochore table the program makes: enough for any real use, and a
// bound on the time and on the size of the export file.
inline constexpr int MaximumIsochoreRows = 100000;

// Which of the three isochore entries (°C, °C, K) fail their check.
struct IsochoreEntryCheck {
  bool minimumFails = false;  // below absolute zero
  bool maximumFails = false;  // not above the minimum
  bool stepFails = false;     // not positive, too small to advance, or too many rows
  bool Passes() const { return !minimumFails && !maximumFails && !stepFails; }
};

IsochoreEntryCheck CheckIsochoreEntries(double minimumCelsius, double maximumCelsius, double step);

struct IsochoreRow {
  double temperatureCelsius;
  double pressure;  // MPa
};

// Pressures at molar volume V along the temperatures before + step,
// before + 2·step, ... (accumulated by repeated addition) up to and
// including Tmax; temperatures in K. The entries must have passed
// CheckIsochoreEntries.
std::vector<IsochoreRow> IsochoreRows(const Composition& x, double massNaCl, double V,
                                      double before, double step, double Tmax);

}  // namespace Globals
