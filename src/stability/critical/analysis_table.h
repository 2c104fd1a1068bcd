#pragma once

#include <functional>
#include <vector>

#include "eos/types.h"

namespace Globals {

// One row of the analysis table: the critical function against volume.
struct AnalysisRow {
  int volume = 0;                 // cm³/mol, a whole number
  bool hasSpinodal = false;       // false: the three columns below are not shown
  double temperature = 0.0;       // spinodal temperature T(V), K
  double pressure = 0.0;          // MPa at (T, V)
  double criticalFunction = 0.0;  // D(V)
};

inline constexpr int AnalysisRowCount = 250;

struct AnalysisResult {
  std::vector<AnalysisRow> rows;  // all 250 unless stopped
  bool stopped = false;           // on request, after the rows it holds
};

// The spinodal temperature, the pressure and the critical function at the
// whole-number volumes w + 2, w + 4, …, w + 500, with w the co-volume
// plus 4 cm³/mol truncated. Each row goes to onRow as soon as it is done;
// the background task runs once per row, before the row is handed out,
// and the table stops when it asks, without the row in progress.
AnalysisResult AnalysisTable(const Composition& x, double salinity,
                             const std::function<void(const AnalysisRow&)>& onRow = {});

}  // namespace Globals
