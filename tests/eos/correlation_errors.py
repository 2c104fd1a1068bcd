#!/usr/bin/env python3
"""Reference rounding errors for the table in test_correlation_errors.cpp.

Each correlation evaluated twice from the same double inputs: in double
precision, operation by operation in the program's order, and in 60
digits from the exact t = T - 273.15 (every literal at its double value).
Their distance is the rounding error the program measures. Prints one
row per state: salinity, temperature, and the errors of a0's exponent,
of its three slopes by the salinity, of the association exponent, of the
diagonals of CO2, CH4 and N2 and of the brine diagonal, and the size of
the brine diagonal's terms in E = exp(-0.00982646 t).

Usage: python3 correlation_errors.py   (needs mpmath)
"""
import math

import mpmath as mp

A0 = [(4.881243, 0.001823047, -1.712269e-05, 6.479419e-09),
      (0.02636494, -0.000536994, 2.687074e-06, -4.321741e-09),
      (0.006802827, -9.48023e-05, 3.770339e-07, -5.075318e-10),
      (5.235827e-05, -3.505272e-08, 0.0, 0.0)]
ASSOCIATION = (-11.071, 5953.0, -2746000.0, 464600000.0)
CO2 = (73030000.0, -71400.0, 21.57)
CH4 = (3124440.0, -2400.0)
N2 = (1634250.0, -5000.0)
BRINE = (111.3057, 50.70033, -8.05658)


def poly(c, t):
    return c[0] + c[1] * t + c[2] * (t * t) + c[3] * (t * t * t)


def formulas(s, T, t, exp):
    """In the program's order, for floats or mpf alike."""
    E = exp(-0.00982646 * t)
    c1, c2, c3 = poly(A0[1], t), poly(A0[2], t), poly(A0[3], t)
    T2 = T * T
    return [poly(A0[0], t) + c1 * s + c2 * (s * s) + c3 * (s * s * s),
            c1 + (2 * c2) * s + ((3 * c3) * s) * s, 2 * c2 + 6 * c3 * s, 6 * c3,
            ASSOCIATION[0] + ASSOCIATION[1] / T + ASSOCIATION[2] / T2 + ASSOCIATION[3] / (T2 * T),
            (CO2[0] + CO2[1] * t + CO2[2] * (t * t)) * 0.101325,
            CH4[0] + CH4[1] * t, N2[0] + N2[1] * t,
            (BRINE[0] + BRINE[1] * E + BRINE[2] * E * s) * 101325]


def main():
    states = [(99.9, 600.0), (60.0, 663.0), (90.0, 535.0018434), (0.0, 90.0), (10.0, 599.99),
              (0.0, 1574.9), (25.0, 1000.0), (1e-9, 250.0)]
    mp.mp.dps = 60
    for s, T in states:
        doubles = formulas(s, T, T - 273.15, math.exp)
        exact = formulas(mp.mpf(s), mp.mpf(T), mp.mpf(T) - mp.mpf(273.15), mp.exp)
        errors = [mp.nstr(abs(mp.mpf(a) - b), 17) for a, b in zip(doubles, exact)]
        E = math.exp(-0.00982646 * (T - 273.15))
        size = abs((BRINE[1] + BRINE[2] * s) * E * 101325)
        print('{%r, %r, {%s}, %r},' % (s, T, ', '.join(errors), size))


if __name__ == '__main__':
    main()
