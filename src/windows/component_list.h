#pragma once

#include "eos/types.h"

class QTableWidget;

namespace app {

// Fills the list anew with one row per component present in the fluid
// (fraction above 0), in component order: the component's formula, then the
// text of its value ("no solution" where it has no finite value).
void ListPresentComponents(QTableWidget& list, const Globals::Composition& fluid,
                           const Globals::ComponentVector& values);

}  // namespace app
