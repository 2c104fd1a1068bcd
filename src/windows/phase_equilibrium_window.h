#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "windows/calculator.h"

namespace app {

// What a phase-equilibrium window shows beyond its entries, by the names of
// its controls.
struct EquilibriumDesign {
  // Start values a first approach writes beside the phase lists.
  std::vector<const char*> startFields;
  // One-row and two-column lists of a run's results.
  std::vector<const char*> resultLists;
};

// What the homogenisation and liquid–vapour windows share beyond the
// calculator: the two editable phase-composition lists, ListBoxPhaseX over
// xgas and ListBoxPhaseY over ygas, and a result area that every handler
// empties before it reads an entry, so that nothing of an earlier run stays
// on show under a refusal. A click on a row opens its fraction for editing;
// a finished edit stores it, or says the text is not a number and empties
// the results like any refused entry.
class PhaseEquilibriumWindow : public CalculatorWindow {
 public:
  bool ListBoxPhaseX_CellClick(int row, int column, int, int);
  void ListBoxPhaseX_CellTextChange(int row, int column);
  bool ListBoxPhaseY_CellClick(int row, int column, int, int);
  void ListBoxPhaseY_CellTextChange(int row, int column);

  // The message stands below the results, at the foot of the scrolled
  // frame: it is brought into view, or the user would see results, or
  // their absence, without the line that explains them.
  void ShowMessage(const QString& message) override;

 protected:
  PhaseEquilibriumWindow(CalculatorDesign design, EquilibriumDesign equilibrium);

  // Fills both lists with the present components of the bulk fluid and
  // their fractions in xgas and ygas.
  void ShowPhaseLists(const Globals::Composition& bulk);
  // Empties "Answer", "ResultText" and every result list.
  void EmptyResults();
  // Empties the results, the start values and both phase lists.
  void EmptyFirstApproach();

  // Like TypedEntry and TypedKelvin, and refused as well where the value is
  // not above 0: "<caption>: not above 0 <unit>".
  std::optional<double> PositiveEntry(const char* field, const char* caption, const char* unit);
  std::optional<double> PositiveKelvin();
  // Says why the window computes nothing, where the results show.
  void RefuseEntry(const QString& message);

 private:
  EquilibriumDesign equilibrium_;
};

}  // namespace app
