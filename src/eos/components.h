#pragma once

#include <string_view>

#include "eos/types.h"

namespace Globals {

// The formula shown for a component in result lists; "" outside 0..14.
std::string_view ComponentName(Component i);

// Puts the triple-point and critical constants and acentric factors of the
// component table into Ttrip, Tcrit, Pcrit, Vcrit and Acentric.
void CriticalValues();

// Puts the molar masses (g/mol) of the component table into MM.
void MolecularMasses();

// Constants of the component table itself, for the functions that must not
// depend on which of CriticalValues and MolecularMasses has run; 0.0
// outside 0..14.
double MolarMass(Component i);            // g/mol
double CriticalTemperature(Component i);  // K
double CriticalPressure(Component i);     // MPa

}  // namespace Globals
