#include "eos/isochore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "eos/background_task.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"

using namespace Globals;

namespace {

TEST(IsochoreEntries, NameEachFailingEntry) {
  constexpr std::optional<double> None;
  struct Case {
    std::optional<double> minimum, maximum, step;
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
      {1e6, 1e6 + 1e-7, 1e-11, false, false, true},  // too small to move 10^6 K
      // Each entry judged on its own: one that is not a number does not
      // hide what is wrong with the others.
      {None, -300, 0, true, true, true},
      {None, 100, 10, true, false, false},
      {0, None, 10, false, true, false},
      {0, 100, None, false, false, true},
      {None, None, None, true, true, true},
      {-300, 100, None, true, false, true},
      {None, -280, 10, true, true, false},  // below absolute zero
      {-300, -280, 10, true, true, false},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE("case " + std::to_string(k));
    const IsochoreEntryCheck check = CheckIsochoreEntries(c.minimum, c.maximum, c.step);
    EXPECT_EQ(check.minimumFails, c.minimumFails);
    EXPECT_EQ(check.maximumFails, c.maximumFails);
    EXPECT_EQ(check.stepFails, c.stepFails);
    EXPECT_EQ(check.Passes(), !c.minimumFails && !c.maximumFails && !c.stepFails);
  }
}

IsochoreTable CelsiusTable(double minimum, double maximum, double step,
                           const std::function<void(const IsochoreRow&)>& onRow = {}) {
  return IsochoreRows(Pure(H2O), 0, 18.01528, (minimum + ZeroCelsius) - step, step,
                      minimum + ZeroCelsius, maximum + ZeroCelsius, onRow);
}

TEST(IsochoreRows, RunFromTheMinimumInStepsUpToTheMaximum) {
  const auto rows = CelsiusTable(0, 100, 25).rows;
  ASSERT_EQ(rows.size(), 5u);
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_NEAR(rows[k].temperatureCelsius, 25.0 * k, 1e-12);
    const double T = rows[k].temperatureCelsius + ZeroCelsius;
    EXPECT_EQ(rows[k].pressure, Pressure(Pure(H2O), 0, T, 18.01528));
  }
}

TEST(IsochoreRows, AccumulateTheStepByRepeatedAddition) {
  // Ten additions of 0.1 overshoot 1 °C: the last row is just above 0.9 °C.
  const auto rows = CelsiusTable(0, 1, 0.1).rows;
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_GT(rows.back().temperatureCelsius, 0.9);
  EXPECT_LT(rows.back().temperatureCelsius, 0.9 + 1e-9);
}

TEST(IsochoreRows, StepLargerThanTheRangeGivesOneRowAtTheMinimum) {
  const auto rows = CelsiusTable(20, 30, 500).rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(rows[0].temperatureCelsius, 20, 1e-12);
}

// (Tmin − step) + step loses Tmin for a step of 1e300 and gives 0 K; the
// one row stays at the minimum.
TEST(IsochoreRows, StepFarBeyondTheRangeStaysAtTheMinimum) {
  for (const double step : {1e20, 1e300, 1.7e308}) {
    const auto rows = CelsiusTable(0, 600, step).rows;
    ASSERT_EQ(rows.size(), 1u) << step;
    EXPECT_EQ(rows[0].temperatureCelsius, 0.0) << step;
  }
}

TEST(IsochoreRows, VolumeAtTheCoVolumeGivesZeroPressure) {
  const auto rows = IsochoreRows(Pure(H2O), 0, 14.6, 500, 100, 600, 900).rows;
  ASSERT_EQ(rows.size(), 4u);
  for (const IsochoreRow& row : rows)
    EXPECT_EQ(row.pressure, 0.0);
}

int passes = 0;
int stopAtPass = 0;
bool StopAtChosenPass() {
  return ++passes == stopAtPass;
}

// Each row reaches the caller as it is computed, before the pass yields;
// a stop asked at a pass ends the table there with the rows computed so
// far. The table of 0, 25, … 100 °C has five rows and a sixth pass that
// finds the maximum passed; a stop asked there still marks the table.
TEST(IsochoreRows, ShowEachRowAndStopWhenAsked) {
  const IsochoreTable whole = CelsiusTable(0, 100, 25);
  ASSERT_FALSE(whole.stopped);
  for (const int pass : {1, 3, 5, 6, 7}) {
    SCOPED_TRACE("stop at pass " + std::to_string(pass));
    passes = 0;
    stopAtPass = pass;
    std::vector<std::pair<double, int>> shown;  // each row, with the passes yielded before it
    SetBackgroundTask(StopAtChosenPass);
    const IsochoreTable table = CelsiusTable(
        0, 100, 25, [&](const IsochoreRow& row) { shown.emplace_back(row.pressure, passes); });
    SetBackgroundTask(nullptr);
    const size_t rowsBeforeStop = std::min(pass, 5);
    EXPECT_EQ(table.stopped, pass <= 6);
    EXPECT_EQ(passes, std::min(pass, 6));
    ASSERT_EQ(table.rows.size(), rowsBeforeStop);
    ASSERT_EQ(shown.size(), rowsBeforeStop);
    for (size_t k = 0; k < rowsBeforeStop; ++k) {
      EXPECT_EQ(table.rows[k].pressure, whole.rows[k].pressure);
      EXPECT_EQ(shown[k], std::make_pair(whole.rows[k].pressure, static_cast<int>(k)));
    }
  }
}

}  // namespace
