#pragma once

#include <optional>

#include "app/window_builder.h"

namespace app {

// Pressures of the defined fluid against temperature at the molar volume
// last stored in the shared record (by the pressure window, as a rule)
// when the table starts, as a table and as a text file.
class Isochore : public Window {
 public:
  Isochore();

  void calculate_Action();
  void Export_Action();

 protected:
  void Event_Activate() override;
  void ForgetFluidResults() override;
  void RefuseFluid(const QString& why) override;
  void TakeBackFluidMessage() override;

 private:
  struct Entries {
    double minimumCelsius;
    double maximumCelsius;
    double step;
  };
  // The three entries; none after "put number" has replaced each that is
  // not a number or fails its check, and the table is emptied.
  std::optional<Entries> ReadEntries();
  // Empties the table and the line that tells of the last export.
  void EmptyTable();
  // Shows the line below the export button, all of it however long.
  void ShowExportLine(const QString& text);
  // Shows the molar volume and, with a fluid, its density.
  void ShowMolarVolume(double V, const std::optional<Fluid>& fluid);
  // The stored molar volume, shown with its density for a table or an
  // export that starts; a table of another volume goes.
  double TakeMolarVolume(const Fluid& fluid);

  // The molar volume shown, which the rows of the table are of.
  std::optional<double> shownVolume_;
};

}  // namespace app
