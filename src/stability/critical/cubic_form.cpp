#include "stability/critical/cubic_form.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "eos/mixture_magnitudes.h"
#include "eos/mixture_parameters.h"
#include "stability/matrices/derivative_matrix.h"
#include "stability/matrices/helmholtz_derivatives.h"
#include "stability/matrices/null_vector.h"
#include "stability/matrices/null_vector_rounding.h"
#include "stability/matrices/spinodal_matrix.h"
#include "stability/matrices/stability_variables.h"
#include "thermo/attraction_derivatives.h"
#include "thermo/composition_derivatives.h"

namespace Globals {
namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// The rounding of the form's evaluation stays below this many units of ε
// times its magnitudes (EvaluationRounding). Against 2 526 spinodal points
// of 43 fluids whose form was evaluated in 67 to 127 digits at the same
// inputs, along u from the same cofactors and scaled alike (gases, water
// with gases, brines of 0.5 to 99 %, traces of 1e-12 to 1e-4, fifteen
// species, 1 + 1e-7 to 20 co-volumes, 0.1 to 9 600 K), with u's rounding
// (NullVectorRounding): where the form is within a thousandth of its
// scale, as where its sign is in question (1 094 points), the whole bound
// came to 2.8 times the error at least, 64 times in the median and 790
// times for nine in ten; within 1e-6 of it (635 points, 446 of them near
// the co-volume), 6.4, 35 and 320 times. u has no bound at 3 of them (a
// brine of 1 % at 8 600 K, 1.2e-7 co-volumes out), nor at 29 others
// where the form is a sixth of its scale or more (brines of 1 % at 141 to
// 162 K and at 8 603 K). Where the form is all of its scale (one term of
// a brine of 99 % at 325 to 333 K), the error passed
// the bound at 2 points, by 1.5 times at most, a few ε of the form, where
// no sign is in question. Not among them: a brine at the temperature
// where its H2O–NaCl term is singular, where no precision determines the
// form.
constexpr double FormRoundings = 4.0;

// ∂³A by the variables at positions a, b and c (Volume for the volume).
double ThirdDerivative(const AmountDerivatives& d, const HelmholtzPoint& at, int a, int b, int c) {
  int amounts[3] = {};
  int count = 0;
  for (int position : {a, b, c}) {
    if (position != Volume) amounts[count++] = position;
  }
  switch (count) {
    case 0:
      return HelmholtzVVV(d, at);
    case 1:
      return HelmholtzVVi(d, at, amounts[0]);
    case 2:
      return HelmholtzVij(d, at, amounts[0], amounts[1]);
    default:
      return HelmholtzIJK(d, at, amounts[0], amounts[1], amounts[2]);
  }
}

// The third derivatives ∂³A/∂z_a∂z_b∂z_c at [(c·m + a)·m + b]. Each
// ordered triple is evaluated on its own, in the order of its variables,
// as the rounding bound was measured; or once for all its orders, from
// the third derivatives that the critical matrix takes.
std::vector<double> ThirdDerivativeTensor(const AmountDerivatives& d, const HelmholtzPoint& at,
                                          const StabilityVariables& variables,
                                          Permutations permutations) {
  const std::size_t m = variables.size();
  std::vector<StabilityMatrix> onceForAll;
  if (permutations == Permutations::OneForAll) {
    const ThirdDerivatives t = ThirdDerivativesOf(d, at, permutations);
    for (std::size_t c = 0; c < m; ++c)
      onceForAll.push_back(DerivativeMatrixOf(t, variables[c], variables));
  }
  std::vector<double> derivatives;
  derivatives.reserve(m * m * m);
  for (std::size_t c = 0; c < m; ++c) {
    for (std::size_t a = 0; a < m; ++a) {
      for (std::size_t b = 0; b < m; ++b) {
        derivatives.push_back(onceForAll.empty()
                                  ? ThirdDerivative(d, at, variables[a], variables[b], variables[c])
                                  : onceForAll[c](static_cast<int>(a), static_cast<int>(b)));
      }
    }
  }
  return derivatives;
}

// The terms u_a·u_b·u_c·∂³A/∂z_a∂z_b∂z_c of the form, at [(c·m + a)·m + b].
std::vector<double> TermsAlong(const std::vector<double>& derivatives,
                               const std::vector<double>& u) {
  const std::size_t m = u.size();
  std::vector<double> terms;
  terms.reserve(derivatives.size());
  std::size_t i = 0;
  for (std::size_t c = 0; c < m; ++c) {
    for (std::size_t a = 0; a < m; ++a) {
      for (std::size_t b = 0; b < m; ++b)
        terms.push_back(derivatives[i++] * (u[a] * u[b] * u[c]));
    }
  }
  return terms;
}

std::vector<double> FormTerms(const AmountDerivatives& d, const HelmholtzPoint& at,
                              const StabilityVariables& variables, const std::vector<double>& u) {
  return TermsAlong(ThirdDerivativeTensor(d, at, variables, Permutations::EachEvaluated), u);
}

// Σ |t_i − s_i|, the magnitude of what the terms t have beyond s.
double MagnitudeBeyond(const std::vector<double>& t, const std::vector<double>& s) {
  double sum = 0.0;
  for (std::size_t i = 0; i < t.size(); ++i)
    sum += std::fabs(t[i] - s[i]);
  return sum;
}

// |Σ (t_i − s_i)|.
double ChangeBeyond(const std::vector<double>& t, const std::vector<double>& s) {
  double sum = 0.0;
  for (std::size_t i = 0; i < t.size(); ++i)
    sum += t[i] - s[i];
  return std::fabs(sum);
}

// d with the attraction a and its amount derivatives of every order read
// from the mixture records: read(f) for each entry f of a record.
template <class Read>
AmountDerivatives WithAttraction(AmountDerivatives d, const Read& read) {
  d.attraction = read([](const MixtureParameters& r) { return r.mixtureAttraction; });
  const int m = d.Count();
  for (int p = 0; p < m; ++p) {
    const Component i = d.present[p];
    d.a1[p] = read([i](const MixtureParameters& r) { return dAdn(i, r); });
    for (int q = 0; q < m; ++q) {
      const Component j = d.present[q];
      d.a2[d.Pair(p, q)] = read([i, j](const MixtureParameters& r) { return dAdn2(i, j, r); });
      for (int w = 0; w < m; ++w) {
        const Component k = d.present[w];
        d.a3[d.Triple(p, q, w)] =
            read([i, j, k](const MixtureParameters& r) { return dAdn3(i, j, k, r); });
      }
    }
  }
  return d;
}

// The rounding of the form's evaluation along u: that of its sum, and of
// each third derivative, at ε times the terms' magnitude. Beyond that, far
// from the co-volume the terms in L+ = ln(1 + b/V) cancel against the
// others (to (b/V)³ at 20 co-volumes), and L+ carries ε of its own
// whatever its size: they count at their own magnitude, and again at that
// over L+. And the attraction's correlations carry rounding of their own,
// many times ε where they cancel (a brine at 8 000 K), and errors kept
// apart: the form's attraction part evaluated on their magnitudes, and
// changed by each error with its sign.
double EvaluationRounding(const Composition& x, double salinity, const AmountDerivatives& d,
                          const HelmholtzPoint& at, const StabilityVariables& variables,
                          const std::vector<double>& u, const std::vector<double>& terms,
                          double scale) {
  HelmholtzPoint withoutLog = at;
  withoutLog.logTerm = 0.0;
  const double logTerms = MagnitudeBeyond(terms, FormTerms(d, withoutLog, variables, u));

  const MixtureRoundings roundings = MixtureRoundingsOf(
      MixtureParametersAt(x, salinity, at.T, CrossTerms::OfPresent), ElementRoundings);
  const auto termsOf = [&](const AmountDerivatives& e) {
    return FormTerms(e, HelmholtzPointOf(e, at.T, at.V), variables, u);
  };
  const std::vector<double> withoutAttraction =
      termsOf(WithAttraction(d, [](auto) { return 0.0; }));
  double attraction = MagnitudeBeyond(
      termsOf(WithAttraction(d, [&](auto entry) { return entry(roundings.magnitudes); })),
      withoutAttraction);
  for (const MixtureError& error : roundings.errors) {
    attraction += ChangeBeyond(
        termsOf(WithAttraction(d, [&](auto entry) { return error.Of(entry); })), withoutAttraction);
  }

  return FormRoundings * Epsilon *
         (scale + logTerms * (1 + 1 / at.logTerm) + ElementRoundings * attraction);
}

double Dot(const std::vector<double>& u, const std::vector<double>& v) {
  double sum = 0.0;
  for (std::size_t i = 0; i < u.size() && i < v.size(); ++i)
    sum += u[i] * v[i];
  return sum;
}

// u in the natural units of the variables, scaled to a largest
// component of magnitude 1.
double SizeOf(const AmountDerivatives& d, double V, const StabilityVariables& variables,
              std::size_t a) {
  return variables[a] == Volume ? V : d.amount[variables[a]];
}

std::vector<double> NaturalDirection(const AmountDerivatives& d, double V,
                                     const StabilityVariables& variables,
                                     const std::vector<double>& u) {
  std::vector<double> direction(u.size());
  double largest = 0.0;
  for (std::size_t a = 0; a < u.size(); ++a) {
    direction[a] = u[a] / SizeOf(d, V, variables, a);
    largest = std::max(largest, std::fabs(direction[a]));
  }
  if (largest > 0 && std::isfinite(largest)) {
    for (double& value : direction)
      value /= largest;
  }
  return direction;
}

// The form along u, the null vector of the spinodal matrix Q, with what
// its rounding bound is taken from.
struct FormAlongNullVector {
  CubicForm form;
  HelmholtzPoint at;
  StabilityVariables variables;
  StabilityMatrix Q;
  std::vector<double> u, sizes, derivatives, terms;
  int row = 0;  // the row of Q whose cofactors u holds
};

FormAlongNullVector FormOf(const AmountDerivatives& d, double T, double V,
                           const std::vector<double>& direction, Permutations permutations) {
  FormAlongNullVector f;
  f.variables = SearchVariables(d);
  f.Q = SpinodalMatrixOf(d, T, V, f.variables);
  NullVectorOfRow null = NullVectorWithRow(f.Q);
  f.u = std::move(null.u);
  f.row = null.row;
  CubicForm& form = f.form;
  form.direction = NaturalDirection(d, V, f.variables, f.u);
  if (Dot(form.direction, direction) < 0) {
    for (double& value : form.direction)
      value = -value;
  }
  // u in the units of its direction, so that the form moves smoothly along
  // the branch: scaled to its largest cofactor, u's size jumps where
  // another component becomes the largest (a trace of water at 1e-12),
  // and the form with it as its cube.
  for (std::size_t a = 0; a < f.u.size(); ++a) {
    f.sizes.push_back(SizeOf(d, V, f.variables, a));
    f.u[a] = form.direction[a] * f.sizes[a];
  }
  f.at = HelmholtzPointOf(d, T, V);
  f.derivatives = ThirdDerivativeTensor(d, f.at, f.variables, permutations);
  f.terms = TermsAlong(f.derivatives, f.u);
  for (double term : f.terms) {
    form.value += term;
    form.scale += std::fabs(term);
  }
  return f;
}

}  // namespace

CubicForm CubicFormOf(const AmountDerivatives& d, double T, double V,
                      const std::vector<double>& direction, Permutations permutations) {
  return FormOf(d, T, V, direction, permutations).form;
}

CubicForm CubicFormAt(const Composition& x, double salinity, double T, double V,
                      const std::vector<double>& direction, Rounding rounding,
                      Permutations permutations) {
  const AmountDerivatives d = AmountDerivativesOf(x, salinity, T, DerivativeOrder::Third, rounding);
  FormAlongNullVector f = FormOf(d, T, V, direction, permutations);
  if (rounding == Rounding::Bounded) {
    f.form.rounding =
        EvaluationRounding(x, salinity, d, f.at, f.variables, f.u, f.terms, f.form.scale) +
        NullVectorRounding(f.Q, SpinodalMatrixTerms(d, T, V, f.variables).magnitudes, f.u, f.row,
                           f.sizes, f.derivatives);
  }
  return f.form;
}

}  // namespace Globals
