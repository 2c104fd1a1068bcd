#pragma once

// Texts that the property windows and the chemical-potential window share.
namespace app {

inline constexpr const char* PropertyReference = "see Prausnitz et al. (1986)";

// The reference state of every property shown, in three lines.
inline constexpr const char* StandardStateNote =
    "Standard state conditions: 298.15 K and 0.1 MPa\n"
    "between 298.15 and T (at 0.1 MPa): Ideal Gas Mixture\n"
    "Thermomdynamic data Robie et al. (1979)";

inline constexpr const char* RootFrameCaption = "select mathematical solution*";
inline constexpr const char* RootFootnote =
    "* cubic equatons have three solutions, of which two may be complex numbers";

}  // namespace app
