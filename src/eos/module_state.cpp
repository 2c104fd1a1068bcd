/*
 * Zeroes every shared module property at start and at exit. CreateModuleState then sets
 * PrecisionFactor back to 10^12 after ResetToZero has cleared it.
 */
#include "eos/module_state.h"

namespace Globals {
namespace {

void ResetToZero() {
  fraction = {};
  Tcrit = {};
  Pcrit = {};
  Vcrit = {};
  a = {};
  b = {};
  MolarVolumes = {};
  MM = {};
  Fugacity = {};
  Coefficient = {};
  Ttrip = {};
  K_liq_vap = {};
  xgas = {};
  ygas = {};
  IntegerFraction = {};
  PrecisionFactor = 0;
  Acentric = {};
  massNaCl = 0.0;
  molNaCl = 0.0;
  TempKelvin = 0.0;
  PresMPa = 0.0;
}

}  // namespace

void CreateModuleState() {
  ResetToZero();
  PrecisionFactor = 1000000000000;  // 10^12
}

void ReleaseModuleState() {
  ResetToZero();
}

}  // namespace Globals
