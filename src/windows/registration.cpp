#include "windows/registration.h"

#include "app/procedure_openers.h"
#include "app/window_registry.h"
#include "windows/chem_pot_window.h"
#include "windows/pressure_window.h"
#include "windows/property_window.h"
#include "windows/temperature_window.h"
#include "windows/volume_window.h"

namespace app {

// The procedures still without a window (fugacities, homogenisation,
// liquid-vapour equilibria, spinodal, critical point) take their place here
// as their windows come.
void RegisterCalculationWindows() {
  SetProcedureOpener("MolarVolumes", ShowWindow<VolumeWindow>);
  SetProcedureOpener("Pressures", ShowWindow<PressureWindow>);
  SetProcedureOpener("Temperatures", ShowWindow<TemperatureWindow>);
  SetProcedureOpener("InternalEnergy", ShowWindow<EnergyWindow>);
  SetProcedureOpener("Enthalpy", ShowWindow<EnthalpyWindow>);
  SetProcedureOpener("Entropy", ShowWindow<EntropyWindow>);
  SetProcedureOpener("HelmholtzEnergy", ShowWindow<HelmholtzWindow>);
  SetProcedureOpener("GibbsEnergy", ShowWindow<GibbsWindow>);
  SetProcedureOpener("ChemicalPotentials", ShowWindow<ChemPotWindow>);
}

}  // namespace app
