#pragma once

#include <cstdint>

#include "eos/types.h"

// The state every window shares for the whole run. Windows meet only here:
// the fluid window writes the composition, calculation windows read it and
// leave their last temperature, pressure and molar volumes.
namespace Globals {

inline Composition fraction{};
inline ComponentVector Ttrip{};
inline ComponentVector Tcrit{};
inline ComponentVector Pcrit{};
inline ComponentVector Vcrit{};
inline ComponentVector Acentric{};
inline ComponentVector MM{};
inline AttractionMatrix a{};
inline ComponentVector b{};
// Entries 0..2: the cubic roots of the last calculation; entry 3 unused.
inline std::array<double, 4> MolarVolumes{};
inline ComponentVector Fugacity{};
inline ComponentVector Coefficient{};
inline ComponentVector K_liq_vap{};
inline Composition xgas{};
inline Composition ygas{};
// The entered composition in units of 1/PrecisionFactor.
inline IntegerComposition IntegerFraction{};
inline std::int64_t PrecisionFactor = 1000000000000;  // 10^12
inline double massNaCl = 0.0;
inline double molNaCl = 0.0;
inline double TempKelvin = 0.0;
inline double PresMPa = 0.0;

// Gives every property its start value: zeros, and PrecisionFactor 10^12.
void CreateModuleState();
// Returns every property to zero at exit.
void ReleaseModuleState();

}  // namespace Globals
