#include "app/window_builder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <memory>
#include <set>

#include "app/event_loop.h"
#include "app/long_run.h"
#include "app/menu_bar.h"
#include "app/shapes.h"
#include "app/wrapped_label.h"

namespace app {
namespace {

Qt::Alignment HorizontalAlignment(Align align) {
  switch (align) {
    case Align::Left:
      return Qt::AlignLeft;
    case Align::Centre:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

bool IsContainer(ControlKind kind) {
  return kind == ControlKind::GroupBox || kind == ControlKind::Rectangle ||
         kind == ControlKind::RoundRectangle || kind == ControlKind::Line;
}

// Every control gets its whole font, so that nothing is inherited from the
// container it lies in.
QFont FontOf(const ControlSettings& settings, const QWidget& widget) {
  QFont font = QApplication::font(&widget);
  if (settings.font) font.setFamily(QString::fromUtf8(settings.font));
  if (settings.textSize > 0) font.setPixelSize(settings.textSize);
  font.setBold(settings.bold);
  font.setItalic(settings.italic);
  return font;
}

QLabel* MakeLabel(const ControlRecord& record, const QString& text, QWidget& parent) {
  auto* label =
      record.settings.multiline ? new WrappedLabel(text, &parent) : new QLabel(text, &parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(HorizontalAlignment(record.settings.align) | Qt::AlignTop);
  return label;
}

QLineEdit* MakeEditField(const ControlRecord& record, const QString& text, QWidget& parent) {
  auto* field = new QLineEdit(text, &parent);
  field->setAlignment(HorizontalAlignment(record.settings.align) | Qt::AlignVCenter);
  return field;
}

// Column widths in percent from a text such as "40%, 60%"; equal widths
// when the text gives none.
QList<int> ColumnPercents(const ListColumns& columns) {
  QList<int> percents;
  if (columns.widths) {
    for (const QString& part : QString::fromLatin1(columns.widths).split(u',')) {
      percents.append(part.trimmed().remove(u'%').toInt());
    }
  }
  while (percents.size() < columns.count)
    percents.append(100 / columns.count);
  return percents;
}

// The height the style gives a row of one line of text in that font, as in
// any list of the desktop; Qt's table rows are much taller by default.
int RowHeight(const QTableWidget& list, const QFont& font) {
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = font;
  option.fontMetrics = QFontMetrics(font);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("0");
  return list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list).height();
}

QTableWidget* MakeListbox(const ControlRecord& record, QWidget& parent) {
  const ListColumns& columns = record.settings.list;
  auto* list = new QTableWidget(0, columns.count, &parent);
  list->verticalHeader()->hide();
  list->verticalHeader()->setMinimumSectionSize(1);
  list->verticalHeader()->setDefaultSectionSize(RowHeight(*list, FontOf(record.settings, *list)));
  list->setHorizontalHeaderLabels(QStringList(columns.count, QString()));
  list->horizontalHeader()->setVisible(columns.heading);
  list->horizontalHeader()->setStretchLastSection(true);
  // No list lets the user drag its columns wider.
  list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Lines between the columns only; Qt's grid would rule the rows too.
  list->setShowGrid(false);
  if (columns.verticalGridLines) list->setItemDelegate(new ColumnLineDelegate(list));
  // Only a cell the window has made editable (listbox.h) takes these.
  list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(columns.verticalScrollBar ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
  // The columns share the width that is left when the scroll bar shows, so
  // that a long table does not cut the last heading short.
  const int scrollBar =
      columns.verticalScrollBar ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  const int inner = record.width - 2 * list->frameWidth() - scrollBar;
  const QList<int> percents = ColumnPercents(columns);
  for (int column = 0; column < columns.count; ++column) {
    list->setColumnWidth(column, inner * percents[column] / 100);
  }
  return list;
}

// The widget as the class that raises an event; binding an event to a
// control that cannot raise it is a fault of the program.
template <class T>
T& Raiser(QWidget& widget) {
  T* raiser = qobject_cast<T*>(&widget);
  if (!raiser) qFatal("Control %s raises no such event", qPrintable(widget.objectName()));
  return *raiser;
}

QScrollBar* MakeScrollBar(const ControlRecord& record, QWidget& parent) {
  const ScrollRange& range = record.settings.range;
  auto* bar = new QScrollBar(record.height > record.width ? Qt::Vertical : Qt::Horizontal, &parent);
  bar->setRange(range.minimum, range.maximum);
  bar->setSingleStep(range.lineStep);
  bar->setPageStep(range.pageStep);
  bar->setTracking(range.liveScroll);
  return bar;
}

// The width the control needs to show its whole text in one line, or 0 for
// a control whose text may wrap or that has none.
int WidthOfText(const QWidget& widget) {
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    return label->wordWrap() ? 0 : label->sizeHint().width();
  }
  if (auto* radio = qobject_cast<const QRadioButton*>(&widget)) return radio->sizeHint().width();
  if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
    const QStyle& style = *button->style();
    return button->fontMetrics().horizontalAdvance(button->text()) +
           style.pixelMetric(QStyle::PM_ButtonMargin) +
           2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth);
  }
  return 0;
}

// Fonts differ between desktops. A one-line text wider than its control on
// this desktop widens the control rather than being cut off: to the right,
// or to both sides when centred, or to the left when right-aligned. This
// holds for texts the table gives and for texts a handler shows later.
QRect WidenedToText(const QWidget& widget, Align anchor, QRect box) {
  const int extra = WidthOfText(widget) - box.width();
  if (extra <= 0) return box;
  const int leftward = anchor == Align::Right ? extra : anchor == Align::Centre ? extra / 2 : 0;
  return box.adjusted(-leftward, 0, extra - leftward, 0);
}

Align AnchorOf(const ControlRecord& record) {
  if (record.kind == ControlKind::PushButton) return Align::Centre;
  if (record.kind == ControlKind::RadioButton) return Align::Left;
  return record.settings.align;
}

// Reports a press on a cell of the list to the window's CellClick handler,
// with the point in the cell, before the list handles it.
class CellClickFilter : public QObject {
 public:
  CellClickFilter(QTableWidget& list, std::function<bool(int, int, int, int)> handler)
      : QObject(&list), list_(list), handler_(std::move(handler)) {
    list.viewport()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QModelIndex cell = list_.indexAt(at);
    if (!cell.isValid()) return false;
    const QPoint inCell = at - list_.visualRect(cell).topLeft();
    // A handler that has to wait for a running one cannot decide this
    // click; the list then handles it as usual.
    auto handled = std::make_shared<bool>(false);
    RunHandler([handled, handler = handler_, row = cell.row(), column = cell.column(), inCell] {
      *handled = handler(row, column, inCell.x(), inCell.y());
    });
    return *handled;
  }

 private:
  QTableWidget& list_;
  std::function<bool(int, int, int, int)> handler_;
};

Align AnchorOf(const QLabel& label) {
  if (label.alignment() & Qt::AlignRight) return Align::Right;
  if (label.alignment() & Qt::AlignHCenter) return Align::Centre;
  return Align::Left;
}

// A label remembers the box and font its table gave it, so that a short
// text shown after a long one gets them back.
const char* const TableBox = "tableBox";
const char* const TableFont = "tableFont";

// Pixels kept free between a widened text and the control beside it.
constexpr int Gap = 4;
// The smallest size a text is drawn in to keep it within its room.
constexpr int SmallestPixels = 7;

// How far a label in `box` may widen: to the nearest control beside it in
// its row, to the frame drawn around it, or to the edge of what holds it;
// never less than the box itself.
QRect RoomOf(const QLabel& label, const QRect& box) {
  const QWidget& parent = *label.parentWidget();
  int left = Gap;
  int right = parent.width() - Gap;  // exclusive
  for (const QWidget* other : parent.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == &label || other->isHidden()) continue;
    const QRect place = other->geometry();
    if (place.top() > box.bottom() || place.bottom() < box.top()) continue;
    if (place.contains(box)) {
      left = std::max(left, place.left() + Gap);
      right = std::min(right, place.right() + 1 - Gap);
    } else if (place.left() > box.right()) {
      right = std::min(right, place.left() - Gap);
    } else if (place.right() < box.left()) {
      left = std::max(left, place.right() + 1 + Gap);
    }
  }
  left = std::min(left, box.left());
  right = std::max(right, box.right() + 1);
  return QRect(left, box.top(), right - left, box.height());
}

// A one-line text a handler shows never runs into the control beside it:
// its label widens within its room, and a text still too wide is drawn
// smaller, on the baseline of the table's font. A text too long for any
// legible size widens the label regardless, since a cut number misleads.
void FitText(QLabel& label) {
  const QRect box = label.property(TableBox).toRect();
  const QFont font = label.property(TableFont).value<QFont>();
  label.setFont(font);
  label.setContentsMargins(0, 0, 0, 0);
  const QRect wide = WidenedToText(label, AnchorOf(label), box);
  const QRect room = RoomOf(label, box);
  if (room.contains(wide)) return label.setGeometry(wide);
  const QRect fitted = wide.intersected(room);
  QFont smaller = font;
  for (int pixels = QFontInfo(font).pixelSize() - 1; pixels >= SmallestPixels; --pixels) {
    smaller.setPixelSize(pixels);
    label.setFont(smaller);
    if (WidthOfText(label) <= fitted.width()) {
      const int drop = QFontMetrics(font).ascent() - QFontMetrics(smaller).ascent();
      label.setContentsMargins(0, drop, 0, 0);
      return label.setGeometry(fitted);
    }
  }
  label.setFont(font);
  label.setGeometry(wide);
}

}  // namespace

// Windows have a close box but no minimise or maximise box.
Window::Window() : content_(new QWidget(this)) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  content_->setObjectName(QStringLiteral("content"));
  content_->setAutoFillBackground(true);
  QPalette palette = content_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content_->setPalette(palette);
  setCentralWidget(content_);
}

void Window::MissingControl(const char* name) {
  qFatal("The window has no control %s", name);
}

std::optional<std::string> Window::RepeatedName(const std::vector<const char*>& names) {
  std::set<std::string> seen;
  for (const char* name : names) {
    if (!seen.insert(name).second) return name;
  }
  return std::nullopt;
}

// Controls are found by name, so a second control of a name (a table line
// copied and not renamed) could never be reached.
void Window::CheckNamesAreUnique(const std::vector<const char*>& names) {
  if (const auto repeated = RepeatedName(names)) {
    qFatal("Two controls of the window are named %s", repeated->c_str());
  }
}

void Window::BeginBuild(const WindowSettings& settings) {
  setWindowTitle(QString::fromUtf8(settings.title));
  if (const auto& limits = settings.resizable) {
    content_->setMinimumSize(limits->minWidth, limits->minHeight);
    content_->setMaximumSize(limits->maxWidth, limits->maxHeight);
  } else {
    content_->setFixedSize(settings.width, settings.height);
  }
}

QWidget& Window::AddControl(const ControlRecord& record) {
  const ControlSettings& settings = record.settings;
  QWidget& parent = settings.container ? control(settings.container) : *content_;
  QWidget& widget = *CreateWidget(record, parent);
  widget.setObjectName(QString::fromLatin1(record.name));
  widget.setFont(FontOf(settings, widget));
  // A line of height 0 still needs a row of pixels to be drawn in.
  const int minimum = record.kind == ControlKind::Line ? settings.borderWidth : 0;
  const QPoint origin = parent.mapTo(content_, QPoint(0, 0));
  const QRect box(record.left - origin.x(), record.top - origin.y(),
                  std::max(record.width, minimum), std::max(record.height, minimum));
  if (qobject_cast<QLabel*>(&widget)) {
    widget.setProperty(TableBox, box);
    widget.setProperty(TableFont, widget.font());
  }
  widget.setGeometry(WidenedToText(widget, AnchorOf(record), box));
  widget.setVisible(settings.visible);
  if (IsContainer(record.kind)) containers_.push_back(&widget);
  if (settings.startsSearch) {
    searchStarters_.push_back(&widget);
    widget.setEnabled(BusyWindow() == nullptr);
  }
  return widget;
}

QWidget* Window::CreateWidget(const ControlRecord& record, QWidget& parent) {
  const QString text = QString::fromUtf8(record.text);
  const ControlSettings& settings = record.settings;
  switch (record.kind) {
    case ControlKind::StaticText:
      return MakeLabel(record, text, parent);
    case ControlKind::EditField:
      return MakeEditField(record, text, parent);
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, &parent);
      button->setAutoDefault(false);
      if (settings.defaultButton) {
        button->setDefault(true);
        defaultButton_ = button;
      }
      return button;
    }
    case ControlKind::RadioButton: {
      auto* button = new QRadioButton(text, &parent);
      JoinRadioGroup(*button, record);
      button->setChecked(settings.value);
      return button;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(text, &parent);
    case ControlKind::Rectangle:
      return new FrameShape(false, settings.borderWidth, &parent);
    case ControlKind::RoundRectangle:
      return new FrameShape(true, settings.borderWidth, &parent);
    case ControlKind::Line:
      return new LineShape(settings.borderWidth, &parent);
    case ControlKind::Canvas:
    case ControlKind::ImageWell:
      return new PictureView(settings.picture ? LoadPicture(*settings.picture) : nullptr, &parent);
    case ControlKind::Listbox:
      return MakeListbox(record, parent);
    case ControlKind::ScrollBar:
      return MakeScrollBar(record, parent);
  }
  qFatal("Control %s has no kind", record.name);
}

// Qt would make every radio button of a window one group; each logical
// group gets its own exclusive button group instead.
void Window::JoinRadioGroup(QAbstractButton& button, const ControlRecord& record) {
  if (!record.settings.group) qFatal("Radio button %s names no group", record.name);
  QButtonGroup*& group = radioGroups_[record.settings.group];
  if (!group) {
    group = new QButtonGroup(this);
    group->setExclusive(true);
  }
  group->addButton(&button);
}

// Handlers run for what the user does, not for values set by the program
// (a scroll bar excepted, whose clamped value must reach its handler).
void Window::Bind(QWidget& widget, Event event, std::function<void()> handler) {
  auto run = [handler = ThenFollowFluid(std::move(handler))] { RunHandler(handler); };
  switch (event) {
    case Event::Action:
      connect(&Raiser<QAbstractButton>(widget), &QAbstractButton::clicked, this, run);
      return;
    case Event::TextChange:
      connect(&Raiser<QLineEdit>(widget), &QLineEdit::textEdited, this, run);
      return;
    case Event::ValueChanged:
      connect(&Raiser<QAbstractSlider>(widget), &QAbstractSlider::valueChanged, this, run);
      return;
    case Event::CellClick:
    case Event::CellTextChange:
      break;
  }
  qFatal("The handler of %s takes no row and column", qPrintable(widget.objectName()));
}

void Window::BindCellClick(QWidget& widget, Event event, CellClickFunction handler) {
  if (event != Event::CellClick)
    qFatal("%s: a handler with arguments", qPrintable(widget.objectName()));
  new CellClickFilter(Raiser<QTableWidget>(widget),
                      [this, handler = std::move(handler)](int row, int column, int x, int y) {
                        const bool handled = handler(row, column, x, y);
                        FollowAcceptedFluid();
                        return handled;
                      });
}

// Cells the program writes raise nothing (listbox.h); only the user's edits
// reach the handler, once the edit is finished.
void Window::BindCellEdit(QWidget& widget, Event event, CellFunction handler) {
  if (event != Event::CellTextChange) {
    qFatal("%s: a handler with arguments", qPrintable(widget.objectName()));
  }
  connect(&Raiser<QTableWidget>(widget), &QTableWidget::itemChanged, this,
          [this, handler = std::move(handler)](QTableWidgetItem* item) {
            RunHandler(ThenFollowFluid(
                [handler, row = item->row(), column = item->column()] { handler(row, column); }));
          });
}

void Window::FinishBuild(const WindowSettings& settings) {
  // Containers go below every other control, so that they never take a
  // click meant for a control drawn over them.
  for (auto it = containers_.rbegin(); it != containers_.rend(); ++it)
    (*it)->lower();
  MenuBar1::Instance().AddTo(*this);
  if (settings.resizable) {
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout()->activate();
    resize(settings.width, settings.height + menuWidget()->sizeHint().height());
  } else {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
  }
  if (settings.placement == Placement::CentredOnScreen) {
    move(screen()->availableGeometry().center() - rect().center());
  }
  if (settings.visible) show();
}

void Window::Show() {
  show();
  raise();
  activateWindow();
}

QString Window::Text(const char* name) const {
  QWidget& widget = control(name);
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
  if (auto* field = qobject_cast<QLineEdit*>(&widget)) return field->text();
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(&widget)) return box->title();
  qFatal("Control %s has no text", name);
}

void Window::SetText(const char* name, const QString& text) {
  QWidget& widget = control(name);
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    label->setText(text);
    return FitText(*label);
  }
  if (auto* field = qobject_cast<QLineEdit*>(&widget)) return field->setText(text);
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->setText(text);
  if (auto* box = qobject_cast<QGroupBox*>(&widget)) return box->setTitle(text);
  qFatal("Control %s has no text", name);
}

// An empty palette takes every colour from the window again.
void Window::SetMarked(const char* name, bool marked) {
  QPalette palette;
  if (marked) palette.setColor(QPalette::Base, RefusedEntryBackground);
  control<QLineEdit>(name).setPalette(palette);
}

bool Window::Value(const char* name) const {
  return control<QAbstractButton>(name).isChecked();
}

void Window::SetValue(const char* name, bool on) {
  auto& button = control<QAbstractButton>(name);
  // An exclusive group keeps one button on; clearing the chosen one needs
  // the group's exclusiveness lifted for a moment.
  QButtonGroup* group = button.group();
  if (!on && group) group->setExclusive(false);
  button.setChecked(on);
  if (!on && group) group->setExclusive(true);
}

// The user coming back to a window whose own search runs only watches it:
// the activation, run afterwards, would undo what the search shows.
// An activation first drops what belongs to another fluid, so that no
// window's own activation has to remember it.
bool Window::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && BusyWindow() != this) {
    RunHandler([this] {
      FollowAcceptedFluid();
      Event_Activate();
    });
  }
  return QMainWindow::event(event);
}

// A search of the old fluid in this window is of no use any more. Its
// handler still shows something at its end, so the window keeps that
// fluid until the handler has ended and is followed once more.
void Window::FollowFluid(const FluidReading& reading) {
  if (shownFluid_ && shownFluid_ != reading.accepted) {
    ForgetFluidResults();
    if (BusyWindow() == this) {
      StopSearchOf(*this);
    } else {
      shownFluid_.reset();
    }
  }
  if (reading.fluid) TakeBackFluidMessage();
}

void Window::FollowAcceptedFluid() {
  FollowFluid(ReadAcceptedFluid());
}

void Window::FollowFluidChange() {
  FollowAcceptedFluid();
  ShowFluidEntries();
}

std::function<void()> Window::ThenFollowFluid(std::function<void()> handler) {
  return [this, handler = std::move(handler)] {
    handler();
    FollowAcceptedFluid();
  };
}

void Window::EnableSearchStarters(bool on) {
  for (QWidget* starter : searchStarters_)
    starter->setEnabled(on);
}

std::optional<Fluid> Window::AcceptedFluid() {
  const FluidReading reading = ReadAcceptedFluid();
  FollowFluid(reading);
  if (!reading.fluid) {
    RefuseFluid(reading.why);
    return std::nullopt;
  }
  shownFluid_ = reading.fluid;
  return reading.fluid;
}

void Window::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible() && event->oldSize().isValid() && event->oldSize() != event->size()) {
    RunHandler([this] { Event_Resizing(); });
  }
}

// A search that runs in this window stops once the window is closed.
void Window::closeEvent(QCloseEvent* event) {
  StopSearchOf(*this);
  QMainWindow::closeEvent(event);
}

// Return and Enter press the push button that has the focus, as Space
// does; with the focus anywhere else (an entry field, a radio button, a
// list, which pass these keys on to their window) they press the window's
// default button.
void Window::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QAbstractButton* pressed = focused ? focused : defaultButton_;
    if (pressed && pressed->isVisible() && pressed->isEnabled()) {
      pressed->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace app
