#pragma once

#include <optional>

#include "app/fluid_composition.h"
#include "app/window_builder.h"

namespace app {

// The composition of the whole fluid, NaCl included, recomputed from the
// fluid window's entries each time the window becomes active, and each
// time "continue" or "clear" changes the fluid.
class BulkComp : public Window {
 public:
  BulkComp();

 protected:
  void Event_Activate() override;
  void ShowFluidEntries() override;

 private:
  // Shows the whole fluid that the fluid window's entries make as they
  // stand, and returns it; none when they make none. Writes nothing
  // shared.
  std::optional<WholeFluid> ShowEntries();
};

}  // namespace app
