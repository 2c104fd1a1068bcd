/*
 * Tells the procedure window which calculator window each procedure name opens by passing
 * ShowWindow for that window's class. Because the program holds one instance per window class,
 * each property window is registered under its own PropertyWindowOf alias, not as a shared
 * PropertyWindow.
 */
#include "windows/registration.h"

#include "app/procedure_openers.h"
#include "app/window_registry.h"
#include "windows/chem_pot_window.h"
#include "windows/critical_point_window.h"
#include "windows/fugacity_window.h"
#include "windows/homogenisation_window.h"
#include "windows/liquid_vapour_window.h"
#include "windows/pressure_window.h"
#include "windows/property_window.h"
#include "windows/spinodal_window.h"
#include "windows/temperature_window.h"
#include "windows/volume_window.h"

namespace app {

void RegisterCalculationWindows() {
  SetProcedureOpener("MolarVolumes", ShowWindow<VolumeWindow>);
  SetProcedureOpener("Pressures", ShowWindow<PressureWindow>);
  SetProcedureOpener("Temperatures", ShowWindow<TemperatureWindow>);
  SetProcedureOpener("Fugacities", ShowWindow<FugacityWindow>);
  SetProcedureOpener("Homogenisation", ShowWindow<BubbleDewPoint>);
  SetProcedureOpener("LiquidVapour", ShowWindow<LiquidVapourEq>);
  SetProcedureOpener("Spinodal", ShowWindow<SpinodalWindow>);
  SetProcedureOpener("CriticalPoint", ShowWindow<CriticalPointWindow>);
  // The procedure names need not match the class names: "InternalEnergy" opens EnergyWindow, and
  // "HelmholtzEnergy" and "GibbsEnergy" open HelmholtzWindow and GibbsWindow.
  SetProcedureOpener("InternalEnergy", ShowWindow<EnergyWindow>);
  SetProcedureOpener("Enthalpy", ShowWindow<EnthalpyWindow>);
  SetProcedureOpener("Entropy", ShowWindow<EntropyWindow>);
  SetProcedureOpener("HelmholtzEnergy", ShowWindow<HelmholtzWindow>);
  SetProcedureOpener("GibbsEnergy", ShowWindow<GibbsWindow>);
  SetProcedureOpener("ChemicalPotentials", ShowWindow<ChemPotWindow>);
}

}  // namespace app
