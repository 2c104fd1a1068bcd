#include "windows/isochore_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTableWidget>
#include <cmath>
#include <functional>

#include "app/listbox.h"
#include "app/long_run.h"
#include "app/number_text.h"
#include "app/wrapped_label.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/isochore.h"
#include "eos/module_state.h"
#include "windows/calculator.h"
#include "windows/isochore_export.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using W = Isochore;

// Taller than the table needs by the line that tells where the export went.
const WindowSettings Settings{.title = "Isochore", .width = 300, .height = 520};

const ControlSettings Label{.textSize = 12, .multiline = true};
const ControlSettings Entry{.textSize = 12};

// clang-format off
const ControlTable<W> Controls{
    {"ListBox1", Listbox, "", 50, 228, 200, 195,
     {.textSize = 10, .list = {.count = 2, .widths = "50%, 50%", .heading = true,
                               .verticalGridLines = true, .verticalScrollBar = true}}},
    {"StaticText1", StaticText, "min. temperature", 20, 90, 110, 18, Label},
    {"StaticText2", StaticText, "max. temperature", 20, 115, 110, 18, Label},
    {"StaticText3", StaticText, "step size", 20, 140, 110, 18, Label},
    {"calculate", PushButton, "calculate", 100, 178, 100, 30,
     {.textSize = 16, .defaultButton = true, .startsSearch = true}, {Action, &W::calculate_Action}},
    {"minimum", EditField, "", 150, 90, 80, 18, Entry},
    {"maximum", EditField, "", 150, 115, 80, 18, Entry},
    {"interval", EditField, "", 150, 140, 80, 18, Entry},
    {"StaticText4", StaticText, "\u02DAC", 240, 90, 25, 18, Label},
    {"StaticText5", StaticText, "\u02DAC", 240, 115, 25, 18, Label},
    {"StaticText6", StaticText, "degree", 240, 140, 45, 18, Label},
    {"MolarVolume", StaticText, "Molar Volume", 20, 20, 100, 20, {.textSize = 14}},
    {"StaticText7", StaticText, "cm /mol", 220, 20, 65, 20, {.textSize = 14}},
    {"StaticText8", StaticText, "3", 240, 16, 16, 20, {.textSize = 11}},
    {"ResultV", StaticText, "", 135, 20, 70, 20},
    {"MolarVolume1", StaticText, "Density", 20, 50, 100, 20, {.textSize = 14}},
    {"StaticText9", StaticText, "g/cm", 220, 50, 65, 20, {.textSize = 14}},
    {"StaticText10", StaticText, "3", 255, 46, 16, 20, {.textSize = 11}},
    {"ResultV1", StaticText, "", 135, 50, 70, 20},
    {"Export", PushButton, "export", 185, 435, 60, 20, {.textSize = 12, .startsSearch = true},
     {Action, &W::Export_Action}},
    {"ExportResult", StaticText, "", 20, 462, 260, 48, {.textSize = 10, .multiline = true}},
};
// clang-format on

QTableWidget& List(Isochore& window) {
  return window.control<QTableWidget>("ListBox1");
}

// The molar volume computed last, in whichever window.
double StoredMolarVolume() {
  return Globals::MolarVolumes[0];
}

// The fluid's pressures along the molar volume V, from the temperature
// before the first row (K) in steps between the minimum and the maximum
// (°C).
Globals::IsochoreTable Table(const Fluid& fluid, double V, double before, double step,
                             double minimumCelsius, double maximumCelsius,
                             const std::function<void(const Globals::IsochoreRow&)>& onRow = {}) {
  return Globals::IsochoreRows(fluid.fraction, fluid.salinity, V, before, step,
                               minimumCelsius + Globals::ZeroCelsius,
                               maximumCelsius + Globals::ZeroCelsius, onRow);
}

}  // namespace

Isochore::Isochore() {
  Build(Settings, Controls);
}

// A path cut short, or its file's name out of sight, would not say where
// the file is: the line grows downward, and the window with it, until it
// holds all its text. Where the screen is not that tall, the window grows
// only as much wider as the line then needs; a short line gives the window
// back its size.
void Isochore::ShowExportLine(const QString& text) {
  // Back in its box of the table.
  SetText("ExportResult", text);
  auto& line = control<QLabel>("ExportResult");
  const QPoint corner = line.pos();
  const int below = Settings.height - line.geometry().bottom() - 1;
  int width = line.width();
  int height = HeightToHoldText(line, width);
  if (height > line.height()) {
    const QRect screenRoom = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - content().size();
    const int tallest = screenRoom.height() - frame.height() - corner.y() - below;
    if (height > tallest) {
      int tooNarrow = width;
      width = std::max(width, screenRoom.width() - frame.width() - 2 * corner.x());
      while (width - tooNarrow > 1) {
        const int middle = (tooNarrow + width) / 2;
        (HeightToHoldText(line, middle) > tallest ? tooNarrow : width) = middle;
      }
      height = HeightToHoldText(line, width);
    }
  }
  height = std::max(height, line.height());
  line.resize(width, height);
  content().setFixedSize(std::max(Settings.width, corner.x() + width + corner.x()),
                         corner.y() + height + below);
  layout()->activate();
}

void Isochore::Event_Activate() {
  EmptyTable();
  SetHeading(List(*this), 0, QStringLiteral(u"Temperature (\u02DAC)"));
  SetHeading(List(*this), 1, QStringLiteral("Pressure (MPa)"));
  ShowMolarVolume(StoredMolarVolume(), AcceptedFluid());
}

void Isochore::ShowMolarVolume(double V, const std::optional<Fluid>& fluid) {
  shownVolume_ = V;
  SetText("ResultV", Str(V));
  if (fluid) SetText("ResultV1", ResultText(Globals::Density(fluid->fraction, V)));
}

// Its own activation is not run while a table runs, and other windows
// compute meanwhile: the volume is read when the table starts, never
// later, so that the label, the density, the rows and the file's name
// agree.
double Isochore::TakeMolarVolume(const Fluid& fluid) {
  const double V = StoredMolarVolume();
  if (shownVolume_ != V) EmptyTable();
  ShowMolarVolume(V, fluid);
  return V;
}

// The line below the button tells of an export, which a new table, or none,
// need not match.
void Isochore::EmptyTable() {
  DeleteAllRows(List(*this));
  ShowExportLine(QString());
}

// A refused entry leaves no table of earlier entries on show.
std::optional<Isochore::Entries> Isochore::ReadEntries() {
  const std::optional<double> minimum = TypedNumber(Text("minimum"));
  const std::optional<double> maximum = TypedNumber(Text("maximum"));
  const std::optional<double> step = TypedNumber(Text("interval"));
  const Globals::IsochoreEntryCheck check = Globals::CheckIsochoreEntries(minimum, maximum, step);
  if (check.minimumFails) SetText("minimum", "put number");
  if (check.maximumFails) SetText("maximum", "put number");
  if (check.stepFails) SetText("interval", "put number");
  if (!check.Passes()) {
    EmptyTable();
    return std::nullopt;
  }
  return Entries{*minimum, *maximum, *step};
}

void Isochore::ForgetFluidResults() {
  SetText("ResultV1", QString());
  EmptyTable();
}

// The line below the export button says why until the fluid is accepted
// again.
void Isochore::RefuseFluid(const QString& why) {
  ForgetFluidResults();
  ShowExportLine(why);
}

void Isochore::TakeBackFluidMessage() {
  if (IsFluidMessage(Text("ExportResult"))) ShowExportLine(QString());
}

// Each row shows as soon as it is computed. A table stopped by closing the
// window or Quit keeps the rows it has shown, said to be incomplete.
void Isochore::calculate_Action() {
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  const std::optional<Entries> entries = ReadEntries();
  if (!entries) return;
  EmptyTable();
  const double V = TakeMolarVolume(*fluid);
  QTableWidget& list = List(*this);
  const Globals::IsochoreTable table = RunLongSearch(*this, [&] {
    return Table(*fluid, V, (entries->minimumCelsius + Globals::ZeroCelsius) - entries->step,
                 entries->step, entries->minimumCelsius, entries->maximumCelsius,
                 [&](const Globals::IsochoreRow& row) {
                   AddRow(list, {Str(row.temperatureCelsius), ResultText(row.pressure)});
                 });
  });
  if (table.stopped) ShowExportLine(SearchStopped);
}

void Isochore::Export_Action() {
  // The line below the button only ever tells of this export.
  ShowExportLine(QString());
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  const std::optional<Entries> entries = ReadEntries();
  if (!entries) return;
  const double V = TakeMolarVolume(*fluid);
  // The file is named after the molar volume; only a finite number makes a
  // name, which then holds nothing but digits, sign, point and exponent.
  if (!std::isfinite(V)) {
    ShowExportLine(QStringLiteral("export failed: no molar volume"));
    return;
  }
  // A stopped export writes nothing, which leaves an earlier file whole.
  const Globals::IsochoreTable table = RunLongSearch(*this, [&] {
    return Table(*fluid, V, (entries->minimumCelsius - entries->step) + Globals::ZeroCelsius,
                 entries->step, entries->minimumCelsius, entries->maximumCelsius);
  });
  if (table.stopped) {
    ShowExportLine(QStringLiteral("export ") + SearchStopped);
    return;
  }
  // Both outcomes name the file: a reason alone misleads where its folder
  // is gone.
  const ExportOutcome outcome = WriteIsochoreFile(Str(V) + ".txt", table.rows);
  const QString path = QDir::toNativeSeparators(outcome.path);
  ShowExportLine(outcome.written ? QStringLiteral("written: ") + path
                                 : QStringLiteral("export failed: cannot write ") + path +
                                       QStringLiteral(": ") + outcome.error);
}

}  // namespace app
