#include "windows/math_anal_window.h"

#include <QTableWidget>

#include "app/listbox.h"
#include "app/long_run.h"
#include "app/number_text.h"
#include "eos/module_state.h"
#include "stability/critical/analysis_table.h"
#include "windows/calculator.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = MathAnal;

const WindowSettings Settings{.title = "Mathematical Analysis", .width = 460, .height = 315};

// clang-format off
const ControlTable<W> Controls{
    {"ListBox1", Listbox, "", 20, 68, 420, 200,
     {.textSize = 10, .font = "System",
      .list = {.count = 4, .widths = "25%, 25%, 25%, 25%", .heading = true,
               .verticalGridLines = true, .verticalScrollBar = true}}},
    {"calculate", PushButton, "calculate", 175, 20, 100, 30,
     {.textSize = 18, .font = "system", .defaultButton = true, .startsSearch = true}, {Action, &W::calculate_Action}},
    {"StaticText1", StaticText, "*", 285, 20, 15, 15, {.textSize = 14}},
    {"StaticText2", StaticText,
     "* calculation time may be extensive for multi-component fluid systems", 90, 280, 350, 15,
     {.textSize = 10}},
};
// clang-format on

const char* const Headings[] = {"Molar Volume", "Temp. Spinodal", "Pressure", "Zero Funktion"};

// A volume without spinodal has nothing to show but itself.
const QString NoValue = QStringLiteral("-");

QStringList RowTexts(const Globals::AnalysisRow& row) {
  if (!row.hasSpinodal) return {Str(row.volume), NoValue, NoValue, NoValue};
  return {Str(row.volume), ResultText(row.temperature), ResultText(row.pressure),
          ResultText(row.criticalFunction)};
}

}  // namespace

MathAnal::MathAnal() {
  Build(Settings, Controls);
}

void MathAnal::Event_Activate() {
  QTableWidget& list = control<QTableWidget>("ListBox1");
  DeleteAllRows(list);
  for (int column = 0; column < 4; ++column)
    SetHeading(list, column, Headings[column]);
}

// Rows add to what the list holds; each shows as soon as it is computed.
// A table stopped by closing the window or by Quit keeps the rows it has
// shown, and a line below them says that it stopped there; the next
// activation clears both. One stopped by "clear" or by another fluid ends
// empty, as the window forgets what it showed of that fluid once the
// handler has ended ("clear" and the same fluid accepted again leave the
// line alone). Without an accepted fluid the list holds nothing but why.
void MathAnal::calculate_Action() {
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  QTableWidget& list = control<QTableWidget>("ListBox1");
  const Globals::AnalysisResult table = RunLongSearch(*this, [&] {
    return Globals::AnalysisTable(
        fluid->fraction, fluid->salinity,
        [&](const Globals::AnalysisRow& row) { AddRow(list, RowTexts(row)); });
  });
  if (table.stopped) AddNote(list, SearchStopped);
}

void MathAnal::ForgetFluidResults() {
  DeleteAllRows(control<QTableWidget>("ListBox1"));
}

void MathAnal::RefuseFluid(const QString& why) {
  ShowNote(control<QTableWidget>("ListBox1"), why);
}

void MathAnal::TakeBackFluidMessage() {
  QTableWidget& list = control<QTableWidget>("ListBox1");
  if (ShowsNote(list) && IsFluidMessage(Cell(list, 0, 0))) DeleteAllRows(list);
}

}  // namespace app
