#pragma once

#include <QPointer>
#include <utility>

#include "app/window_builder.h"

// How a window runs a long search (an equilibrium iteration, a spinodal or
// critical-point search, a table of many rows):
//
//   void MathAnal::calculate_Action() {
//     const AnalysisEntries entries = ...;  // read and check the fields first
//     QTableWidget& list = control<QTableWidget>("ListBox1");
//     DeleteAllRows(list);
//     const AnalysisResult result = RunLongSearch(*this, [&] {
//       return Globals::AnalysisTable(entries, [&](const AnalysisRow& row) {
//         AddRow(list, {Str(row.volume), Str(row.determinant)});  // rows appear as computed
//       });
//     });
//     if (result.stopped) return SetText("Result", SearchStopped);
//     ...  // only now write the shared state and show the result
//   }
//
// The search itself is a Qt-free function: it takes its inputs, calls
// Globals::RunBackgroundTask() once per pass and, when that returns true,
// returns at once a result marked stopped. It writes no shared state while
// it runs; the window writes the finished result. Rows to show as they come
// go through a callback, as above.
//
// While the search runs, its window's controls are disabled and a busy
// cursor shows: the user's clicks and keys reach nothing in it, and none
// waits to run afterwards. The other windows, the menus and Quit stay live:
// a handler they raise runs at once, between two passes, and to its end
// (event_loop.h), so what the user does takes effect in the order done.
// The search keeps to the inputs it read before it started and writes
// nothing shared until it has returned. One search runs at a time: the
// buttons that start one (ControlSettings::startsSearch) are off in every
// window meanwhile. The busy window's own activation (the user coming
// back to watch) is not run at all: afterwards it would undo the result.
// Closing the busy window, or Quit (menu or shortcut), makes the search
// stop at its next pass; so does "continue" accepting another fluid, whose
// windows then show nothing of the search (window_builder.h).
namespace app {

// Shown where a stopped search's result would be.
inline constexpr const char* SearchStopped = "stopped";

// The window is busy with a search while this lives. One search at a time:
// handlers run one after the other, so a search never starts inside another.
class LongRun {
 public:
  explicit LongRun(Window& window);
  ~LongRun();
  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

 private:
  Window& window_;
  QPointer<QWidget> focus_;  // the control that had the focus, given it back after
};

// Runs `search` with the window busy and returns what it returns.
template <class Search>
auto RunLongSearch(Window& window, Search&& search) {
  const LongRun busy(window);
  return std::forward<Search>(search)();
}

// Asks the running search to stop when `window` runs it; does nothing
// otherwise.
void StopSearchOf(const Window& window);

// Asks whatever search runs to stop; Quit does so before it ends the event
// loop.
void StopAnySearch();

// The window busy with a search, or nullptr; for the event loop.
const Window* BusyWindow();

// Whether the running search has been asked to stop.
bool SearchStopRequested();

}  // namespace app
