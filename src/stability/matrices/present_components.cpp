/*
 * Lists the indices of the components with a positive fraction, scanning every index below
 * ComponentCount upward.
 */
#include "stability/matrices/present_components.h"

namespace Globals {

std::vector<Component> PresentComponents(const Composition& x) {
  std::vector<Component> present;
  for (Component i = 0; i < ComponentCount; ++i) {
    if (x[i] > 0) present.push_back(i);
  }
  return present;
}

}  // namespace Globals
