/*
 * Keeps the start of a phase-equilibrium run (both phase compositions and their K-values) in the
 * window's optional start_, and copies it into the shared xgas, ygas and K_liq_vap whenever it
 * changes. ShowStart sets the start and refills both lists. Cell edits pass through StoreEdit into
 * start_ and then into the shared phase. KeepLastPass and KeepCoefficients carry a finished run
 * forward, and EmptyFirstApproach and ForgetFluidResults drop the start. Refusals go through
 * RefuseEntry, whose message is scrolled into view.
 */
#include "windows/phase_equilibrium_window.h"

#include <QTableWidget>
#include <utility>

#include "app/listbox.h"
#include "eos/module_state.h"
#include "windows/phase_composition_list.h"
#include "windows/scrolled_frame.h"

namespace app {
namespace {

QString NotAboveZero(const char* caption, const char* unit) {
  return QString::fromUtf8(caption) + QStringLiteral(": not above 0 ") + QString::fromUtf8(unit);
}

}  // namespace

PhaseEquilibriumWindow::PhaseEquilibriumWindow(CalculatorDesign design,
                                               EquilibriumDesign equilibrium)
    : CalculatorWindow(std::move(design)), equilibrium_(std::move(equilibrium)) {}

bool PhaseEquilibriumWindow::ListBoxPhaseX_CellClick(int row, int, int, int) {
  EditFraction(control<QTableWidget>("ListBoxPhaseX"), row);
  return false;
}

bool PhaseEquilibriumWindow::ListBoxPhaseY_CellClick(int row, int, int, int) {
  EditFraction(control<QTableWidget>("ListBoxPhaseY"), row);
  return false;
}

void PhaseEquilibriumWindow::ListBoxPhaseX_CellTextChange(int row, int) {
  StoreEdit("ListBoxPhaseX", row, &PhaseStart::x, Globals::xgas, "Phase X");
}

void PhaseEquilibriumWindow::ListBoxPhaseY_CellTextChange(int row, int) {
  StoreEdit("ListBoxPhaseY", row, &PhaseStart::y, Globals::ygas, "Phase Y");
}

// An edit changes the window's start and, as every phase edit does, the
// shared phase.
void PhaseEquilibriumWindow::StoreEdit(const char* list, int row,
                                       Globals::Composition PhaseStart::*phase,
                                       Globals::Composition& shared, const char* caption) {
  // Before a first approach there is no start to write into, so the edit is ignored.
  if (!start_) return;
  auto& rows = control<QTableWidget>(list);
  // The member pointer selects x or y of the start, so one method serves both lists.
  if (StoreFraction(rows, row, (*start_).*phase)) {
    // The shared phase is copied only after a successful store, which keeps it equal to the start.
    shared = (*start_).*phase;
    return;
  }
  // The results are emptied before the refusal is shown, so no earlier result stands beside the
  // message.
  EmptyResults();
  RefuseEntry(QString::fromUtf8(caption) + QStringLiteral(": not a number"));
}

void PhaseEquilibriumWindow::ShowStart(const PhaseStart& start, const Globals::Composition& bulk) {
  start_ = start;
  Globals::xgas = start.x;
  Globals::ygas = start.y;
  Globals::K_liq_vap = start.K;
  ShowPhase(control<QTableWidget>("ListBoxPhaseX"), bulk, start.x);
  ShowPhase(control<QTableWidget>("ListBoxPhaseY"), bulk, start.y);
}

std::optional<PhaseStart> PhaseEquilibriumWindow::ShownStart() {
  if (!start_) RefuseEntry(QStringLiteral("no first approach: press \"calculate first approach\""));
  return start_;
}

// A start forgotten while the run went on (another fluid accepted) stays
// forgotten: the run's phases belong to the fluid before.
void PhaseEquilibriumWindow::KeepLastPass(const Globals::EquilibriumResult& result,
                                          const Globals::Composition& bulk) {
  // A run without phases leaves the start it began from, and the lists still show that start.
  if (!start_ || !result.phasesFound) return;
  ShowStart({result.phaseX.composition, result.phaseY.composition, result.distributionCoefficients},
            bulk);
}

void PhaseEquilibriumWindow::KeepCoefficients(const Globals::ComponentVector& K) {
  // The shared K_liq_vap is set even when the window holds no start.
  if (start_) start_->K = K;
  Globals::K_liq_vap = K;
}

void PhaseEquilibriumWindow::EmptyFirstApproach() {
  EmptyResults();
  // Dropping the start makes ShownStart refuse until a new first approach is shown.
  start_.reset();
  for (const char* field : equilibrium_.startFields)
    SetText(field, QString());
  for (const char* list : {"ListBoxPhaseX", "ListBoxPhaseY"})
    DeleteAllRows(control<QTableWidget>(list));
}

void PhaseEquilibriumWindow::ForgetFluidResults() {
  // The base class forgets its results first; then the start, the start fields and both lists are
  // cleared.
  CalculatorWindow::ForgetFluidResults();
  EmptyFirstApproach();
}

std::optional<double> PhaseEquilibriumWindow::PositiveEntry(const char* field, const char* caption,
                                                            const char* unit) {
  const std::optional<double> value = TypedEntry(field, caption);
  // An absent value passes through unchanged. A present value at or below 0 is refused with, for
  // example, caption "volume" and unit "K" giving "volume: not above 0 K".
  if (!value || *value > 0) return value;
  RefuseEntry(NotAboveZero(caption, unit));
  return std::nullopt;
}

std::optional<double> PhaseEquilibriumWindow::PositiveKelvin() {
  const std::optional<double> T = TypedKelvin();
  if (!T || *T > 0) return T;
  RefuseEntry(NotAboveZero("temperature", "K"));
  return std::nullopt;
}

void PhaseEquilibriumWindow::RefuseEntry(const QString& message) {
  ShowMessage(message);
}

void PhaseEquilibriumWindow::ShowMessage(const QString& message) {
  CalculatorWindow::ShowMessage(message);
  // The base class sets the text first; then RoundRectangle1 is scrolled into view.
  ScrolledFrame::ShowInView(*this, "RoundRectangle1");
}

}  // namespace app
