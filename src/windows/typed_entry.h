#pragma once

#include <QString>
#include <optional>

#include "app/window_builder.h"

namespace app {

// The number typed into the field, when its whole text, blanks around it
// aside, is one. Otherwise nothing, and the window's "ResultText" names the
// refused entry by `what`.
std::optional<double> TypedNumber(Window& window, const char* field, const QString& what);

// A temperature typed in the unit the Kelvin/Celsius pair chooses, in K.
std::optional<double> TypedKelvin(Window& window, const char* field, const QString& what);

}  // namespace app
