#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

#include "app/window_builder.h"
#include "eos/types.h"

// What every calculation window shares: reading a temperature in the unit
// its radio pair chooses, showing a temperature in that unit, listing the
// three cubic roots for the user to choose one, showing results and
// clearing fields. Each window configures these with the names of its own
// controls.
namespace app {

// Shown wherever a number has no finite value.
inline constexpr const char* NoSolution = "no solution";

// The text of a result: Str of a finite value, "no solution" otherwise.
QString ResultText(double value);

// The temperature unit radio pair: "Kelvin" and "Celsius".
struct TemperatureUnitSwitch {
  const char* unitLabel;  // shows "Kelvin" or "˚Celsius"

  // Entry mode: the temperature typed into the field, in K. The unit is
  // read only here, when a calculation reads the field; with neither
  // radio on (which the exclusive pair never allows) `otherwise`.
  double EnteredKelvin(const Window& window, const char* field, double otherwise) const;

  // Entry mode: the unit label follows the chosen radio; nothing is
  // converted or recomputed.
  void ShowUnit(Window& window) const;

  // Result mode: the unit label, and the temperature in `resultField` in
  // the chosen unit; the field is emptied when there is no temperature.
  void ShowResult(Window& window, const char* resultField, std::optional<double> kelvin) const;
};

// The three roots of the cubic in V as a window's last calculation found
// them, by slot: a real root's volume, 0 for a complex one (as the shared
// MolarVolumes holds it), not-a-number where the state has no solution.
using RootVolumes = std::array<double, 3>;

// The text of root k: the real part, or for a complex root the real part,
// " and ", the imaginary part and "·i"; "no solution" for a root that is
// not finite.
QString RootText(const Globals::CubicRoots& roots, int k);

// The root selector: radio buttons Choice0 to Choice2 with the labels
// TextChoice0 to TextChoice2. Lists the roots, turns every radio off and
// stores the roots in the shared MolarVolumes (0 for a root without a
// real volume); returns them as the window's own record.
RootVolumes ShowRoots(Window& window, const Globals::CubicRoots& roots);

// Empties the root labels and turns the root radios off.
void ClearRoots(Window& window);

// Whether radio Choice<k> is on: the user has chosen root k.
bool RootChosen(const Window& window, int k);

// Empties the named texts.
void ClearTexts(Window& window, std::initializer_list<const char*> names);

}  // namespace app
