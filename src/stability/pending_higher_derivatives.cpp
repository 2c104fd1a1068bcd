#include "stability/pending_higher_derivatives.h"

#include "eos/module_state.h"

// TEMPORARY: see the header.
namespace Globals {

double dAdn2(Component i, Component j, const Composition&, double, double) {
  return 2 * a[i][j];
}

double dBdn2(Component, Component, const Composition&) {
  return 0.0;
}

double dAdn3(Component, Component, Component, const Composition&, double, double) {
  return 0.0;
}

double dBdn3(Component, Component, Component, const Composition&) {
  return 0.0;
}

}  // namespace Globals
