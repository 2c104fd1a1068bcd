/*
 * Shows and edits the composition lists of the two phases. ShowPhase writes one row per present
 * component, with its formula and fraction; EditFraction opens a row's fraction cell;
 * StoreFraction finds the row's component again by matching the formula text and writes the typed
 * value into the phase. The formula column is the only link from a row to its component.
 */
#include "windows/phase_composition_list.h"

#include "app/listbox.h"
#include "app/number_text.h"
#include "eos/components.h"

namespace app {
namespace {

constexpr int FormulaColumn = 0;
constexpr int FractionColumn = 1;

QString Formula(Globals::Component i) {
  return QString::fromLatin1(Globals::ComponentName(i));
}

// The component named in the row; -1 for a name that is none.
Globals::Component ComponentOfRow(const QTableWidget& list, int row) {
  const QString formula = Cell(list, row, FormulaColumn);
  for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
    if (formula == Formula(i)) return i;
  }
  // -1 stands for a row whose formula matches no component name; StoreFraction checks it with
  // IsComponent.
  return -1;
}

}  // namespace

void ShowPhase(QTableWidget& list, const Globals::Composition& bulk,
               const Globals::Composition& phase) {
  DeleteAllRows(list);
  for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
    if (bulk[i] != 0) AddRow(list, {Formula(i), Str(phase[i])});
  }
}

void EditFraction(QTableWidget& list, int row) {
  SetCellEditable(list, row, FractionColumn);
  EditCell(list, row, FractionColumn);
}

bool StoreFraction(QTableWidget& list, int row, Globals::Composition& phase) {
  const Globals::Component i = ComponentOfRow(list, row);
  // A row naming no component stores nothing but still reports success, so the caller copies an
  // unchanged phase.
  if (!Globals::IsComponent(i)) return true;
  const QString typed = Cell(list, row, FractionColumn);
  if (!IsNumber(typed)) {
    SetCell(list, row, FractionColumn, Str(phase[i]));
    return false;
  }
  phase[i] = Val(typed);
  return true;
}

}  // namespace app
