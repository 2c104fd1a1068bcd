#pragma once

// A pure gas whose attraction parameter does not depend on temperature is a
// plain Redlich–Kwong fluid: its spinodal and critical point have closed
// forms, written here by hand as the truths the windows are checked against.

#include <cmath>

namespace app::test {

struct RedlichKwongGas {
  double Tc;  // K
  double Pc;  // MPa

  static constexpr double R = 8.314472;
  static double Omega() { return std::cbrt(2.0) - 1; }

  double a() const { return R * R * std::pow(Tc, 2.5) / (9 * Omega() * Pc); }
  double b() const { return Omega() * R * Tc / (3 * Pc); }
  // The critical volume b/Ω, equal to R·Tc/(3·Pc).
  double Vc() const { return R * Tc / (3 * Pc); }

  double Pressure(double T, double V) const {
    return R * T / (V - b()) - a() / (std::sqrt(T) * V * (V + b()));
  }
  // Where ∂P/∂V = 0: T^(3/2) = a·(2V + b)·(V − b)²/(R·V²·(V + b)²).
  double SpinodalTemperature(double V) const {
    const double Bv = b();
    const double t32 = a() * (2 * V + Bv) * (V - Bv) * (V - Bv) / (R * V * V * (V + Bv) * (V + Bv));
    return std::pow(t32, 2.0 / 3);
  }
  // ∂³A/∂V³ = −∂²P/∂V² at (T, V), and the size of its two terms.
  double AVVV(double T, double V) const { return -AVVVRepulsion(T, V) + AVVVAttraction(T, V); }
  double AVVVScale(double T, double V) const {
    return AVVVRepulsion(T, V) + std::abs(AVVVAttraction(T, V));
  }

 private:
  double AVVVRepulsion(double T, double V) const { return 2 * R * T / std::pow(V - b(), 3); }
  // a/(√T·b)·(1/V − 1/(V + b)) differentiated twice.
  double AVVVAttraction(double T, double V) const {
    return 2 * a() / (b() * std::sqrt(T)) * (1 / std::pow(V, 3) - 1 / std::pow(V + b(), 3));
  }
};

// Argon's critical constants as the component table holds them.
inline constexpr RedlichKwongGas Argon{150.87, 4.898};

}  // namespace app::test
