#pragma once

#include "app/window_builder.h"

namespace app {

// The composition of the whole fluid, NaCl included, recomputed from the
// fluid window's entries each time the window becomes active.
class BulkComp : public Window {
 public:
  BulkComp();

 protected:
  void Event_Activate() override;
};

}  // namespace app
