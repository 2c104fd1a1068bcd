#pragma once

#include <array>
#include <cstdint>

namespace Globals {

// Index of a species in every per-component array, in this fixed order.
using Component = int;
inline constexpr int ComponentCount = 15;

enum ComponentIndex : Component {
  NaCl = 0,
  H2O = 1,
  CO2 = 2,
  CH4 = 3,
  N2 = 4,
  H2S = 5,
  NH3 = 6,
  H2 = 7,
  O2 = 8,
  CO = 9,
  Ar = 10,
  C2H6 = 11,
  C3H8 = 12,
  iC4H10 = 13,
  nC4H10 = 14
};

inline constexpr bool IsComponent(int i) {
  return i >= 0 && i < ComponentCount;
}

// NaCl and H2O, the members of the brine: the only components whose amounts
// change the salinity.
inline constexpr bool IsBrine(int i) {
  return i == NaCl || i == H2O;
}

using ComponentVector = std::array<double, ComponentCount>;
// Amount-of-substance fractions of the whole fluid, NaCl at index 0.
using Composition = ComponentVector;
// a_ij in MPa·cm⁶·K^0.5·mol⁻², indexed [Component][Component].
using AttractionMatrix = std::array<ComponentVector, ComponentCount>;
using IntegerComposition = std::array<std::int64_t, ComponentCount>;

// roots[0][k] is the real part, roots[1][k] the imaginary part of slot k.
// Three real roots: middle, smallest, largest. One real root: slot 0, with
// the complex pair in slots 1 and 2.
using CubicRoots = std::array<std::array<double, 3>, 2>;

// Selects a real root by size: 0 largest (vapour side), 1 middle,
// 2 smallest (liquid side).
using RootBySize = int;
inline constexpr RootBySize LargestRoot = 0;
inline constexpr RootBySize MiddleRoot = 1;
inline constexpr RootBySize SmallestRoot = 2;

// 0: bubble form (bulk fluid is the liquid X); 1: dew form (bulk is vapour Y).
using RaoultMode = int;
inline constexpr RaoultMode BubbleMode = 0;
inline constexpr RaoultMode DewMode = 1;

}  // namespace Globals
