#pragma once

#include "windows/calculator.h"
#include "windows/property_design.h"

namespace app {

// One molar property of the defined fluid at a pressure and a temperature:
// the three roots of the cubic, and for the root the user chooses its molar
// volume and the property there. The five properties share this window and
// differ only in their record (property_design.h).
class PropertyWindow : public CalculatorWindow {
 public:
  explicit PropertyWindow(Property property);

  void calculate_Action();

 protected:
  void ShowRoot(const RootCalculation& calculation, int k) override;

 private:
  const PropertyDesign& property_;
};

// Each property keeps its own window: the program holds one instance per
// window class, so each property has a class that only names its record.
template <Property P>
class PropertyWindowOf final : public PropertyWindow {
 public:
  PropertyWindowOf() : PropertyWindow(P) {}
};

using EnergyWindow = PropertyWindowOf<Property::Energy>;
using EnthalpyWindow = PropertyWindowOf<Property::Enthalpy>;
using EntropyWindow = PropertyWindowOf<Property::Entropy>;
using HelmholtzWindow = PropertyWindowOf<Property::Helmholtz>;
using GibbsWindow = PropertyWindowOf<Property::Gibbs>;

}  // namespace app
