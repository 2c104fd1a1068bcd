#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "app/pictures.h"

// A window is data: its settings and its controls in creation order, one
// record per control. Window::Build (window_builder.h) turns any such table
// into Qt widgets, so a window's source holds its table and its handlers
// only.
namespace app {

enum class ControlKind {
  StaticText,  // one-line or wrapped label
  EditField,   // one-line entry field
  PushButton,
  RadioButton,     // one of the exclusive group named in its settings
  GroupBox,        // frame with a caption; a container
  Rectangle,       // filled frame; a container
  RoundRectangle,  // filled frame with rounded corners; a container
  Line,            // from (left, top) to (left + width, top + height)
  Canvas,          // shows a picture
  ImageWell,       // shows a picture
  Listbox,         // rows of text in columns
  ScrollBar,       // vertical when taller than wide
};

// A control event that can be bound to a window's handler.
enum class Event {
  Action,          // a push button pressed, or a radio button chosen, by the user
  TextChange,      // the user changed the text of an entry field
  ValueChanged,    // a scroll bar's value changed, also when the program changed it
  CellClick,       // a cell of a list pressed: (row, column, x, y) -> handled
  CellTextChange,  // the user finished editing an editable list cell: (row, column)
};

enum class Align { Left, Centre, Right };

// Columns of a Listbox.
struct ListColumns {
  int count = 1;
  // Column widths in percent of the list's width, e.g. "50%, 50%";
  // nullptr: equal widths.
  const char* widths = nullptr;
  bool heading = false;            // a heading row above the rows
  bool verticalGridLines = false;  // lines between the columns
  bool verticalScrollBar = false;  // shown when the rows do not fit
};

struct ScrollRange {
  int minimum = 0;
  int maximum = 100;
  int lineStep = 1;
  int pageStep = 20;
  bool liveScroll = false;  // report the value while the thumb is dragged
};

// Everything a record may change from the defaults. Text sizes are in
// pixels: the windows were laid out where one point is one pixel, so a text
// of size 16 fits a 25-pixel field on any screen.
struct ControlSettings {
  int textSize = 0;            // 0: the desktop's default size
  const char* font = nullptr;  // font family; nullptr: the desktop's font
  bool bold = false;
  bool italic = false;
  Align align = Align::Left;
  bool multiline = false;      // a StaticText that wraps its text
  bool defaultButton = false;  // the push button that Return presses
  // A push button that starts a long search (long_run.h): off in every
  // window while any search runs, since searches run one at a time.
  bool startsSearch = false;
  bool value = false;  // a radio button that starts chosen
  bool visible = true;
  const char* container = nullptr;                // the control it lies in; nullptr: the window
  const char* group = nullptr;                    // radio group; every radio button names one
  std::optional<Picture> picture = std::nullopt;  // Canvas, ImageWell
  int borderWidth = 1;                            // Rectangle, RoundRectangle, Line
  ListColumns list = {};
  ScrollRange range = {};
};

// A handler bound to one event of a control. Action, TextChange and
// ValueChanged take no arguments. CellClick takes the row and column of the
// cell and the point in it, and returns whether it handled the click: false
// lets the list select the row as it would without a handler. CellTextChange
// takes the row and column of the edited cell.
template <class W>
struct Binding {
  using Plain = void (W::*)();
  using CellClickHandler = bool (W::*)(int row, int column, int x, int y);
  using CellHandler = void (W::*)(int row, int column);

  constexpr Binding() = default;
  constexpr Binding(Event bound, Plain plain) : event(bound), handler(plain) {}
  constexpr Binding(Event bound, CellClickHandler click) : event(bound), handler(click) {}
  constexpr Binding(Event bound, CellHandler edit) : event(bound), handler(edit) {}

  Event event = Event::Action;
  std::variant<std::monostate, Plain, CellClickHandler, CellHandler> handler;
};

// What a control is and looks like: one row of a control table without its
// handlers. Left and Top are measured from the top-left corner of the
// window's content area, also for a control that lies in a container.
struct ControlRecord {
  const char* name;
  ControlKind kind;
  const char* text;  // UTF-8; the caption of a button or group box
  int left;
  int top;
  int width;
  int height;
  ControlSettings settings;
};

// One row of the control table of window class W.
template <class W>
struct Control {
  Control(const char* name, ControlKind kind, const char* text, int left, int top, int width,
          int height, ControlSettings settings = {}, Binding<W> first = {}, Binding<W> second = {})
      : record{name, kind, text, left, top, width, height, settings}, events{first, second} {}

  ControlRecord record;
  std::array<Binding<W>, 2> events;
};

// A window's controls in creation order.
template <class W>
using ControlTable = std::vector<Control<W>>;

enum class Placement {
  Default,          // where the desktop puts a new window
  CentredOnScreen,  // in the middle of the screen
};

// The sizes between which the user may resize a window's content area.
struct SizeLimits {
  int minWidth;
  int minHeight;
  int maxWidth;
  int maxHeight;
};

// A window's own settings. Every window has a white content area of
// width x height below its menu bar; only a window with size limits can be
// resized, and then only within them.
struct WindowSettings {
  const char* title;  // UTF-8
  int width;
  int height;
  Placement placement = Placement::Default;
  bool visible = true;  // shown as soon as it is built, without Show
  std::optional<SizeLimits> resizable = std::nullopt;
};

}  // namespace app
