#pragma once

#include <QColor>
#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/fluid.h"

class QAbstractButton;
class QButtonGroup;

namespace app {

// The background of an entry field whose text is refused.
inline const QColor RefusedEntryBackground{255, 208, 208};

// Base of every window. A window class builds itself from its settings and
// control table in its constructor and adds only its handlers:
//
//   Start1Window::Start1Window() { Build(Settings, Controls); }
//
// Its handlers reach the controls by name. Closing a window only hides it;
// the instance and what its controls hold stay (window_registry.h).
class Window : public QMainWindow {
 public:
  // Makes the window visible, brings it to the front and activates it.
  void Show();

  // The control of that name; a missing name is a fault of the program.
  template <class T = QWidget>
  T& control(const char* name) const {
    T* found = content_->findChild<T*>(QString::fromLatin1(name));
    if (!found) MissingControl(name);
    return *found;
  }

  // The text of a label, entry field, button or group box.
  QString Text(const char* name) const;
  // Sets that text. Raises no TextChange: only the user's edits do.
  void SetText(const char* name, const QString& text);

  // Marks an entry field whose text is refused, or takes the mark away.
  void SetMarked(const char* name, bool marked);

  // Whether a radio button is chosen.
  bool Value(const char* name) const;
  // Chooses a radio button, which clears the others of its group, or clears
  // it. Raises no Action: only the user's choices do.
  void SetValue(const char* name, bool on);

  // The content area that holds the controls, below the menu bar.
  QWidget& content() const { return *content_; }

  // The first name that two of these controls share, if any.
  static std::optional<std::string> RepeatedName(const std::vector<const char*>& names);

  // Empties at once what the window shows of a fluid that "continue" no
  // longer accepts (ForgetFluidResults), and takes back a fluid message
  // once one is accepted. It runs before each activation and after each
  // handler of the window.
  void FollowAcceptedFluid();
  // The same, then ShowFluidEntries: what the fluid window calls on every
  // window when "continue" or "clear" changes the accepted fluid.
  void FollowFluidChange();

  // Turns the push buttons that start a long search on or off.
  void EnableSearchStarters(bool on);

 protected:
  Window();

  // The one routine that builds any window from its table: window settings,
  // then each control in creation order with its picture, settings and
  // handlers, then the menu bar; shows the window when its settings say so.
  // Two controls of one name are a fault of the program.
  template <class W>
  void Build(const WindowSettings& settings, const ControlTable<W>& controls) {
    std::vector<const char*> names;
    for (const Control<W>& row : controls)
      names.push_back(row.record.name);
    CheckNamesAreUnique(names);
    BeginBuild(settings);
    for (const Control<W>& row : controls) {
      QWidget& widget = AddControl(row.record);
      for (const Binding<W>& binding : row.events)
        BindHandler(widget, binding);
    }
    FinishBuild(settings);
  }

  // The one way a window reaches the fluid: the fluid "continue" accepted,
  // while the fluid window still holds it. Without one the window has said
  // why (RefuseFluid) and computes nothing; with one, what the window shows
  // next belongs to it.
  std::optional<Fluid> AcceptedFluid();
  // A window that shows what it computed from the fluid says here how to
  // empty all of it (results, result lists, a first approach, a table);
  // what the user typed stays. It runs as soon as "continue" has accepted
  // another fluid (or "clear" has left none), so that nothing of the old
  // fluid stays on show; a search of the old fluid still running in the
  // window is stopped, and what it shows at its end is emptied too.
  virtual void ForgetFluidResults() {}
  // Says why no calculation may use the fluid now, where the results
  // would show, having emptied them.
  virtual void RefuseFluid(const QString& /*why*/) {}
  // Takes back what RefuseFluid said once a fluid is accepted again.
  virtual void TakeBackFluidMessage() {}
  // A window that shows the fluid window's entries themselves, rather than
  // what was computed from the accepted fluid, shows them as they now
  // stand.
  virtual void ShowFluidEntries() {}

  // Runs each time the window becomes the active window; may run twice.
  virtual void Event_Activate() {}
  // Runs each time the user has changed the size of a resizable window;
  // content().height() is then its new height.
  virtual void Event_Resizing() {}

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  using CellClickFunction = std::function<bool(int row, int column, int x, int y)>;
  using CellFunction = std::function<void(int row, int column)>;

  template <class W>
  void BindHandler(QWidget& widget, const Binding<W>& binding) {
    W* self = static_cast<W*>(this);
    if (auto plain = std::get_if<typename Binding<W>::Plain>(&binding.handler)) {
      Bind(widget, binding.event, [self, handler = *plain] { (self->*handler)(); });
    } else if (auto click = std::get_if<typename Binding<W>::CellClickHandler>(&binding.handler)) {
      BindCellClick(widget, binding.event, [self, handler = *click](int r, int c, int x, int y) {
        return (self->*handler)(r, c, x, y);
      });
    } else if (auto edit = std::get_if<typename Binding<W>::CellHandler>(&binding.handler)) {
      BindCellEdit(widget, binding.event,
                   [self, handler = *edit](int r, int c) { (self->*handler)(r, c); });
    }
  }

  [[noreturn]] static void MissingControl(const char* name);
  static void CheckNamesAreUnique(const std::vector<const char*>& names);
  void BeginBuild(const WindowSettings& settings);
  QWidget& AddControl(const ControlRecord& record);
  QWidget* CreateWidget(const ControlRecord& record, QWidget& parent);
  void JoinRadioGroup(QAbstractButton& button, const ControlRecord& record);
  void Bind(QWidget& widget, Event event, std::function<void()> handler);
  void BindCellClick(QWidget& widget, Event event, CellClickFunction handler);
  void BindCellEdit(QWidget& widget, Event event, CellFunction handler);
  void FinishBuild(const WindowSettings& settings);

  // Forgets the results of a fluid no longer accepted, and a fluid message
  // once a fluid is accepted.
  void FollowFluid(const FluidReading& reading);
  // The handler, then FollowAcceptedFluid: a handler whose search of one
  // fluid ended after another was accepted leaves nothing of it on show.
  std::function<void()> ThenFollowFluid(std::function<void()> handler);

  QWidget* content_;
  // The fluid of what the window shows; none before it computed or once
  // it has forgotten.
  std::optional<Fluid> shownFluid_;
  QAbstractButton* defaultButton_ = nullptr;
  std::map<std::string, QButtonGroup*> radioGroups_;
  std::vector<QWidget*> containers_;  // in creation order
  std::vector<QWidget*> searchStarters_;
};

}  // namespace app
