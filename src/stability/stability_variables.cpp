#include "stability/stability_variables.h"

#include <algorithm>

#include "eos/constants.h"

namespace Globals {

StabilityVariables FirstPresentHeldFixed(int m) {
  if (m == 0) return {};
  StabilityVariables variables{Volume};
  for (int p = 1; p < m; ++p)
    variables.push_back(p);
  return variables;
}

bool IsTrace(const AmountDerivatives& d, int position) {
  const double largest = *std::max_element(d.amount.begin(), d.amount.end());
  return d.amount[position] < TraceShare * largest;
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
