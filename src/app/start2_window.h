#pragma once

#include <optional>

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

  // What Sum says of the first field whose text is refused; none when
  // every field holds an accepted entry.
  std::optional<QString> RefusedEntry() const;

 private:
  void FractionEntered(Globals::Component k);
  void ShowRunningSum();
};

// What the fluid window says of the first of its fields whose text it
// refuses; none when every field holds an accepted entry (or the window
// was never opened). The calculation windows compute nothing meanwhile:
// the fluid they would use is not the one the user sees.
std::optional<QString> RefusedFluidEntry();

}  // namespace app
