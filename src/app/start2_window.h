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

 private:
  void FractionEntered(Globals::Component k);
  void ShowRunningSum();
  std::optional<QString> RefusedEntry() const;
};

}  // namespace app
