#pragma once

#include "app/window_builder.h"

namespace app {

// The first window of every run: the program, its references, the equation
// and the fluid system; "continue" opens the fluid window.
class Start1Window : public Window {
 public:
  Start1Window();

  void continue1_Action();
};

}  // namespace app
