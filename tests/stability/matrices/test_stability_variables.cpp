#include "stability/matrices/stability_variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eos/components.h"
#include "eos/fluids.h"

namespace {

using namespace Globals;

struct TraceCase {
  std::string name;
  Composition x;
  bool hasTraces;
};

// A trace is a fraction below a thousandth of the largest.
TEST(StabilityVariables, Traces) {
  MolecularMasses();
  const Composition brine99InN2 = WithSalt(Fluid({{H2O, 1e-4}, {N2, 1 - 1e-4}}), 99);
  const Composition brine1InCO2 = WithSalt(Fluid({{H2O, 0.1}, {CO2, 0.9}}), 1);
  const std::vector<TraceCase> cases = {
      {"CO2-N2", Fluid({{CO2, 0.8}, {N2, 0.2}}), false},
      {"CO 1e-6 in CO2", Fluid({{CO2, 1 - 1e-6}, {CO, 1e-6}}), true},
      {"brine of 99 % with H2O 1e-4 in N2", brine99InN2, true},
      // NaCl at 0.3 % of its water's fraction: below the trace share.
      {"brine of 1 % in CO2", brine1InCO2, true},
  };
  for (const TraceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasTraces(c.x), c.hasTraces);
  }
}

}  // namespace
