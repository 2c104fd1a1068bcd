#include "eos/mixing.h"

#include <cmath>

#include "eos/components.h"
#include "eos/constants.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// 2^(1/3) − 1, the Redlich–Kwong factor of the co-volume.
double CubeRootOfTwoMinusOne() {
  return std::pow(2.0, 1.0 / 3.0) - 1.0;
}

// Co-volume of NaCl and of H2O, which form one brine pseudo-component.
double BrineCoVolume(double s) {
  return 14.6 - 0.04420283 * s;
}

// Attraction parameter of NaCl and H2O on the diagonal.
double BrineDiagonal(double s, double t) {
  const double E = std::exp(-0.00982646 * t);
  return (111.3057 + 50.70033 * E - 8.05658 * E * s) * 101325;
}

double CO2Diagonal(double t) {
  return (73030000 - 71400 * t + 21.57 * (t * t)) * 0.101325;
}
double CH4Diagonal(double t) {
  return 3124440 - 2400 * t;
}
double N2Diagonal(double t) {
  return 1634250 - 5000 * t;
}

// Base value of CO2 in the cross terms.
constexpr double CO2CrossBase = 4660950;

// Association term of H2O–CO2 and NaCl–CO2.
double Association(double T) {
  const double T2 = T * T;
  const double K = std::exp(-11.071 + 5953 / T - 2746000 / T2 + 464600000 / (T2 * T)) / 0.101325;
  return R2 * T2 * std::sqrt(T) * K / 2;
}

double Polynomial(double c0, double c1, double c2, double c3, double t) {
  return c0 + c1 * t + c2 * (t * t) + c3 * (t * t * t);
}

}  // namespace

double bMixture(const Composition& x, double massNaCl) {
  CriticalValues();
  const double factor = CubeRootOfTwoMinusOne();
  for (Component i = 2; i < ComponentCount; ++i)
    b[i] = (factor * R * Tcrit[i]) / (3 * Pcrit[i]);
  b[NaCl] = BrineCoVolume(massNaCl);
  b[H2O] = b[NaCl];
  double sum = 0.0;
  for (Component i = 0; i < ComponentCount; ++i)
    sum += x[i] * b[i];
  return sum;
}

double a0(double massNaCl, double T) {
  const double t = T - ZeroCelsius;
  const double s = massNaCl;
  const double c0 = Polynomial(4.881243, 0.001823047, -1.712269e-05, 6.479419e-09, t);
  const double c1 = Polynomial(0.02636494, -0.000536994, 2.687074e-06, -4.321741e-09, t);
  const double c2 = Polynomial(0.006802827, -9.48023e-05, 3.770339e-07, -5.075318e-10, t);
  const double c3 = 5.235827e-05 + -3.505272e-08 * t;
  return 101325 * std::exp(c0 + c1 * s + c2 * (s * s) + c3 * (s * s * s));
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
  a[H2O][H2O] = BrineDiagonal(massNaCl, t);
  a[NaCl][NaCl] = a[H2O][H2O];
  a[CO2][CO2] = CO2Diagonal(t);
  a[CH4][CH4] = CH4Diagonal(t);
  a[N2][N2] = N2Diagonal(t);

  g[H2O] = a0(massNaCl, T);
  g[NaCl] = g[H2O];
  g[CO2] = CO2CrossBase;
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

  const double association = Association(T);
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
