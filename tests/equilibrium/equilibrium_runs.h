#pragma once

#include <string>

#include "eos/components.h"
#include "eos/types.h"
#include "equilibrium/equilibrium_result.h"
#include "equilibrium/first_approach.h"
#include "equilibrium/homogenisation.h"
#include "equilibrium/liquid_vapour_split.h"

// Runs of the two equilibrium procedures as their windows start them: each
// from its own first approach.
namespace checks {

// A bubble or dew point to find.
struct Point {
  std::string name;
  Globals::Composition bulk;
  double salinity;
  Globals::GivenQuantity given;
  double givenValue;
  Globals::RaoultMode mode;
};

// A fluid of molar volume V to split at T.
struct Split {
  std::string name;
  Globals::Composition bulk;
  double salinity;
  double V;  // cm³/mol
  double T;  // K
};

inline Globals::EquilibriumResult FromFirstApproach(const Point& p) {
  Globals::MolecularMasses();
  const Globals::HomogenisationStart start =
      Globals::HomogenisationFirstApproach(p.bulk, p.given, p.givenValue, p.mode);
  return Globals::Homogenisation(
      {p.bulk, p.salinity, p.given, p.givenValue, start.startValue, p.mode, start.x, start.y});
}

inline Globals::EquilibriumResult FromFirstApproach(const Split& s) {
  Globals::MolecularMasses();
  const Globals::LiquidVapourStart start = Globals::LiquidVapourFirstApproach(s.bulk, s.T);
  return Globals::LiquidVapourSplit(
      {s.bulk, s.salinity, s.V, s.T, start.pressure, start.vapourVolumeFraction, start.K});
}

// Water with a fraction g of each of the thirteen gases, no NaCl.
inline Globals::Composition WaterWithGasTraces(double g) {
  Globals::Composition x;
  x.fill(g);
  x[Globals::NaCl] = 0.0;
  x[Globals::H2O] = 1 - 13 * g;
  return x;
}

}  // namespace checks
