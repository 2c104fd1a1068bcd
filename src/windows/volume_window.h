#pragma once

#include <optional>

#include "app/window_builder.h"
#include "eos/types.h"
#include "windows/calculator.h"

namespace app {

// Molar volumes of the defined fluid at a pressure and a temperature: the
// three roots of the cubic, and the molar volume and density of the root
// the user chooses.
class VolumeWindow : public Window {
 public:
  VolumeWindow();

  void calculate_Action();
  void Kelvin_Action();
  void Celsius_Action();
  void Choice0_Action();
  void Choice2_Action();
  void Choice1_Action();
  void Clear_Action();
  void Excesses_Action();

 private:
  void ShowRoot(int k);

  // The fluid and roots of this window's last calculation: a root choice
  // shows them, whatever other windows have calculated since.
  struct Calculation {
    Globals::Composition fraction;
    RootVolumes roots;
  };
  std::optional<Calculation> last_;
};

}  // namespace app
