#pragma once

#include "app/window_builder.h"

namespace app {

// The tall contents of a resizable window laid out on one container,
// "Rectangle1", as tall as the window may grow, and moved by a fixed
// vertical scroll bar, "ScrollBar1", at the window's right edge. The
// window's ValueChanged handler of the bar calls Scroll, its Resizing
// handler Resize.
struct ScrolledFrame {
  int contentHeight;  // px: the height of Rectangle1 and the window's greatest height

  // Shows the contents from row v of the frame down, v the bar's value.
  void Scroll(Window& window) const;
  // The bar spans the window's height less 15 and scrolls over what of the
  // contents does not fit. A range that shrinks below the bar's value moves
  // the value, and with it the contents.
  void Resize(Window& window) const;

  // Moves the bar the least that brings the whole control into the visible
  // part, the top of a control taller than that part. The bar's ValueChanged
  // then moves the contents.
  static void ShowInView(Window& window, const char* name);
};

}  // namespace app
