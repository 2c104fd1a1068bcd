#pragma once

namespace Globals {

// Gas constant in J/(mol·K), numerically also MPa·cm³/(mol·K).
inline constexpr double R = 8.314472;
// R², written out exactly (8.314472²) as the attraction terms use it.
inline constexpr double R2 = 69.130444638784;
// Celsius offset, K.
inline constexpr double ZeroCelsius = 273.15;

}  // namespace Globals
