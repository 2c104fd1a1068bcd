#pragma once

#include "app/window_builder.h"

namespace app {

// How the excess molar volume is defined, and why the definition gives
// inconsistent values for the pure end members. Computes nothing.
class ExcessWindow : public Window {
 public:
  ExcessWindow();
};

}  // namespace app
