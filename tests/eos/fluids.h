#pragma once

#include <initializer_list>
#include <utility>

#include "eos/types.h"

// Compositions for the tests, written as {component, fraction} pairs.
inline Globals::Composition Fluid(std::initializer_list<std::pair<int, double>> parts) {
  Globals::Composition x{};
  for (const auto& [component, value] : parts)
    x[component] = value;
  return x;
}

inline Globals::Composition Pure(int component) {
  return Fluid({{component, 1.0}});
}

// The whole-fluid composition of a salt-free fluid at salinity w (mass %),
// as the fluid window builds it.
Globals::Composition WithSalt(Globals::Composition saltFree, double w);
