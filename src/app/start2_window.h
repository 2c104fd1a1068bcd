#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/window_builder.h"
#include "eos/types.h"

namespace app {

// The fluid every calculation uses: the whole fluid, NaCl included, and
// its salinity, as the last successful "continue" made them.
struct Fluid {
  Globals::Composition fraction;
  double salinity;  // mass % NaCl of NaCl + H2O
};

// Why no calculation may use the fluid now, short enough to stand where a
// result would.
inline constexpr const char* FluidNeedsAdjusting = "fluid needs adjusting";
inline constexpr const char* FluidChanged = "fluid changed: press continue";

// Whether the text is one of these two.
bool IsFluidMessage(const QString& text);

// The accepted fluid while the fluid window's fields still hold it; else
// none and why: a field holds refused text, or the fields differ from what
// "continue" accepted last (or it has accepted nothing).
struct FluidReading {
  std::optional<Fluid> fluid;
  QString why;
};

// The fluid window: the salinity and the fractions of the fourteen other
// components, their running sum, and the accepted composition of the whole
// fluid in the module state.
class Start2Window : public Window {
 public:
  Start2Window();

  void NaClnumber_TextChange();
  void H2Onumber_TextChange();
  void CO2number_TextChange();
  void CH4number_TextChange();
  void N2number_TextChange();
  void C2H6number_TextChange();
  void H2Snumber_TextChange();
  void NH3number_TextChange();
  void H2number_TextChange();
  void O2number_TextChange();
  void COnumber_TextChange();
  void continue2_Action();
  void Clear_Action();
  void nC4H10number_TextChange();
  void iC4H10number_TextChange();
  void C3H8number_TextChange();
  void Arnumber_TextChange();
  void PushButton1_Action();

  // The fluid accepted last, while the fields still hold it (ReadAcceptedFluid).
  FluidReading Reading() const;
  // Whether a field holds text that the window refuses.
  bool HoldsRefusedEntry() const { return FirstRefusedField().has_value(); }

 private:
  struct RefusedField {
    std::string field;
    QString message;
  };
  // The entries as numbers, an empty field as 0; every field accepted.
  using EntryValues = std::array<double, Globals::ComponentCount>;

  std::optional<RefusedField> FirstRefusedField() const;
  EntryValues Entered() const;
  void ShowRefusal(const RefusedField& refused);
  void FractionEntered(Globals::Component k);
  void EntryEdited(bool salinity);
  void MarkRefusedFields();
  void ShowRunningSum();

  // Set by a successful "continue", with the entries it accepted; dropped
  // by "clear".
  std::optional<Fluid> accepted_;
  EntryValues acceptedEntries_{};
};

// The one way to the fluid for a calculation, its activations included:
// the fluid window's reading, or none (FluidChanged) before the window
// exists.
FluidReading ReadAcceptedFluid();

}  // namespace app
