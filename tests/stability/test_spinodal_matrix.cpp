#include "stability/spinodal_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "stability/lu_determinant.h"
#include "stability/present_components.h"
#include "stability_fixtures.h"

namespace {

using namespace Globals;
using stability_fixtures::Helmholtz;
using states::State;
using states::WithOwnSalinity;

enum class Variables { VolumeAndLaterAmounts, AllAmounts };

// Second differences of the Helmholtz energy at the state's own
// temperature and volume, by u_0 = V and u_p = n_c_p (p ≥ 1) at fixed
// n_c_0, or by every u_p = n_c_p at fixed volume.
StabilityMatrix HelmholtzSecondDifferences(const State& f,
                                           Variables by = Variables::VolumeAndLaterAmounts) {
  const std::vector<Component> present = PresentComponents(f.x);
  const int m = static_cast<int>(present.size());
  auto isVolume = [&](int variable) {
    return variable == 0 && by == Variables::VolumeAndLaterAmounts;
  };
  auto shifted = [&](int variable, double h, double& volume, Composition& n) {
    if (isVolume(variable))
      volume += h;
    else
      n[present[variable]] += h;
  };
  auto step = [&](int variable) {
    return isVolume(variable) ? 1e-4 * f.V : 1e-4 * f.x[present[variable]];
  };
  StabilityMatrix D(m);
  for (int p = 0; p < m; ++p) {
    for (int q = 0; q < m; ++q) {
      const double hp = step(p), hq = step(q);
      double sum = 0.0;
      for (int sp : {1, -1}) {
        for (int sq : {1, -1}) {
          double volume = f.V;
          Composition n = f.x;
          shifted(p, sp * hp, volume, n);
          shifted(q, sq * hq, volume, n);
          sum += sp * sq * Helmholtz(f, f.T, volume, n);
        }
      }
      D(p, q) = sum / (4 * hp * hq);
    }
  }
  return D;
}

// The element's own scale: the volume entry, the volume row and the
// amount block differ by orders of magnitude.
double FamilyScale(const StabilityMatrix& M, int p, int q) {
  double largest = 0.0;
  for (int i = 0; i < M.Rows(); ++i) {
    for (int j = 0; j < M.Columns(); ++j) {
      if ((i == 0) + (j == 0) == (p == 0) + (q == 0))
        largest = std::max(largest, std::fabs(M(i, j)));
    }
  }
  return largest;
}

std::vector<State> TestStates() {
  return stability_fixtures::MatrixTestStates(WithOwnSalinity("pure H2O", Pure(H2O), 600, 60));
}

TEST(SpinodalMatrix, IsTheSecondDifferenceOfTheHelmholtzEnergy) {
  for (const State& f : TestStates()) {
    SCOPED_TRACE(f.name);
    const StabilityMatrix expected = HelmholtzSecondDifferences(f);
    const StabilityMatrix Q = SpinodalMatrix(f.x, f.s, f.T, f.V);
    ASSERT_EQ(Q.Rows(), expected.Rows());
    for (int p = 0; p < Q.Rows(); ++p) {
      for (int q = 0; q < Q.Columns(); ++q)
        EXPECT_NEAR(Q(p, q), expected(p, q), 1e-5 * FamilyScale(expected, p, q))
            << "(" << p << ", " << q << ")";
    }
  }
}

// The amount matrix holds the second differences by all the amounts, and
// its determinant is that of the spinodal matrix times V²/x_c_0²: the
// Helmholtz energy is homogeneous of degree one in the volume and the
// amounts, so every principal minor of its full matrix of second
// derivatives is one factor times the square of the null vector's entry
// (V, x_c_0, …) for the variable it leaves out.
TEST(SpinodalMatrix, AmountMatrixSharesTheSpinodalDeterminant) {
  for (const State& f : TestStates()) {
    SCOPED_TRACE(f.name);
    const AmountDerivatives d =
        AmountDerivativesOf(f.x, f.s, f.T, DerivativeOrder::Second, Rounding::Bounded);
    const SummedMatrix A = AmountMatrixTerms(d, f.T, f.V);
    const StabilityMatrix expected = HelmholtzSecondDifferences(f, Variables::AllAmounts);
    ASSERT_EQ(A.values.Rows(), expected.Rows());
    // The differences by an amount of 0.009 mol (a step of 9e-7 mol) keep
    // rounding of order 1 in elements of up to 1e5.
    const double scale = stability_fixtures::LargestElement(expected);
    for (int p = 0; p < A.values.Rows(); ++p) {
      for (int q = 0; q < A.values.Columns(); ++q)
        EXPECT_NEAR(A.values(p, q), expected(p, q), 1e-4 * scale) << "(" << p << ", " << q << ")";
    }
    StabilityMatrix amounts = A.values, Q = SpinodalMatrixOf(d, f.T, f.V);
    const double x0 = d.amount[0];
    const double fromAmounts = LuDeterminant(amounts) * x0 * x0;
    const double fromSpinodal = LuDeterminant(Q) * f.V * f.V;
    EXPECT_NEAR(fromAmounts, fromSpinodal, 1e-8 * std::fabs(fromSpinodal));
  }
}

struct ReferenceElements {
  std::string name;
  Composition x;
  double s, T, V;
  // The upper triangle, row by row, from tests/stability/spinodal_elements.py:
  // second differences of the Helmholtz energy in 150 digits.
  std::vector<long double> upper;
};

// Each element's rounding stays within ElementRoundings·ε of its magnitude,
// against elements evaluated in high precision, where the mixture data
// carry rounding of their own beyond their size: a0 at 99.9 % NaCl, whose
// exponent of about 150 (at 250 K) or 27 (at 600 K) is a sum of monomials
// of up to 150 or 1100, and the association term of H2O and CO2 at 90 K,
// whose exponent cancels likewise. Elements that took only the magnitudes
// of their terms were off by up to 124 ε of them. Away from the co-volume,
// whose own rounding acts as a shift of the volume.
TEST(SpinodalMatrix, MagnitudesBoundTheRoundingOfEveryElement) {
  MolecularMasses();
  Composition brine{};
  brine[NaCl] = 0.9964048635993721;
  brine[H2O] = 0.0032356227605651044;
  brine[CO2] = brine[CH4] = 0.0001797568200313947;
  const double s = 99.90000000000002;
  const std::vector<ReferenceElements> cases = {
      {"99.9 % at 250 K, 1.5 b",
       brine,
       s,
       250,
       15.286781607511589,
       {-1.856346212906731127033086e+31L, -9.407984288156753444175591e+33L,
        5.401375802194362320307794e+35L, 4.46112491662848391810199e+35L,
        -9.860778241667513991887742e+36L, 5.572479685602540997965667e+38L,
        4.602618486451909909105402e+38L, 1.33343027224588290835758e+37L,
        1.221791866937627150364935e+37L, 1.108619417462167943570987e+37L}},
      {"99.9 % at 250 K, 3 b",
       brine,
       s,
       250,
       30.573563215023178,
       {-3.17246667244802689583708e+30L, -2.930574160285623231859887e+33L,
        1.688172200224607891713828e+35L, 1.394345399761000172498051e+35L,
        -5.5331625991085748818354e+36L, 3.132732283638279866835155e+38L,
        2.587543546885688888041618e+38L, 4.534292691658142789839485e+36L,
        4.154711490830353296940504e+36L, 3.769914371894443272527724e+36L}},
      {"99.9 % at 600 K, 1.5 b",
       brine,
       s,
       600,
       15.286781607511589,
       {-3491.647022263007844368321L, -452974.069853141751886152L, 111753939.8973289392373553L,
        79168485.83328109624029987L, -122391378.5141935089304331L, 28222856038.87329205539575L,
        19995676874.45364574609293L, 2786964550.070473680223173L, 2366171636.665049855174438L,
        1995563016.817502412361703L}},
      {"99.9 % at 600 K, 3 b",
       brine,
       s,
       600,
       30.573563215023178,
       {-617.5436663881660595374756L, -139068.9959647779152162116L, 34929401.34103802289109997L,
        24746488.15036509725946838L, -67313356.04895682114971117L, 15775790102.70073754852276L,
        11177391447.78551255591188L, 965953823.5003954850746825L, 804564903.2070528185766266L,
        696870831.0249751788042213L}},
      {"H2O-CO2 at 90 K",
       Fluid({{H2O, 0.5}, {CO2, 0.5}}),
       0,
       90,
       66.44562876933456,
       {-1.814670529883275872176749e+154L, 1.147063022017917433399064e+156L,
        3.277456770122588722059951e+157L}},
  };
  const long double epsilon = std::numeric_limits<double>::epsilon();
  for (const ReferenceElements& c : cases) {
    SCOPED_TRACE(c.name);
    const AmountDerivatives d =
        AmountDerivativesOf(c.x, c.s, c.T, DerivativeOrder::Second, Rounding::Bounded);
    const SummedMatrix Q = SpinodalMatrixTerms(d, c.T, c.V);
    std::size_t n = 0;
    for (int p = 0; p < Q.values.Rows(); ++p) {
      for (int q = p; q < Q.values.Columns(); ++q) {
        ASSERT_LT(n, c.upper.size());
        const long double reference = c.upper[n++];
        const long double error = std::fabs(Q.values(p, q) - reference);
        const long double bound = ElementRoundings * epsilon * Q.magnitudes(p, q);
        EXPECT_LE(error, bound) << "(" << p << ", " << q << ")";
        // Not so wide that it would hide more than the last digits.
        EXPECT_LT(bound, 1e-8L * std::fabs(reference)) << "(" << p << ", " << q << ")";
      }
    }
    EXPECT_EQ(n, c.upper.size());
  }
}

// H2O 0.85, CO2 0.10, CH4 0.05 at 600 K and 60 cm³/mol lies inside the
// spinodal; so does pure water there, where ∂P/∂V > 0.
TEST(SpinodalMatrix, WorkedStatesInsideTheSpinodal) {
  MolecularMasses();
  const StabilityMatrix Q =
      SpinodalMatrix(Fluid({{H2O, 0.85}, {CO2, 0.10}, {CH4, 0.05}}), 0, 600, 60);
  ASSERT_EQ(Q.Rows(), 3);
  EXPECT_GT(Q(0, 0), 0.0);
  EXPECT_LT(Q(0, 0), 0.1);
  EXPECT_NEAR(Q(0, 1), -86.1, 0.1);
  EXPECT_NEAR(Q(0, 2), -172.1, 0.1);
  EXPECT_DOUBLE_EQ(Q(1, 2), Q(2, 1));
  StabilityMatrix work = Q;
  EXPECT_LT(Det_LU_Decomposition(work), 0.0);

  const StabilityMatrix water = SpinodalMatrix(Pure(H2O), 0, 600, 60);
  ASSERT_EQ(water.Rows(), 1);
  EXPECT_NEAR(water(0, 0), -0.73, 0.01);
}

// Presence is x > 0: a trace adds a row whose diagonal carries R·T/x, a
// negative or missing fraction adds none.
TEST(SpinodalMatrix, PresenceFollowsTheSignOfTheFraction) {
  MolecularMasses();
  const double T = 600, V = 60;
  const StabilityMatrix withTrace =
      SpinodalMatrix(Fluid({{H2O, 0.9}, {CO2, 0.1}, {CH4, 1e-15}}), 0, T, V);
  ASSERT_EQ(withTrace.Rows(), 3);
  EXPECT_NEAR(withTrace(2, 2), R * T / 1e-15, 1e-6 * R * T / 1e-15);

  EXPECT_EQ(SpinodalMatrix(Fluid({{H2O, 0.9}, {CO2, 0.1}, {CH4, -0.05}}), 0, T, V).Rows(), 2);
  EXPECT_EQ(SpinodalMatrix(Composition{}, 0, T, V).Rows(), 0);
}

}  // namespace
