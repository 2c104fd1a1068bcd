#include "equilibrium/damped_secant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "eos/background_task.h"

namespace {

using namespace Globals;

// Every state is a solution where the step or the objective vanishes.
bool Accepted() {
  return true;
}

// Every iterate the driver asks the pass for.
struct Recorder {
  std::vector<double> iterates;
};

TEST(DampedSecant, FindsTheRootOfALinearObjective) {
  Recorder seen;
  auto pass = [&](double X) {
    seen.iterates.push_back(X);
    return X - 3.0;
  };
  const SecantEnd end = DampedSecant(0.9 * 4.0, 4.0, -0.01, 0.01, pass, Accepted);
  EXPECT_EQ(end.stop, SecantStop::Converged);
  EXPECT_NEAR(end.X, 3.0, 1e-11);
  // The fixed start objectives send the first pass a quarter of the way
  // from the start value towards the iterate before it.
  EXPECT_DOUBLE_EQ(seen.iterates.front(), 4.0 - 4.0 / 40);
  EXPECT_EQ(end.lastPass + 1, static_cast<int>(seen.iterates.size()));
}

// A flat objective halves the step every pass until it is negligible; that
// is no root, however small the step: the passes go on to the limit.
TEST(DampedSecant, AVanishingStepOnAFlatObjectiveIsNoSolution) {
  const SecantEnd end = DampedSecant(
      90.0, 100.0, -0.01, 0.01, [](double) { return 0.98; }, Accepted);
  EXPECT_EQ(end.stop, SecantStop::PassLimit);
  EXPECT_EQ(end.lastPass, secant::PassLimit);
}

// Where the step vanishes on a state that is not accepted, the passes go
// on; the run converges at the first accepted state, and a state never
// accepted ends at the pass limit.
TEST(DampedSecant, ConvergesOnlyWhereTheStateIsAccepted) {
  int asked = 0;
  auto pass = [](double X) { return X - 3.0; };
  const SecantEnd late = DampedSecant(3.6, 4.0, -0.01, 0.01, pass, [&] { return ++asked == 4; });
  EXPECT_EQ(late.stop, SecantStop::Converged);
  EXPECT_EQ(asked, 4);
  EXPECT_NEAR(late.X, 3.0, 1e-11);
  const SecantEnd early = DampedSecant(3.6, 4.0, -0.01, 0.01, pass, Accepted);
  EXPECT_GT(late.lastPass, early.lastPass);

  const SecantEnd never = DampedSecant(3.6, 4.0, -0.01, 0.01, pass, [] { return false; });
  EXPECT_EQ(never.stop, SecantStop::PassLimit);
  EXPECT_NEAR(never.X, 3.0, 1e-11);
}

// A pass that meets no number ends the run in that pass.
TEST(DampedSecant, StopsAtOnceOnAValueThatIsNoNumber) {
  int passes = 0;
  auto pass = [&](double X) { return ++passes == 3 ? std::nan("") : X - 3.0; };
  const SecantEnd end = DampedSecant(3.6, 4.0, -0.01, 0.01, pass, Accepted);
  EXPECT_EQ(end.stop, SecantStop::NoNumber);
  EXPECT_EQ(end.lastPass, 2);
  EXPECT_EQ(passes, 3);
}

TEST(DampedSecant, StepsToZeroOrBelowHalveTheIterateInstead) {
  std::vector<double> iterates;
  // An objective that keeps pointing below zero.
  auto pass = [&](double X) {
    iterates.push_back(X);
    return X + 1.0;
  };
  DampedSecant(0.9, 1.0, -0.01, 0.01, pass, Accepted);
  for (double X : iterates)
    EXPECT_GT(X, 0);
}

TEST(DampedSecant, AStepBeyondEveryScaleIsADivergence) {
  const SecantEnd end = DampedSecant(
      0.9e302, 1e302, -0.01, 0.01, [](double X) { return X; }, Accepted);
  EXPECT_EQ(end.stop, SecantStop::Diverged);
  EXPECT_EQ(end.lastPass, 0);
}

int yields = 0;

// The background task runs once per pass and changes nothing.
TEST(DampedSecant, YieldsOncePerPassWithoutChangingTheResult) {
  auto pass = [](double X) { return std::log(X) - 1.0; };
  const SecantEnd quiet = DampedSecant(9.0, 10.0, -0.01, 0.01, pass, Accepted);
  yields = 0;
  SetBackgroundTask([] {
    ++yields;
    return false;
  });
  const SecantEnd busy = DampedSecant(9.0, 10.0, -0.01, 0.01, pass, Accepted);
  SetBackgroundTask(nullptr);
  EXPECT_EQ(busy.X, quiet.X);
  EXPECT_EQ(busy.lastPass, quiet.lastPass);
  EXPECT_EQ(yields, busy.lastPass + 1);
  EXPECT_NEAR(busy.X, std::exp(1.0), 1e-11);
}

// A stop asked for during a pass ends the run after that pass.
TEST(DampedSecant, EndsAfterThePassInWhichTheUserAskedToStop) {
  yields = 0;
  SetBackgroundTask([] { return ++yields == 3; });
  const SecantEnd end = DampedSecant(
      9.0, 10.0, -0.01, 0.01, [](double X) { return X - 1; }, Accepted);
  SetBackgroundTask(nullptr);
  EXPECT_EQ(end.stop, SecantStop::Stopped);
  EXPECT_EQ(end.lastPass, 2);
}

}  // namespace
