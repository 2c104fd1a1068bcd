/*
 * Ties Rectangle1's vertical position to ScrollBar1's value. Resize sets the bar's length and
 * range from the window's height, Scroll shifts the frame up by the value, and ShowInView picks a
 * value.
 */
#include "windows/scrolled_frame.h"

#include <QScrollBar>
#include <algorithm>

namespace app {
namespace {

constexpr int BarWidth = 15;  // px, also the margin the bar's height leaves

}  // namespace

void ScrolledFrame::Scroll(Window& window) const {
  QWidget& frame = window.control("Rectangle1");
  frame.move(frame.x(), -window.control<QScrollBar>("ScrollBar1").value());
}

void ScrolledFrame::Resize(Window& window) const {
  const int height = window.content().height();
  auto& bar = window.control<QScrollBar>("ScrollBar1");
  bar.resize(BarWidth, height - BarWidth);
  // Example: contentHeight 900 in a 500 px tall window gives a range of 0 to 400.
  bar.setMaximum(contentHeight - height);
}

void ScrolledFrame::ShowInView(Window& window, const char* name) {
  const QWidget& frame = window.control("Rectangle1");
  const QWidget& shown = window.control(name);
  const int top = shown.mapTo(&frame, QPoint(0, 0)).y();
  const int bottom = top + shown.height();
  auto& bar = window.control<QScrollBar>("ScrollBar1");
  int value = bar.value();
  // The max first brings the bottom into view, then the min the top, so the top wins. Example:
  // view 300, top 500, bottom 540, value 0 gives max(0, 240) = 240, then min(240, 500) = 240.
  value = std::max(value, bottom - window.content().height());
  value = std::min(value, top);
  bar.setValue(value);
}

}  // namespace app
