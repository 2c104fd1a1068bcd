#pragma once

#include "app/window_builder.h"

namespace app {

// Pressures of the defined fluid against temperature at the molar volume
// last stored in the shared record (by the pressure window, as a rule), as
// a table and as a text file.
class Isochore : public Window {
 public:
  Isochore();

  void calculate_Action();
  void Export_Action();

 protected:
  void Event_Activate() override;

 private:
  // Writes "put number" into each entry that fails its check.
  bool CheckEntries(double minimumCelsius, double maximumCelsius, double step);
};

}  // namespace app
