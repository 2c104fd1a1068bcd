#include "windows/scrolled_frame.h"

#include <QScrollBar>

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
  bar.setMaximum(contentHeight - height);
}

}  // namespace app
