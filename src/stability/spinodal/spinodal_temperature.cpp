#include "stability/spinodal/spinodal_temperature.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "eos/background_task.h"
#include "stability/matrices/determinant_sign.h"
#include "stability/matrices/lu_determinant.h"
#include "stability/matrices/present_components.h"
#include "stability/matrices/spinodal_matrix.h"
#include "stability/matrices/stability_variables.h"
#include "stability/regula_falsi.h"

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
// A converged temperature is reported only where the determinant has
// opposite signs, each above its rounding error, at one of these
// fractions of it below and above: a root then lies within it. The
// narrower comes first, so that two roots close together still show; the
// wider, the largest distance at which a reported temperature counts as
// the root, where the secant stopped a little off the root or the
// determinant next to it is lost in rounding (a volume near the
// co-volume).
constexpr double RootWidths[] = {5e-8, 1e-7};
// Results below this count as no spinodal.
constexpr double LowestSpinodalTemperature = 0.1;

// The determinant that the secant follows, without any cut (a very large
// volume makes it tiny at every temperature): that of the matrix by all
// the amounts, the spinodal determinant times V²/x_c_0², with the same
// roots and, being a constant multiple of it, the same secant steps. It is
// the better determined one. A trace as the first present component
// leaves the spinodal matrix a direction that is null but for a trace's
// share (scaling the volume and the other amounts alike), so that
// rounding sets its sign near a root, and near the co-volume the terms in
// 1/(V − b)² of its volume row cancel in the determinant. Each trace's row
// is taken times x_t/(R·Tref), which keeps the product of the traces'
// diagonals R·T/x_t within the range of a double. With Tref = T the factor
// also cancels the T those diagonals bring; with Tref fixed for the search
// the determinant keeps a factor T per trace, a positive one that leaves
// the roots where they are but changes the secant's path (TraceRows).
StabilityMatrix FollowedMatrix(const Composition& x, double salinity, double T, double V,
                               double Tref) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, T, DerivativeOrder::Second);
  StabilityMatrix A = AmountMatrixOf(d, T, V);
  for (int p = 0; p < d.Count(); ++p)
    A.ScaleRow(p, TraceRowFactor(d, p, Tref));
  return A;
}

double SpinodalDeterminant(const Composition& x, double salinity, double T, double V, double Tref) {
  StabilityMatrix A = FollowedMatrix(x, salinity, T, V, Tref);
  return LuDeterminant(A);
}

// Its sign and the logarithm of its magnitude, also where the determinant
// leaves the range of a double (at fifteen components below about 100 K);
// the sign 0 where a pivot vanishes. Where the judged sign is not 0, this
// one is the same but for rounding that the judged one leaves out.
struct Followed {
  int sign;
  double logMagnitude;
};

Followed FollowedAt(const Composition& x, double salinity, double T, double V) {
  StabilityMatrix A = FollowedMatrix(x, salinity, T, V, T);
  const int sign = LuDeterminantSign(A);
  return {sign, LuLogMagnitude(A)};
}

// The sign of the spinodal determinant at T, 0 where rounding may have
// set it: read from the matrix the secant follows, or else from the
// spinodal matrix by the search variables, whose determinant has the same
// sign and is at times the better determined.
int SpinodalSign(const Composition& x, double salinity, double T, double V) {
  const AmountDerivatives d =
      AmountDerivativesOf(x, salinity, T, DerivativeOrder::Second, Rounding::Bounded);
  // Where the attraction leaves the range of a double (at fifteen
  // components below about 100 K), every element is infinite or not a
  // number, and no sign can be read.
  if (!std::isfinite(d.attraction)) return 0;
  const SummedMatrix A = AmountMatrixTerms(d, T, V);
  const int sign = DeterminantSignOf(A.values, A.magnitudes).Sign();
  if (sign != 0) return sign;
  const SummedMatrix Q = SpinodalMatrixTerms(d, T, V, SearchVariables(d));
  return DeterminantSignOf(Q.values, Q.magnitudes).Sign();
}

// A search ends on a tiny step also where the determinant only jumps from
// one rounding to the next, or by orders of magnitude without changing
// sign. Its temperature counts only where the determinant demonstrably
// changes sign across it, judged on either side and not at the
// temperature itself, whose sign may be any.
bool RootDemonstrated(const Composition& x, double salinity, double V, double T) {
  for (double width : RootWidths) {
    const int below = SpinodalSign(x, salinity, T * (1 - width), V);
    if (below != 0 && SpinodalSign(x, salinity, T * (1 + width), V) == -below) return true;
  }
  return false;
}

}  // namespace

double SpinDetSolution(const Composition& x, double salinity, double Tstart, double V,
                       TraceRows rows) {
  if (PresentComponents(x).empty()) return 0.0;
  const auto D = [&](double T) {
    return SpinodalDeterminant(x, salinity, T, V, rows == TraceRows::FixedPerSearch ? Tstart : T);
  };
  const double T0 = Tstart, D0 = D(T0);
  const double T1 = 0.99 * T0, D1 = D(T1);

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
    Dcur = D(Tcur);
    RunBackgroundTask();
    if (!(std::fabs(step) < StepGuard && Tcur != 0.0)) return 0.0;
    if (std::fabs(step / Tcur) < RelativeStepTolerance || Dcur == 0.0)
      return RootDemonstrated(x, salinity, V, Tcur) ? Tcur : 0.0;
  }
  // A secant that circles its root in steps just above the tolerance
  // still ends next to it.
  return RootDemonstrated(x, salinity, V, Tcur) ? Tcur : 0.0;
}

namespace {

// Where the search for the root nearest a temperature stops halving the
// bracket: about a thousand times the resolution of a double.
constexpr double NearestRootResolution = 1e-13;
// Regula falsi passes before the bracket is halved on signs instead.
constexpr int RegulaFalsiPasses = 100;

// The root between T values lo and hi, whose signs are demonstrated and
// opposite, halved down to its resolution or to where rounding leaves the
// sign open.
double Bisect(const Composition& x, double salinity, double V, double lo, int loSign, double hi) {
  while (hi - lo > NearestRootResolution * hi) {
    const double mid = (lo + hi) / 2;
    const int sign = SpinodalSign(x, salinity, mid, V);
    if (sign == 0) return mid;
    (sign == loSign ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

int SignOf(double value) {
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// The determinant the secant follows at a temperature.
struct Sample {
  double T, D;
};

// The root of D between a and b, whose values have opposite signs: the
// middle of the bracket that regula falsi leaves (every temperature has a
// determinant, so it always leaves one).
template <class Determinant>
double RootOfFollowed(const Determinant& D, Sample a, Sample b) {
  const auto at = [&](double T) { return std::optional<Sample>(Sample{T, D(T)}); };
  const auto bracket =
      RegulaFalsi<&Sample::T, &Sample::D>(a, b, at, NearestRootResolution, RegulaFalsiPasses);
  return (bracket->lower.T + bracket->upper.T) / 2;
}

// The root between T values lo and hi, whose judged signs are opposite
// (lo's is loSign): first by regula falsi on the determinant the secant
// follows, which costs a fraction of a judged sign per pass, kept where
// the change of sign shows across it as a reported root's must, and else
// by halving the bracket on judged signs.
double RootBetween(const Composition& x, double salinity, double V, double lo, int loSign,
                   double hi) {
  const auto D = [&](double T) { return SpinodalDeterminant(x, salinity, T, V, hi); };
  const Sample a{lo, D(lo)}, b{hi, D(hi)};
  if (SignOf(a.D) == loSign && SignOf(b.D) == -loSign) {
    const double root = RootOfFollowed(D, a, b);
    if (RootDemonstrated(x, salinity, V, root)) return root;
  }
  return Bisect(x, salinity, V, lo, loSign, hi);
}

// The relative widths a search for the nearest root tries, narrowest
// first: tenfold each, ending on widest itself, which a product of them
// may miss by a rounding, or fall short of by up to ten times (a branch as
// steep as 500 in ln T over ln V, close to the co-volume, moves 2e-5
// across 4e-8 of V, beyond 1e-5 and within 4e-5). None where narrowest
// lies beyond widest.
std::vector<double> WidthsUpTo(double narrowest, double widest) {
  std::vector<double> widths;
  if (narrowest > widest * (1 + 1e-9)) return widths;
  for (double width = narrowest;; width = std::min(10 * width, widest)) {
    widths.push_back(width);
    if (width >= widest * (1 - 1e-9)) return widths;
  }
}

// The nearest root as the signs of the determinant the secant follows show
// it, at the same widths as the judged signs but at a fraction of their
// cost; 0.0 where they show none, or where the root they lead to is not
// demonstrated (their sign next to a root can be rounding).
double NearestRootOfFollowed(const Composition& x, double salinity, double V, double Tnear,
                             double narrowest, double widest) {
  const auto D = [&](double T) { return SpinodalDeterminant(x, salinity, T, V, Tnear); };
  const Sample centre{Tnear, D(Tnear)};
  if (!(centre.D != 0.0) || !std::isfinite(centre.D)) return 0.0;
  for (double width : WidthsUpTo(narrowest, widest)) {
    for (double T : {Tnear * (1 - width), Tnear * (1 + width)}) {
      const Sample side{T, D(T)};
      if (!OppositeSigns(side.D, centre.D)) continue;
      const double root = RootOfFollowed(D, side, centre);
      return RootDemonstrated(x, salinity, V, root) ? root : 0.0;
    }
  }
  return 0.0;
}

}  // namespace

double SpinodalTemperatureNear(const Composition& x, double salinity, double V, double Tnear,
                               double widest, double narrowest) {
  if (PresentComponents(x).empty() || !(Tnear > 0)) return 0.0;
  const int centre = SpinodalSign(x, salinity, Tnear, V);
  for (double width : WidthsUpTo(narrowest, widest)) {
    const double below = Tnear * (1 - width), above = Tnear * (1 + width);
    const int belowSign = SpinodalSign(x, salinity, below, V);
    const int aboveSign = SpinodalSign(x, salinity, above, V);
    if (centre != 0 && belowSign == -centre)
      return RootBetween(x, salinity, V, below, belowSign, Tnear);
    if (centre != 0 && aboveSign == -centre)
      return RootBetween(x, salinity, V, Tnear, centre, above);
    if (centre == 0 && belowSign != 0 && aboveSign == -belowSign)
      return RootBetween(x, salinity, V, below, belowSign, above);
  }
  return 0.0;
}

double SpinodalTemperatureAlongBranch(const Composition& x, double salinity, double V,
                                      double Tpredicted, double widest, double narrowest) {
  if (PresentComponents(x).empty() || !(Tpredicted > 0)) return 0.0;
  const double T = NearestRootOfFollowed(x, salinity, V, Tpredicted, narrowest, widest);
  return T > 0 ? T : SpinodalTemperatureNear(x, salinity, V, Tpredicted, widest, narrowest);
}

double SpinodalTemperatureFrom(const Composition& x, double salinity, double V, double Tfrom,
                               double direction, double widest) {
  if (PresentComponents(x).empty() || !(Tfrom > 0)) return 0.0;
  const int from = SpinodalSign(x, salinity, Tfrom, V);
  if (from == 0) return 0.0;
  double inner = Tfrom;
  for (double width : WidthsUpTo(10 * NearestRootFirstWidth, widest)) {
    const double outer = Tfrom * (1 + std::copysign(width, direction));
    const int sign = SpinodalSign(x, salinity, outer, V);
    if (sign == from) inner = outer;
    if (sign != -from) continue;
    const double root = direction < 0 ? RootBetween(x, salinity, V, outer, sign, inner)
                                      : RootBetween(x, salinity, V, inner, from, outer);
    return RootDemonstrated(x, salinity, V, root) ? root : 0.0;
  }
  return 0.0;
}

double SpinodalTemperatureBeside(const Composition& x, double salinity, double V, double Troot,
                                 double widest) {
  // Just beside the root the determinant has the sign of that side; a
  // second root further out turns it back.
  const double below =
      SpinodalTemperatureFrom(x, salinity, V, Troot * (1 - NearestRootFirstWidth), -1.0, widest);
  const double above =
      SpinodalTemperatureFrom(x, salinity, V, Troot * (1 + NearestRootFirstWidth), 1.0, widest);
  if (!(below > 0)) return above;
  if (!(above > 0)) return below;
  return Troot / below < above / Troot ? below : above;
}

namespace {

// The scan for every root: temperatures from the lowest spinodal
// temperature up to this one, each this factor above the one before. Two
// roots within one factor of each other leave the signs at its ends alike
// and are not seen; the spinodal of a brine near 100 % lies below 2500 K.
constexpr double HighestScannedTemperature = 1e4;
constexpr double ScanFactor = 1.02;

// Two roots within a step of the scan leave the determinant's signs at
// its temperatures alike, but its magnitude least near them: where the
// followed determinant's magnitude has a least value among three of the
// scan's temperatures of one sign, a golden-section search for the least
// magnitude between the outer two closes in on a root, and so passes
// between two where there are two: a temperature there of the opposite
// sign, judged as the scan's are, brackets both.
constexpr double GoldenShare = 0.6180339887498949;
constexpr int GoldenPasses = 40;

std::optional<double> OppositeSignBetween(const Composition& x, double salinity, double V,
                                          double lo, double hi, int runSign) {
  const auto at = [&](double T) { return FollowedAt(x, salinity, T, V); };
  double a = lo, b = hi;
  double c = b - GoldenShare * (b - a), d = a + GoldenShare * (b - a);
  Followed fc = at(c), fd = at(d);
  for (int pass = 0; pass < GoldenPasses; ++pass) {
    for (auto [T, f] : {std::pair{c, fc}, std::pair{d, fd}}) {
      if (f.sign == -runSign) return T;
    }
    if (fc.logMagnitude < fd.logMagnitude) {
      b = d;
      d = c;
      fd = fc;
      c = b - GoldenShare * (b - a);
      fc = at(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + GoldenShare * (b - a);
      fd = at(d);
    }
  }
  return std::nullopt;
}

void AddCloseRoots(const Composition& x, double salinity, double V,
                   const std::vector<double>& temperatures, const std::vector<Followed>& followed,
                   std::vector<double>& roots) {
  const std::size_t found = roots.size();
  for (std::size_t k = 1; k + 1 < temperatures.size(); ++k) {
    const int sign = followed[k].sign;
    if (sign == 0 || followed[k - 1].sign != sign || followed[k + 1].sign != sign) continue;
    if (!(followed[k].logMagnitude < followed[k - 1].logMagnitude &&
          followed[k].logMagnitude <= followed[k + 1].logMagnitude))
      continue;
    const double lo = temperatures[k - 1], hi = temperatures[k + 1];
    const std::optional<double> between = OppositeSignBetween(x, salinity, V, lo, hi, sign);
    if (!between) continue;
    const int middle = SpinodalSign(x, salinity, *between, V);
    const int loSign = SpinodalSign(x, salinity, lo, V);
    if (middle == 0 || loSign != -middle || SpinodalSign(x, salinity, hi, V) != -middle) continue;
    for (double root : {RootBetween(x, salinity, V, lo, loSign, *between),
                        RootBetween(x, salinity, V, *between, middle, hi)}) {
      const bool known = std::any_of(roots.begin(), roots.begin() + found, [&](double r) {
        return std::fabs(r - root) <= RootWidths[0] * r;
      });
      if (!known && RootDemonstrated(x, salinity, V, root)) roots.push_back(root);
    }
  }
  std::sort(roots.begin(), roots.end());
}

}  // namespace

std::vector<double> SpinodalTemperaturesAt(const Composition& x, double salinity, double V) {
  std::vector<double> roots;
  if (PresentComponents(x).empty()) return roots;
  // The scan reads the judged sign at each temperature, skips those that
  // rounding may have set, and closes in on the root between two that are
  // opposite. A judged sign costs several times the determinant the secant
  // follows, whose sign is the judged one wherever that is not 0; so the
  // signs of that determinant divide the temperatures into runs of one
  // sign, and within a run only the first and last judged signs that are
  // not 0 can change what the scan does: they are sought from either end.
  std::vector<double> temperatures{LowestSpinodalTemperature};
  for (double T = LowestSpinodalTemperature * ScanFactor; T <= HighestScannedTemperature;
       T *= ScanFactor)
    temperatures.push_back(T);
  const int count = static_cast<int>(temperatures.size());
  std::vector<Followed> followed(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k)
    followed[k] = FollowedAt(x, salinity, temperatures[k], V);
  const auto judged = [&](int k) { return SpinodalSign(x, salinity, temperatures[k], V); };

  int lo = 0, loSign = judged(0);
  // One judged sign, as the scan takes it: where rounding may have set it,
  // the scan reads on to the next one it can rely on.
  const auto take = [&](int k, int sign) {
    if (sign == 0) return;
    if (sign == -loSign) {
      const double root = RootBetween(x, salinity, V, temperatures[lo], loSign, temperatures[k]);
      if (RootDemonstrated(x, salinity, V, root)) roots.push_back(root);
    }
    lo = k;
    loSign = sign;
  };
  // Each judged sign of the temperatures from first to end, in order.
  const auto takeEach = [&](int first, int end) {
    for (int k = first; k < end; ++k)
      take(k, judged(k));
  };
  for (int first = 1; first < count;) {
    // A run: temperatures whose followed signs are one and the same, but
    // for a sign of 0, which stands alone.
    const int runSign = followed[first].sign;
    int end = first + 1;
    while (end < count && runSign != 0 && followed[end].sign == runSign)
      ++end;
    int k = first, sign = judged(k);
    while (sign == 0 && k + 1 < end)
      sign = judged(++k);
    take(k, sign);
    if (sign != 0 && sign == runSign) {
      // The signs between the first and the last that are not 0 are the
      // run's, and only move the scan's lower end on to the last.
      int last = end - 1, lastSign = 0;
      while (last > k && (lastSign = judged(last)) == 0)
        --last;
      if (last > k && lastSign == runSign) lo = last;
      if (last > k && lastSign != runSign) takeEach(k + 1, end);
    } else if (sign != 0) {
      // Where the followed sign misleads, every judged sign of the run
      // counts.
      takeEach(k + 1, end);
    }
    first = end;
  }
  AddCloseRoots(x, salinity, V, temperatures, followed, roots);
  return roots;
}

double SpinodalTemperature(const Composition& x, double salinity, double V,
                           const StartTemperatures& starts) {
  for (TraceRows rows : {TraceRows::FixedPerSearch, TraceRows::AtEachTemperature}) {
    // Without traces the second way is the first again.
    if (rows == TraceRows::AtEachTemperature && !HasTraces(x)) break;
    for (double Tstart : starts) {
      const double T = SpinDetSolution(x, salinity, Tstart, V, rows);
      if (T >= LowestSpinodalTemperature) return T;
    }
  }
  return 0.0;
}

}  // namespace Globals
