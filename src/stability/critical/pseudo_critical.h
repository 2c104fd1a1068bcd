#pragma once

#include "eos/types.h"

namespace Globals {

// The critical point of a Redlich–Kwong fluid whose attraction parameter
// and co-volume are the mixture's a(T) and b: the solution of ∂P/∂V = 0
// and ∂²P/∂V² = 0, with two first guesses for the critical-point search.
struct PseudoCriticalEstimate {
  double volume = 0.0;       // Vpc = b/(2^(1/3) − 1), cm³/mol
  double temperature = 0.0;  // Tpc, K; the start temperature when the search fails
  double pressure = 0.0;     // Ppc, MPa
  double firstGuess = 0.0;   // Vpc
  double secondGuess = 0.0;  // halfway between b and Vpc
};

// Tpc solves T = Ω^(4/3)·(3·a(T)/(R·b))^(2/3), Ω = 2^(1/3) − 1, by a damped
// secant search from the critical temperatures of the components weighted
// by their fractions. Calls the background task once per pass.
PseudoCriticalEstimate PseudoCritical(const Composition& x, double salinity);

}  // namespace Globals
