#include "stability/spinodal_temperature.h"

#include <cmath>
#include <limits>

#include "eos/background_task.h"
#include "stability/lu_determinant.h"
#include "stability/present_components.h"
#include "stability/spinodal_matrix.h"

namespace Globals {
namespace {

constexpr int LastPass = 1000;
// A pass moves T by at most T/StepDivisor.
constexpr double StepDivisor = 10.0;
// Converged when a step is below this fraction of T: about a thousand
// times the resolution of a double, which a secant near its root reaches,
// where the determinant only jumps from one rounding to the next.
constexpr double RelativeStepTolerance = 1e-13;
constexpr double StepGuard = 1e300;
// A converged temperature is reported only where the determinant takes
// both signs within this fraction of it. Wide enough for a determinant
// that cancels to a few parts in 1e16 of its terms and so wanders by some
// rounding quanta near its root.
constexpr double RootWidth = 1e-8;
// Results below this count as no spinodal.
constexpr double LowestSpinodalTemperature = 0.1;

// The determinant without any cut: a trace component, or a very large
// volume, makes it tiny at every temperature, and only its sign tells a
// root.
double SpinodalDeterminant(const Composition& x, double salinity, double T, double V) {
  StabilityMatrix Q = SpinodalMatrix(x, salinity, T, V);
  return LuDeterminant(Q);
}

// The last temperatures evaluated with a negative and with a positive
// determinant.
struct SignRecord {
  double negative = std::numeric_limits<double>::quiet_NaN();
  double positive = std::numeric_limits<double>::quiet_NaN();

  void Add(double T, double D) {
    if (D < 0) negative = T;
    if (D > 0) positive = T;
  }
  // True where both lie within RootWidth of T, so a root lies between.
  bool Encloses(double T) const {
    const double width = RootWidth * std::fabs(T);
    return std::fabs(negative - T) <= width && std::fabs(positive - T) <= width;
  }
};

// A search ends on a tiny step also where the determinant only jumped by
// orders of magnitude without changing sign. Its temperature counts only
// where the determinant demonstrably takes both signs next to it: among
// the temperatures already evaluated, or else at a probe towards the
// other sign's last temperature, and then at one on the other side.
bool RootDemonstrated(const Composition& x, double salinity, double V, double T, double D,
                      SignRecord& signs) {
  if (signs.Encloses(T)) return true;
  const double otherSign = D < 0 ? signs.positive : signs.negative;
  // Half the width, so that rounding keeps each probe inside it.
  const double offset = (otherSign < T ? -0.5 : 0.5) * RootWidth;
  for (double probe : {T * (1 + offset), T * (1 - offset)}) {
    signs.Add(probe, SpinodalDeterminant(x, salinity, probe, V));
    if (signs.Encloses(T)) return true;
  }
  return false;
}

}  // namespace

double SpinDetSolution(const Composition& x, double salinity, double Tstart, double V) {
  if (PresentComponents(x).empty()) return 0.0;
  const double T0 = Tstart, D0 = SpinodalDeterminant(x, salinity, T0, V);
  const double T1 = 0.99 * T0, D1 = SpinodalDeterminant(x, salinity, T1, V);
  SignRecord signs;
  signs.Add(T0, D0);
  signs.Add(T1, D1);

  // The start with the larger |D| becomes the current point.
  const bool secondIsLarger = std::fabs(D0) < std::fabs(D1);
  double Tcur = secondIsLarger ? T1 : T0, Dcur = secondIsLarger ? D1 : D0;
  double Tprev = secondIsLarger ? T0 : T1, Dprev = secondIsLarger ? D0 : D1;
  for (int pass = 0; pass <= LastPass; ++pass) {
    double step = 0.0;
    if (Dcur - Dprev != 0.0) {
      step = (Tprev - Tcur) * Dcur / (Dcur - Dprev);
      const double limit = Tcur / StepDivisor;
      if (limit < std::fabs(step)) step = step < 0 ? -limit : limit;
    }
    Tprev = Tcur;
    Dprev = Dcur;
    Tcur = Tcur + step;
    Dcur = SpinodalDeterminant(x, salinity, Tcur, V);
    signs.Add(Tcur, Dcur);
    RunBackgroundTask();
    if (!(std::fabs(step) < StepGuard && Tcur != 0.0)) return 0.0;
    if (std::fabs(step / Tcur) < RelativeStepTolerance || Dcur == 0.0)
      return RootDemonstrated(x, salinity, V, Tcur, Dcur, signs) ? Tcur : 0.0;
  }
  return 0.0;
}

double SpinodalTemperature(const Composition& x, double salinity, double V,
                           const StartTemperatures& starts) {
  for (double Tstart : starts) {
    const double T = SpinDetSolution(x, salinity, Tstart, V);
    if (T >= LowestSpinodalTemperature) return T;
  }
  return 0.0;
}

}  // namespace Globals
