#include "eos/saturation.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "eos/components.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// Pressure where no correlation applies, MPa.
constexpr double DefaultPressure = 0.1;

using Term = std::pair<double, double>;  // coefficient, exponent of τ

// Wagner-type form: P = Pc·exp((Tc/T)·Σ a_k·τ^e_k).
double FormW(std::initializer_list<Term> terms, double tau, double Tc, double Pc, double T) {
  double s = 0;
  for (const auto& [coefficient, exponent] : terms)
    s += coefficient * std::pow(tau, exponent);
  return Pc * std::exp(s * Tc / T);
}

// Polynomial in τ without the factor Tc/T.
double FormS(double a1, double a2, double a3, double a4, double tau, double Pc) {
  const double s =
      a1 * tau + a2 * (tau * tau) + a3 * (tau * tau * tau) + a4 * (tau * tau * tau * tau);
  return Pc * std::exp(s);
}

double FormN2(double T, double Tc, double Pc) {
  const double x = Tc / T - 1;
  const double u = 1 - 5.072183802 * x + 13.67990776 * std::pow(x, 1.9) -
                   11.94002133 * std::pow(x, 2.4) + 2.641788411 * std::pow(x, 3.5) -
                   0.3781265428 * std::pow(x, 5.5) + 0.07593697713 * std::pow(x, 7.0);
  return u * Pc * T / Tc;
}

// Gives the pressure in units of 0.1 MPa; Pc does not enter.
double FormCO(double Tr) {
  return std::exp(-7.461267899 / Tr + 16.516128685 - 12.217914523 * Tr + 9.048182735 * (Tr * Tr) -
                  2.331639377 * (Tr * Tr * Tr) + 0.892713142 * std::pow(1 - Tr, 1.25)) /
         10;
}

double FormC2H6(double tau, double Pc) {
  return Pc *
         std::exp(-7.955315 * tau / (1 - tau) + 1.532027 * tau + 14.78068 * std::pow(tau, 1.9) -
                  13.43179 * (tau * tau) + 4.704891 * (tau * tau * tau));
}

double FormH2(double T) {
  return std::exp((4.9017 - 167.65 / T) + 441.17 / (T * T));
}

// The line through (Tt, 0.1 MPa) and (Tc, Pc), valid at any temperature.
double StraightLine(double T, double Tt, double Tc, double Pc) {
  return (0.1 * Tc - Pc * Tt) / (Tc - Tt) + T * (Pc - 0.1) / (Tc - Tt);
}

// 10^(A − B/T), the outside rule of the Antoine-like forms.
double PowerOfTen(double A, double B, double T) {
  return std::pow(10.0, -B / T + A);
}

// exp(A − B/T − C/T²).
double ExpForm(double A, double B, double C, double T) {
  return std::exp((A - B / T) - C / (T * T));
}

}  // namespace

double SaturationPressure(Component i, double T) {
  CriticalValues();
  double P = DefaultPressure;
  if (!IsComponent(i)) return P;
  const double Tt = Ttrip[i];
  const double Tc = Tcrit[i];
  const double Pc = Pcrit[i];
  const double Tr = T / Tc;
  const double tau = 1 - Tr;
  const bool inRange = !(T < Tt) && !(T > Tc);

  switch (i) {
    case NaCl:
      P = StraightLine(T, Tt, Tc, Pc);
      if (P < DefaultPressure) P = DefaultPressure;
      break;
    case H2O:
      P = inRange ? FormW({{-7.85951783, 1},
                           {1.84408259, 1.5},
                           {-11.7866497, 3},
                           {22.6807411, 3.5},
                           {-15.9618719, 4},
                           {1.80122502, 7.5}},
                          tau, Tc, Pc, T)
                  : PowerOfTen(4.6637, 2125.7, T);
      break;
    case CO2:
      P = inRange ? FormW({{-7.057346, 1}, {1.932188, 1.5}, {-1.636312, 2}, {-3.31247, 4}}, tau, Tc,
                          Pc, T)
                  : PowerOfTen(3.8871, 918.2444, T);
      break;
    case CH4:
      P = inRange ? FormW({{-6.036219, 1}, {1.409353, 1.5}, {-0.4945199, 2}, {-1.443048, 4.5}}, tau,
                          Tc, Pc, T)
                  : PowerOfTen(3.2462, 492.3749, T);
      break;
    case N2:
      P = inRange ? FormN2(T, Tc, Pc) : PowerOfTen(2.9428, 304.98, T);
      break;
    case H2S:
      P = inRange ? FormS(-5.7856, -9.4242, 16.381, -48.551, tau, Pc)
                  : ExpForm(7.4204, 1806.2, 55558, T);
      break;
    case NH3:
      P = inRange ? FormS(-6.6722, -9.6203, 16.201, -55.553, tau, Pc)
                  : ExpForm(8.4513, 2271.3, 73160, T);
      break;
    case H2:
      if (!(T < Tt)) P = FormH2(T);
      break;
    case O2:
      P = inRange ? FormW({{-6.043938, 1},
                           {1.175627, 1.5},
                           {-0.994086, 3},
                           {-3.456781, 7},
                           {3.361499, 9}},
                          tau, Tc, Pc, T)
                  : ExpForm(6.75, 773.12, 3879.5, T);
      break;
    case CO:
      P = inRange ? FormCO(Tr) : ExpForm(6.5881, 690.21, 2875.4, T);
      break;
    case C2H6:
      P = inRange ? FormC2H6(tau, Pc) : PowerOfTen(3.43391, 838.52005, T);
      break;
    default:  // Ar, C3H8, iC4H10, nC4H10
      P = StraightLine(T, Tt, Tc, Pc);
      break;
  }
  return P;
}

}  // namespace Globals
