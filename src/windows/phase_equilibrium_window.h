#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "equilibrium/equilibrium_result.h"
#include "windows/calculator.h"

namespace app {

// Where a phase-equilibrium window shows its first approach beside the
// phase lists: the fields of its start values.
struct EquilibriumDesign {
  std::vector<const char*> startFields;
};

// The start of a run as its window shows it: the phase compositions of the
// two lists, with the user's edits, and the distribution coefficients that
// go with them.
struct PhaseStart {
  Globals::Composition x{};
  Globals::Composition y{};
  Globals::ComponentVector K{};
};

// What the homogenisation and liquid–vapour windows share beyond the
// calculator: the two editable phase-composition lists, ListBoxPhaseX of
// phase X and ListBoxPhaseY of phase Y, and a result area that every
// handler empties before it reads an entry, so that nothing of an earlier
// run stays on show under a refusal. A click on a row opens its fraction
// for editing; a finished edit stores it, or says the text is not a number
// and empties the results like any refused entry. A run starts from what
// the window shows, never from phases another window left in the shared
// state.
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

  // Keeps a start (a first approach, or the last pass of a run) as the
  // window's own, writes it into the shared xgas, ygas and K_liq_vap, and
  // fills both lists with the present components of the bulk fluid.
  void ShowStart(const PhaseStart& start, const Globals::Composition& bulk);
  // The start the lists show; none, and the window says so, before a first
  // approach of the fluid accepted now.
  std::optional<PhaseStart> ShownStart();
  // A finished run that found its phases leaves its last pass, both phases
  // and their K-values, as the start of the next run.
  void KeepLastPass(const Globals::EquilibriumResult& result, const Globals::Composition& bulk);
  // The distribution coefficients a finished run leaves for the next one.
  void KeepCoefficients(const Globals::ComponentVector& K);
  // Empties the results, the start values and both phase lists.
  void EmptyFirstApproach();
  // The first approach belongs to the fluid it came from.
  void ForgetFluidResults() override;

  // Like TypedEntry and TypedKelvin, and refused as well where the value is
  // not above 0: "<caption>: not above 0 <unit>".
  std::optional<double> PositiveEntry(const char* field, const char* caption, const char* unit);
  std::optional<double> PositiveKelvin();
  // Says why the window computes nothing, where the results show.
  void RefuseEntry(const QString& message);

 private:
  void StoreEdit(const char* list, int row, Globals::Composition PhaseStart::*phase,
                 Globals::Composition& shared, const char* caption);

  EquilibriumDesign equilibrium_;
  std::optional<PhaseStart> start_;
};

}  // namespace app
