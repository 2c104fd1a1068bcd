#pragma once

#include <optional>
#include <utility>

#include "app/long_run.h"

namespace app {

// Runs a search of the numerical library with the window busy
// (long_run.h) and gives its result, or nothing when the window was closed
// or Quit chosen while it ran. A caller given nothing shows SearchStopped
// and leaves the shared state as it was, even when the search ran to its
// end before it noticed the request.
template <class Search>
auto RunStoppableSearch(Window& window, Search&& search)
    -> std::optional<decltype(std::forward<Search>(search)())> {
  using Result = decltype(std::forward<Search>(search)());
  return RunLongSearch(window, [&]() -> std::optional<Result> {
    Result result = std::forward<Search>(search)();
    if (SearchStopRequested()) return std::nullopt;
    return result;
  });
}

}  // namespace app
