#include "eos/mixing.h"

#include <array>
#include <cmath>

#include "eos/attraction_correlations.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/correlation_formulas.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// 2^(1/3) − 1, the Redlich–Kwong factor of the co-volume.
double CubeRootOfTwoMinusOne() {
  return std::pow(2.0, 1.0 / 3.0) - 1.0;
}

// Redlich–Kwong attraction parameter of a pure component from its critical
// constants, units of a.
double CriticalPointAttraction(Component k, double factor) {
  const double Tc = CriticalTemperature(k);
  return R2 * (Tc * Tc) * std::sqrt(Tc) / (9 * CriticalPressure(k) * factor);
}

// Geometric mean of two cross-term bases. A base of 0 gives 0 even where
// the other has overflowed: above about 6000 K a0 is infinite, and a gas
// whose correlation has left its range takes no part in the attraction.
double CrossTerm(double gi, double gj) {
  if (gi == 0 || gj == 0) return 0.0;
  return std::sqrt(gi * gj);
}

// A base value that the component table alone sets: CO2's and those of
// H2S to nC4H10.
bool IsTableBase(Component k) {
  return k == CO2 || k >= H2S;
}

// What the component table alone sets, the same at every state, formed
// once (the stability searches build the attraction matrix hundreds of
// times): the co-volumes of the gases, the table bases, and the cross
// terms of every pair of them, each formed as it was at every state.
struct TableTerms {
  ComponentVector coVolume{};
  ComponentVector base{};
  AttractionMatrix cross{};
};

const TableTerms& FromTheTable() {
  static const TableTerms terms = [] {
    const double factor = CubeRootOfTwoMinusOne();
    TableTerms t;
    for (Component i = CO2; i < ComponentCount; ++i)
      t.coVolume[i] = (factor * R * CriticalTemperature(i)) / (3 * CriticalPressure(i));
    for (Component k = H2S; k < ComponentCount; ++k)
      t.base[k] = CriticalPointAttraction(k, factor);
    t.base[CO2] = Correlations::CO2CrossBase;
    for (Component i = CO2; i < ComponentCount; ++i) {
      for (Component j = CO2; j < ComponentCount; ++j) {
        if (IsTableBase(i) && IsTableBase(j)) t.cross[i][j] = CrossTerm(t.base[i], t.base[j]);
      }
    }
    return t;
  }();
  return terms;
}

}  // namespace

ComponentVector CoVolumes(double salinity) {
  ComponentVector bi = FromTheTable().coVolume;
  bi[NaCl] = Correlations::BrineCoVolume(salinity);
  bi[H2O] = bi[NaCl];
  return bi;
}

double bMixture(const Composition& x, double salinity) {
  CriticalValues();
  b = CoVolumes(salinity);
  return LinearSum(x, b);
}

double a0(double salinity, double T) {
  using namespace Correlations;
  return BrineUnit * std::exp(a0ExponentOf(a0PolynomialsOf(a0Exponent, T - ZeroCelsius), salinity));
}

std::array<double, 3> a0ExponentSlopes(double salinity, double T) {
  using namespace Correlations;
  return a0ExponentSlopesOf(a0PolynomialsOf(a0Exponent, T - ZeroCelsius), salinity);
}

ComponentVector AttractionBase(double salinity, double T) {
  const double t = T - ZeroCelsius;
  ComponentVector g = FromTheTable().base;
  g[H2O] = a0(salinity, T);
  g[NaCl] = g[H2O];
  g[CH4] = Correlations::CH4Diagonal(t);
  g[N2] = Correlations::N2Diagonal(t);
  return g;
}

double BrineSlope(double T) {
  using namespace Correlations;
  return BrineSalinity * std::exp(BrineDecay * (T - ZeroCelsius)) * BrineUnit;
}

AttractionMatrix AttractionMatrixAt(double salinity, double T) {
  return AttractionMatrixOf(AttractionBase(salinity, T), salinity, T);
}

namespace {

// A cross term, formed alike wherever it is needed: from the table's, or
// from the base values g.
double CrossTermOf(const AttractionMatrix& table, const ComponentVector& g, Component i,
                   Component j) {
  return IsTableBase(i) && IsTableBase(j) ? table[i][j] : CrossTerm(g[i], g[j]);
}

// Components in ascending order, at most all of them.
struct Components {
  std::array<Component, ComponentCount> list{};
  int count = 0;
};

// The matrix with the cross terms of every pair of the components among,
// and those of NaCl and H2O with CO2; the others 0.
AttractionMatrix AttractionMatrixAmong(ComponentVector g, double salinity, double T,
                                       const Components& among) {
  const double t = T - ZeroCelsius;
  AttractionMatrix m{};
  for (Component k = H2S; k < ComponentCount; ++k)
    m[k][k] = g[k];
  m[H2O][H2O] = Correlations::BrineDiagonal(salinity, t);
  m[NaCl][NaCl] = m[H2O][H2O];
  m[CO2][CO2] = Correlations::CO2Diagonal(t);
  m[CH4][CH4] = Correlations::CH4Diagonal(t);
  m[N2][N2] = Correlations::N2Diagonal(t);

  // A term that has turned negative has left the range of its correlation.
  for (double& gi : g) {
    if (gi < 0) gi = 0;
  }
  for (Component k = 0; k < ComponentCount; ++k) {
    if (m[k][k] < 0) m[k][k] = 0;
  }
  // A cross term is the same for both orders of its pair.
  const AttractionMatrix& table = FromTheTable().cross;
  for (int a = 0; a < among.count; ++a) {
    for (int c = a + 1; c < among.count; ++c) {
      const Component i = among.list[a], j = among.list[c];
      m[i][j] = m[j][i] = CrossTermOf(table, g, i, j);
    }
  }
  for (Component brine : {NaCl, H2O})
    m[brine][CO2] = m[CO2][brine] = CrossTermOf(table, g, brine, CO2);
  m[NaCl][H2O] = m[NaCl][NaCl];
  m[H2O][NaCl] = m[H2O][H2O];

  const double association = Correlations::Association(T);
  m[H2O][CO2] = m[H2O][CO2] + association;
  m[CO2][H2O] = m[H2O][CO2];
  m[NaCl][CO2] = m[NaCl][CO2] + association;
  m[CO2][NaCl] = m[NaCl][CO2];
  return m;
}

}  // namespace

AttractionMatrix AttractionMatrixOf(ComponentVector g, double salinity, double T) {
  Components every;
  for (Component k = 0; k < ComponentCount; ++k)
    every.list[every.count++] = k;
  return AttractionMatrixAmong(g, salinity, T, every);
}

AttractionMatrix AttractionMatrixOfPresent(ComponentVector g, double salinity, double T,
                                           const Composition& x) {
  Components present;
  for (Component k = 0; k < ComponentCount; ++k) {
    if (x[k] > 0) present.list[present.count++] = k;
  }
  return AttractionMatrixAmong(g, salinity, T, present);
}

double aMixture(const Composition& x, double salinity, double T) {
  CriticalValues();
  a = AttractionMatrixAt(salinity, T);
  return QuadraticSum(x, a);
}

double QuadraticSum(const Composition& x, const AttractionMatrix& aij) {
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    if (x[i] == 0) continue;
    for (Component j = 0; j < ComponentCount; ++j) {
      const double weight = x[i] * x[j];
      if (weight != 0) sum += weight * aij[i][j];
    }
  }
  return sum;
}

double LinearSum(const Composition& x, const ComponentVector& bi) {
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i)
    sum += x[i] * bi[i];
  return sum;
}

double MolNaClPerMole(double x1, double w, double mmNaCl, double mmH2O) {
  return x1 * mmH2O * w / (100 - w) / mmNaCl;
}

}  // namespace Globals
