#pragma once

#include "app/window_builder.h"

namespace app {

// The procedures: one radio button per calculation window; "continue"
// shows the window of the chosen one.
class Start3Window : public Window {
 public:
  Start3Window();

  void PushButton1_Action();
};

}  // namespace app
