#pragma once

#include <QStyledItemDelegate>
#include <QWidget>

#include "app/pictures.h"

// The drawn controls that Qt has no widget for. None of them takes the
// keyboard focus.
namespace app {

// A white rectangle with a black border, square or with rounded corners;
// a container for the controls that lie in it.
class FrameShape : public QWidget {
  Q_OBJECT

 public:
  FrameShape(bool rounded, int borderWidth, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool rounded_;
  int borderWidth_;
};

// A black line from the top-left to the bottom-right corner of its box; a
// box of height 0 or width 0 gives a horizontal or vertical line.
class LineShape : public QWidget {
  Q_OBJECT

 public:
  LineShape(int lineWidth, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int lineWidth_;
};

// Shows a picture scaled to the control; blank when there is none.
class PictureView : public QWidget {
  Q_OBJECT

 public:
  PictureView(PictureData picture, QWidget* parent);

  const PictureData& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureData picture_;
};

// Draws a list's cells with a line down the right of each, so that the
// columns are ruled and the rows are not.
class ColumnLineDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace app
