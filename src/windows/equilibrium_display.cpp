/*
 * ShowEquilibrium first empties all eight result lists and shows the run's message, and fills them
 * only when phases were found. Each phase gets one-row lists of molar volume and density, plus
 * composition and fugacity rows for every component present in the bulk.
 */
#include "windows/equilibrium_display.h"

#include <QTableWidget>

#include "app/listbox.h"
#include "app/long_run.h"
#include "app/number_text.h"
#include "eos/components.h"
#include "windows/calculator.h"

namespace app {
namespace {

using Globals::EquilibriumMessage;

// Empties the list first, so it always holds exactly one row.
void ShowOneRow(Window& window, const char* list, double value) {
  auto& rows = window.control<QTableWidget>(list);
  DeleteAllRows(rows);
  AddRow(rows, {ResultText(value)});
}

// Appends without clearing and relies on ShowEquilibrium having emptied the list before.
void AddComponentRow(Window& window, const char* list, Globals::Component i, double value) {
  AddRow(window.control<QTableWidget>(list),
         {QString::fromLatin1(Globals::ComponentName(i)), ResultText(value)});
}

}  // namespace

QString MessageText(const Globals::EquilibriumResult& result) {
  switch (result.message) {
    case EquilibriumMessage::Solution:
      // lastPass is the number of iterations shown, e.g. "Solution after 12 iterations" for
      // lastPass 12.
      return QStringLiteral("Solution after %1 iterations").arg(result.lastPass);
    case EquilibriumMessage::NoSolution:
      return QStringLiteral("No solution, adjust First Approach and try again");
    case EquilibriumMessage::TrivialSolution:
      return QStringLiteral(
          "Possible trivial solution, optional: adjust First Approach and try again");
    case EquilibriumMessage::FractionsOutOfRange:
      return QStringLiteral("The fractions must have a number between 0 and 1");
  }
  // Reached only for a message value outside the four cases; such a run shows an empty line.
  return QString();
}

void ShowEquilibrium(CalculatorWindow& window, const Globals::EquilibriumResult& result,
                     const Globals::Composition& bulk) {
  DeleteRowsOf(window, {"ListBoxVmX", "ListBoxDX", "ListBoxPhaseX1", "ListBoxPhaseX2", "ListBoxVmY",
                        "ListBoxDY", "ListBoxPhaseY1", "ListBoxPhaseY2"});
  // A stopped run shows SearchStopped whatever its message value is.
  window.ShowMessage(result.stopped ? QString(SearchStopped) : MessageText(result));
  // Without phases, Answer is blanked and the lists stay empty from the deletion above.
  if (!result.phasesFound) return window.SetText("Answer", QString());
  window.SetText("Answer", ResultText(result.answer));
  const Globals::PhaseState& x = result.phaseX;
  const Globals::PhaseState& y = result.phaseY;
  ShowOneRow(window, "ListBoxVmX", x.molarVolume);
  ShowOneRow(window, "ListBoxDX", x.density);
  ShowOneRow(window, "ListBoxVmY", y.molarVolume);
  ShowOneRow(window, "ListBoxDY", y.density);
  for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
    // Only a bulk fraction of exactly 0 is skipped; the four lists get their rows in the same
    // component order, so rows line up across them.
    if (bulk[i] == 0) continue;
    AddComponentRow(window, "ListBoxPhaseX1", i, x.composition[i]);
    AddComponentRow(window, "ListBoxPhaseY1", i, y.composition[i]);
    AddComponentRow(window, "ListBoxPhaseX2", i, x.fugacities[i]);
    AddComponentRow(window, "ListBoxPhaseY2", i, y.fugacities[i]);
  }
}

void DeleteRowsOf(Window& window, std::initializer_list<const char*> lists) {
  for (const char* list : lists)
    DeleteAllRows(window.control<QTableWidget>(list));
}

}  // namespace app
