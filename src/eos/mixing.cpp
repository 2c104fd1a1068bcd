#include "eos/mixing.h"

#include <cmath>

#include "eos/attraction_correlations.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// 2^(1/3) − 1, the Redlich–Kwong factor of the co-volume.
double CubeRootOfTwoMinusOne() {
  return std::pow(2.0, 1.0 / 3.0) - 1.0;
}

// c0 + c1·t + c2·t² + c3·t³, powers by repeated multiplication.
double Polynomial(const std::array<double, 4>& c, double t) {
  return c[0] + c[1] * t + c[2] * (t * t) + c[3] * (t * t * t);
}

}  // namespace

double bMixture(const Composition& x, double massNaCl) {
  CriticalValues();
  const double factor = CubeRootOfTwoMinusOne();
  for (Component i = 2; i < ComponentCount; ++i)
    b[i] = (factor * R * Tcrit[i]) / (3 * Pcrit[i]);
  b[NaCl] = Correlations::BrineCoVolume(massNaCl);
  b[H2O] = b[NaCl];
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i)
    sum += x[i] * b[i];
  return sum;
}

double a0(double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  const double s = massNaCl;
  const auto& c = Correlations::a0Exponent;
  return Correlations::BrineUnit *
         std::exp(Polynomial(c[0], t) + Polynomial(c[1], t) * s + Polynomial(c[2], t) * (s * s) +
                  Polynomial(c[3], t) * (s * s * s));
}

double aMixture(const Composition& x, double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  CriticalValues();

  // g is the base of the geometric-mean cross terms.
  ComponentVector g{};
  const double factor = CubeRootOfTwoMinusOne();
  for (Component i = 5; i < ComponentCount; ++i) {
    a[i][i] = R2 * (Tcrit[i] * Tcrit[i]) * std::sqrt(Tcrit[i]) / (9 * Pcrit[i] * factor);
    g[i] = a[i][i];
  }
  a[H2O][H2O] = Correlations::BrineDiagonal(massNaCl, t);
  a[NaCl][NaCl] = a[H2O][H2O];
  a[CO2][CO2] = Correlations::CO2Diagonal(t);
  a[CH4][CH4] = Correlations::CH4Diagonal(t);
  a[N2][N2] = Correlations::N2Diagonal(t);

  g[H2O] = a0(massNaCl, T);
  g[NaCl] = g[H2O];
  g[CO2] = Correlations::CO2CrossBase;
  g[CH4] = a[CH4][CH4];
  g[N2] = a[N2][N2];
  // A term that has turned negative has left the range of its correlation.
  for (double& gi : g) {
    if (gi < 0) gi = 0;
  }

  for (Component i = 0; i < ComponentCount; ++i) {
    for (Component j = 0; j < ComponentCount; ++j) {
      if (i != j) a[i][j] = std::sqrt(g[i] * g[j]);
      if (a[i][j] < 0) a[i][j] = 0;
    }
  }
  a[NaCl][H2O] = a[NaCl][NaCl];
  a[H2O][NaCl] = a[H2O][H2O];

  const double association = Correlations::Association(T);
  a[H2O][CO2] = a[H2O][CO2] + association;
  a[CO2][H2O] = a[H2O][CO2];
  a[NaCl][CO2] = a[NaCl][CO2] + association;
  a[CO2][NaCl] = a[NaCl][CO2];

  // A pair absent from the fluid adds nothing, also where its a_ij has
  // overflowed at very low temperature (0·∞ would poison the sum).
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i) {
    for (Component j = 0; j < ComponentCount; ++j) {
      const double weight = x[i] * x[j];
      if (weight != 0) sum += weight * a[i][j];
    }
  }
  return sum;
}

double MolNaClPerMole(double x1, double w, double mmNaCl, double mmH2O) {
  return x1 * mmH2O * w / (100 - w) / mmNaCl;
}

}  // namespace Globals
