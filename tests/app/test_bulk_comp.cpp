/*
 * Tests the bulk-composition window that the fluid window's "PushButton1" opens: the fractions it
 * shows, how they follow entries that have or have not been continued, and that showing them
 * leaves the shared Globals state alone unless "continue" accepted it. Each test starts from
 * StartFresh, types into Start2Window fields, opens the window through OpenFor and reads its
 * static texts. Entries typed but not continued show as a preview. An unreadable salinity or
 * fractions that do not sum to one put a message in the NaCl label instead and blank the other
 * labels.
 */
#include <QTest>
#include <cmath>
#include <functional>

#include "app/bulk_comp.h"
#include "app/number_text.h"
#include "app/start2_window.h"
#include "app/window_test.h"
#include "eos/module_state.h"

using namespace app;
using app::test::Click;
using app::test::Near;
using app::test::SaveScreenshot;
using app::test::StartFresh;
using app::test::TypeInto;

namespace {

// Value labels in the index order of Globals::fraction and xgas: agreesWithWhatContinueAccepts
// compares Labels[k] with fraction[k], so reordering this list breaks it. The first eight stand in
// the left column.
const char* const Labels[] = {
    "StaticTextNaCl", "StaticTextH2O",  "StaticTextCO2",  "StaticTextCH4",    "StaticTextN2",
    "StaticTextH2S",  "StaticTextNH3",  "StaticTextH2",   "StaticTextO2",     "StaticTextCO",
    "StaticTextAr",   "StaticTextC2H6", "StaticTextC3H8", "StaticTextiC4H10", "StaticTextnC4H10"};

// Snapshot of all fifteen label texts in Labels order, so two moments can be compared as one list.
QStringList ShownIn(const BulkComp& bulk) {
  QStringList shown;
  for (const char* label : Labels)
    shown << bulk.Text(label);
  return shown;
}

}  // namespace

class TestBulkComp : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void showsTheWholeFluidOfBrine();
  void agreesWithWhatContinueAccepts();
  void withoutSalinityShowsTheEntries();
  void saltWithoutWaterLeavesNoNaCl();
  void everyActivationRestoresTheAcceptedFluid();
  void followsTheFluidWindowAtOnce_data();
  void followsTheFluidWindowAtOnce();
  void aPreviewChangesNothingACalculationReads();
  void refusedTextGivesNoPreview();
  void fractionsNotSummingToOneGiveNoPreview();
  void valueLabelsStandInTwoColumns();
  void screenshot();

 private:
  BulkComp& OpenFor(const QList<QPair<const char*, QString>>& entries);
};

// Types the entries without continuing, so they stay a preview, then clicks the open button.
// qFatal ends the whole run if the window does not appear or never becomes active, since every
// later step uses it.
BulkComp& TestBulkComp::OpenFor(const QList<QPair<const char*, QString>>& entries) {
  Start2Window& fluid = WindowInstance<Start2Window>();
  for (const auto& [field, text] : entries)
    TypeInto(fluid, field, text);
  Click(fluid, "PushButton1");
  auto* bulk = static_cast<BulkComp*>(FindWindow(typeid(BulkComp)));
  if (!bulk || !QTest::qWaitForWindowActive(bulk)) qFatal("The window did not open");
  return *bulk;
}

// Pure water at salinity 10: molNaCl = 18.01528 · 10 / 90 / 58.442468,
// NaCl molNaCl / (1 + molNaCl), H2O 1 / (1 + molNaCl).
void TestBulkComp::showsTheWholeFluidOfBrine() {
  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "NaClnumber", "10");
  TypeInto(fluid, "H2Onumber", "1");
  Click(fluid, "continue2");
  BulkComp& bulk = OpenFor({});
  QVERIFY(Near(Globals::molNaCl, 0.0342507400231246));
  QVERIFY(Near(Globals::xgas[Globals::NaCl], 0.0331164762061072));
  QVERIFY(Near(Globals::xgas[Globals::H2O], 0.966883523793893));
  QCOMPARE(bulk.Text("StaticTextNaCl"), QStringLiteral("0.03311648"));
  QCOMPARE(bulk.Text("StaticTextH2O"), QStringLiteral("0.9668835"));
  QCOMPARE(bulk.Text("StaticTextCO2"), QStringLiteral("0"));
}

// The preview of entries not yet continued shows what "continue" then
// accepts.
void TestBulkComp::agreesWithWhatContinueAccepts() {
  BulkComp& bulk = OpenFor({{"NaClnumber", "10"}, {"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  Click(WindowInstance<Start2Window>(), "continue2");
  for (int k = 0; k < 15; ++k)
    QCOMPARE(bulk.Text(Labels[k]), Str(Globals::fraction[k]));
  // Salinity 10 with half water: the NaCl moles scale with the water fraction, so CO2 is 0.5 / (1
  // + 0.5 · 0.0342507) ≈ 0.4915815.
  QVERIFY(Near(Globals::fraction[Globals::CO2], 0.491581485175536));
}

void TestBulkComp::withoutSalinityShowsTheEntries() {
  BulkComp& bulk = OpenFor({{"H2Onumber", "0.25"}, {"nC4H10number", "0.75"}});
  QCOMPARE(bulk.Text("StaticTextNaCl"), QStringLiteral("0"));
  QCOMPARE(bulk.Text("StaticTextH2O"), QStringLiteral("0.25"));
  QCOMPARE(bulk.Text("StaticTextnC4H10"), QStringLiteral("0.75"));
}

void TestBulkComp::saltWithoutWaterLeavesNoNaCl() {
  // With CO2 alone the water fraction is zero, so even salinity 10 adds no NaCl and CO2 stays 1.
  BulkComp& bulk = OpenFor({{"NaClnumber", "10"}, {"CO2number", "1"}});
  QCOMPARE(bulk.Text("StaticTextCO2"), QStringLiteral("1"));
  QCOMPARE(bulk.Text("StaticTextNaCl"), QStringLiteral("0"));
}

// The phase-equilibrium windows share xgas; bringing this window back to
// the front puts the accepted fluid there again.
void TestBulkComp::everyActivationRestoresTheAcceptedFluid() {
  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "NaClnumber", "10");
  TypeInto(fluid, "H2Onumber", "1");
  Click(fluid, "continue2");
  BulkComp& bulk = OpenFor({});
  fluid.Show();
  QVERIFY(QTest::qWaitForWindowActive(&fluid));
  // Overwrites the shared fractions while the fluid window is in front, so the check below passes
  // only if activating the bulk window writes fraction back into xgas.
  Globals::xgas.fill(0.5);

  bulk.Show();
  QVERIFY(QTest::qWaitForWindowActive(&bulk));
  QCOMPARE(Globals::xgas, Globals::fraction);
  QCOMPARE(bulk.Text("StaticTextH2O"), Str(Globals::fraction[Globals::H2O]));
}

void TestBulkComp::followsTheFluidWindowAtOnce_data() {
  using Change = std::function<void(Start2Window&)>;
  QTest::addColumn<Change>("change");
  // Each row is one way of changing the fluid window's fluid; the test runs it while the bulk
  // window is open but not active.
  QTest::newRow("another fluid continued") << Change([](Start2Window& fluid) {
    TypeInto(fluid, "NaClnumber", "20");
    Click(fluid, "continue2");
  });
  QTest::newRow("fluid cleared") << Change([](Start2Window& fluid) { Click(fluid, "Clear"); });
}

// Brine of 10 % shown, then the fluid window changes its fluid: the
// window, open beside it and not clicked, shows at once what its
// activation shows.
void TestBulkComp::followsTheFluidWindowAtOnce() {
  QFETCH(std::function<void(Start2Window&)>, change);
  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "NaClnumber", "10");
  TypeInto(fluid, "H2Onumber", "0.9");
  TypeInto(fluid, "CO2number", "0.1");
  Click(fluid, "continue2");
  BulkComp& bulk = OpenFor({});
  // 0.9 · 0.0342507 ≈ 0.0308257 moles of NaCl, and 0.0308257 / 1.0308257 ≈ 0.02990386.
  QCOMPARE(bulk.Text("StaticTextNaCl"), QStringLiteral("0.02990386"));
  fluid.Show();
  QVERIFY(QTest::qWaitForWindowActive(&fluid));

  change(fluid);
  // Read before the bulk window is activated, so any difference from the texts after activation
  // means the window did not follow the change at once.
  const QStringList atOnce = ShownIn(bulk);
  bulk.Show();
  QVERIFY(QTest::qWaitForWindowActive(&bulk));
  QCOMPARE(atOnce, ShownIn(bulk));
}

// Entries "continue" has not accepted show, and write nothing shared.
void TestBulkComp::aPreviewChangesNothingACalculationReads() {
  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "NaClnumber", "10");
  TypeInto(fluid, "H2Onumber", "1");
  Click(fluid, "continue2");
  const Globals::Composition xgas = Globals::xgas;
  const double molNaCl = Globals::molNaCl;

  BulkComp& bulk = OpenFor({{"NaClnumber", "20"}});
  // Salinity 20 gives 18.01528 · 20 / 80 / 58.442468 ≈ 0.077064, so H2O is 1 / 1.077064 ≈
  // 0.9284498, while xgas and molNaCl keep the salinity 10 accepted before.
  QCOMPARE(bulk.Text("StaticTextH2O"), QStringLiteral("0.9284498"));
  QCOMPARE(Globals::xgas, xgas);
  QCOMPARE(Globals::molNaCl, molNaCl);
}

// "10,5" leaves the salinity stored before it: what that gives is not the
// fluid the user sees. Nothing is shown or written until the text is mended.
void TestBulkComp::refusedTextGivesNoPreview() {
  BulkComp& bulk = OpenFor({{"NaClnumber", "10"}, {"H2Onumber", "1"}});
  Start2Window& fluid = WindowInstance<Start2Window>();
  fluid.Show();
  QVERIFY(QTest::qWaitForWindowActive(&fluid));
  TypeInto(fluid, "NaClnumber", "10,5");
  // Set after the refused text, so any write by the activation below would show up in xgas[H2O].
  Globals::xgas.fill(0.5);
  const double molNaCl = Globals::molNaCl;

  bulk.Show();
  QVERIFY(QTest::qWaitForWindowActive(&bulk));
  // Only the NaCl label carries the message; labels 1 to 14 stay empty.
  QCOMPARE(bulk.Text("StaticTextNaCl"), QString(FluidNeedsAdjusting));
  for (int k = 1; k < 15; ++k)
    QCOMPARE(bulk.Text(Labels[k]), QString());
  QCOMPARE(Globals::xgas[Globals::H2O], 0.5);
  QCOMPARE(Globals::molNaCl, molNaCl);

  fluid.Show();
  QVERIFY(QTest::qWaitForWindowActive(&fluid));
  TypeInto(fluid, "NaClnumber", "10");
  bulk.Show();
  QVERIFY(QTest::qWaitForWindowActive(&bulk));
  // Mending the text back to 10 brings the preview back with the value that pure-water brine of 10
  // gives.
  QCOMPARE(bulk.Text("StaticTextNaCl"), QStringLiteral("0.03311648"));
}

// Fractions that sum to 1.3 are refused by the fluid window's button; an
// activation of this window shows none of them either.
void TestBulkComp::fractionsNotSummingToOneGiveNoPreview() {
  BulkComp& bulk = OpenFor({{"H2Onumber", "1"}});
  Start2Window& fluid = WindowInstance<Start2Window>();
  fluid.Show();
  QVERIFY(QTest::qWaitForWindowActive(&fluid));
  // H2O 1 plus CO2 0.3 sums to 1.3.
  TypeInto(fluid, "CO2number", "0.3");
  Globals::xgas.fill(0.5);

  bulk.Show();
  QVERIFY(QTest::qWaitForWindowActive(&bulk));
  QCOMPARE(bulk.Text("StaticTextNaCl"), QStringLiteral("adjust fractions!"));
  for (int k = 1; k < 15; ++k)
    QCOMPARE(bulk.Text(Labels[k]), QString());
  QCOMPARE(Globals::xgas[Globals::H2O], 0.5);
}

void TestBulkComp::valueLabelsStandInTwoColumns() {
  BulkComp& bulk = OpenFor({{"H2Onumber", "1"}});
  QWidget& content = bulk.content();
  for (int k = 0; k < 15; ++k) {
    const QPoint at = bulk.control(Labels[k]).mapTo(&content, QPoint(0, 0));
    const bool left = k < 8;
    // Left column at x 120 for k 0 to 7 and right column at x 365 for k 8 to 14, rows 35 apart
    // from y 80. For example Labels[9], "StaticTextCO", lands at (365, 115).
    QCOMPARE(at, QPoint(left ? 120 : 365, 80 + 35 * (left ? k : k - 8)));
  }
}

void TestBulkComp::screenshot() {
  BulkComp& bulk = OpenFor({{"NaClnumber", "25"},
                            {"H2Onumber", "0.6"},
                            {"CO2number", "0.3"},
                            {"CH4number", "0.00001"},
                            {"nC4H10number", "0.09999"}});
  SaveScreenshot(bulk, "BulkComp");
}

QTEST_MAIN(TestBulkComp)
#include "test_bulk_comp.moc"
