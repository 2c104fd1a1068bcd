#pragma once

#include <QLabel>

namespace app {

// A label whose text wraps: broken at each '\n', between words where it
// can be, and inside a word only where the word is wider than a line.
// QLabel breaks between words only, so a longer word, such as a path,
// which holds no spaces, runs out of sight.
class WrappedLabel final : public QLabel {
 public:
  WrappedLabel(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The height that holds every line of a wrapping label's text at that
// width, its margins included.
int HeightToHoldText(const QLabel& label, int width);

}  // namespace app
