#!/usr/bin/env python3
"""Reference elements for the table in test_spinodal_matrix.cpp.

The second derivatives of the Helmholtz energy by the volume and the
amount of every present component, evaluated in 150 digits by
spinodal_roots.py (central differences with steps of 1e-50 of each
variable: elements to about 100 digits). Each is taken at the volume
moved by the rounding of the mixture co-volume b = sum x_i*b_i (its double
sum as the program forms it, against the exact one), which every element
near the co-volume feels through V - b alike and which the program's
rounding bound leaves out as a shift of the volume.

The states are those where the double-precision elements carry rounding
beyond the size of their terms, across the range of the input: brines of
60 to 99.9 %, whose a0 has an exponent that cancels, water with CO2 at
90 K, whose association term has one, brines with traces of water and of
CO, N2 near 600 K and a brine near where its diagonal turns negative,
whose correlations cancel, volumes from 1.0001 to 10 000 co-volumes.
The table names the 99.9 % brine, which four rows share, once.

Prints each state as a row of that table: its name, composition,
salinity, temperature, volume and the elements (row by row, upper
triangle, the volume first) to 25 digits.

Usage: python3 spinodal_elements.py   (needs mpmath)
"""
import math

import mpmath as mp

import spinodal_roots as sr

NAMES = ['NaCl', 'H2O', 'CO2', 'CH4', 'N2', 'H2S', 'NH3', 'H2', 'O2', 'CO', 'Ar', 'C2H6',
         'C3H8', 'iC4H10', 'nC4H10']


def co_volume_in_doubles(x, s):
    """b as the program sums it, in double precision."""
    factor = 2 ** (1 / 3) - 1
    b = [(factor * 8.314472 * Tc) / (3 * Pc) for Tc, Pc, _ in sr.TABLE]
    b[sr.NaCl] = b[sr.H2O] = 14.6 + -0.04420283 * s
    total = 0.0
    for i in range(15):
        total += x[i] * b[i]
    return total


def exact_co_volume(x, s):
    return sum(sr.d(x[i]) * sr.co_volumes(sr.d(s))[i] for i in range(15))


def brine_diagonal_root(w):
    """T (K) where the brine diagonal at salinity w turns negative."""
    E = 111.3057 / (8.05658 * w - 50.70033)
    return 273.15 - math.log(E) / 0.00982646


def co_volumes(k):
    return lambda b: k * b


def volume(V):
    return lambda b: V


def states():
    """(name, x, salinity, T, volume as a function of the co-volume)."""
    fv, salt = sr.fraction_vector, sr.with_salt
    brine = salt(fv(H2O=0.9, CO2=0.05, CH4=0.05), 99.9)
    brine_salinity = sr.own_salinity(brine)
    return [
        ('99.9 % at 250 K, 1.5 b', brine, brine_salinity, 250.0, co_volumes(1.5)),
        ('99.9 % at 250 K, 3 b', brine, brine_salinity, 250.0, co_volumes(3.0)),
        ('99.9 % at 600 K, 1.5 b', brine, brine_salinity, 600.0, co_volumes(1.5)),
        ('99.9 % at 600 K, 3 b', brine, brine_salinity, 600.0, co_volumes(3.0)),
        ('H2O-CO2 at 90 K', fv(H2O=0.5, CO2=0.5), 0.0, 90.0, co_volumes(3.0)),
        ('90 % brine, H2O 1e-8 in N2, below its root', salt(fv(H2O=1e-8, N2=0.99999999), 90),
         90.0, 535.0018434 * (1 - 5e-8), volume(53.508442726542242)),
        ('99 % brine with N2 and CO 1e-8, above its root',
         salt(fv(H2O=0.5, N2=0.5 - 1e-8, CO=1e-8), 99), 99.0, 331.4714 * (1 + 1e-7),
         volume(321.9681663327501)),
        ('60 % brine with iC4H10 at 663 K', salt(fv(H2O=0.2, iC4H10=0.8), 60), 60.0, 663.0,
         volume(93.33)),
        ('10 % brine with N2 at 599.99 K', salt(fv(H2O=0.2, N2=0.8), 10), 10.0, 599.99,
         co_volumes(1.5)),
        ('75 % brine, H2O 1e-8 in N2 at 599.9999 K', salt(fv(H2O=1e-8, N2=0.99999999), 75), 75.0,
         599.9999, co_volumes(3.0)),
        ('99 % brine with CO2, 1 K above where its diagonal turns negative',
         salt(fv(H2O=0.9, CO2=0.1), 99), 99.0, brine_diagonal_root(99) + 1, co_volumes(3.0)),
        ('25 % brine with CO2 and CH4 at 1000 K, 10^4 b', salt(fv(H2O=0.8, CO2=0.1, CH4=0.1), 25),
         25.0, 1000.0, co_volumes(1e4)),
        ('H2O-CH4 at 1.0001 b', fv(H2O=0.99, CH4=0.01), 0.0, 282.8, co_volumes(1.0001)),
        ('H2O 1e-12 in CO2-CH4-Ar at 88 K', fv(H2O=1e-12, CO2=0.5 - 1e-12, CH4=0.3, Ar=0.2), 0.0,
         88.0, co_volumes(3.0)),
        ('1 % brine with CH4, C2H6 and H2 at 2500 K',
         salt(fv(H2O=0.6, CH4=0.2, C2H6=0.1, H2=0.1), 1), 1.0, 2500.0, co_volumes(1.2)),
    ]


def main():
    for name, x, s, T, volume_of in states():
        b = co_volume_in_doubles(x, s)
        V = volume_of(b)
        fluid = sr.Fluid(x, s)
        with mp.workdps(150):
            shift = exact_co_volume(x, s) - sr.d(b)
            H = fluid.second_differences(T, sr.d(V) + shift, ['V'] + fluid.present)
        parts = ', '.join('{%s, %r}' % (NAMES[i], x[i]) for i in range(15) if x[i] > 0)
        print('{"%s",\n Fluid({%s}),\n %r, %r, %r,\n {' % (name, parts, s, T, V))
        m = H.rows
        print('  ' + ', '.join(mp.nstr(H[p, q], 25) + 'L' for p in range(m) for q in range(p, m)) +
              '}},')


if __name__ == '__main__':
    main()
