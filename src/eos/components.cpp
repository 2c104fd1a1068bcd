/*
 * Keeps the constants of all components in one table indexed by Component. The single-value
 * getters read that table directly and return "" or 0.0 for an index IsComponent refuses, so they
 * give the same answer whether or not the copying functions have run. CriticalValues and
 * MolecularMasses copy whole columns into the module-state arrays.
 */
#include "eos/components.h"

#include "eos/module_state.h"

namespace Globals {
namespace {

struct ComponentConstants {
  std::string_view name;
  double Ttrip;     // triple-point temperature, K
  double Tcrit;     // critical temperature, K
  double Pcrit;     // critical pressure, MPa
  double Vcrit;     // critical molar volume, cm³/mol
  double Acentric;  // acentric factor
  double MM;        // molar mass, g/mol
};

// Rows follow the Component numbering, so Table[i] is component i. Because the array is sized
// ComponentCount, an extra row fails to compile, while a missing row would be left all zeros.
constexpr std::array<ComponentConstants, ComponentCount> Table{{
    {"NaCl", 1074.0, 3900.0, 26.0, 0.0, 0.0, 58.442468},
    {"H2O", 273.16, 647.096, 22.064, 56.0, 0.3449, 18.01528},
    {"CO2", 216.592, 304.128, 7.3773, 94.118905, 0.2276, 44.0098},
    {"CH4", 90.6941, 190.564, 4.5922, 98.628, 0.0115, 16.04276},
    {"N2", 63.148, 126.193, 3.3978, 89.46944618, 0.0403, 28.01348},
    {"H2S", 187.6, 373.539, 8.94, 97.6998, 0.0827, 34.08188},
    {"NH3", 195.4, 405.6, 11.28, 72.5, 0.25, 17.03056},
    {"H2", 13.8, 32.98, 1.293, 65.029, -0.215, 2.01588},
    {"O2", 54.361, 154.581, 5.043, 73.36757153, 0.0218, 31.9988},
    {"CO", 68.127, 132.85, 3.4935, 92.16589862, 0.0663, 28.0104},
    {"Ar", 83.3, 150.87, 4.898, 74.29496, 0.0, 39.9484},
    {"C2H6", 90.352, 305.33, 4.8718, 145.5604076, 0.0995, 30.06964},
    {"C3H8", 85.47, 369.83, 4.248, 200.0, 0.1523, 44.096},
    {"iC4H10", 113.55, 408.14, 3.648, 262.7, 0.177, 58.123},
    {"nC4H10", 134.6, 425.12, 3.796, 255.0, 0.2002, 58.123},
}};

}  // namespace

// IsComponent is checked first, so an index outside the table yields "" and does not read past
// Table.
std::string_view ComponentName(Component i) {
  return IsComponent(i) ? Table[i].name : "";
}

double MolarMass(Component i) {
  return IsComponent(i) ? Table[i].MM : 0.0;
}

double CriticalTemperature(Component i) {
  return IsComponent(i) ? Table[i].Tcrit : 0.0;
}

double CriticalPressure(Component i) {
  return IsComponent(i) ? Table[i].Pcrit : 0.0;
}

void CriticalValues() {
  for (Component i = 0; i < ComponentCount; ++i) {
    Ttrip[i] = Table[i].Ttrip;
    Tcrit[i] = Table[i].Tcrit;
    Pcrit[i] = Table[i].Pcrit;
    Vcrit[i] = Table[i].Vcrit;
    Acentric[i] = Table[i].Acentric;
  }
}

void MolecularMasses() {
  for (Component i = 0; i < ComponentCount; ++i)
    MM[i] = Table[i].MM;
}

}  // namespace Globals
