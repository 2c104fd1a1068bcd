#include "eos/correlation_errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "eos/attraction_correlations.h"
#include "eos/constants.h"

using namespace Globals;

namespace {

struct Row {
  double s, T;
  // a0's exponent, its three slopes, the association exponent, the
  // diagonals of CO2, CH4 and N2, and the brine diagonal.
  std::array<double, 9> errors;
  double brineTermsInE;  // |(50.70033 − 8.05658·s)·E|·101325
};

// The measured errors are the distances of the program's doubles from the
// same formulas in 60 digits (tests/eos/correlation_errors.py): a0 where
// its exponent cancels (brines of 60 to 99.9 %), the association term at
// 90 K, N2 near 600 K and CH4 near 1575 K, where their correlations reach
// 0. The brine diagonal takes E = exp(−0.00982646·t) as the program forms
// it, and adds a bound on E's own rounding, which its terms in E share.
TEST(CorrelationErrors, AreTheDistancesOfTheDoublesFromHighPrecision) {
  const std::vector<Row> rows = {
      {99.9,
       600.0,
       {4.1343140441745707e-14, 8.8612229240962239e-16, 8.15379864709504e-18,
        2.6430983488987758e-22, 4.07904163121539e-17, 2.5013630456989677e-10,
        5.4569682106375694e-11, 1.1368683772161603e-10, 5.1633742074293307e-10},
       3078348.9487239486},
      {60.0,
       663.0,
       {1.8507098839094468e-14, 6.0313465854324673e-16, 1.0178148574843722e-17,
        1.6609398738937704e-20, 2.155693786406968e-16, 3.7990789118449885e-10,
        5.4569682106375694e-11, 1.1368683772161603e-10, 1.2406435193693109e-9},
       951005.2741663929},
      {90.0,
       535.0018434,
       {2.7155700583269816e-14, 3.8656652538639786e-16, 5.0785206930395347e-18,
        1.3108544313561373e-20, 1.7228592206435324e-16, 5.5452163495714766e-10,
        8.0035533756017685e-11, 8.9130480773746967e-11, 4.2134421472457417e-10},
       5213818.891619669},
      {0.0,
       90.0,
       {8.1937913697512758e-17, 6.9246355737474138e-18, 7.6872848613105025e-18,
        9.9257793895092408e-21, 6.7329528631281318e-14, 8.4934868688364861e-10,
        5.4569682106375694e-11, 1.1368683772161603e-10, 3.6149640216668727e-9},
       31069494.761756662},
      {10.0,
       599.99,
       {2.1756388884486697e-17, 2.9537840061082474e-17, 3.1368943721728866e-18,
        2.1475050789768798e-20, 1.2379484414060813e-16, 2.7711337644248317e-10,
        7.6397554948925972e-11, 7.3669070843607187e-11, 2.3474221736125945e-10},
       121918.88537853971},
      {0.0,
       1574.9,
       {3.141623487158818e-15, 1.4164262069794779e-15, 2.1811706786294765e-16,
        4.0040219286831507e-20, 9.1826957490231104e-16, 5.7316086409475716e-10,
        2.7284841053187847e-10, 5.6843418860808015e-10, 5.4729348199650838e-10},
       14.302388709643447},
      {25.0,
       1000.0,
       {1.6863683043674255e-14, 1.0386779144447963e-15, 3.8778436692807429e-17,
        8.0993645969921557e-21, 6.4090954765561037e-16, 1.2762702808081894e-10,
        5.4569682106375694e-11, 1.1368683772161603e-10, 3.2811172853901143e-10},
       12077.640500186282},
      {1e-09,
       250.0,
       {1.1268446068439133e-15, 3.9967493603993493e-18, 9.1159458183440481e-19,
        3.0308285605070025e-20, 2.7569058147491887e-16, 5.1232263358187868e-10,
        5.4569682106375694e-11, 1.1368683772161603e-10, 1.1883542434151087e-9},
       6449437.139622343},
  };
  const double epsilon = std::numeric_limits<double>::epsilon();
  Composition everySpecies{};
  everySpecies.fill(1.0 / ComponentCount);
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "s " << r.s << ", T " << r.T);
    const CorrelationErrors e = CorrelationErrorsAt(r.s, r.T, everySpecies);
    const std::array<double, 8> measured{e.a0Exponent,    e.a0Slopes[0],         e.a0Slopes[1],
                                         e.a0Slopes[2],   e.associationExponent, e.diagonal[CO2],
                                         e.diagonal[CH4], e.diagonal[N2]};
    for (std::size_t k = 0; k < measured.size(); ++k)
      EXPECT_NEAR(measured[k], r.errors[k], 1e-9 * r.errors[k] + 1e-30) << "entry " << k;
    const double brine = r.errors[8];
    const double slackOfE =
        (std::fabs(Correlations::BrineDecay * (r.T - ZeroCelsius)) + 2) * epsilon;
    for (Component k : {NaCl, H2O}) {
      EXPECT_GE(e.diagonal[k], brine);
      EXPECT_LE(e.diagonal[k], brine + slackOfE * r.brineTermsInE);
    }
  }
}

}  // namespace
