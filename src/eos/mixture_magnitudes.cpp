#include "eos/mixture_magnitudes.h"

#include <cmath>
#include <limits>

#include "eos/attraction_correlations.h"
#include "eos/correlation_errors.h"
#include "eos/mixing.h"
#include "eos/salinity_derivatives.h"

namespace Globals {
namespace {

// Excesses of a record's entries over their values, in units of
// roundingsPerMagnitude·ε: of one error of a correlation, or of all that
// the magnitudes take.
struct Excesses {
  // Of each base value g_k per unit of it: a0's for NaCl and H2O, CH4's
  // and N2's. A cross term sqrt(g_i·g_j) carries half of the sum of its
  // bases'.
  ComponentVector baseShare{};
  // Of each diagonal entry a_kk, the brine block's under NaCl and H2O.
  ComponentVector diagonal{};
  double associationShare = 0.0;    // of the association term, per unit of it
  std::array<double, 3> slopes{};   // of the slopes of ln a0
  BrineAmountDerivatives salinity;  // of the salinity derivatives
};

// Each error of a correlation in excess of this share of what it moves
// goes apart (MixtureError); at most the size of the roundings the
// magnitudes count, it adds at most as much to them.
constexpr double LargeShare = 1.0;

// An excess per unit of the size of what it moves.
double Share(double excess, double size) {
  if (excess == 0) return 0.0;
  return size > 0 ? excess / size : std::numeric_limits<double>::infinity();
}

// The measured errors of the correlations: those within LargeShare of
// what they move, summed into the excesses the magnitudes take, and each
// of the others into excesses of its own.
struct Sorted {
  Excesses small;
  std::vector<Excesses> large;

  // set writes the error's excesses into those it is given.
  template <class Setter>
  void Add(double share, Setter set) {
    if (share == 0) return;
    if (share > LargeShare)
      set(large.emplace_back());
    else
      set(small);
  }
};

Sorted SortedErrors(const MixtureParameters& p, double unit) {
  const CorrelationErrors errors = CorrelationErrorsAt(p.salinity, p.T, p.x);
  Sorted sorted;
  // a0 moves every cross term of NaCl and H2O.
  const double a0Share = errors.a0Exponent / unit;
  sorted.Add(a0Share, [&](Excesses& e) { e.baseShare[NaCl] = e.baseShare[H2O] = a0Share; });
  for (int k = 0; k < 3; ++k) {
    const double slope = errors.a0Slopes[k] / unit;
    sorted.Add(Share(slope, std::fabs(p.a0ExponentSlopes[k])),
               [&](Excesses& e) { e.slopes[k] = slope; });
  }
  const double associationShare = errors.associationExponent / unit;
  sorted.Add(associationShare, [&](Excesses& e) { e.associationShare = associationShare; });
  for (Component k : {H2O, CO2, CH4, N2}) {
    // The brine block's under H2O.
    const double entry = p.attraction[k][k], diagonal = errors.diagonal[k] / unit;
    if (entry == 0) continue;
    sorted.Add(Share(diagonal, entry), [&](Excesses& e) {
      e.diagonal[k] = diagonal;
      // CH4's and N2's are also their base values.
      if (k == CH4 || k == N2) e.baseShare[k] = diagonal / p.base[k];
    });
  }
  return sorted;
}

// The salinity derivatives' differences of masses taken as their sums,
// less the values.
BrineAmountDerivatives SalinityExcess(const MixtureParameters& p) {
  const BrineAmountDerivatives& w = p.salinityDerivatives;
  BrineAmountDerivatives e = SalinityDerivativeMagnitudesAt(p.x);
  for (int i = 0; i < 2; ++i) {
    e.first[i] -= std::fabs(w.first[i]);
    for (int j = 0; j < 2; ++j) {
      e.second[i][j] -= std::fabs(w.second[i][j]);
      for (int k = 0; k < 2; ++k)
        e.third[i][j][k] -= std::fabs(w.third[i][j][k]);
    }
  }
  return e;
}

// |w| + share·excess.
BrineAmountDerivatives Magnitudes(const BrineAmountDerivatives& w,
                                  const BrineAmountDerivatives& excess, double share) {
  BrineAmountDerivatives m;
  for (int i = 0; i < 2; ++i) {
    m.first[i] = std::fabs(w.first[i]) + share * excess.first[i];
    for (int j = 0; j < 2; ++j) {
      m.second[i][j] = std::fabs(w.second[i][j]) + share * excess.second[i][j];
      for (int k = 0; k < 2; ++k)
        m.third[i][j][k] = std::fabs(w.third[i][j][k]) + share * excess.third[i][j][k];
    }
  }
  return m;
}

enum class Entries { Values, Magnitudes };

// The record p at its values or magnitudes with share times the excesses
// added, association being the association term.
MixtureParameters WithExcess(const MixtureParameters& p, const Excesses& e, double share,
                             Entries entries, double association) {
  MixtureParameters m = p;
  // Every entry of the attraction matrix is at least 0 (aMixture replaces
  // a negative one by 0, which stays 0); the brine block's entries are its
  // diagonal's, the others off the diagonal cross terms, those of a brine
  // member with CO2 with the association term added. Only those of present
  // components enter the derivatives.
  for (Component i = 0; i < ComponentCount; ++i) {
    if (!(p.x[i] > 0)) continue;
    for (Component j = 0; j < ComponentCount; ++j) {
      double& entry = m.attraction[i][j];
      if (!(p.x[j] > 0) || entry == 0) continue;
      if (IsBrine(i) && IsBrine(j))
        entry += share * e.diagonal[H2O];
      else if (i == j)
        entry += share * e.diagonal[i];
      else
        entry *= 1 + share * (e.baseShare[i] + e.baseShare[j]) / 2;
    }
  }
  for (Component k = CO2; k < ComponentCount; ++k)
    m.crossTerm[k] = p.crossTerm[k] * (1 + share * (e.baseShare[H2O] + e.baseShare[k]) / 2);
  for (Component brine : {NaCl, H2O}) {
    if (p.attraction[brine][CO2] == 0) continue;
    m.attraction[brine][CO2] = m.attraction[CO2][brine] =
        m.crossTerm[CO2] + association * (1 + share * e.associationShare);
  }
  m.mixtureAttraction = QuadraticSum(p.x, m.attraction);
  m.partnerCrossSum = PartnerCrossSum(p, m.crossTerm);
  for (int k = 0; k < 3; ++k) {
    const double slope = p.a0ExponentSlopes[k];
    m.a0ExponentSlopes[k] =
        (entries == Entries::Magnitudes ? std::fabs(slope) : slope) + share * e.slopes[k];
  }
  if (entries == Entries::Magnitudes) {
    for (double& b : m.coVolume)
      b = std::fabs(b);
    m.mixtureCoVolume = LinearSum(p.x, m.coVolume);
    m.brineSlope = std::fabs(p.brineSlope);
    m.brineCoVolumeSlope = std::fabs(p.brineCoVolumeSlope);
    m.salinityDerivatives = Magnitudes(p.salinityDerivatives, e.salinity, share);
  }
  m.logA0Derivatives = AlongSalinity(m.salinityDerivatives, m.a0ExponentSlopes);
  return m;
}

}  // namespace

MixtureRoundings MixtureRoundingsOf(const MixtureParameters& p, double roundingsPerMagnitude) {
  const double unit = roundingsPerMagnitude * std::numeric_limits<double>::epsilon();
  const double association = Correlations::Association(p.T);
  Sorted sorted = SortedErrors(p, unit);
  sorted.small.salinity = SalinityExcess(p);
  MixtureRoundings r{WithExcess(p, sorted.small, 1.0, Entries::Magnitudes, association), {}};
  // The records move by Step times the error itself, unit times its
  // excess.
  const double share = MixtureError::Step * unit;
  for (const Excesses& one : sorted.large) {
    r.errors.push_back({WithExcess(p, one, share, Entries::Values, association),
                        WithExcess(p, one, -share, Entries::Values, association), 1 / (2 * share)});
  }
  return r;
}

}  // namespace Globals
