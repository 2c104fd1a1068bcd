/*
 * Tests the fluid window. Its fourteen fraction fields and its salinity field write the shared
 * module state in Globals as the user edits them. Its "continue2", "PushButton1" and "Clear"
 * buttons judge, accept or reset that state. Each test starts from StartFresh and fills fields
 * with Enter or TypeInto, or with PasteInto for a whole text at once. It then reads the "Sum"
 * label, the field marks, the Globals arrays and which follow-up windows FindWindow reports.
 * Fractions are held as integer counts of 1e-12, so the running sum and the exact-one rule are
 * checked down to that unit.
 */
#include <QTest>
#include <cmath>

#include "app/bulk_comp.h"
#include "app/start2_window.h"
#include "app/start3_window.h"
#include "app/window_test.h"
#include "eos/module_state.h"

using namespace app;
using app::test::Click;
using app::test::Near;
using app::test::SaveScreenshot;
using app::test::StartFresh;
using app::test::TypeInto;

namespace {

using Entries = QList<QPair<QString, QString>>;  // field, typed text

// A field counts as refused while its base colour is RefusedEntryBackground. A valid edit must
// restore some other colour, or the checks on unmarked fields fail.
bool IsMarked(const Window& window, const char* field) {
  return window.control<QLineEdit>(field).palette().color(QPalette::Base) == RefusedEntryBackground;
}

// True only when the window both exists and is visible. A window closed earlier in a test
// therefore counts as not shown, even though FindWindow still returns it.
bool IsShown(const std::type_info& windowClass) {
  const Window* window = FindWindow(windowClass);
  return window && window->isVisible();
}

}  // namespace

class TestStart2Window : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void opensEmptyAndRefusesTheEmptyFluid();
  void showsTheRunningSum_data();
  void showsTheRunningSum();
  void eachFieldStoresItsComponent();
  void continueAcceptsOnlyASumOfExactlyOne_data();
  void continueAcceptsOnlyASumOfExactlyOne();
  void pureWaterWithoutSalinityIsAccepted();
  void salinityTurnsIntoMolesOfNaCl();
  void saltWithoutWaterIsRefused();
  void refusedFluidKeepsTheAcceptedOne();
  void sumComesBackOnAFractionEditOnly();
  void salinityEditTakesEffectAtOnce();
  void bulkCompositionNeedsASumOfOneOnly();
  void entriesOutOfRangeAreRefused_data();
  void entriesOutOfRangeAreRefused();
  void typedEntriesStayInRange();
  void refusedEntryStopsContinueAndBulk();
  void clearEmptiesFieldsAndWhatTheyStandFor();
  void publishesTheFluidContinueAccepted();
  void screenshot();

 private:
  Start2Window& Enter(const Entries& entries);
};

// Types each pair, in the given order, into the one fluid window. A later pair for the same field
// overwrites an earlier one, which is how the "empty field counts 0" row empties CO2 after typing
// 0.25.
Start2Window& TestStart2Window::Enter(const Entries& entries) {
  Start2Window& fluid = WindowInstance<Start2Window>();
  for (const auto& [field, text] : entries)
    TypeInto(fluid, qPrintable(field), text);
  return fluid;
}

// A fresh window shows a sum of "0". Pressing "continue" on it replaces the sum with the refusal
// text and opens no procedures window.
void TestStart2Window::opensEmptyAndRefusesTheEmptyFluid() {
  Start2Window& fluid = WindowInstance<Start2Window>();
  QCOMPARE(fluid.windowTitle(), QStringLiteral("Fluid"));
  QCOMPARE(fluid.content().size(), QSize(570, 550));
  QCOMPARE(fluid.Text("H2Onumber"), QString());
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("0"));
  Click(fluid, "continue2");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("adjust fractions"));
  QVERIFY(!IsShown(typeid(Start3Window)));
}

void TestStart2Window::showsTheRunningSum_data() {
  QTest::addColumn<Entries>("entries");
  QTest::addColumn<QString>("sum");
  QTest::newRow("one field") << Entries{{"CO2number", "0.25"}} << "0.25";
  QTest::newRow("empty field counts 0") << Entries{{"CO2number", "0.25"}, {"CO2number", ""}} << "0";
  QTest::newRow("three tenths twice and four tenths")
      << Entries{{"H2Onumber", "0.3"}, {"CO2number", "0.3"}, {"CH4number", "0.4"}} << "1";
  // Three times 0.333333 shows as exactly 0.999999, with no floating-point noise in the last
  // places.
  QTest::newRow("thirds to six decimals")
      << Entries{{"H2Onumber", "0.333333"}, {"CO2number", "0.333333"}, {"N2number", "0.333333"}}
      << "0.999999";
  // 0.5 plus 0.499999999999 shows 0.999999999999 rather than a rounded 1, because each entry is an
  // integer count of 1e-12.
  QTest::newRow("one unit of 1e-12 short")
      << Entries{{"H2Onumber", "0.5"}, {"nC4H10number", "0.499999999999"}} << "0.999999999999";
  QTest::newRow("one unit of 1e-12 over")
      << Entries{{"H2Onumber", "0.5"}, {"Arnumber", "0.500000000001"}} << "1.000000000001";
  // Eight entries of 0.1 and six of 0.05 sum to 0.8 + 0.3 = 1.1. The sum is shown above 1 rather
  // than capped.
  QTest::newRow("all fourteen") << Entries{{"H2Onumber", "0.1"},     {"CO2number", "0.1"},
                                           {"CH4number", "0.1"},     {"N2number", "0.1"},
                                           {"H2Snumber", "0.1"},     {"NH3number", "0.1"},
                                           {"H2number", "0.1"},      {"O2number", "0.1"},
                                           {"COnumber", "0.05"},     {"Arnumber", "0.05"},
                                           {"C2H6number", "0.05"},   {"C3H8number", "0.05"},
                                           {"iC4H10number", "0.05"}, {"nC4H10number", "0.05"}}
                                << "1.1";
}

void TestStart2Window::showsTheRunningSum() {
  QFETCH(Entries, entries);
  QFETCH(QString, sum);
  QCOMPARE(Enter(entries).Text("Sum"), sum);
}

// Distinct entries show that no two fields are crossed.
void TestStart2Window::eachFieldStoresItsComponent() {
  const char* const fields[] = {"H2Onumber",    "CO2number",   "CH4number",  "N2number",
                                "H2Snumber",    "NH3number",   "H2number",   "O2number",
                                "COnumber",     "Arnumber",    "C2H6number", "C3H8number",
                                "iC4H10number", "nC4H10number"};
  Start2Window& fluid = WindowInstance<Start2Window>();
  // Entry k is typed as "ke-3", which is k·10^9 units of 1e-12; for example "3e-3" is stored as 3
  // 000 000 000. The fourteen fields must fill indexes 1 to 14 in the listed order while the NaCl
  // slot stays 0. Since 1+…+14 = 105, the sum shows 0.105.
  for (int k = 1; k <= 14; ++k)
    TypeInto(fluid, fields[k - 1], QString::number(k) + "e-3");
  for (int k = 1; k <= 14; ++k)
    QCOMPARE(Globals::IntegerFraction[k], k * 1000000000LL);
  QCOMPARE(Globals::IntegerFraction[Globals::NaCl], 0);
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("0.105"));
}

void TestStart2Window::continueAcceptsOnlyASumOfExactlyOne_data() {
  QTest::addColumn<Entries>("entries");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("tenths") << Entries{{"H2Onumber", "0.3"},
                                     {"CO2number", "0.3"},
                                     {"CH4number", "0.4"}}
                          << true;
  // 0.999999 is a million units of 1e-12 short of one, so "continue" refuses it even though it
  // looks close.
  QTest::newRow("thirds to six decimals")
      << Entries{{"H2Onumber", "0.333333"}, {"CO2number", "0.333333"}, {"N2number", "0.333333"}}
      << false;
  QTest::newRow("one unit of 1e-12 over")
      << Entries{{"H2Onumber", "0.5"}, {"Arnumber", "0.500000000001"}} << false;
  // The 1e-13 digit of 0.5000000000001 falls below the stored unit, so the integer sum is exactly
  // one and the fluid is accepted.
  QTest::newRow("finer than 1e-12 rounds away")
      << Entries{{"H2Onumber", "0.5"}, {"CO2number", "0.5000000000001"}} << true;
}

void TestStart2Window::continueAcceptsOnlyASumOfExactlyOne() {
  QFETCH(Entries, entries);
  QFETCH(bool, accepted);
  // Every accepted row contains water. A positive H2O fraction after the click therefore shows
  // that "continue" wrote Globals::fraction; a refused row leaves it at zero from StartFresh.
  Start2Window& fluid = Enter(entries);
  const QString sumBefore = fluid.Text("Sum");
  Click(fluid, "continue2");
  QCOMPARE(IsShown(typeid(Start3Window)), accepted);
  // An accepted click leaves the sum text as it was. A refused one replaces it with "adjust
  // fractions".
  QCOMPARE(fluid.Text("Sum"), accepted ? sumBefore : QStringLiteral("adjust fractions"));
  QCOMPARE(Globals::fraction[Globals::H2O] > 0, accepted);
}

void TestStart2Window::pureWaterWithoutSalinityIsAccepted() {
  // With no salinity there is no rescaling: the accepted fraction is exactly the entered 1 for
  // water, and molNaCl stays 0.
  Click(Enter({{"H2Onumber", "1"}}), "continue2");
  Globals::Composition water{};
  water[Globals::H2O] = 1.0;
  QCOMPARE(Globals::fraction, water);
  QCOMPARE(Globals::molNaCl, 0.0);
  QVERIFY(IsShown(typeid(Start3Window)));
}

// molNaCl = 0.5 · 18.01528 · 10 / 90 / 58.442468, the NaCl fraction
// molNaCl / (1 + molNaCl), the other two 0.5 / (1 + molNaCl).
void TestStart2Window::salinityTurnsIntoMolesOfNaCl() {
  Click(Enter({{"NaClnumber", "10"}, {"H2Onumber", "0.5"}, {"CO2number", "0.5"}}), "continue2");
  QVERIFY(Near(Globals::molNaCl, 0.0171253700115623));
  QVERIFY(Near(Globals::fraction[Globals::NaCl], 0.0168370296489287));
  QVERIFY(Near(Globals::fraction[Globals::H2O], 0.491581485175536));
  QCOMPARE(Globals::fraction[Globals::CO2], Globals::fraction[Globals::H2O]);
  // After every fraction is rescaled by 1 + molNaCl, the fifteen entries still add to one within
  // 1e-15.
  double sum = 0.0;
  for (const double x : Globals::fraction)
    sum += x;
  QVERIFY(std::abs(sum - 1.0) < 1e-15);
  QVERIFY(IsShown(typeid(Start3Window)));
}

void TestStart2Window::saltWithoutWaterIsRefused() {
  // Salt needs water. With NaCl 10 and only CO2, "continue" answers "include H2O". Setting the
  // salinity to 0 then makes the same fractions acceptable, and CO2 becomes the whole fluid.
  Start2Window& fluid = Enter({{"NaClnumber", "10"}, {"CO2number", "1"}});
  Click(fluid, "continue2");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("include H2O"));
  QVERIFY(!IsShown(typeid(Start3Window)));

  TypeInto(fluid, "NaClnumber", "0");
  Click(fluid, "continue2");
  QVERIFY(IsShown(typeid(Start3Window)));
  QCOMPARE(Globals::fraction[Globals::CO2], 1.0);
}

// Open calculation windows go on using the fluid accepted last.
void TestStart2Window::refusedFluidKeepsTheAcceptedOne() {
  Start2Window& fluid = Enter({{"NaClnumber", "10"}, {"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  Click(fluid, "continue2");
  // Snapshots fraction, molNaCl and MM from the accepted fluid. The refused "continue" below must
  // leave all three unchanged.
  const Globals::Composition accepted = Globals::fraction;
  const double acceptedMolNaCl = Globals::molNaCl;
  const Globals::ComponentVector acceptedMM = Globals::MM;
  // The procedures window is closed first, so the final IsShown check proves the refusal did not
  // reopen it.
  WindowInstance<Start3Window>().close();

  TypeInto(fluid, "H2Onumber", "0");
  TypeInto(fluid, "CO2number", "1");
  Click(fluid, "continue2");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("include H2O"));
  QCOMPARE(Globals::fraction, accepted);
  QCOMPARE(Globals::molNaCl, acceptedMolNaCl);
  QCOMPARE(Globals::MM, acceptedMM);
  QVERIFY(!IsShown(typeid(Start3Window)));
}

void TestStart2Window::sumComesBackOnAFractionEditOnly() {
  // The first click refuses 0.5 and replaces the sum with a message. A salinity edit leaves that
  // message in place; only the fraction edit recomputes it, giving 0.5 + 0.25 = 0.75.
  Start2Window& fluid = Enter({{"H2Onumber", "0.5"}});
  Click(fluid, "continue2");
  TypeInto(fluid, "NaClnumber", "5");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("adjust fractions"));
  TypeInto(fluid, "CO2number", "0.25");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("0.75"));
}

void TestStart2Window::salinityEditTakesEffectAtOnce() {
  Start2Window& fluid = Enter({{"NaClnumber", "10"}, {"H2Onumber", "1"}});
  Click(fluid, "continue2");
  const double water = Globals::fraction[Globals::H2O];
  QVERIFY(Globals::fraction[Globals::NaCl] > 0);

  // A new salinity is written to massNaCl at once and the NaCl fraction drops to 0. The water
  // fraction keeps its accepted value until the next "continue".
  TypeInto(fluid, "NaClnumber", "20");
  QCOMPARE(Globals::massNaCl, 20.0);
  QCOMPARE(Globals::fraction[Globals::NaCl], 0.0);
  QCOMPARE(Globals::fraction[Globals::H2O], water);
}

// The water test belongs to "continue"; "bulk composition" wants the sum.
void TestStart2Window::bulkCompositionNeedsASumOfOneOnly() {
  Start2Window& fluid = Enter({{"NaClnumber", "10"}, {"CO2number", "0.9"}});
  // "PushButton1" leads to BulkComp. With a sum of 0.9 it refuses with "adjust fractions!" and
  // builds no BulkComp at all.
  Click(fluid, "PushButton1");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("adjust fractions!"));
  QVERIFY(!FindWindow(typeid(BulkComp)));

  // With CO2 at 1, BulkComp opens although there is salt and no water. Globals::fraction stays
  // empty, because only "continue" writes it.
  TypeInto(fluid, "CO2number", "1");
  Click(fluid, "PushButton1");
  QVERIFY(IsShown(typeid(BulkComp)));
  QCOMPARE(Globals::fraction, Globals::Composition{});
}

// A text that is not one number names its field; a number out of range
// says what range.
void TestStart2Window::entriesOutOfRangeAreRefused_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  // The salinity rows show that 100 is already out of range, while the retype below shows 99.999
  // is still accepted.
  const QString salinity = QStringLiteral("adjust salinity");
  const QString fraction = QStringLiteral("fraction 0 to 1");
  QTest::newRow("salinity 100") << "NaClnumber"
                                << "100" << salinity;
  QTest::newRow("negative salinity") << "NaClnumber"
                                     << "-1" << salinity;
  const QString notANumber = QStringLiteral("not a number");
  QTest::newRow("salinity no number") << "NaClnumber"
                                      << "ten" << notANumber;
  QTest::newRow("salinity trailing letters") << "NaClnumber"
                                             << "12abc" << notANumber;
  QTest::newRow("salinity decimal comma") << "NaClnumber"
                                          << "10,5" << notANumber;
  // "1e400" overflows a double, yet it is reported as an out-of-range salinity rather than as not
  // a number.
  QTest::newRow("salinity beyond doubles") << "NaClnumber"
                                           << "1e400" << salinity;
  QTest::newRow("fraction above 1") << "CO2number"
                                    << "1.5" << fraction;
  QTest::newRow("negative fraction") << "CO2number"
                                     << "-0.1" << fraction;
  QTest::newRow("fraction no number") << "CO2number"
                                      << "abc" << notANumber;
  QTest::newRow("fraction decimal comma") << "CO2number"
                                          << "0,8" << notANumber;
  // 1e10 fits a double, but 1e10 · 1e12 units is 1e22, beyond a 64-bit integer. It is still
  // reported with the fraction range.
  QTest::newRow("fraction beyond 64 bits") << "CO2number"
                                           << "1e10" << fraction;
  QTest::newRow("fraction beyond doubles") << "CO2number"
                                           << "-1e400" << fraction;
}

void TestStart2Window::entriesOutOfRangeAreRefused() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  Start2Window& fluid = Enter({{"NaClnumber", "10"}, {"CO2number", "0.5"}});
  // Snapshots the integer entries, because a refused paste must store nothing at all.
  const Globals::IntegerComposition entries = Globals::IntegerFraction;

  // PasteInto sets the whole text at once, so no accepted beginning of it can be stored on the
  // way.
  test::PasteInto(fluid, qPrintable(field), text);
  QCOMPARE(fluid.Text("Sum"), message);
  QCOMPARE(Globals::IntegerFraction, entries);
  QCOMPARE(Globals::massNaCl, 10.0);
  QVERIFY(IsMarked(fluid, qPrintable(field)));

  // A valid retype clears the mark and restores the sum. After a salinity retype the sum is 0.5
  // from CO2 alone; after the CO2 field itself takes 0.75, the sum is 0.75.
  TypeInto(fluid, qPrintable(field), field == "NaClnumber" ? "99.999" : "0.75");
  QCOMPARE(fluid.Text("Sum"), field == "NaClnumber" ? QStringLiteral("0.5") : "0.75");
  QVERIFY(!IsMarked(fluid, qPrintable(field)));
}

// Typed key by key, a refused text passes through accepted beginnings
// ("1" on the way to "1.5"); what is stored stays in range all the same.
// Sum tells of the first refused field.
void TestStart2Window::typedEntriesStayInRange() {
  // Traced key by key, "1" and "15" store a salinity of 15 before "150" is refused. The beginnings
  // of "1.5" leave CO2 at one whole, which is PrecisionFactor, and CH4 ends at 0. The sum reports
  // the salinity, the first refused field.
  Start2Window& fluid = Enter({{"NaClnumber", "150"}, {"CO2number", "1.5"}, {"CH4number", "-3"}});
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("adjust salinity"));
  QCOMPARE(Globals::massNaCl, 15.0);
  QCOMPARE(Globals::IntegerFraction[Globals::CO2], Globals::PrecisionFactor);
  QCOMPARE(Globals::IntegerFraction[Globals::CH4], 0);
}

// A refused text stays in its field, so the entry stored before it must not
// be taken for what the field shows; a valid edit elsewhere hides neither
// the refusal nor the field's mark.
void TestStart2Window::refusedEntryStopsContinueAndBulk() {
  Start2Window& fluid = Enter({{"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  // "0.5x" is refused while CO2 still holds the 0.5 stored before it. The later valid edits to CH4
  // and NaCl must not clear the "not a number" report.
  TypeInto(fluid, "CO2number", "0.5x");
  TypeInto(fluid, "CH4number", "0");
  TypeInto(fluid, "NaClnumber", "5");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("not a number"));
  QVERIFY(IsMarked(fluid, "CO2number"));
  for (const char* valid : {"NaClnumber", "H2Onumber", "CH4number"})
    QVERIFY(!IsMarked(fluid, valid));
  const auto& refused = fluid.control<QLineEdit>("CO2number");
  for (const char* button : {"continue2", "PushButton1"}) {
    // CH4 is retyped before each click, so the latest edit is always a valid one in another field.
    // Each button must therefore check every field, not only the last one edited.
    TypeInto(fluid, "CH4number", "0");
    Click(fluid, button);
    QCOMPARE(fluid.Text("Sum"), QStringLiteral("not a number"));
    // The cursor goes to the field, so the user sees which one it is.
    QCOMPARE(fluid.focusWidget(), &refused);
    QCOMPARE(refused.selectedText(), QStringLiteral("0.5x"));
  }
  // Neither button wrote Globals::fraction or built its window.
  QCOMPARE(Globals::fraction, Globals::Composition{});
  QVERIFY(!FindWindow(typeid(Start3Window)));
  QVERIFY(!FindWindow(typeid(BulkComp)));
}

void TestStart2Window::clearEmptiesFieldsAndWhatTheyStandFor() {
  Start2Window& fluid = Enter({{"NaClnumber", "10"}, {"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  Click(fluid, "continue2");
  // Clear follows an accepted "continue", so it must undo the accepted salinity and fractions as
  // well as the typed ones.
  Click(fluid, "Clear");
  for (const char* field : {"NaClnumber", "H2Onumber", "CO2number"}) {
    QCOMPARE(fluid.Text(field), QString());
  }
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("0"));
  QCOMPARE(Globals::IntegerFraction, Globals::IntegerComposition{});
  QCOMPARE(Globals::fraction, Globals::Composition{});
  QCOMPARE(Globals::massNaCl, 0.0);
  QCOMPARE(Globals::molNaCl, 0.0);
  // With every field emptied the sum is 0 again, and "continue" refuses it.
  Click(fluid, "continue2");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("adjust fractions"));
}

// The calculations see the fluid of the last successful "continue", and
// only while the fields still say what it accepted; the module state is
// written at every edit all the same.
void TestStart2Window::publishesTheFluidContinueAccepted() {
  // ReadAcceptedFluid gives either a fluid or no fluid with a reason. This test checks two
  // reasons: FluidChanged and FluidNeedsAdjusting.
  const auto expectNoFluid = [](const char* why) {
    const FluidReading reading = ReadAcceptedFluid();
    QVERIFY(!reading.fluid);
    QCOMPARE(reading.why, QString(why));
  };
  expectNoFluid(FluidChanged);
  Start2Window& fluid = Enter({{"NaClnumber", "10"}, {"H2Onumber", "0.5"}, {"CO2number", "0.5"}});
  expectNoFluid(FluidChanged);
  Click(fluid, "continue2");
  const Globals::Composition accepted = Globals::fraction;
  QVERIFY(accepted[Globals::NaCl] > 0);
  // The published fluid keeps the accepted fractions and a salinity of 10. It does so even while
  // Globals::fraction has since been changed by edits.
  const auto expectAccepted = [&] {
    const FluidReading reading = ReadAcceptedFluid();
    QVERIFY(reading.fluid);
    QCOMPARE(reading.fluid->fraction, accepted);
    QCOMPARE(reading.fluid->salinity, 10.0);
  };
  expectAccepted();

  TypeInto(fluid, "NaClnumber", "20");
  QCOMPARE(Globals::massNaCl, 20.0);
  QCOMPARE(Globals::fraction[Globals::NaCl], 0.0);
  expectNoFluid(FluidChanged);
  // Typed back to the same number: the accepted fluid again, whatever the
  // edits wrote meanwhile.
  TypeInto(fluid, "NaClnumber", "10.0");
  QCOMPARE(Globals::fraction[Globals::NaCl], 0.0);
  expectAccepted();
  // An emptied salinity is one of 0, not the salinity accepted.
  TypeInto(fluid, "NaClnumber", "");
  expectNoFluid(FluidChanged);

  // A salinity that is not a number must be corrected before any fluid is published, so the reason
  // is FluidNeedsAdjusting rather than FluidChanged.
  TypeInto(fluid, "NaClnumber", "10,5");
  expectNoFluid(FluidNeedsAdjusting);
  TypeInto(fluid, "NaClnumber", "10");
  // Fractions that do not sum to 1 need adjusting, before "continue"
  // refuses them and after: pressing it again would not help.
  TypeInto(fluid, "CO2number", "0.4");
  expectNoFluid(FluidNeedsAdjusting);
  Click(fluid, "continue2");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("adjust fractions"));
  expectNoFluid(FluidNeedsAdjusting);
  TypeInto(fluid, "CO2number", "0.5");
  expectAccepted();

  // A fluid refused for lacking water reports FluidChanged, not FluidNeedsAdjusting, even though
  // "continue" refused it.
  TypeInto(fluid, "H2Onumber", "0");
  TypeInto(fluid, "CO2number", "1");
  Click(fluid, "continue2");
  QCOMPARE(fluid.Text("Sum"), QStringLiteral("include H2O"));
  expectNoFluid(FluidChanged);

  TypeInto(fluid, "H2Onumber", "0.5");
  TypeInto(fluid, "CO2number", "0.5");
  // Clear leaves a sum of 0, which needs adjusting before any fluid can be published.
  Click(fluid, "Clear");
  expectNoFluid(FluidNeedsAdjusting);
}

void TestStart2Window::screenshot() {
  // A sum one unit of 1e-12 short of one makes the screenshot show all twelve decimals of the sum.
  Start2Window& fluid =
      Enter({{"NaClnumber", "10"}, {"H2Onumber", "0.5"}, {"CO2number", "0.499999999999"}});
  QVERIFY(QTest::qWaitForWindowExposed(&fluid));
  SaveScreenshot(fluid, "Start2Window");
}

QTEST_MAIN(TestStart2Window)
#include "test_start2_window.moc"
