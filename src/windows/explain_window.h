#pragma once

#include "app/window_builder.h"

namespace app {

// The equations behind the pseudo-critical estimate of the critical-point
// window; a page without input.
class Explain : public Window {
 public:
  Explain();
};

}  // namespace app
