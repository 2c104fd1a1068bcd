#!/usr/bin/env python3
"""Reference elements of the spinodal matrix for the table in
test_spinodal_matrix.cpp.

The matrix of second differences of the Helmholtz energy evaluated in 150
digits by spinodal_roots.py (steps of 1e-50 of each variable: elements to
about 100 digits), at states where the double-precision elements carry
rounding beyond the magnitudes of their terms: a brine of 99.9 % NaCl with
CO2 and CH4, whose a0 has an exponent that cancels, and water with CO2 at
90 K, whose association term has one. Prints each state's composition,
co-volume and elements (row by row, upper triangle) to 25 digits.

Usage: python3 spinodal_elements.py   (needs mpmath)
"""
import mpmath as mp

import spinodal_roots as sr


def states():
    brine = sr.with_salt(sr.fraction_vector(H2O=0.9, CO2=0.05, CH4=0.05), 99.9)
    water_co2 = sr.fraction_vector(H2O=0.5, CO2=0.5)
    return [('brine of 99.9 %', brine, (250.0, 600.0), (1.5, 3.0)),
            ('H2O-CO2', water_co2, (90.0,), (3.0,))]


def main():
    for name, x, temperatures, volumes in states():
        s = sr.own_salinity(x)
        fluid = sr.Fluid(x, s)
        b = float(sum(sr.d(x[i]) * sr.co_volumes(sr.d(s))[i] for i in fluid.present))
        print(name, 'x', [repr(v) for v in x if v > 0], 'salinity', repr(s), 'b', repr(b))
        for T in temperatures:
            for k in volumes:
                V = k * b
                with mp.workdps(150):
                    Q = fluid.spinodal_matrix(T, V)
                    m = Q.rows
                    print('  T %r V %r:' % (T, V))
                    for p in range(m):
                        print('    ' + ', '.join(mp.nstr(Q[p, q], 25) for q in range(p, m)))


if __name__ == '__main__':
    main()
