#include "eos/isochore.h"

#include "eos/background_task.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"

namespace Globals {

namespace {

// Rows of the table from `before` + step up to Tmax, counted as the table
// accumulates them, but no further than one beyond the longest table.
int RowCount(double before, double step, double Tmax) {
  int rows = 0;
  for (double T = before + step; !(T > Tmax) && rows <= MaximumIsochoreRows; T = T + step)
    ++rows;
  return rows;
}

}  // namespace

IsochoreEntryCheck CheckIsochoreEntries(double minimumCelsius, double maximumCelsius, double step) {
  const double Tmin = minimumCelsius + ZeroCelsius;
  const double Tmax = maximumCelsius + ZeroCelsius;
  IsochoreEntryCheck check;
  check.minimumFails = Tmin < 0;
  check.maximumFails = !(Tmin < Tmax);
  check.stepFails = !(step > 0);
  if (check.minimumFails || check.maximumFails || check.stepFails) return check;
  // The rows are counted the way each table accumulates its temperatures,
  // from the list's start and from the export's, which can differ in the
  // last bit. A step too small to move the temperature never ends its
  // count either.
  check.stepFails =
      RowCount(Tmin - step, step, Tmax) > MaximumIsochoreRows ||
      RowCount((minimumCelsius - step) + ZeroCelsius, step, Tmax) > MaximumIsochoreRows;
  return check;
}

std::vector<IsochoreRow> IsochoreRows(const Composition& x, double massNaCl, double V,
                                      double before, double step, double Tmax) {
  std::vector<IsochoreRow> rows;
  double T = before;
  for (;;) {
    T = T + step;
    const bool inRange = !(T > Tmax) && rows.size() < MaximumIsochoreRows;
    if (inRange) rows.push_back({T - ZeroCelsius, Pressure(x, massNaCl, T, V)});
    RunBackgroundTask();
    if (!inRange) break;
  }
  return rows;
}

}  // namespace Globals
