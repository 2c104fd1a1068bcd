#include "eos/saturation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "eos/components.h"
#include "eos/module_state.h"

namespace Globals {
namespace {

// Pressure where no correlation applies, MPa.
constexpr double DefaultPressure = 0.1;

using Term = std::pair<double, double>;  // coefficient, exponent

// Wagner-type sets (H2O, CO2, CH4, O2): P = Pc·exp((Tc/T)·Σ a_k·τ^e_k) with
// τ = 1 − T/Tc; the coefficients a_k are dimensionless.
constexpr std::array<Term, 6> H2OWagner{{{-7.85951783, 1},
                                         {1.84408259, 1.5},
                                         {-11.7866497, 3},
                                         {22.6807411, 3.5},
                                         {-15.9618719, 4},
                                         {1.80122502, 7.5}}};
constexpr std::array<Term, 4> CO2Wagner{
    {{-7.057346, 1}, {1.932188, 1.5}, {-1.636312, 2}, {-3.31247, 4}}};
constexpr std::array<Term, 4> CH4Wagner{
    {{-6.036219, 1}, {1.409353, 1.5}, {-0.4945199, 2}, {-1.443048, 4.5}}};
constexpr std::array<Term, 5> O2Wagner{
    {{-6.043938, 1}, {1.175627, 1.5}, {-0.994086, 3}, {-3.456781, 7}, {3.361499, 9}}};

// Polynomial sets (H2S, NH3): P = Pc·exp(a_1·τ + a_2·τ² + a_3·τ³ + a_4·τ⁴),
// dimensionless a_k.
constexpr std::array<double, 4> H2SPolynomial{-5.7856, -9.4242, 16.381, -48.551};
constexpr std::array<double, 4> NH3Polynomial{-6.6722, -9.6203, 16.201, -55.553};

// N2: P = u·Pc·T/Tc with u = 1 + Σ c_k·x^e_k and x = Tc/T − 1,
// dimensionless c_k.
constexpr std::array<Term, 6> N2Terms{{{-5.072183802, 1},
                                       {13.67990776, 1.9},
                                       {-11.94002133, 2.4},
                                       {2.641788411, 3.5},
                                       {-0.3781265428, 5.5},
                                       {0.07593697713, 7.0}}};

// CO: P = exp(inverse/Tr + constant + linear·Tr + square·Tr² + cube·Tr³
// + root·(1 − Tr)^1.25) in units of 0.1 MPa, Tr = T/Tc, dimensionless
// coefficients; Pc does not enter.
struct COCoefficients {
  double inverse, constant, linear, square, cube, root;
};
constexpr COCoefficients COTerms{-7.461267899, 16.516128685, -12.217914523,
                                 9.048182735,  -2.331639377, 0.892713142};
constexpr double COExponentOfRoot = 1.25;
constexpr double COPressureUnit = 10;  // the correlation's unit per MPa

// C2H6: P = Pc·exp(c_0·τ/(1 − τ) + c_1·τ + c_2·τ^1.9 + c_3·τ² + c_4·τ³).
constexpr std::array<double, 5> C2H6Coefficients{-7.955315, 1.532027, 14.78068, -13.43179,
                                                 4.704891};
constexpr double C2H6Exponent = 1.9;

// H2 from its triple point on: P = exp((A − B/T) + C/T²) MPa, B in K, C in K².
struct ExpCoefficients {
  double A, B, C;
};
constexpr ExpCoefficients H2Above{4.9017, 167.65, 441.17};

// Outside the triple-to-critical range: log10(P/MPa) = A − B/T, B in K ...
struct PowerOfTenCoefficients {
  double A, B;
};
constexpr PowerOfTenCoefficients H2OOutside{4.6637, 2125.7};
constexpr PowerOfTenCoefficients CO2Outside{3.8871, 918.2444};
constexpr PowerOfTenCoefficients CH4Outside{3.2462, 492.3749};
constexpr PowerOfTenCoefficients N2Outside{2.9428, 304.98};
constexpr PowerOfTenCoefficients C2H6Outside{3.43391, 838.52005};
// ... or ln(P/MPa) = A − B/T − C/T², B in K, C in K².
constexpr ExpCoefficients H2SOutside{7.4204, 1806.2, 55558};
constexpr ExpCoefficients NH3Outside{8.4513, 2271.3, 73160};
constexpr ExpCoefficients O2Outside{6.75, 773.12, 3879.5};
constexpr ExpCoefficients COOutside{6.5881, 690.21, 2875.4};

template <std::size_t N>
double FormW(const std::array<Term, N>& terms, double tau, double Tc, double Pc, double T) {
  double s = 0;
  for (const auto& [coefficient, exponent] : terms)
    s += coefficient * std::pow(tau, exponent);
  return Pc * std::exp(s * Tc / T);
}

double FormS(const std::array<double, 4>& c, double tau, double Pc) {
  const double s =
      c[0] * tau + c[1] * (tau * tau) + c[2] * (tau * tau * tau) + c[3] * (tau * tau * tau * tau);
  return Pc * std::exp(s);
}

double FormN2(double T, double Tc, double Pc) {
  const double x = Tc / T - 1;
  double u = 1;
  for (const auto& [coefficient, exponent] : N2Terms)
    u += coefficient * std::pow(x, exponent);
  return u * Pc * T / Tc;
}

double FormCO(double Tr) {
  return std::exp(COTerms.inverse / Tr + COTerms.constant + COTerms.linear * Tr +
                  COTerms.square * (Tr * Tr) + COTerms.cube * (Tr * Tr * Tr) +
                  COTerms.root * std::pow(1 - Tr, COExponentOfRoot)) /
         COPressureUnit;
}

double FormC2H6(double tau, double Pc) {
  const auto& c = C2H6Coefficients;
  return Pc * std::exp(c[0] * tau / (1 - tau) + c[1] * tau + c[2] * std::pow(tau, C2H6Exponent) +
                       c[3] * (tau * tau) + c[4] * (tau * tau * tau));
}

double FormH2(double T) {
  const auto& c = H2Above;
  return std::exp((c.A - c.B / T) + c.C / (T * T));
}

// The line through (Tt, 0.1 MPa) and (Tc, Pc), valid at any temperature.
double StraightLine(double T, double Tt, double Tc, double Pc) {
  return (0.1 * Tc - Pc * Tt) / (Tc - Tt) + T * (Pc - 0.1) / (Tc - Tt);
}

double PowerOfTen(const PowerOfTenCoefficients& c, double T) {
  return std::pow(10.0, -c.B / T + c.A);
}

double ExpForm(const ExpCoefficients& c, double T) {
  return std::exp((c.A - c.B / T) - c.C / (T * T));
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
      P = inRange ? FormW(H2OWagner, tau, Tc, Pc, T) : PowerOfTen(H2OOutside, T);
      break;
    case CO2:
      P = inRange ? FormW(CO2Wagner, tau, Tc, Pc, T) : PowerOfTen(CO2Outside, T);
      break;
    case CH4:
      P = inRange ? FormW(CH4Wagner, tau, Tc, Pc, T) : PowerOfTen(CH4Outside, T);
      break;
    case N2:
      P = inRange ? FormN2(T, Tc, Pc) : PowerOfTen(N2Outside, T);
      break;
    case H2S:
      P = inRange ? FormS(H2SPolynomial, tau, Pc) : ExpForm(H2SOutside, T);
      break;
    case NH3:
      P = inRange ? FormS(NH3Polynomial, tau, Pc) : ExpForm(NH3Outside, T);
      break;
    case H2:
      if (!(T < Tt)) P = FormH2(T);
      break;
    case O2:
      P = inRange ? FormW(O2Wagner, tau, Tc, Pc, T) : ExpForm(O2Outside, T);
      break;
    case CO:
      P = inRange ? FormCO(Tr) : ExpForm(COOutside, T);
      break;
    case C2H6:
      P = inRange ? FormC2H6(tau, Pc) : PowerOfTen(C2H6Outside, T);
      break;
    default:  // Ar, C3H8, iC4H10, nC4H10
      P = StraightLine(T, Tt, Tc, Pc);
      break;
  }
  return P;
}

}  // namespace Globals
