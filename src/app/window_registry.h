#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "app/window_builder.h"

// One instance per window class, made on its first request and kept until
// ReleaseWindows. Closing a window hides it; the next request shows the same
// instance with what its controls hold.
namespace app {

Window* FindWindow(std::type_index windowClass);
// Calls `visit` on every window instance there is.
void ForEachWindow(const std::function<void(Window&)>& visit);
void AddWindow(std::type_index windowClass, std::unique_ptr<Window> window);

// The one instance of W, built (and shown, if its settings say so) on the
// first call.
template <class W>
W& WindowInstance() {
  if (Window* existing = FindWindow(typeid(W))) return static_cast<W&>(*existing);
  auto made = std::make_unique<W>();
  W& window = *made;
  AddWindow(typeid(W), std::move(made));
  return window;
}

// What every opener does: the instance, shown and brought to the front.
template <class W>
void ShowWindow() {
  WindowInstance<W>().Show();
}

// Destroys every window instance.
void ReleaseWindows();

}  // namespace app
