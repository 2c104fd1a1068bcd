/*
 * Picks the variables that index a stability matrix and flags trace components, those below
 * TraceShare of the largest amount or fraction. FirstPresentHeldFixed gives the default layout.
 * SearchVariables holds fixed the first non-trace and lists the traces before the rest.
 */
#include "stability/matrices/stability_variables.h"

#include <algorithm>

#include "eos/constants.h"
#include "stability/matrices/present_components.h"

namespace Globals {
namespace {

bool BelowTraceShare(double fraction, double largest) {
  return fraction < TraceShare * largest;
}

}  // namespace

StabilityVariables FirstPresentHeldFixed(int m) {
  // With no present component there are no variables at all, not even the volume.
  if (m == 0) return {};
  StabilityVariables variables{Volume};
  for (int p = 1; p < m; ++p)
    variables.push_back(p);
  return variables;
}

bool IsTrace(const AmountDerivatives& d, int position) {
  // Needs a non-empty d.amount. With amounts (0.9, 0.0005), 0.0005 < 0.0009, so position 1 is a
  // trace.
  const double largest = *std::max_element(d.amount.begin(), d.amount.end());
  return BelowTraceShare(d.amount[position], largest);
}

namespace {

double LargestFraction(const std::vector<Component>& present, const Composition& x) {
  double largest = 0.0;
  for (Component c : present)
    largest = std::max(largest, x[c]);
  return largest;
}

}  // namespace

bool HasTraces(const Composition& x) {
  const std::vector<Component> present = PresentComponents(x);
  const double largest = LargestFraction(present, x);
  return std::any_of(present.begin(), present.end(),
                     [&](Component c) { return BelowTraceShare(x[c], largest); });
}

double TraceRowFactor(const AmountDerivatives& d, int position, double T) {
  return IsTrace(d, position) ? d.amount[position] / (R * T) : 1.0;
}

StabilityVariables SearchVariables(const AmountDerivatives& d) {
  const int m = d.Count();
  if (m == 0) return {};
  int held = 0;
  // Stops at m − 1 at the latest, so some position is always held.
  while (held < m - 1 && IsTrace(d, held))
    ++held;
  StabilityVariables variables{Volume};
  // The first pass collects the traces and the second the rest. Amounts (trace, main, trace) hold
  // position 1 and give {Volume, 0, 2}.
  for (bool traces : {true, false}) {
    for (int p = 0; p < m; ++p) {
      if (p != held && IsTrace(d, p) == traces) variables.push_back(p);
    }
  }
  return variables;
}

}  // namespace Globals
