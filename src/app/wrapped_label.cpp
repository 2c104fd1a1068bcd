#include "app/wrapped_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace app {
namespace {

// QTextLayout starts a new line at a line separator only, not at '\n'.
QString WithLineSeparators(QString text) {
  return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// Lays out the label's text in lines `width` wide, one below the other
// from the top, each placed as the label aligns its text. Returns their
// height.
qreal LayOutLines(QTextLayout& text, const QLabel& label, qreal width) {
  QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text.setTextOption(option);
  text.beginLayout();
  qreal height = 0;
  for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
    line.setLineWidth(width);
    line.setLeadingIncluded(true);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  text.endLayout();
  return height;
}

}  // namespace

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setWordWrap(true);
}

void WrappedLabel::paintEvent(QPaintEvent*) {
  const QRect inside = contentsRect();
  QTextLayout text(WithLineSeparators(this->text()), font(), this);
  LayOutLines(text, *this, inside.width());
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  text.draw(&painter, inside.topLeft());
}

int HeightToHoldText(const QLabel& label, int width) {
  const QMargins margins = label.contentsMargins();
  QTextLayout text(WithLineSeparators(label.text()), label.font(), &label);
  const qreal lines = LayOutLines(text, label, width - margins.left() - margins.right());
  return static_cast<int>(std::ceil(lines)) + margins.top() + margins.bottom();
}

}  // namespace app
