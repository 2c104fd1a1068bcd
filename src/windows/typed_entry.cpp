/*
 * Reads numbers from a window's edit fields and names a refused entry in ResultText. TypedKelvin
 * adds Globals::ZeroCelsius when the Celsius switch is on; a refused entry returns before the
 * switch is read.
 */
#include "windows/typed_entry.h"

#include "app/number_text.h"
#include "eos/constants.h"

namespace app {

std::optional<double> TypedNumber(Window& window, const char* field, const QString& what) {
  const QString typed = window.Text(field);
  if (IsNumber(typed)) return Val(typed);
  window.SetText("ResultText", QStringLiteral("put number: %1").arg(what));
  return std::nullopt;
}

std::optional<double> TypedKelvin(Window& window, const char* field, const QString& what) {
  const std::optional<double> typed = TypedNumber(window, field, what);
  if (typed && window.Value("Celsius")) return *typed + Globals::ZeroCelsius;
  return typed;
}

}  // namespace app
