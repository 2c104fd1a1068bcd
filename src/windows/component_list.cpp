/*
 * Clears the list, then adds one row per component whose fraction is above 0 (a NaN fraction is
 * skipped too), in index order, with its name and the ResultText of its value.
 */
#include "windows/component_list.h"

#include <QTableWidget>

#include "app/listbox.h"
#include "eos/components.h"
#include "windows/calculator.h"

namespace app {

void ListPresentComponents(QTableWidget& list, const Globals::Composition& fluid,
                           const Globals::ComponentVector& values) {
  DeleteAllRows(list);
  for (Globals::Component i = 0; i < Globals::ComponentCount; ++i) {
    if (!(fluid[i] > 0)) continue;
    const std::string_view name = Globals::ComponentName(i);
    AddRow(list, {QString::fromUtf8(name.data(), qsizetype(name.size())), ResultText(values[i])});
  }
}

}  // namespace app
