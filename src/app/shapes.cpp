/*
 * Paints the drawn controls with QPainter: a filled frame, a straight line, a scaled SVG picture,
 * and a list-cell delegate that adds a rule on the right. Each widget keeps only the settings its
 * constructor took and redraws from them on every paint event.
 */
#include "app/shapes.h"

#include <QPainter>
#include <QSvgRenderer>

namespace app {
namespace {

// Corner ovals of a rounded frame are 16 x 16 pixels.
constexpr double CornerRadius = 8.0;

}  // namespace

FrameShape::FrameShape(bool rounded, int borderWidth, QWidget* parent)
    : QWidget(parent), rounded_(rounded), borderWidth_(borderWidth) {}

void FrameShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, rounded_);
  painter.setBrush(Qt::white);
  if (borderWidth_ > 0) {
    painter.setPen(QPen(Qt::black, borderWidth_));
  } else {
    painter.setPen(Qt::NoPen);
  }
  // Keep the whole pen inside the box.
  const double inset = borderWidth_ / 2.0;
  // With a 2-pixel border the inset is 1, so a 100 x 50 widget gets a box from (1, 1) to (99, 49)
  // and the pen's outer edge meets the widget's edge.
  const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  if (rounded_) {
    painter.drawRoundedRect(box, CornerRadius, CornerRadius);
  } else {
    painter.drawRect(box);
  }
}

LineShape::LineShape(int lineWidth, QWidget* parent) : QWidget(parent), lineWidth_(lineWidth) {}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, lineWidth_, Qt::SolidLine, Qt::FlatCap));
  const double middle = lineWidth_ / 2.0;
  // A side no longer than the line width collapses to the line's middle: a box 100 wide and 0 high
  // with a 2-pixel line draws from (0, 1) to (100, 1).
  const double right = width() > lineWidth_ ? width() : middle;
  const double bottom = height() > lineWidth_ ? height() : middle;
  const double left = width() > lineWidth_ ? 0.0 : middle;
  const double top = height() > lineWidth_ ? 0.0 : middle;
  painter.drawLine(QPointF(left, top), QPointF(right, bottom));
}

PictureView::PictureView(PictureData picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {}

void PictureView::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  picture_->render(&painter, QRectF(rect()));
}

void ColumnLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  painter->save();
  painter->setPen(option.palette.color(QPalette::Mid));
  // The rule goes on the right edge of every cell, so neighbouring cells give one line at each
  // column boundary.
  painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
  painter->restore();
}

}  // namespace app
