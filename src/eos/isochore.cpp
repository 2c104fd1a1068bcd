#include "eos/isochore.h"

#include <cmath>

#include "eos/background_task.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"

namespace Globals {

namespace {

// The first temperature of a table. A step far larger than Tmin loses
// Tmin in before = Tmin − step, and before + step then falls short of it,
// down to 0 K; the rows must lie between the minimum and the maximum.
double FirstTemperature(double before, double step, double Tmin) {
  return std::fmax(before + step, Tmin);
}

// Rows of the table up to Tmax, counted as the table accumulates them, but
// no further than one beyond the longest table.
int RowCount(double before, double step, double Tmin, double Tmax) {
  int rows = 0;
  for (double T = FirstTemperature(before, step, Tmin); !(T > Tmax) && rows <= MaximumIsochoreRows;
       T = T + step)
    ++rows;
  return rows;
}

std::optional<double> Kelvin(std::optional<double> celsius) {
  if (!celsius) return std::nullopt;
  return *celsius + ZeroCelsius;
}

}  // namespace

IsochoreEntryCheck CheckIsochoreEntries(std::optional<double> minimumCelsius,
                                        std::optional<double> maximumCelsius,
                                        std::optional<double> step) {
  const std::optional<double> Tmin = Kelvin(minimumCelsius);
  const std::optional<double> Tmax = Kelvin(maximumCelsius);
  IsochoreEntryCheck check;
  check.minimumFails = !Tmin || *Tmin < 0;
  check.maximumFails = !Tmax || *Tmax < 0 || (Tmin && !(*Tmin < *Tmax));
  check.stepFails = !step || !(*step > 0);
  if (!check.Passes()) return check;
  // The rows are counted the way each table accumulates its temperatures,
  // from the list's start and from the export's, which can differ in the
  // last bit. A step too small to move the temperature never ends its
  // count either.
  check.stepFails =
      RowCount(*Tmin - *step, *step, *Tmin, *Tmax) > MaximumIsochoreRows ||
      RowCount((*minimumCelsius - *step) + ZeroCelsius, *step, *Tmin, *Tmax) > MaximumIsochoreRows;
  return check;
}

IsochoreTable IsochoreRows(const Composition& x, double massNaCl, double V, double before,
                           double step, double Tmin, double Tmax,
                           const std::function<void(const IsochoreRow&)>& onRow) {
  IsochoreTable table;
  for (double T = FirstTemperature(before, step, Tmin);; T = T + step) {
    const bool inRange = !(T > Tmax) && table.rows.size() < MaximumIsochoreRows;
    if (inRange) {
      table.rows.push_back({T - ZeroCelsius, Pressure(x, massNaCl, T, V)});
      if (onRow) onRow(table.rows.back());
    }
    if (RunBackgroundTask()) {
      table.stopped = true;
      break;
    }
    if (!inRange) break;
  }
  return table;
}

}  // namespace Globals
