#pragma once

#include "eos/types.h"

// Molar properties of a mixture of composition x and salinity (mass % NaCl) at
// T (K) and molar volume V (cm³/mol): an ideal-gas part from the standard
// data at 298.15 K and 0.1 MPa plus the residual part of the equation of
// state. Energies count from the elements in their standard states; entropy
// is absolute. Each returns 0.0 unless b < V and T > 0.
namespace Globals {

// Entropy, J/(mol·K).
double Entropy(const Composition& x, double salinity, double T, double V);

// Helmholtz energy, J/mol.
double Helmholtz(const Composition& x, double salinity, double T, double V);

// Gibbs energy, Helmholtz energy plus P·V, J/mol.
double Gibbs(const Composition& x, double salinity, double T, double V);

// Enthalpy, internal energy plus P·V, J/mol.
double Enthalpy(const Composition& x, double salinity, double T, double V);

// Internal energy, J/mol.
double Energy(const Composition& x, double salinity, double T, double V);

}  // namespace Globals
