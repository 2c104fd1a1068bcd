#pragma once

#include <QString>
#include <optional>

#include "eos/types.h"

namespace app {

// The fluid every calculation uses: the whole fluid, NaCl included, and
// its salinity, as a successful "continue" made them.
struct Fluid {
  Globals::Composition fraction;
  double salinity;  // mass % NaCl of NaCl + H2O
  bool operator==(const Fluid&) const = default;
};

// Why no calculation may use the fluid now, short enough to stand where a
// result would.
inline constexpr const char* FluidNeedsAdjusting = "fluid needs adjusting";
inline constexpr const char* FluidChanged = "fluid changed: press continue";

// Whether the text is one of these two.
bool IsFluidMessage(const QString& text);

// What the fluid window says of the fluid now.
struct FluidReading {
  // The fluid accepted last, while the fields still hold it; else none and
  // why: a field holds refused text or the fractions do not sum to 1
  // (FluidNeedsAdjusting), or the fields differ from what "continue"
  // accepted last, or it has accepted nothing (FluidChanged).
  std::optional<Fluid> fluid;
  QString why;
  // The fluid the last "continue" accepted, whatever the fields hold since;
  // none before one and after "clear". Results of any other fluid are out
  // of date.
  std::optional<Fluid> accepted;
};

// The fluid window's reading; before that window exists, no fluid
// (FluidChanged). Windows reach it through Window::AcceptedFluid.
FluidReading ReadAcceptedFluid();

}  // namespace app
