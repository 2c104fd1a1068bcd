#pragma once

#include "eos/types.h"

namespace Globals {

// The one line a phase-equilibrium run ends with.
enum class EquilibriumMessage {
  Solution,            // converged after its first pass
  NoSolution,          // did not converge, or converged in its first pass
  TrivialSolution,     // converged to two phases that are nearly alike
  FractionsOutOfRange  // a split whose vapour volume fraction is not in (0, 1]
};

// One phase of the last pass of a run.
struct PhaseState {
  double molarVolume = 0.0;        // cm³/mol, the root chosen for the phase
  double density = 0.0;            // g/cm³
  Composition composition{};       // amount fractions, normalised
  ComponentVector coefficients{};  // fugacity coefficients φ_i
  ComponentVector fugacities{};    // x_i·φ_i·P, MPa
};

// What a homogenisation or liquid–vapour run found.
struct EquilibriumResult {
  EquilibriumMessage message = EquilibriumMessage::NoSolution;
  int lastPass = 0;  // index of the last pass begun, counted from 0
  bool converged = false;
  // The user stopped the run: nothing else here is a result.
  bool stopped = false;
  // False when the run stopped on a value that is not a number or on a
  // phase whose root is not above its co-volume: nothing below is then a
  // state worth showing.
  bool phasesFound = false;
  double answer = 0.0;                         // the sought pressure (MPa) or temperature (K)
  double temperature = 0.0;                    // K, of the last pass
  double pressure = 0.0;                       // MPa, of the last pass
  PhaseState phaseX;                           // liquid side, the smallest real root
  PhaseState phaseY;                           // vapour side, the largest real root
  ComponentVector distributionCoefficients{};  // K_i = φX_i/φY_i of the last pass
  // Split runs only: volume and amount-of-substance fractions of phase Y.
  double vapourVolumeFraction = 0.0;
  double vapourAmountFraction = 0.0;
};

}  // namespace Globals
