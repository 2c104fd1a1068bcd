#pragma once

#include <QString>
#include <initializer_list>

#include "app/window_builder.h"
#include "eos/types.h"
#include "equilibrium/equilibrium_result.h"
#include "windows/calculator.h"

// The result area that the homogenisation and the liquid–vapour windows
// share: the answer, one-row lists of molar volume and density per phase,
// two-column lists of composition and fugacity per phase, and one message.
namespace app {

// The line a run ends with.
QString MessageText(const Globals::EquilibriumResult& result);

// Writes the run into "Answer", the result lists and the window's message
// field. A run that found no phases shows its message alone, a stopped run
// "stopped".
void ShowEquilibrium(CalculatorWindow& window, const Globals::EquilibriumResult& result,
                     const Globals::Composition& bulk);

// Deletes the rows of these lists.
void DeleteRowsOf(Window& window, std::initializer_list<const char*> lists);

}  // namespace app
