#!/usr/bin/env python3
"""Reference critical points for the tables in test_critical_conditions.cpp
and test_critical_point_search.cpp, judged apart from the program.

A point (x, s, T, V) is a critical point of the model when
 (1) T is a spinodal temperature at V: the determinant of the spinodal
     matrix (second derivatives of the Helmholtz energy A by V and the
     amounts of all present components but the most abundant, which is
     held fixed) changes sign between T(1 - 1e-7) and T(1 + 1e-7);
 (2) the cubic form  sum u_a u_b u_c d3A/dz_a dz_b dz_c  along the null
     vector u of the spinodal matrix changes sign along the same continuous
     branch of the spinodal T(V) between V(1 - delta) and V(1 + delta)
     (delta = 1e-6): on each side the spinodal root nearest the centre's is
     found by bracketing and regula falsi, u is turned like the centre's
     null vector, and the branch counts as continuous only where the null
     vectors stay within |cos| >= 0.99 of the centre's and T moves by less
     than 1e-3 T; or the form vanishes at V to 1e-12 of the sum of the
     magnitudes of its ideal, repulsive and attractive parts.
The critical point near a given one is the zero of the cubic form along
that branch, by a secant on V.

The Helmholtz energy is that of spinodal_roots.py (its correlations and
constants, every literal at its double value). Derivatives are finite
differences in 60 to 1600 digits; every sign that counts is confirmed in
two precisions (D and 1.5 D digits, different steps) that agree to 1e-8,
escalating D where they do not. mpmath runs several times faster with
gmpy2 installed.

Usage: python3 critical_points.py judge s V T i=x_i ...   (whole-fluid x)
       python3 critical_points.py near s V T i=x_i ...    (the point near)
       python3 critical_points.py [parts of case names...]  (the tables)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mpmath as mp  # noqa: E402
import spinodal_roots as sr  # noqa: E402

LEVELS = [60, 90, 135, 200, 300, 450, 700, 1000, 1600]
d = sr.d
NaCl, H2O = sr.NaCl, sr.H2O


class Undetermined(Exception):
    pass


class Model:
    def __init__(self, x, s):
        self.xf = [float(v) for v in x]
        self.x = [d(v) for v in self.xf]
        self.s0 = d(s)
        self.present = [i for i in range(15) if self.xf[i] > 0]
        self.fixed = max(self.present, key=lambda i: (self.xf[i], -i))
        self.comps = [i for i in self.present if i != self.fixed]
        self.brine = self.xf[NaCl] + self.xf[H2O] > 0
        self.m = 1 + len(self.comps)
        self.level = 0
        self._own = {}
        self._bgas = {}

    # ---- Helmholtz energy, the formula of spinodal_roots.Fluid.helmholtz ----
    def own_salinity(self):
        k = mp.mp.prec
        if k not in self._own:
            self._own[k] = sr.salinity_of(self.x)
        return self._own[k]

    def salinity(self, n):
        if not self.brine:
            return self.s0
        return self.s0 + (sr.salinity_of(n) - self.own_salinity())

    def covolumes(self, s):
        k = mp.mp.prec
        if k not in self._bgas:
            self._bgas[k] = sr.co_volumes(mp.mpf(0))
        b = list(self._bgas[k])
        b[NaCl] = b[H2O] = d(14.6) + d(-0.04420283) * s
        return b

    def helmholtz(self, T, Vt, n):
        return sum(self.helmholtz_parts(T, Vt, n))

    def helmholtz_parts(self, T, Vt, n):
        P = self.present
        s = self.salinity(n)
        b = self.covolumes(s)
        a = sr.attraction_matrix(s, T, mp.mp.dps)
        total = mp.fsum(n[i] for i in P)
        nb = mp.fsum(n[i] * b[i] for i in P)
        n2a = mp.fsum(n[i] * mp.fsum(a[i][j] * n[j] for j in P) for i in P)
        R = d(8.314472)
        ideal = mp.fsum(n[i] * mp.log(n[i]) for i in P)
        return (R * T * ideal, -total * R * T * mp.log(Vt - nb), -n2a / (nb * mp.sqrt(T)) * mp.log(1 + nb / Vt))

    # ---- spinodal matrix at the current precision ----
    def hessian(self, T, V):
        """Scaled spinodal matrix S = D Q D, D = diag(V, sqrt(x_i)), by
        second differences with steps 10^(-dps/4) of each variable.
        Perturbations of gases (salinity unchanged) are evaluated
        incrementally from the base sums; those of NaCl/H2O in full."""
        T, V = mp.mpf(T), mp.mpf(V)
        P, x = self.present, self.x
        s = self.s0
        b = self.covolumes(s)
        a = sr.attraction_matrix(s, T, mp.mp.dps)
        R = d(8.314472)
        RT, sqT = R * T, mp.sqrt(T)
        total0 = mp.fsum(x[i] for i in P)
        nb0 = mp.fsum(x[i] * b[i] for i in P)
        ax = {i: mp.fsum(a[i][j] * x[j] for j in P) for i in P}
        n2a0 = mp.fsum(x[i] * ax[i] for i in P)
        xlogx = {i: x[i] * mp.log(x[i]) for i in P}
        ideal0 = mp.fsum(xlogx.values())
        salty = {NaCl, H2O} if self.brine else set()
        eps = mp.mpf(10) ** (-(mp.mp.dps // 4))
        var = ['V'] + self.comps
        h = {k: (V if k == 'V' else x[k]) * eps for k in var}
        cache = {}

        def A(shift):
            key = tuple(sorted((str(k), sg) for k, sg in shift.items()))
            if key in cache:
                return cache[key]
            Vt = V
            dn = {}
            for k, sg in shift.items():
                if k == 'V':
                    Vt = V + sg * h[k]
                else:
                    dn[k] = sg * h[k]
            if salty & set(dn):
                n = list(x)
                for k, dv in dn.items():
                    n[k] += dv
                val = self.helmholtz(T, Vt, n)
            else:
                total = total0 + mp.fsum(dn.values())
                nb = nb0 + mp.fsum(dv * b[k] for k, dv in dn.items())
                n2a = n2a0 + 2 * mp.fsum(dv * ax[k] for k, dv in dn.items()) + mp.fsum(
                    dn[p] * dn[q] * a[p][q] for p in dn for q in dn)
                ideal = ideal0 + mp.fsum((x[k] + dv) * mp.log(x[k] + dv) - xlogx[k] for k, dv in dn.items())
                val = RT * ideal - total * RT * mp.log(Vt - nb) - n2a / (nb * sqT) * mp.log(1 + nb / Vt)
            cache[key] = val
            return val

        m = len(var)
        sc = [V] + [mp.sqrt(x[k]) for k in self.comps]
        S = mp.matrix(m, m)
        A0 = A({})
        for p, kp in enumerate(var):
            App = A({kp: 1}) + A({kp: -1}) - 2 * A0
            S[p, p] = App / h[kp] ** 2 * sc[p] ** 2
        for p, kp in enumerate(var):
            for q in range(p + 1, m):
                kq = var[q]
                num = (A({kp: 1, kq: 1}) + A({kp: -1, kq: -1}) - A({kp: 1}) - A({kp: -1})
                       - A({kq: 1}) - A({kq: -1}) + 2 * A0)
                S[p, q] = S[q, p] = num / (2 * h[kp] * h[kq]) * sc[p] * sc[q]
        return S

    def det_at(self, T, V, dps):
        with mp.workdps(dps):
            return +mp.det(self.hessian(T, V))

    def det(self, T, V, check=True):
        """Determinant (scaled, same sign as the spinodal determinant) at the
        fluid's working level; with check, confirmed against 1.5x digits and
        escalated until both agree to 1e-8."""
        while self.level < len(LEVELS):
            D = LEVELS[self.level]
            first = self.det_at(T, V, D)
            if not check:
                return first
            second = self.det_at(T, V, D + D // 2)
            if first != 0 and abs(first - second) <= abs(second) * mp.mpf('1e-8'):
                return second
            self.level += 1
        raise Undetermined('determinant at T=%s V=%s' % (mp.nstr(T, 17), mp.nstr(V, 17)))

    def sign(self, T, V, check=True):
        return self.det(T, V, check) > 0

    # ---- roots of the determinant in T at fixed V ----
    def refine(self, V, a, b, sa, tol=mp.mpf('1e-18')):
        """Regula falsi (Illinois) on [a, b] with sign(det(a)) = sa != sign(det(b)),
        at the working level; the final bracket's signs are then confirmed
        with two precisions (escalating and restarting where they fail)."""
        for _ in range(len(LEVELS)):
            lo, hi = mp.mpf(a), mp.mpf(b)
            with mp.workdps(LEVELS[self.level] + 20):
                flo, fhi = self.det(lo, V, False), self.det(hi, V, False)
                if (flo > 0) != sa or (fhi > 0) == sa:
                    # sign at this level not as bracketed: escalate
                    self.level += 1
                    continue
                side = 0
                for _it in range(200):
                    if abs(hi - lo) <= tol * abs(hi):
                        break
                    c = (lo * fhi - hi * flo) / (fhi - flo)
                    if not (min(lo, hi) < c < max(lo, hi)):
                        c = (lo + hi) / 2
                    # keep some progress guaranteed: mix in bisection every 4th step
                    if _it % 4 == 3:
                        c = (lo + hi) / 2
                    fc = self.det(c, V, False)
                    if (fc > 0) == sa:
                        lo, flo = c, fc
                        if side == -1:
                            fhi /= 2
                        side = -1
                    else:
                        hi, fhi = c, fc
                        if side == 1:
                            flo /= 2
                        side = 1
                lvl = self.level
                okl = self.sign(lo, V) == sa
                okh = self.sign(hi, V) != sa
                if okl and okh:
                    return (lo + hi) / 2
                if self.level == lvl:
                    # confirmed signs disagree at the same level: give up
                    raise Undetermined('bracket signs not confirmed')
        raise Undetermined('refine')

    def nearest_root(self, V, T0, widest=1e-2):
        """Spinodal root at V nearest T0: the first change of sign between T0
        and T0(1 +- w) for w growing by sqrt(10) from 1e-10 to widest."""
        T0 = mp.mpf(T0)
        s0 = self.sign(T0, V)
        prev = mp.mpf(0)
        w = mp.mpf('1e-10')
        while w <= widest * 1.0001:
            found = []
            for sgn in (-1, 1):
                Tw = T0 * (1 + sgn * w)
                if self.sign(Tw, V) != s0:
                    found.append(sgn)
            if found:
                roots = []
                for sgn in found:
                    a, b = T0 * (1 + sgn * prev), T0 * (1 + sgn * w)
                    sa = self.sign(a, V) if prev > 0 else s0
                    roots.append(self.refine(V, a, b, sa))
                return min(roots, key=lambda r: abs(r - T0))
            prev = w
            w *= mp.sqrt(10)
        return None

    # ---- null vector and cubic form ----
    def null_vector(self, T, V):
        """Eigenvector of the scaled matrix for the eigenvalue of least
        magnitude (unit length), the ratio of the two least magnitudes to
        the largest, and the unscaled u = D w."""
        with mp.workdps(LEVELS[self.level] + LEVELS[self.level] // 2):
            S = self.hessian(T, V)
            E, Q = mp.eigsy(S)
            order = sorted(range(self.m), key=lambda i: abs(E[i]))
            k = order[0]
            w = [Q[i, k] for i in range(self.m)]
            big = max(abs(e) for e in E)
            lam = (abs(E[order[0]]) / big, abs(E[order[1]]) / big if self.m > 1 else mp.mpf(1))
            return [mp.mpf(v) for v in w], (float(lam[0]), float(lam[1]))

    def _u(self, V, w):
        sc = [mp.mpf(V)] + [mp.sqrt(self.x[k]) for k in self.comps]
        u = [w[i] * sc[i] for i in range(self.m)]
        # scale so that max relative change per unit t is 1
        base = [mp.mpf(V)] + [self.x[k] for k in self.comps]
        r = max(abs(u[i]) / base[i] for i in range(self.m))
        return [ui / r for ui in u]

    def _along(self, T, V, u, t, extra=None):
        n = list(self.x)
        Vt = mp.mpf(V) + t * u[0]
        for i, k in enumerate(self.comps):
            n[k] += t * u[i + 1]
        if extra:
            k, dv = extra
            if k == 'V':
                Vt += dv
            else:
                n[k] += dv
        return self.helmholtz_parts(mp.mpf(T), Vt, n)

    def form_at(self, T, V, w, dps):
        with mp.workdps(dps):
            u = self._u(V, w)
            h = mp.mpf(10) ** (-(dps // 7))
            f = {j: self._along(T, V, u, j * h) for j in (-3, -2, -1, 1, 2, 3)}
            parts = [(f[-3][i] - 8 * f[-2][i] + 13 * f[-1][i] - 13 * f[1][i] + 8 * f[2][i] - f[3][i]) / (8 * h ** 3)
                     for i in range(3)]
            return mp.fsum(parts), mp.fsum(abs(p) for p in parts)

    def form(self, T, V, w, tol='1e-6'):
        """The cubic form and the sum of the magnitudes of its three parts
        (ideal, repulsive, attractive), confirmed in two precisions to tol of
        the form (to 1e-14 of the scale where the form is below that)."""
        while self.level < len(LEVELS):
            D = LEVELS[self.level]
            (a, sa), (b, sb) = self.form_at(T, V, w, D), self.form_at(T, V, w, D + D // 2)
            err = abs(a - b)
            if err <= abs(b) * mp.mpf(tol) or (abs(b) < sb * mp.mpf('1e-12') and err < sb * mp.mpf('1e-14')):
                return b, sb
            self.level += 1
        raise Undetermined('form')


def cosine(w1, w2):
    return mp.fsum(a * b for a, b in zip(w1, w2)) / (mp.norm(w1) * mp.norm(w2))


def judge(x, s, T, V, delta=1e-6, verbose=False):
    """Returns a dict with 'verdict' in {'true', 'false', 'undetermined'} and why."""
    M = Model(x, s)
    out = {'m': M.m, 'fixed': M.fixed}
    try:
        V = mp.mpf(V)
        T = mp.mpf(T)
        lo, hi = T * (1 - mp.mpf('1e-7')), T * (1 + mp.mpf('1e-7'))
        slo, shi = M.sign(lo, V), M.sign(hi, V)
        if slo == shi:
            r = M.nearest_root(V, T, widest=1e-2)
            out.update(verdict='false', why='not on spinodal',
                       nearest_root_rel=None if r is None else float(r / T - 1))
            return out
        T0 = M.refine(V, lo, hi, slo)
        out['T0'] = float(T0)
        out['T0_rel'] = float(T0 / T - 1)
        w0, lam0 = M.null_vector(T0, V)
        out['lam0'] = lam0
        f0, sc0 = M.form(T0, V, w0)
        out['form0_rel'] = float(f0 / sc0) if sc0 else None
        sides = {}
        for sgn in (-1, 1):
            Vs = V * (1 + sgn * mp.mpf(delta))
            Ts = M.nearest_root(Vs, T0, widest=1e-2)
            if Ts is None:
                sides[sgn] = None
                continue
            ws, lams = M.null_vector(Ts, Vs)
            c = cosine(ws, w0)
            if c < 0:
                ws = [-v for v in ws]
                c = -c
            fs, _ = M.form(Ts, Vs, ws)
            sides[sgn] = dict(T=Ts, dT_rel=float(Ts / T0 - 1), cos=float(c), form=fs, lam=lams)
        out['sides'] = {k: (None if v is None else
                            {kk: (float(vv) if isinstance(vv, mp.mpf) else vv) for kk, vv in v.items()})
                        for k, v in sides.items()}
        for k in (-1, 1):
            if sides[k] is not None:
                out['sides'][k]['form_rel'] = float(sides[k]['form'] / sc0) if sc0 else None
        if sides[-1] is not None and sides[1] is not None and sc0:
            slope = (sides[1]['form'] - sides[-1]['form']) / (2 * mp.mpf(delta))
            out['zero_offset_est'] = float(-f0 / slope) if slope else None
        continuous = all(sides[k] is not None and sides[k]['cos'] >= 0.99 and abs(sides[k]['dT_rel']) < 1e-3
                         for k in (-1, 1))
        out['continuous'] = continuous
        change = continuous and (sides[-1]['form'] > 0) != (sides[1]['form'] > 0)
        vanishing = sc0 > 0 and abs(f0) <= mp.mpf('1e-12') * sc0
        if change:
            out.update(verdict='true', why='form changes sign on one branch')
        elif vanishing:
            out.update(verdict='true', why='form vanishes at V')
        elif not continuous:
            out.update(verdict='false', why='branch or null vector jumps within delta')
        else:
            out.update(verdict='false', why='form keeps its sign')
        return out
    except Undetermined as e:
        out.update(verdict='undetermined', why=str(e))
        return out
    finally:
        out['level'] = LEVELS[min(M.level, len(LEVELS) - 1)]


def critical_point_near(x, s, T, V, tol=1e-12):
    """The zero of the cubic form along the branch of the spinodal through
    (T, V): a secant on V, each side's T the spinodal root nearest the
    last, the null vector turned like the first."""
    M = Model(x, s)
    V, T = mp.mpf(V), mp.mpf(M.nearest_root(mp.mpf(V), mp.mpf(T)))
    w_ref, _ = M.null_vector(T, V)

    def form(Vk, Tnear):
        Tk = M.nearest_root(Vk, Tnear)
        if Tk is None:
            raise Undetermined('branch lost at V=%s' % mp.nstr(Vk, 17))
        w, _ = M.null_vector(Tk, Vk)
        if cosine(w, w_ref) < 0:
            w = [-v for v in w]
        f, scale = M.form(Tk, Vk, w)
        return f / scale, Tk

    V0, V1 = V * (1 - mp.mpf('1e-6')), V * (1 + mp.mpf('1e-6'))
    f0, T0 = form(V0, T)
    f1, T1 = form(V1, T)
    for _ in range(60):
        if f1 == f0:
            break
        V2 = V1 - f1 * (V1 - V0) / (f1 - f0)
        V0, f0, T0 = V1, f1, T1
        f1, T1 = form(V2, T1)
        V1 = V2
        if abs(V1 - V0) <= tol * abs(V1):
            break
    return float(V1), float(T1)


def whole_fluid(s, salt_free):
    """The whole-fluid composition of a salt-free one at salinity s."""
    return sr.with_salt(salt_free, s) if s > 0 else salt_free


def cases():
    """The points of the test tables: name, salinity, salt-free fluid, V, T."""
    f = sr.fraction_vector
    return [
        ('trace of brine in CO2-CH4, off its own branch', 1.0,
         f(H2O=1e-12, CO2=0.666666666666, CH4=0.333333333333), 77.302356259952759,
         362.92695464937663),
        ('brine of 99 % across a branch jump', 99.0, f(H2O=0.9, CO2=0.1), 21.281684160917955,
         668.93310791513875),
        ('brine of 99 % with CO 1e-12', 99.0, f(H2O=0.9, CO2=0.099999999999, CO=1e-12),
         21.2848773504876, 668.9351825570759),
        ('six gases and a brine of 0.5 %', 0.5,
         f(H2O=0.183417, CH4=0.251666, NH3=0.155378, O2=0.133814, C2H6=0.26527809999999996,
           nC4H10=0.0104469), 37.489437228338758, 373.99812527935177),
        ('fifteen species and a brine of 99 %', 99.0,
         f(H2O=0.124033, CO2=0.0173417, CH4=0.102993, N2=0.00816437, H2S=0.0126496,
           NH3=0.00724263, H2=0.0275797, O2=0.2988961, CO=0.0716738, Ar=0.0381496,
           C2H6=0.0660346, C3H8=0.173994, iC4H10=0.0316577, nC4H10=0.0195902),
         84.05881482690215, 672.8366011929767),
    ]


def main():
    args = sys.argv[1:]
    if args and args[0] in ('judge', 'near'):
        s, V, T = float(args[1]), float(args[2]), float(args[3])
        x = [0.0] * 15
        for a in args[4:]:
            k, v = a.split('=')
            x[int(k)] = float(v)
        if args[0] == 'judge':
            print(json.dumps(judge(x, s, T, V), default=str, indent=1))
        else:
            print('V %.12g T %.12g' % critical_point_near(x, s, T, V))
        return
    wanted = args or ['']
    for name, s, salt_free, V, T in cases():
        if not any(part in name for part in wanted):
            continue
        x = whole_fluid(s, salt_free)
        verdict = judge(x, s, T, V)
        print('%-48s %s (%s)' % (name, verdict['verdict'], verdict['why']), flush=True)


if __name__ == '__main__':
    main()
