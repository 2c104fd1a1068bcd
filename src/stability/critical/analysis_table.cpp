#include "stability/critical/analysis_table.h"

#include <limits>

#include "eos/background_task.h"
#include "eos/equation_of_state.h"
#include "eos/mixing.h"
#include "stability/critical/critical_function.h"
#include "stability/spinodal/spinodal_temperature.h"

namespace Globals {
namespace {

constexpr double FirstVolumeAboveCoVolume = 4.0;  // cm³/mol
constexpr int VolumeStep = 2;                     // cm³/mol

AnalysisRow RowAt(const Composition& x, double salinity, int volume) {
  AnalysisRow row;
  row.volume = volume;
  row.temperature = SpinodalTemperature(x, salinity, volume);
  row.hasSpinodal = row.temperature > 0.0;
  if (row.hasSpinodal) {
    row.pressure = Pressure(x, salinity, row.temperature, volume);
    row.criticalFunction = CriticalFunction(x, salinity, row.temperature, volume);
  }
  return row;
}

}  // namespace

AnalysisResult AnalysisTable(const Composition& x, double salinity,
                             const std::function<void(const AnalysisRow&)>& onRow) {
  const double start = bMixture(x, salinity) + FirstVolumeAboveCoVolume;
  // A co-volume that is not a number or too large for the whole-number
  // volumes has no table.
  constexpr double largestStart =
      std::numeric_limits<int>::max() - static_cast<double>(VolumeStep * AnalysisRowCount);
  AnalysisResult table;
  if (!(start >= 0 && start <= largestStart)) return table;
  int volume = static_cast<int>(start);
  for (int n = 0; n < AnalysisRowCount; ++n) {
    volume += VolumeStep;
    const AnalysisRow row = RowAt(x, salinity, volume);
    // The row's searches run the background task too. Asked to stop
    // meanwhile, the table hands out no more: what a row was meant for may
    // be gone.
    if (RunBackgroundTask()) {
      table.stopped = true;
      break;
    }
    table.rows.push_back(row);
    if (onRow) onRow(row);
  }
  return table;
}

}  // namespace Globals
