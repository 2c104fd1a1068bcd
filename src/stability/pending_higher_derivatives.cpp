/*
 * Returns the attraction's second amount derivative as twice attraction[i][j]; the B second
 * derivatives and both third derivatives are 0.
 */
#include "stability/pending_higher_derivatives.h"

// TEMPORARY: see the header.
namespace Globals {

double dAdn2(Component i, Component j, const MixtureParameters& p) {
  return 2 * p.attraction[i][j];
}

double dBdn2(Component, Component, const MixtureParameters&) {
  return 0.0;
}

double dAdn3(Component, Component, Component, const MixtureParameters&) {
  return 0.0;
}

double dBdn3(Component, Component, Component, const MixtureParameters&) {
  return 0.0;
}

}  // namespace Globals
