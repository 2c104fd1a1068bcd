#include "windows/calculator.h"

#include <QTableWidget>
#include <cmath>
#include <utility>

#include "app/listbox.h"
#include "app/long_run.h"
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

void ClearTexts(Window& window, const std::vector<const char*>& names) {
  for (const char* name : names)
    window.SetText(name, QString());
}

void ClearRoots(Window& window) {
  for (const char* text : ChoiceTextNames)
    window.SetText(text, QString());
  for (const char* choice : ChoiceNames)
    window.SetValue(choice, false);
}

}  // namespace

QString ResultText(double value) {
  return std::isfinite(value) ? Str(value) : NoSolution;
}

QString RootText(const Globals::CubicRoots& roots, int k) {
  const double re = roots[0][k], im = roots[1][k];
  if (!std::isfinite(re) || !std::isfinite(im)) return NoSolution;
  if (im == 0) return Str(re);
  return Str(re) + QStringLiteral(" and ") + Str(im) + QStringLiteral(u"\u00B7i");
}

CalculatorWindow::CalculatorWindow(CalculatorDesign design) : design_(std::move(design)) {}

void CalculatorWindow::EmptyResults() {
  ClearTexts(*this, design_.results);
  for (const char* list : design_.resultLists)
    DeleteAllRows(control<QTableWidget>(list));
}

void CalculatorWindow::EmptyAllShown() {
  EmptyResults();
  if (design_.rootSelector) ClearRoots(*this);
  SetText(design_.messageField, QString());
  ClearMessage();
  lastRoots_.reset();
  lastKelvin_.reset();
}

void CalculatorWindow::ForgetFluidResults() {
  EmptyAllShown();
}

void CalculatorWindow::Refuse(const QString& message) {
  EmptyAllShown();
  for (const char* covered : design_.coveredByMessage)
    control(covered).hide();
  ShowMessage(message);
}

void CalculatorWindow::ShowMessage(const QString& message) {
  SetText(design_.messageField, message);
}

void CalculatorWindow::RefuseFluid(const QString& why) {
  Refuse(why);
}

void CalculatorWindow::ClearMessage() {
  for (const char* covered : design_.coveredByMessage)
    control(covered).show();
}

// Once the fluid is accepted again, what the window said of it is out of
// date, also where an activation shows no result of its own.
void CalculatorWindow::TakeBackFluidMessage() {
  if (!IsFluidMessage(Text(design_.messageField))) return;
  SetText(design_.messageField, QString());
  ClearMessage();
}

std::optional<double> CalculatorWindow::TypedEntry(const char* field, const char* caption) {
  const std::optional<double> value = TypedNumber(Text(field));
  if (!value) Refuse(QString::fromUtf8(caption) + QStringLiteral(": not a number"));
  return value;
}

std::optional<double> CalculatorWindow::TypedKelvin() {
  const std::optional<double> typed = TypedEntry(design_.temperatureField, "temperature");
  if (!typed) return std::nullopt;
  return Value("Celsius") ? *typed + Globals::ZeroCelsius : *typed;
}

void CalculatorWindow::CalculateRoots() {
  const std::optional<Fluid> fluid = AcceptedFluid();
  if (!fluid) return;
  const std::optional<double> P = TypedEntry(design_.pressureField, "pressure");
  if (!P) return;
  const std::optional<double> T = TypedKelvin();
  if (!T) return;
  ClearMessage();
  Globals::TempKelvin = *T;
  Globals::PresMPa = *P;
  const RootCalculation calculation =
      SolveRoots(fluid->fraction, fluid->salinity, Globals::TempKelvin, Globals::PresMPa);
  for (const char* choice : ChoiceNames)
    SetValue(choice, false);
  for (int k = 0; k < 3; ++k) {
    // The shared record never holds a value that is not a number: the
    // isochore and other windows read it as a molar volume.
    const double V = calculation.MolarVolume(k);
    Globals::MolarVolumes[k] = std::isfinite(V) ? V : 0.0;
    SetText(ChoiceTextNames[k], RootText(calculation.roots, k));
  }
  lastRoots_ = calculation;
  EmptyResults();
}

void CalculatorWindow::ShowTemperature(double kelvin) {
  ClearMessage();
  lastKelvin_ = kelvin;
  ShowTemperatureResult();
}

void CalculatorWindow::ShowStopped() {
  ClearMessage();
  lastKelvin_.reset();
  for (const char* result : design_.results)
    SetText(result, SearchStopped);
}

void CalculatorWindow::ShowRoot(const RootCalculation&, int) {}

void CalculatorWindow::ChooseRoot(int k) {
  // Without roots the results are already empty, and the message field
  // may still say why.
  if (!Value(ChoiceNames[k]) || !lastRoots_) return;
  ShowRoot(*lastRoots_, k);
}

void CalculatorWindow::Choice0_Action() {
  ChooseRoot(0);
}
void CalculatorWindow::Choice1_Action() {
  ChooseRoot(1);
}
void CalculatorWindow::Choice2_Action() {
  ChooseRoot(2);
}

void CalculatorWindow::ShowUnit() {
  SetText(design_.unitLabel, Value("Celsius") ? CelsiusUnit : KelvinUnit);
}

// Without a temperature the field keeps what it shows: nothing, or why the
// last calculation computed none.
void CalculatorWindow::ShowTemperatureResult() {
  ShowUnit();
  if (!lastKelvin_) return;
  const double shown = Value("Celsius") ? *lastKelvin_ - Globals::ZeroCelsius : *lastKelvin_;
  SetText(design_.temperatureField, ResultText(shown));
}

// The switch converts nothing that was typed: in entry mode the unit
// applies at the next calculation.
void CalculatorWindow::UnitChosen() {
  if (design_.unitMode == UnitMode::Result) return ShowTemperatureResult();
  ShowUnit();
}

void CalculatorWindow::Kelvin_Action() {
  UnitChosen();
}
void CalculatorWindow::Celsius_Action() {
  UnitChosen();
}

// The unit radios and every shared value stay as they are.
void CalculatorWindow::Clear_Action() {
  ClearMessage();
  ClearTexts(*this, design_.entries);
  if (design_.rootSelector) ClearRoots(*this);
  EmptyResults();
  lastRoots_.reset();
  lastKelvin_.reset();
}

}  // namespace app
