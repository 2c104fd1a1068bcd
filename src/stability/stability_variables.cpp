#include "stability/stability_variables.h"

#include <algorithm>

#include "eos/constants.h"
#include "stability/present_components.h"

namespace Globals {
namespace {

bool BelowTraceShare(double fraction, double largest) {
  return fraction < TraceShare * largest;
}

}  // namespace

StabilityVariables FirstPresentHeldFixed(int m) {
  if (m == 0) return {};
  StabilityVariables variables{Volume};
  for (int p = 1; p < m; ++p)
    variables.push_back(p);
  return variables;
}

bool IsTrace(const AmountDerivatives& d, int position) {
  const double largest = *std::max_element(d.amount.begin(), d.amount.end());
  return BelowTraceShare(d.amount[position], largest);
}

Composition WithoutTraces(const Composition& x) {
  const std::vector<Component> present = PresentComponents(x);
  double largest = 0.0;
  for (Component c : present)
    largest = std::max(largest, x[c]);
  const auto isTrace = [&](Component c) { return BelowTraceShare(x[c], largest); };
  // Salt acts through the salinity of its water, not through its own
  // fraction: it goes only with the water. A brine of 1 % holds NaCl at
  // 0.3 % of its water's fraction, which in a gas can be a trace's share,
  // and moves the spinodal by several percent.
  const bool saltStays = x[H2O] > 0 && !isTrace(H2O);
  Composition rest{};
  double sum = 0.0;
  bool traces = false;
  for (Component c : present) {
    if (isTrace(c) && !(c == NaCl && saltStays)) {
      traces = true;
      continue;
    }
    rest[c] = x[c];
    sum += x[c];
  }
  if (!traces) return x;
  for (double& fraction : rest)
    fraction /= sum;
  return rest;
}

double TraceRowFactor(const AmountDerivatives& d, int position, double T) {
  return IsTrace(d, position) ? d.amount[position] / (R * T) : 1.0;
}

StabilityVariables SearchVariables(const AmountDerivatives& d) {
  const int m = d.Count();
  if (m == 0) return {};
  int held = 0;
  while (held < m - 1 && IsTrace(d, held))
    ++held;
  StabilityVariables variables{Volume};
  for (bool traces : {true, false}) {
    for (int p = 0; p < m; ++p) {
      if (p != held && IsTrace(d, p) == traces) variables.push_back(p);
    }
  }
  return variables;
}

}  // namespace Globals
