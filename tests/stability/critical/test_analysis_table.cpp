#include "stability/critical/analysis_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../stability_fixtures.h"
#include "eos/background_task.h"
#include "eos/components.h"
#include "eos/constants.h"
#include "eos/equation_of_state.h"
#include "eos/fluids.h"
#include "eos/mixing.h"
#include "eos/module_state.h"
#include "stability/critical/critical_point_search.h"
#include "stability/critical/pseudo_critical.h"

namespace {

using namespace Globals;

int backgroundCalls = 0;

// Rows at w + 2, …, w + 500 with w = ⌊b + 4⌋, handed out as they are done.
TEST(AnalysisTable, VolumesStepByTwoFromAboveTheCoVolume) {
  MolecularMasses();
  const Composition x = Pure(Ar);
  const int w = static_cast<int>(bMixture(x, 0) + 4.0);
  std::vector<int> handedOut;
  const AnalysisResult table =
      AnalysisTable(x, 0, [&](const AnalysisRow& row) { handedOut.push_back(row.volume); });
  EXPECT_FALSE(table.stopped);
  ASSERT_EQ(table.rows.size(), 250u);
  ASSERT_EQ(handedOut.size(), 250u);
  for (int n = 0; n < 250; ++n) {
    EXPECT_EQ(table.rows[n].volume, w + 2 * (n + 1));
    EXPECT_EQ(handedOut[n], table.rows[n].volume);
  }
}

// Once asked to stop (the request stands until the table returns), the
// table ends with the rows computed so far. The row in progress, whose
// searches ran the task that asked, is neither held nor handed out: what
// it was meant for may be gone.
TEST(AnalysisTable, StopsWhenAsked) {
  MolecularMasses();
  const Composition x = Fluid({{O2, 0.5}, {Ar, 0.5}});
  const AnalysisResult whole = AnalysisTable(x, 0);
  constexpr int StopAt = 1000;
  backgroundCalls = 0;
  SetBackgroundTask([] { return ++backgroundCalls >= StopAt; });
  std::size_t handedOut = 0, handedOutAfterTheRequest = 0;
  const AnalysisResult stopped = AnalysisTable(x, 0, [&](const AnalysisRow&) {
    ++handedOut;
    if (backgroundCalls >= StopAt) ++handedOutAfterTheRequest;
  });
  SetBackgroundTask(nullptr);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(handedOutAfterTheRequest, 0u);
  EXPECT_EQ(handedOut, stopped.rows.size());
  ASSERT_GT(stopped.rows.size(), 0u);
  ASSERT_LT(stopped.rows.size(), 250u);
  for (std::size_t n = 0; n < stopped.rows.size(); ++n)
    EXPECT_EQ(stopped.rows[n].criticalFunction, whole.rows[n].criticalFunction);
}

// The critical function changes sign between the two rows that enclose
// the critical volume: for pure argon (D = A_VVV on the spinodal) at
// R·Tcrit/(3·Pcrit), for O2–Ar where the search finds it.
TEST(AnalysisTable, CriticalFunctionChangesSignAtTheCriticalVolume) {
  MolecularMasses();
  CriticalValues();
  const Composition o2Ar = Fluid({{O2, 0.5}, {Ar, 0.5}});
  const PseudoCriticalEstimate e = PseudoCritical(o2Ar, 0);
  const double mixtureVolume =
      CriticalPointSearch(o2Ar, 0, e.firstGuess, e.secondGuess, e.volume).volume;
  for (const auto& [x, Vc] :
       {std::pair{Pure(Ar), R * Tcrit[Ar] / (3 * Pcrit[Ar])}, std::pair{o2Ar, mixtureVolume}}) {
    const std::vector<AnalysisRow> rows = AnalysisTable(x, 0).rows;
    int crossings = 0;
    for (std::size_t n = 1; n < rows.size(); ++n) {
      const AnalysisRow &below = rows[n - 1], &above = rows[n];
      ASSERT_TRUE(below.hasSpinodal && above.hasSpinodal) << below.volume;
      if (below.criticalFunction * above.criticalFunction < 0) {
        ++crossings;
        EXPECT_LT(below.volume, Vc);
        EXPECT_GT(above.volume, Vc);
      }
    }
    EXPECT_EQ(crossings, 1);
  }
}

// A trace of salt in water makes the critical function of order 1e-20,
// which used to show as 0 in every row: it keeps its sign, which changes
// between the rows that enclose water's critical volume.
TEST(AnalysisTable, TraceShowsTheSignOfTheCriticalFunction) {
  MolecularMasses();
  const Composition x = stability_fixtures::TraceOfSaltInWater();
  const double Vc = PseudoCritical(Pure(H2O), 0).volume;
  const std::vector<AnalysisRow> rows = AnalysisTable(x, states::SalinityOf(x)).rows;
  bool enclosed = false;
  for (std::size_t n = 1; n < rows.size(); ++n) {
    const AnalysisRow &below = rows[n - 1], &above = rows[n];
    ASSERT_TRUE(below.hasSpinodal) << below.volume;
    EXPECT_NE(below.criticalFunction, 0.0) << below.volume;
    if (below.volume < Vc && above.volume > Vc) {
      enclosed = true;
      EXPECT_LT(below.criticalFunction * above.criticalFunction, 0.0);
    }
  }
  EXPECT_TRUE(enclosed);
}

// For a pure fluid the critical function is A_VVV = −∂²P/∂V² on the
// spinodal, also where A_VV itself comes out exactly 0.0 (CO2 at 115
// cm³/mol): its cofactor is 1 whatever the element.
TEST(AnalysisTable, PureFluidColumnIsTheCurvatureOfTheIsotherm) {
  MolecularMasses();
  const Composition x = Pure(CO2);
  const std::vector<AnalysisRow> rows = AnalysisTable(x, 0).rows;
  double scale = 0.0;
  for (const AnalysisRow& row : rows)
    scale = std::max(scale, std::fabs(row.criticalFunction));
  bool sawRow115 = false;
  for (const AnalysisRow& row : rows) {
    ASSERT_TRUE(row.hasSpinodal) << row.volume;
    const double h = 1e-3 * row.volume, T = row.temperature, V = row.volume;
    const double curvature =
        (Pressure(x, 0, T, V + h) - 2 * Pressure(x, 0, T, V) + Pressure(x, 0, T, V - h)) / (h * h);
    EXPECT_NEAR(row.criticalFunction, -curvature, 1e-4 * scale) << row.volume;
    if (row.volume == 115) {
      sawRow115 = true;
      EXPECT_NE(row.criticalFunction, 0.0);
    }
  }
  EXPECT_TRUE(sawRow115);
}

TEST(AnalysisTable, EmptyFluidHasNoSpinodalInAnyRow) {
  const std::vector<AnalysisRow> rows = AnalysisTable(Composition{}, 0).rows;
  ASSERT_EQ(rows.size(), 250u);
  for (const AnalysisRow& row : rows)
    EXPECT_FALSE(row.hasSpinodal) << row.volume;
}

}  // namespace
