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

namespace {

double LargestFraction(const std::vector<Component>& present, const Composition& x) {
  double largest = 0.0;
  for (Component c : present)
    largest = std::max(largest, x[c]);
  return largest;
}

// x without the present components that drop, the rest scaled to sum to
// 1; x itself where none drops, and no component where all do.
template <class Drop>
Composition Without(const Composition& x, Drop drop) {
  Composition rest{};
  double sum = 0.0;
  bool dropped = false;
  for (Component c : PresentComponents(x)) {
    if (drop(c)) {
      dropped = true;
      continue;
    }
    rest[c] = x[c];
    sum += x[c];
  }
  if (!dropped) return x;
  if (!(sum > 0)) return Composition{};
  for (double& fraction : rest)
    fraction /= sum;
  return rest;
}

}  // namespace

bool HasTraces(const Composition& x) {
  const std::vector<Component> present = PresentComponents(x);
  const double largest = LargestFraction(present, x);
  return std::any_of(present.begin(), present.end(),
                     [&](Component c) { return BelowTraceShare(x[c], largest); });
}

Composition WithoutTraces(const Composition& x) {
  const std::vector<Component> present = PresentComponents(x);
  const double largest = LargestFraction(present, x);
  const auto isTrace = [&](Component c) { return BelowTraceShare(x[c], largest); };
  // Salt acts through the salinity of its water, not through its own
  // fraction: it goes with the water, and only with it. A brine of 1 %
  // holds NaCl at 0.3 % of its water's fraction, which in a gas can be a
  // trace's share, and moves the spinodal by several percent; a brine of
  // 99 % holds thirty times its water's fraction, and without the water it
  // would be a fluid of salt and gas with the salt's own spinodal.
  const bool waterStays = x[H2O] > 0 && !isTrace(H2O);
  return Without(x, [&](Component c) { return c == NaCl ? !waterStays : isTrace(c); });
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
