#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/window_builder.h"
#include "eos/types.h"
#include "windows/root_calculation.h"

// What every calculation window shares, written once: the temperature unit
// switch, the root selector, "clear", and the record of the window's last
// calculation. A window derives from CalculatorWindow, names its controls
// in a CalculatorDesign, takes the shared rows of calculator_rows.h into its
// control table and adds its own calculate handler; a window with a root
// selector also says what a chosen root shows (ShowRoot).
namespace app {

// Shown wherever a number has no finite value.
inline constexpr const char* NoSolution = "no solution";

// The text of a result: Str of a finite value, "no solution" otherwise.
QString ResultText(double value);

// The text of root k: the real part, or for a complex root the real part,
// " and ", the imaginary part and "·i"; "no solution" for a root that is
// not finite.
QString RootText(const Globals::CubicRoots& roots, int k);

// Entry: the user types the temperature in the chosen unit and the switch
// only relabels it. Result: the window shows a temperature and the switch
// shows it again in the chosen unit.
enum class UnitMode { Entry, Result };

// A calculator window's shared pieces, by the names of their controls.
struct CalculatorDesign {
  UnitMode unitMode = UnitMode::Entry;
  const char* unitLabel = "StaticText3";  // "Kelvin" or "˚Celsius"
  // Entry mode: the typed temperature. Result mode: the shown temperature.
  const char* temperatureField = "dataEntry1";
  const char* pressureField = "dataEntry";                         // read by CalculateRoots
  bool rootSelector = false;                                       // Choice0..2 with TextChoice0..2
  std::vector<const char*> entries = {"dataEntry", "dataEntry1"};  // emptied by "clear"
  // Emptied by "clear" and by every new root calculation.
  std::vector<const char*> results = {"Result"};
  // Lists of results, emptied with them.
  std::vector<const char*> resultLists = {};
  // Where the window says why it computed nothing: which entry it refused,
  // or that the fluid needs adjusting.
  const char* messageField = "Result";
  // Labels that such a message would run into, hidden while it shows.
  std::vector<const char*> coveredByMessage = {};
};

class CalculatorWindow : public Window {
 public:
  void Kelvin_Action();
  void Celsius_Action();
  void Choice0_Action();
  void Choice1_Action();
  void Choice2_Action();
  void Clear_Action();

  // Writes a message into the message field: why the window computed
  // nothing, or how its search ended. Every refusal comes through here, and
  // so does every message of a phase-equilibrium window, which brings it
  // into view. Emptying the field does not: it goes with the results, or
  // once a fluid message is out of date, and brings nothing into view.
  virtual void ShowMessage(const QString& message);

 protected:
  explicit CalculatorWindow(CalculatorDesign design);

  // A calculate handler reads the fluid (Window::AcceptedFluid) and its
  // entries through these, in this order, and returns at the first that
  // gives none: the window has then said why in its message field, emptied
  // its results and changed no shared value.
  //
  //   const auto fluid = AcceptedFluid();
  //   if (!fluid) return;
  //   const auto V = TypedEntry("dataEntry", "volume");
  //   if (!V) return;
  //   const auto T = TypedKelvin();
  //   if (!T) return;
  //   ClearMessage();
  //   ...compute with fluid->fraction and fluid->salinity, store, show...
  //
  // The number typed into the field; `caption` names the entry, briefly:
  // the message takes the place of a result.
  std::optional<double> TypedEntry(const char* field, const char* caption);
  // Entry mode: the temperature typed into the temperature field, in K, in
  // the unit the radio pair chooses.
  std::optional<double> TypedKelvin();
  // Shows the labels a message covered; the caller then shows its results.
  void ClearMessage();

  // A root selector's calculate: reads the pressure and the temperature,
  // keeps them in the shared TempKelvin and PresMPa, solves the cubic for
  // the accepted fluid, lists the roots with no root chosen, stores them in
  // the shared MolarVolumes and empties the results.
  void CalculateRoots();

  // Result mode: shows a temperature (K) in the chosen unit, not-a-number
  // as "no solution", and keeps it for the unit switch.
  void ShowTemperature(double kelvin);
  // Result mode: a stopped search shows "stopped" in every result and
  // leaves the unit switch no temperature of an earlier one to show.
  void ShowStopped();

  // What root k of the window's last calculation shows once chosen.
  virtual void ShowRoot(const RootCalculation& calculation, int k);

  // The results, the result lists, the roots and the unit switch's
  // temperature go; a message goes with them.
  void ForgetFluidResults() override;
  void RefuseFluid(const QString& why) override;
  void TakeBackFluidMessage() override;
  // Empties the results and the result lists; a window that marks more of
  // its controls beside a result takes the marks back here too.
  virtual void EmptyResults();

  const CalculatorDesign& design() const { return design_; }

 private:
  // Everything a calculation showed, and a message, go.
  void EmptyAllShown();
  void Refuse(const QString& message);
  void ChooseRoot(int k);
  void UnitChosen();
  void ShowUnit();
  void ShowTemperatureResult();

  CalculatorDesign design_;
  // This window's last root calculation; none before one or after "clear".
  std::optional<RootCalculation> lastRoots_;
  // Result mode: the temperature shown last, K; none before one, after
  // "clear" or a stopped search.
  std::optional<double> lastKelvin_;
};

}  // namespace app
