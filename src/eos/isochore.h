#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "eos/types.h"

namespace Globals {

// Longest isochore table the program makes: enough for any real use, and a
// bound on the time and on the size of the export file.
inline constexpr int MaximumIsochoreRows = 100000;

// Which of the three isochore entries (°C, °C, K) fail their check.
struct IsochoreEntryCheck {
  bool minimumFails = false;  // none, or below absolute zero
  bool maximumFails = false;  // none, below absolute zero, or not above a minimum given
  bool stepFails = false;     // none, not positive, too small to advance, or too many rows
  bool Passes() const { return !minimumFails && !maximumFails && !stepFails; }
};

// Judges each entry on its own, as far as it can be judged: an entry that
// is not a number is none, and fails. The row count is judged only once
// the three entries pass.
IsochoreEntryCheck CheckIsochoreEntries(std::optional<double> minimumCelsius,
                                        std::optional<double> maximumCelsius,
                                        std::optional<double> step);

struct IsochoreRow {
  double temperatureCelsius;
  double pressure;  // MPa
};

struct IsochoreTable {
  std::vector<IsochoreRow> rows;  // every row up to Tmax unless stopped
  bool stopped = false;           // on request, after the rows it holds
};

// Pressures at molar volume V along the temperatures before + step,
// before + 2·step, ... (accumulated by repeated addition) up to and
// including Tmax; the first is raised to Tmin where rounding leaves it
// below. Temperatures in K. The entries must have passed
// CheckIsochoreEntries. Each row goes to onRow as soon as it is done; the
// background task runs once per pass, after the last row too, and the
// table stops when it asks.
IsochoreTable IsochoreRows(const Composition& x, double massNaCl, double V, double before,
                           double step, double Tmin, double Tmax,
                           const std::function<void(const IsochoreRow&)>& onRow = {});

}  // namespace Globals
