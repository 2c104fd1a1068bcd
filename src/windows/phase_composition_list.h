#pragma once

#include <QTableWidget>

#include "eos/types.h"

// The editable two-column list (formula, fraction) of one phase's
// composition: a view of the phase held in xgas or ygas, one row per
// component of the bulk fluid, and the editor of its fractions.
namespace app {

// Rows for every component whose bulk fraction is not 0, in component
// order, each with the fraction of the phase.
void ShowPhase(QTableWidget& list, const Globals::Composition& bulk,
               const Globals::Composition& phase);

// A click on any cell of a row opens the editor on the row's fraction.
void EditFraction(QTableWidget& list, int row);

// After an edit of row `row`: stores the typed fraction into the phase
// entry of the row's component. Text that is not a number is not stored:
// the cell shows the stored fraction again and the result is false.
bool StoreFraction(QTableWidget& list, int row, Globals::Composition& phase);

}  // namespace app
