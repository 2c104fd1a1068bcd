#pragma once

#include <array>

#include "eos/attraction_correlations.h"

// The correlations of attraction_correlations.h whose terms can cancel,
// written once for any number type: double for the model's values,
// DoubleDouble to measure their rounding (correlation_errors.h), and
// double on the coefficients' magnitudes for the size of the terms they
// sum. s is the salinity (mass % NaCl), t the temperature in °C, T in K.
namespace Globals::Correlations {

using Coefficients = std::array<double, 4>;
using a0Coefficients = std::array<Coefficients, 4>;

// c0 + c1·t + c2·t² + c3·t³, powers by repeated multiplication.
template <class Number>
Number Polynomial(const Coefficients& c, Number t) {
  return c[0] + c[1] * t + c[2] * (t * t) + c[3] * (t * t * t);
}

// c0(t), c1(t), c2(t), c3(t) of ln(a0/101325).
template <class Number>
std::array<Number, 4> a0PolynomialsOf(const a0Coefficients& c, Number t) {
  return {Polynomial(c[0], t), Polynomial(c[1], t), Polynomial(c[2], t), Polynomial(c[3], t)};
}

// ln(a0/101325) = c0(t) + c1(t)·s + c2(t)·s² + c3(t)·s³ from those.
template <class Number>
Number a0ExponentOf(const std::array<Number, 4>& c, Number s) {
  return c[0] + c[1] * s + c[2] * (s * s) + c[3] * (s * s * s);
}

// ∂ln(a0)/∂s, ∂²ln(a0)/∂s² and ∂³ln(a0)/∂s³ from those.
template <class Number>
std::array<Number, 3> a0ExponentSlopesOf(const std::array<Number, 4>& c, Number s) {
  return {c[1] + (2 * c[2]) * s + ((3 * c[3]) * s) * s, 2 * c[2] + 6 * c[3] * s, 6 * c[3]};
}

// f = e0 + e1/T + e2/T² + e3/T³ of K = exp(f)/0.101325.
template <class Number>
Number AssociationExponentOf(const Coefficients& e, Number T) {
  const Number T2 = T * T;
  return e[0] + e[1] / T + e[2] / T2 + e[3] / (T2 * T);
}

// (c0 + c1·E + c2·E·s)·101325, E = exp(−0.00982646·t) given.
template <class Number>
Number BrineDiagonalOf(const std::array<double, 3>& c, Number s, Number E) {
  return (c[0] + c[1] * E + c[2] * E * s) * BrineUnit;
}

// (c0 + c1·t + c2·t²)·0.101325.
template <class Number>
Number CO2DiagonalOf(const std::array<double, 3>& c, Number t) {
  return (c[0] + c[1] * t + c[2] * (t * t)) * CO2Unit;
}

// c0 + c1·t.
template <class Number>
Number LineOf(const std::array<double, 2>& c, Number t) {
  return c[0] + c[1] * t;
}

}  // namespace Globals::Correlations
