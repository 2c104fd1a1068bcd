/*
 * Owns the one instance of each window class in a map keyed by its type_index, until
 * ReleaseWindows destroys them all.
 */
#include "app/window_registry.h"

#include <map>

namespace app {
namespace {

std::map<std::type_index, std::unique_ptr<Window>> instances;

}  // namespace

Window* FindWindow(std::type_index windowClass) {
  const auto found = instances.find(windowClass);
  return found == instances.end() ? nullptr : found->second.get();
}

void ForEachWindow(const std::function<void(Window&)>& visit) {
  for (const auto& [windowClass, window] : instances)
    visit(*window);
}

// A class that already has an instance keeps it; the new window passed in is then destroyed.
void AddWindow(std::type_index windowClass, std::unique_ptr<Window> window) {
  instances.emplace(windowClass, std::move(window));
}

void ReleaseWindows() {
  instances.clear();
}

}  // namespace app
