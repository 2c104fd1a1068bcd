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
  if (StoreFraction(control<QTableWidget>("ListBoxPhaseX"), row, Globals::xgas)) return;
  EmptyResults();
  RefuseEntry(QStringLiteral("Phase X: not a number"));
}

void PhaseEquilibriumWindow::ListBoxPhaseY_CellTextChange(int row, int) {
  if (StoreFraction(control<QTableWidget>("ListBoxPhaseY"), row, Globals::ygas)) return;
  EmptyResults();
  RefuseEntry(QStringLiteral("Phase Y: not a number"));
}

void PhaseEquilibriumWindow::ShowPhaseLists(const Globals::Composition& bulk) {
  ShowPhase(control<QTableWidget>("ListBoxPhaseX"), bulk, Globals::xgas);
  ShowPhase(control<QTableWidget>("ListBoxPhaseY"), bulk, Globals::ygas);
}

void PhaseEquilibriumWindow::EmptyResults() {
  SetText("Answer", QString());
  SetText("ResultText", QString());
  for (const char* list : equilibrium_.resultLists)
    DeleteAllRows(control<QTableWidget>(list));
}

void PhaseEquilibriumWindow::EmptyFirstApproach() {
  EmptyResults();
  for (const char* field : equilibrium_.startFields)
    SetText(field, QString());
  for (const char* list : {"ListBoxPhaseX", "ListBoxPhaseY"})
    DeleteAllRows(control<QTableWidget>(list));
}

std::optional<double> PhaseEquilibriumWindow::PositiveEntry(const char* field, const char* caption,
                                                            const char* unit) {
  const std::optional<double> value = TypedEntry(field, caption);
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
  ScrolledFrame::ShowInView(*this, "RoundRectangle1");
}

}  // namespace app
