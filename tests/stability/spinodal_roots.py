#!/usr/bin/env python3
"""Reference spinodal temperatures for the table in test_spinodal_temperature.cpp.

The Helmholtz energy of the equation of state, A(V, n) at fixed T, is
evaluated here in arbitrary precision from the same correlations and
constants as the program (every literal, argument and fraction taken at
its double value). Its second derivatives by the volume and the amounts
after the first present component, the spinodal matrix, come from central
differences with a step of 10^(-digits/3) of each variable; the sign of
their determinant counts only where two precisions, the second twice the
first, agree to 1e-8, escalating up to 1600 digits (a brine near 100 %
has determinants of 1e118 that cancel to 1e-50 of their terms). Every
sign change on a grid of temperatures, refined where the determinant's
magnitude has a local minimum, is bisected to 1e-13.

Usage: python3 spinodal_roots.py [parts of case names...]   (needs mpmath)
"""
import functools
import sys

import mpmath as mp

(NaCl, H2O, CO2, CH4, N2, H2S, NH3, H2, O2, CO, Ar, C2H6, C3H8, iC4H10,
 nC4H10) = range(15)

# Critical temperature K, critical pressure MPa, molar mass g/mol.
TABLE = [
    (3900.0, 26.0, 58.442468), (647.096, 22.064, 18.01528),
    (304.128, 7.3773, 44.0098), (190.564, 4.5922, 16.04276),
    (126.193, 3.3978, 28.01348), (373.539, 8.94, 34.08188),
    (405.6, 11.28, 17.03056), (32.98, 1.293, 2.01588),
    (154.581, 5.043, 31.9988), (132.85, 3.4935, 28.0104),
    (150.87, 4.898, 39.9484), (305.33, 4.8718, 30.06964),
    (369.83, 4.248, 44.096), (408.14, 3.648, 58.123), (425.12, 3.796, 58.123)]
A0_EXPONENT = [
    (4.881243, 0.001823047, -1.712269e-05, 6.479419e-09),
    (0.02636494, -0.000536994, 2.687074e-06, -4.321741e-09),
    (0.006802827, -9.48023e-05, 3.770339e-07, -5.075318e-10),
    (5.235827e-05, -3.505272e-08, 0.0, 0.0)]


def d(value):
    """A double literal at its exact binary value."""
    return value if isinstance(value, mp.mpf) else mp.mpf(float(value))


def co_volumes(s):
    factor = d(2 ** (1 / 3) - 1)
    b = [factor * d(8.314472) * d(Tc) / (3 * d(Pc)) for Tc, Pc, _ in TABLE]
    b[NaCl] = b[H2O] = d(14.6) + d(-0.04420283) * s
    return b


@functools.lru_cache(maxsize=64)
def attraction_matrix(s, T, digits):
    """The attraction matrix at salinity s and temperature T, in the given
    precision (which the cache tells apart)."""
    R2, t = d(69.130444638784), T - d(273.15)
    factor = d(2 ** (1 / 3) - 1)
    poly = lambda c: d(c[0]) + d(c[1]) * t + d(c[2]) * t ** 2 + d(c[3]) * t ** 3
    g = [mp.mpf(0)] * 15
    for k in range(H2S, 15):
        Tc, Pc = d(TABLE[k][0]), d(TABLE[k][1])
        g[k] = R2 * Tc ** 2 * mp.sqrt(Tc) / (9 * Pc * factor)
    g[H2O] = g[NaCl] = 101325 * mp.exp(
        poly(A0_EXPONENT[0]) + poly(A0_EXPONENT[1]) * s + poly(A0_EXPONENT[2]) * s ** 2 +
        poly(A0_EXPONENT[3]) * s ** 3)
    g[CO2] = mp.mpf(4660950)
    g[CH4] = 3124440 - 2400 * t
    g[N2] = 1634250 - 5000 * t
    m = [[mp.mpf(0)] * 15 for _ in range(15)]
    for k in range(H2S, 15):
        m[k][k] = g[k]
    E = mp.exp(d(-0.00982646) * t)
    m[H2O][H2O] = m[NaCl][NaCl] = (
        d(111.3057) + d(50.70033) * E + d(-8.05658) * E * s) * 101325
    m[CO2][CO2] = (73030000 - 71400 * t + d(21.57) * t ** 2) * d(0.101325)
    m[CH4][CH4], m[N2][N2] = g[CH4], g[N2]
    g = [max(gi, mp.mpf(0)) for gi in g]
    for i in range(15):
        for j in range(15):
            if i != j:
                m[i][j] = mp.sqrt(g[i] * g[j]) if g[i] != 0 and g[j] != 0 else mp.mpf(0)
            m[i][j] = max(m[i][j], mp.mpf(0))
    m[NaCl][H2O], m[H2O][NaCl] = m[NaCl][NaCl], m[H2O][H2O]
    K = mp.exp(d(-11.071) + 5953 / T - 2746000 / T ** 2 + 464600000 / T ** 3) / d(0.101325)
    association = R2 * T ** 2 * mp.sqrt(T) * K / 2
    for i in (H2O, NaCl):
        m[i][CO2] += association
        m[CO2][i] = m[i][CO2]
    return m


# Temperatures (K) where the correlations of N2's and CH4's base values,
# c0 + c1·t, reach 0.
KINKS = {N2: 273.15 + 1634250 / 5000, CH4: 273.15 + 3124440 / 2400}


def salinity_of(n):
    brine = n[NaCl] * d(TABLE[NaCl][2]) + n[H2O] * d(TABLE[H2O][2])
    return 100 * n[NaCl] * d(TABLE[NaCl][2]) / brine if brine > 0 else mp.mpf(0)


class Fluid:
    """A composition at a salinity that moves with its NaCl and H2O."""

    def __init__(self, x, salinity):
        self.x = [d(v) for v in x]
        self.present = [i for i in range(15) if x[i] > 0]
        self.s0, self.brine = d(salinity), x[NaCl] + x[H2O] > 0

    def helmholtz(self, T, Vt, n):
        total = sum(n[i] for i in self.present)
        # The salinity of x in the working precision, so that s is s0
        # itself at n = x.
        s = self.s0 + (salinity_of(n) - salinity_of(self.x)) if self.brine else self.s0
        b, a = co_volumes(s), attraction_matrix(s, T, mp.mp.dps)
        nb = sum(n[i] * b[i] for i in self.present)
        n2a = sum(n[i] * n[j] * a[i][j] for i in self.present for j in self.present)
        R = d(8.314472)
        ideal = sum(R * T * n[i] * mp.log(n[i]) for i in self.present)
        return ideal - total * R * T * mp.log(Vt - nb) - n2a / (nb * mp.sqrt(T)) * mp.log(1 + nb / Vt)

    def spinodal_matrix(self, T, V):
        """Second differences by the volume and the amounts after the
        first present component."""
        return self.second_differences(T, V, ['V'] + self.present[1:])

    def second_differences(self, T, V, variables):
        """Second differences by the variables, 'V' for the volume or a
        component, with steps of 10^(-digits/3) of each."""
        T, V = d(T), d(V)
        at = {k: V if k == 'V' else self.x[k] for k in variables}
        h = {k: at[k] * mp.mpf(10) ** (-(mp.mp.dps // 3)) for k in variables}
        cache = {}

        def A(shift):
            key = tuple(sorted((str(k), s) for k, s in shift.items()))
            if key not in cache:
                n, Vt = list(self.x), V
                for k, s in shift.items():
                    if k == 'V':
                        Vt = V + s * h[k]
                    else:
                        n[k] += s * h[k]
                cache[key] = self.helmholtz(T, Vt, n)
            return cache[key]

        m = len(variables)
        Q = mp.matrix(m, m)
        for p, kp in enumerate(variables):
            Q[p, p] = (A({kp: 1}) - 2 * A({}) + A({kp: -1})) / h[kp] ** 2
            for q in range(p + 1, m):
                kq = variables[q]
                Q[p, q] = Q[q, p] = (A({kp: 1, kq: 1}) - A({kp: 1, kq: -1}) - A({kp: -1, kq: 1}) +
                                     A({kp: -1, kq: -1})) / (4 * h[kp] * h[kq])
        return Q

    def spinodal_determinant(self, T, V):
        return mp.det(self.spinodal_matrix(T, V))

    def value(self, T, V):
        """The determinant where two precisions, the second twice the
        first, agree to 1e-8."""
        digits = 60
        while digits <= 1600:
            with mp.workdps(digits):
                first = self.spinodal_determinant(T, V)
            with mp.workdps(2 * digits):
                second = self.spinodal_determinant(T, V)
            if first != 0 and abs(first - second) < abs(second) * mp.mpf('1e-8'):
                return second
            digits *= 2
        raise ArithmeticError('no determinant at T = %r' % T)

    def roots(self, V, low, high, points):
        """Every sign change on a logarithmic grid of temperatures, refined
        four times around each local minimum of the determinant's magnitude
        between values of one sign, where two roots may lie close together.
        The grid closes in on the temperatures where N2's and CH4's base
        values reach 0 from either side, 1e-2 to 1e-9 of them away: their
        cross terms have infinite slopes there, and roots crowd towards
        them."""
        samples = {}
        grid = [low * (high / low) ** (k / (points - 1)) for k in range(points)]
        for kink in (KINKS[N2], KINKS[CH4]):
            grid += [kink * (1 + side * 10.0 ** -j) for j in range(2, 10) for side in (-1, 1)]
        for T in grid:
            if low <= T <= high:
                samples[T] = self.value(T, V)
        for _ in range(4):
            grid = sorted(samples)
            added = False
            for a, m, b in zip(grid, grid[1:], grid[2:]):
                fa, fm, fb = samples[a], samples[m], samples[b]
                if (fa > 0) == (fm > 0) == (fb > 0) and abs(fm) < min(abs(fa), abs(fb)):
                    for T in ((a + m) / 2, (m + b) / 2):
                        samples[T] = self.value(T, V)
                    added = True
            if not added:
                break
        grid = sorted(samples)
        found = []
        for a, b in zip(grid, grid[1:]):
            sa = samples[a] > 0
            if sa == (samples[b] > 0):
                continue
            while b - a > 1e-13 * b:
                c = (a + b) / 2
                if (self.value(c, V) > 0) == sa:
                    a = c
                else:
                    b = c
            found.append((a + b) / 2)
        return found


def fraction_vector(**parts):
    x = [0.0] * 15
    for name, value in parts.items():
        x[globals()[name]] = value
    return x


def with_salt(x, w):
    """The whole-fluid composition of a salt-free fluid at w mass % NaCl."""
    mol = x[H2O] * TABLE[H2O][2] * w / (100 - w) / TABLE[NaCl][2]
    x = [v / (1 + mol) for v in x]
    x[NaCl] = mol / (1 + mol)
    return x


def own_salinity(x):
    brine = x[NaCl] * TABLE[NaCl][2] + x[H2O] * TABLE[H2O][2]
    return 100 * x[NaCl] * TABLE[NaCl][2] / brine if brine > 0 else 0.0


def main():
    co_ar_propane = fraction_vector(CO=0.062689971227, Ar=0.374719983557, C3H8=0.562590045215)
    brine99 = fraction_vector(NaCl=0.54073099611165631, H2O=0.01771877126666279,
                              CO2=0.16421154296882545, NH3=1.5339584729870678e-10,
                              H2=0.024186134995072571, C2H6=0.25315255450438701)
    water_co2 = fraction_vector(H2O=0.9, CO2=0.1)
    b_water_co2 = float(sum(d(water_co2[i]) * co_volumes(d(0))[i] for i in (H2O, CO2)))
    salt_in_water = fraction_vector(NaCl=3.1e-12, H2O=1 - 3.1e-12)
    fifteen = fraction_vector(NaCl=0.03, H2O=0.70, CO2=0.10, CH4=0.05, N2=0.04, H2S=0.02,
                              NH3=0.01, H2=0.01, O2=0.01, CO=0.01, Ar=0.005, C2H6=0.005,
                              C3H8=0.005, iC4H10=0.003, nC4H10=0.002)
    cases = [
        ('O2 trace in CO-Ar-C3H8', fraction_vector(O2=1e-12, CO=0.062689971227,
                                                   Ar=0.374719983557, C3H8=0.562590045215),
         0.0, 45.636635643531349),
        ('CO-Ar-C3H8', co_ar_propane, 0.0, 45.636635643531349),
        ('water at 1e-9 %', with_salt(fraction_vector(H2O=1.0), 1e-9), 1e-9, 14.61459999995575),
        ('H2O-CO2 at b(1 + 5e-7)', water_co2, 0.0, 16.109716639476598),
        ('H2O-CO2 at b(1 + 1e-8)', water_co2, 0.0, b_water_co2 * (1 + 1e-8)),
        ('brine of 99 % at 40', brine99, 99.0, 40.0),
        ('brine of 99 % at 78', brine99, 99.0, 78.0),
        ('brine of 99 % at 200', brine99, 99.0, 200.0),
        ('H2O-CO2-CH4 at 60', fraction_vector(H2O=0.85, CO2=0.10, CH4=0.05), 0.0, 60.0),
        ('H2O at 60', fraction_vector(H2O=1.0), 0.0, 60.0),
        ('CO2 at 100', fraction_vector(CO2=1.0), 0.0, 100.0),
        ('CO2-N2 at 70', fraction_vector(CO2=0.5, N2=0.5), 0.0, 70.0),
        ('fifteen species at 60', fifteen, own_salinity(fifteen), 60.0),
        ('NaCl trace in H2O at 320', salt_in_water, own_salinity(salt_in_water), 320.0),
        ('H2O at 320', fraction_vector(H2O=1.0), 0.0, 320.0),
        ('H2O trace in CO2 at 100', fraction_vector(H2O=1e-12, CO2=1 - 1e-12), 0.0, 100.0),
        ('N2-H2S-H2 at 25.2', fraction_vector(N2=0.496, H2S=0.208, H2=0.296), 0.0, 25.2),
        ('CH4 trace in N2-H2S-H2 at 25.2',
         fraction_vector(CH4=1e-12, N2=0.496 - 1e-12, H2S=0.208, H2=0.296), 0.0, 25.2),
        ('CO2-N2 at 28.5', fraction_vector(CO2=0.53, N2=0.47), 0.0, 28.5),
        ('H2O trace in CO2-N2 at 28.5', fraction_vector(H2O=1e-12, CO2=0.53 - 1e-12, N2=0.47),
         0.0, 28.5),
        ('H2O-O2 at 1.0005 b', fraction_vector(H2O=0.9, O2=0.1), 0.0, 15.35579073),
        ('NH3-N2 at 1.0005 b', fraction_vector(NH3=0.6, N2=0.4), 0.0, 26.25638333),
        ('H2O-CH4 at 1.0001 b', fraction_vector(H2O=0.99, CH4=0.01), 0.0, 14.75440904),
        ('H2O with CO2 1e-6 at 1.0005 b', fraction_vector(H2O=0.999999, CO2=1e-6), 0.0,
         14.607315104634388),
        ('H2O-CH4-C3H8 at 1.0005 b',
         fraction_vector(H2O=0.583376, CH4=0.000523, C3H8=1 - 0.583376 - 0.000523), 0.0,
         34.646077073263527),
        ('brine of 90 % with H2O 1e-8 in N2 at 2 b',
         with_salt(fraction_vector(H2O=1e-8, N2=0.99999999), 90), 90.0, 53.508442726542242),
        ('brine of 99 % with N2 and CO 1e-8 at 30 b',
         with_salt(fraction_vector(H2O=0.5, N2=0.5 - 1e-8, CO=1e-8), 99), 99.0,
         321.9681663327501),
        ('H2O-H2S with CO 1e-12 at 1.01 b',
         fraction_vector(H2O=0.699999999999, H2S=0.3, CO=1e-12), 0.0, 19.44222301873817),
        ('brine of 0.1 % with C3H8 at 1.0005 b',
         with_salt(fraction_vector(H2O=0.9463506, C3H8=0.0536494), 0.1), 0.1,
         17.185000653052871),
        ('brine of 0.1 % with C3H8 at 1.1 b',
         with_salt(fraction_vector(H2O=0.9463506, C3H8=0.0536494), 0.1), 0.1,
         18.894053691512404),
        ('brine of 25 % with nC4H10 and C2H6 at 53.23184',
         with_salt(fraction_vector(H2O=0.4, nC4H10=0.39, C2H6=0.21), 25), 25.0, 53.23184),
    ]
    wanted = sys.argv[1:] or ['']
    for name, x, s, V in cases:
        if not any(part in name for part in wanted):
            continue
        # Below about 87 K the association term of H2O with CO2,
        # exp(464600000/T³), exceeds the range of a double: the program
        # has no determinant there to report a root of.
        associating = x[CO2] > 0 and x[H2O] + x[NaCl] > 0
        roots = Fluid(x, s).roots(V, 90.0 if associating else 0.1, 2000.0, 240)
        print('%-28s V %.17g: %s' % (name, V, ', '.join('%.12g' % T for T in roots)), flush=True)


if __name__ == '__main__':
    main()
