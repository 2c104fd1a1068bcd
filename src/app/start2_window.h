#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/fluid.h"
#include "app/window_builder.h"
#include "eos/types.h"

namespace app {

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
  // Why the entries make no whole fluid to show: a field holds refused
  // text, or the fractions do not sum to 1; none when they make one.
  std::optional<QString> BulkRefusal() const;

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

}  // namespace app
