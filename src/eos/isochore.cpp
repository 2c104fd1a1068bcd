#include "eos/isochore.h"

#include "eos/background_task.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"

namespace Globals {

IsochoreEntryCheck CheckIsochoreEntries(double minimumCelsius, double maximumCelsius, double step) {
  const double Tmin = minimumCelsius + ZeroCelsius;
  const double Tmax = maximumCelsius + ZeroCelsius;
  IsochoreEntryCheck check;
  check.minimumFails = Tmin < 0;
  check.maximumFails = !(Tmin < Tmax);
  // Temperatures stay within [0, Tmax], so a step that still moves Tmax
  // moves every temperature of the table, and the loop ends.
  const bool advances = Tmax + step > Tmax;
  const bool fewEnoughRows = (Tmax - Tmin) / step < MaximumIsochoreRows;
  check.stepFails = !(step > 0) || (!check.maximumFails && !(advances && fewEnoughRows));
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
