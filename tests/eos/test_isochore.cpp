#include "eos/isochore.h"

#include <gtest/gtest.h>

#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"

using namespace Globals;

namespace {

TEST(IsochoreEntries, NameEachFailingEntry) {
  struct Case {
    double minimum, maximum, step;
    bool minimumFails, maximumFails, stepFails;
  };
  const Case cases[] = {
      {0, 100, 25, false, false, false},
      {0, 0, 0, false, true, true},
      {-273.15, 100, 10, false, false, false},  // absolute zero itself passes
      {-274, 100, 10, true, false, false},
      {50, 50, 10, false, true, false},
      {60, 50, 10, false, true, false},
      {0, 100, -1, false, false, true},
      {0, 100, 1e-4, false, false, true},            // a million rows
      {0, 100, 1.001e-3, false, false, false},       // just under the row cap
      {1e6, 1e6 + 1e-6, 1e-11, false, false, true},  // too small to move 10^6 K
  };
  for (const Case& c : cases) {
    const IsochoreEntryCheck check = CheckIsochoreEntries(c.minimum, c.maximum, c.step);
    EXPECT_EQ(check.minimumFails, c.minimumFails) << c.minimum << " " << c.maximum << " " << c.step;
    EXPECT_EQ(check.maximumFails, c.maximumFails) << c.minimum << " " << c.maximum << " " << c.step;
    EXPECT_EQ(check.stepFails, c.stepFails) << c.minimum << " " << c.maximum << " " << c.step;
    EXPECT_EQ(check.Passes(), !c.minimumFails && !c.maximumFails && !c.stepFails);
  }
}

std::vector<IsochoreRow> CelsiusTable(double minimum, double maximum, double step) {
  return IsochoreRows(Pure(H2O), 0, 18.01528, (minimum + ZeroCelsius) - step, step,
                      maximum + ZeroCelsius);
}

TEST(IsochoreRows, RunFromTheMinimumInStepsUpToTheMaximum) {
  const auto rows = CelsiusTable(0, 100, 25);
  ASSERT_EQ(rows.size(), 5u);
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_NEAR(rows[k].temperatureCelsius, 25.0 * k, 1e-12);
    const double T = rows[k].temperatureCelsius + ZeroCelsius;
    EXPECT_EQ(rows[k].pressure, Pressure(Pure(H2O), 0, T, 18.01528));
  }
}

TEST(IsochoreRows, AccumulateTheStepByRepeatedAddition) {
  // Ten additions of 0.1 overshoot 1 °C: the last row is just above 0.9 °C.
  const auto rows = CelsiusTable(0, 1, 0.1);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_GT(rows.back().temperatureCelsius, 0.9);
  EXPECT_LT(rows.back().temperatureCelsius, 0.9 + 1e-9);
}

TEST(IsochoreRows, StepLargerThanTheRangeGivesOneRowAtTheMinimum) {
  const auto rows = CelsiusTable(20, 30, 500);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(rows[0].temperatureCelsius, 20, 1e-12);
}

TEST(IsochoreRows, VolumeAtTheCoVolumeGivesZeroPressure) {
  const auto rows = IsochoreRows(Pure(H2O), 0, 14.6, 500, 100, 900);
  ASSERT_EQ(rows.size(), 4u);
  for (const IsochoreRow& row : rows)
    EXPECT_EQ(row.pressure, 0.0);
}

}  // namespace
