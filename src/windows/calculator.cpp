#include "windows/calculator.h"

#include <cmath>

#include "app/number_text.h"
#include "eos/constants.h"
#include "eos/module_state.h"

namespace app {
namespace {

const char* const ChoiceNames[] = {"Choice0", "Choice1", "Choice2"};
const char* const ChoiceTextNames[] = {"TextChoice0", "TextChoice1", "TextChoice2"};

// The degree sign is U+02DA RING ABOVE, as everywhere in the program.
const QString CelsiusUnit = QStringLiteral(u"\u02DACelsius");
const QString KelvinUnit = QStringLiteral("Kelvin");

}  // namespace

QString ResultText(double value) {
  return std::isfinite(value) ? Str(value) : NoSolution;
}

double TemperatureUnitSwitch::EnteredKelvin(const Window& window, const char* field,
                                            double otherwise) const {
  double T = otherwise;
  if (window.Value("Celsius")) T = Val(window.Text(field)) + Globals::ZeroCelsius;
  if (window.Value("Kelvin")) T = Val(window.Text(field));
  return T;
}

void TemperatureUnitSwitch::ShowUnit(Window& window) const {
  if (window.Value("Kelvin")) window.SetText(unitLabel, KelvinUnit);
  if (window.Value("Celsius")) window.SetText(unitLabel, CelsiusUnit);
}

void TemperatureUnitSwitch::ShowResult(Window& window, const char* resultField,
                                       std::optional<double> kelvin) const {
  ShowUnit(window);
  if (!kelvin) {
    window.SetText(resultField, QString());
  } else if (window.Value("Celsius")) {
    window.SetText(resultField, ResultText(*kelvin - Globals::ZeroCelsius));
  } else {
    window.SetText(resultField, ResultText(*kelvin));
  }
}

QString RootText(const Globals::CubicRoots& roots, int k) {
  const double re = roots[0][k], im = roots[1][k];
  if (!std::isfinite(re) || !std::isfinite(im)) return NoSolution;
  if (im == 0) return Str(re);
  return Str(re) + QStringLiteral(" and ") + Str(im) + QStringLiteral(u"\u00B7i");
}

RootVolumes ShowRoots(Window& window, const Globals::CubicRoots& roots) {
  for (const char* choice : ChoiceNames)
    window.SetValue(choice, false);
  RootVolumes volumes{};
  for (int k = 0; k < 3; ++k) {
    const double re = roots[0][k], im = roots[1][k];
    const bool finite = std::isfinite(re) && std::isfinite(im);
    volumes[k] = !finite ? NAN : im == 0 ? re : 0.0;
    // The shared record never holds a value that is not a number: the
    // isochore and other windows read it as a molar volume.
    Globals::MolarVolumes[k] = finite ? volumes[k] : 0.0;
    window.SetText(ChoiceTextNames[k], RootText(roots, k));
  }
  return volumes;
}

void ClearRoots(Window& window) {
  for (const char* text : ChoiceTextNames)
    window.SetText(text, QString());
  for (const char* choice : ChoiceNames)
    window.SetValue(choice, false);
}

bool RootChosen(const Window& window, int k) {
  return window.Value(ChoiceNames[k]);
}

void ClearTexts(Window& window, std::initializer_list<const char*> names) {
  for (const char* name : names)
    window.SetText(name, QString());
}

}  // namespace app
