#include "app/start2_window.h"

#include <QLineEdit>
#include <string>

#include "app/bulk_comp.h"
#include "app/fluid_composition.h"
#include "app/number_text.h"
#include "app/start3_window.h"
#include "app/window_registry.h"
#include "eos/components.h"
#include "eos/integer_conversion.h"
#include "eos/module_state.h"

namespace app {
namespace {

using enum ControlKind;
using enum Event;
using enum Picture;
using W = Start2Window;

const WindowSettings Settings{.title = "Fluid", .width = 570, .height = 550};

const ControlSettings Entry{.textSize = 16};

// clang-format off
const ControlTable<W> Controls{
    {"RoundRectangle1", RoundRectangle, "", 380, 453, 160, 35},
    {"Sum", StaticText, "0", 390, 458, 140, 25, {.textSize = 16, .container = "RoundRectangle1"}},
    {"StaticText1", StaticText, "Fluid Composition", 30, 20, 165, 22, {.textSize = 18}},
    {"StaticText2", StaticText, "amount-of-substance fraction (\"mole\" fraction)",
     110, 175, 260, 20, {.textSize = 11}},
    {"NaClnumber", EditField, "", 110, 100, 150, 25,
     Entry, {TextChange, &W::NaClnumber_TextChange}},
    {"H2Onumber", EditField, "", 110, 205, 150, 25, Entry, {TextChange, &W::H2Onumber_TextChange}},
    {"CO2number", EditField, "", 110, 240, 150, 25, Entry, {TextChange, &W::CO2number_TextChange}},
    {"CH4number", EditField, "", 110, 275, 150, 25, Entry, {TextChange, &W::CH4number_TextChange}},
    {"N2number", EditField, "", 110, 310, 150, 25, Entry, {TextChange, &W::N2number_TextChange}},
    {"C2H6number", EditField, "", 385, 278, 150, 25,
     Entry, {TextChange, &W::C2H6number_TextChange}},
    {"H2Snumber", EditField, "", 110, 345, 150, 25, Entry, {TextChange, &W::H2Snumber_TextChange}},
    {"NH3number", EditField, "", 110, 380, 150, 25, Entry, {TextChange, &W::NH3number_TextChange}},
    {"H2number", EditField, "", 110, 415, 150, 25, Entry, {TextChange, &W::H2number_TextChange}},
    {"O2number", EditField, "", 110, 450, 150, 25, Entry, {TextChange, &W::O2number_TextChange}},
    {"COnumber", EditField, "", 385, 205, 150, 25, Entry, {TextChange, &W::COnumber_TextChange}},
    {"StaticText3", StaticText, "sum:", 320, 458, 42, 22, {.textSize = 16}},
    {"continue2", PushButton, "continue", 475, 505, 75, 25,
     {.textSize = 12, .defaultButton = true}, {Action, &W::continue2_Action}},
    {"Line1", Line, "", 385, 441, 150, 0},
    {"Clear", PushButton, "clear", 240, 20, 50, 20, {.textSize = 10}, {Action, &W::Clear_Action}},
    {"nC4H10number", EditField, "", 385, 383, 150, 25,
     Entry, {TextChange, &W::nC4H10number_TextChange}},
    {"iC4H10number", EditField, "", 385, 348, 150, 25,
     Entry, {TextChange, &W::iC4H10number_TextChange}},
    {"C3H8number", EditField, "", 385, 313, 150, 25,
     Entry, {TextChange, &W::C3H8number_TextChange}},
    {"Arnumber", EditField, "", 385, 240, 150, 25, Entry, {TextChange, &W::Arnumber_TextChange}},
    {"Canvas1", Canvas, "", 45, 205, 42, 25, {.picture = H2O_42}},
    {"Canvas2", Canvas, "", 45, 240, 42, 25, {.picture = CO2_42}},
    {"Canvas3", Canvas, "", 45, 310, 27, 25, {.picture = N2_27}},
    {"Canvas4", Canvas, "", 45, 345, 39, 25, {.picture = H2S_39}},
    {"Canvas5", Canvas, "", 45, 380, 41, 25, {.picture = NH3_41}},
    {"Canvas6", Canvas, "", 45, 415, 27, 25, {.picture = H2_27}},
    {"Canvas7", Canvas, "", 45, 450, 29, 25, {.picture = O2_29}},
    {"Canvas8", Canvas, "", 300, 205, 35, 25, {.picture = CO_35}},
    {"Canvas9", Canvas, "", 300, 240, 31, 25, {.picture = Ar_31}},
    {"Canvas10", Canvas, "", 45, 275, 42, 25, {.picture = CH4_42}},
    {"Canvas11", Canvas, "", 300, 278, 48, 25, {.picture = C2H6_48}},
    {"Canvas12", Canvas, "", 300, 313, 48, 25, {.picture = C3H8_48}},
    {"Canvas13", Canvas, "", 300, 348, 66, 25, {.picture = iC4H10_66}},
    {"Canvas14", Canvas, "", 300, 383, 72, 25, {.picture = nC4H10_72}},
    {"StaticText4", StaticText, "Salinity is given in mass% NaCl relative to the mass of water:",
     30, 70, 490, 20, {.textSize = 12, .multiline = true}},
    {"Canvas15", Canvas, "", 45, 100, 52, 25, {.picture = NaCl_52}},
    {"StaticText5", StaticText, "rel. mass%", 275, 100, 90, 22, {.textSize = 16}},
    {"StaticText6", StaticText, "Relative composition of other components (without NaCl):",
     30, 150, 490, 20, {.textSize = 12, .multiline = true}},
    {"PushButton1", PushButton, "bulk composition", 20, 505, 130, 25,
     {.textSize = 12}, {Action, &W::PushButton1_Action}},
};
// clang-format on

// What Sum says when the fluid is not taken.
const QString SumIsNotOne = QStringLiteral("adjust fractions");
const QString SumIsNotOneForBulk = QStringLiteral("adjust fractions!");
const QString SaltWithoutWater = QStringLiteral("include H2O");
const QString SalinityOutOfRange = QStringLiteral("adjust salinity");
const QString FractionOutOfRange = QStringLiteral("fraction 0 to 1");
// Text that is not one number, told apart from a number out of range. Sum
// has no room to name the field as well: "continue" puts the cursor in it.
const QString NotANumber = QStringLiteral("not a number");

// Digits of the running sum: every sum below 10 is a whole number of
// 10^-12 units and shows exactly, so a sum that is not 1 never reads "1".
constexpr int SumDigits = 13;

// The entry field of component k: "NaClnumber", "H2Onumber", ...
std::string FieldOf(Globals::Component k) {
  return std::string(Globals::ComponentName(k)) + "number";
}

// An empty field stands for 0; anything else must be one number in range.
bool IsEntryInRange(const QString& text, double lowest, double highest, bool highestIncluded) {
  if (text.trimmed().isEmpty()) return true;
  const std::optional<double> value = TypedNumber(text);
  return value && *value >= lowest && (highestIncluded ? *value <= highest : *value < highest);
}

// Salinity is defined from 0 up to, not including, 100 mass %.
bool IsSalinity(const QString& text) {
  return IsEntryInRange(text, 0.0, 100.0, false);
}

bool IsFraction(const QString& text) {
  return IsEntryInRange(text, 0.0, 1.0, true);
}

// Why the salinity text is refused; none when it is accepted.
std::optional<QString> SalinityRefusal(const QString& text) {
  if (IsSalinity(text)) return std::nullopt;
  return IsNumber(text) ? SalinityOutOfRange : NotANumber;
}

// Why the fraction text is refused; none when accepted.
std::optional<QString> FractionRefusal(const QString& text) {
  if (IsFraction(text)) return std::nullopt;
  return IsNumber(text) ? FractionOutOfRange : NotANumber;
}

// Why the text of component k's field is refused; none when accepted.
std::optional<QString> EntryRefusal(Globals::Component k, const QString& text) {
  return k == Globals::NaCl ? SalinityRefusal(text) : FractionRefusal(text);
}

// Every open window empties at once what it shows of a fluid no longer
// accepted, not only as it is next used.
void EveryWindowFollowsTheFluid() {
  ForEachWindow([](Window& window) { window.FollowFluidChange(); });
}

std::int64_t EntrySum() {
  std::int64_t sum = 0;
  for (const std::int64_t entry : Globals::IntegerFraction)
    sum += entry;
  return sum;
}

}  // namespace

Start2Window::Start2Window() {
  Build(Settings, Controls);
}

void Start2Window::NaClnumber_TextChange() {
  const QString text = Text("NaClnumber");
  if (!SalinityRefusal(text)) {
    Globals::IntegerFraction[Globals::NaCl] = 0;
    Globals::fraction[Globals::NaCl] = 0.0;
    Globals::massNaCl = Val(text);
  }
  EntryEdited(true);
}

// The fourteen fraction fields differ only in their component.
// clang-format off
void Start2Window::H2Onumber_TextChange() { FractionEntered(Globals::H2O); }
void Start2Window::CO2number_TextChange() { FractionEntered(Globals::CO2); }
void Start2Window::CH4number_TextChange() { FractionEntered(Globals::CH4); }
void Start2Window::N2number_TextChange() { FractionEntered(Globals::N2); }
void Start2Window::C2H6number_TextChange() { FractionEntered(Globals::C2H6); }
void Start2Window::H2Snumber_TextChange() { FractionEntered(Globals::H2S); }
void Start2Window::NH3number_TextChange() { FractionEntered(Globals::NH3); }
void Start2Window::H2number_TextChange() { FractionEntered(Globals::H2); }
void Start2Window::O2number_TextChange() { FractionEntered(Globals::O2); }
void Start2Window::COnumber_TextChange() { FractionEntered(Globals::CO); }
void Start2Window::nC4H10number_TextChange() { FractionEntered(Globals::nC4H10); }
void Start2Window::iC4H10number_TextChange() { FractionEntered(Globals::iC4H10); }
void Start2Window::C3H8number_TextChange() { FractionEntered(Globals::C3H8); }
void Start2Window::Arnumber_TextChange() { FractionEntered(Globals::Ar); }
// clang-format on

void Start2Window::continue2_Action() {
  Globals::MolecularMasses();
  if (const auto refused = FirstRefusedField()) return ShowRefusal(*refused);
  if (EntrySum() != Globals::PrecisionFactor) return SetText("Sum", SumIsNotOne);
  const WholeFluid whole = WholeFluidComposition(Globals::IntegerFraction, Globals::PrecisionFactor,
                                                 Globals::massNaCl, Globals::MM);
  // The calculation windows keep using the fluid accepted last; a refused
  // one must not replace it.
  if (Globals::massNaCl > 0 && !(whole.fraction[Globals::H2O] > 0)) {
    return SetText("Sum", SaltWithoutWater);
  }
  Globals::fraction = whole.fraction;
  Globals::molNaCl = whole.molNaCl;
  accepted_ = Fluid{whole.fraction, Globals::massNaCl};
  acceptedEntries_ = Entered();
  EveryWindowFollowsTheFluid();
  ShowWindow<Start3Window>();
}

// Empties the fields and what they stand for, so that no entry the user can
// no longer see takes part in the next sum. The calculations wait for the
// next fluid.
void Start2Window::Clear_Action() {
  accepted_.reset();
  Globals::fraction = {};
  for (Globals::Component k = 0; k < Globals::ComponentCount; ++k)
    SetText(FieldOf(k).c_str(), "");
  Globals::IntegerFraction = {};
  Globals::massNaCl = 0.0;
  Globals::molNaCl = 0.0;
  MarkRefusedFields();
  ShowRunningSum();
  EveryWindowFollowsTheFluid();
}

void Start2Window::PushButton1_Action() {
  if (const auto refused = FirstRefusedField()) return ShowRefusal(*refused);
  if (EntrySum() != Globals::PrecisionFactor) return SetText("Sum", SumIsNotOneForBulk);
  ShowWindow<BulkComp>();
}

std::optional<QString> Start2Window::BulkRefusal() const {
  if (FirstRefusedField()) return QString(FluidNeedsAdjusting);
  if (EntrySum() != Globals::PrecisionFactor) return SumIsNotOneForBulk;
  return std::nullopt;
}

// Stores the entry of component k in units of 10^-12, rounded to the
// nearest unit. An entry out of range is not stored.
void Start2Window::FractionEntered(Globals::Component k) {
  const QString text = Text(FieldOf(k).c_str());
  if (!FractionRefusal(text)) {
    const double units = static_cast<double>(Globals::PrecisionFactor) * Val(text);
    Globals::IntegerFraction[k] = Globals::DoubleToInt64(units);
  }
  EntryEdited(false);
}

// Every refused field is marked, and Sum tells of the first while any is
// refused, whichever field was edited. Otherwise a fraction edit shows the
// running sum; a salinity edit changes no sum, so it replaces only a
// refusal, not what a button wrote.
void Start2Window::EntryEdited(bool salinity) {
  MarkRefusedFields();
  if (const auto refused = FirstRefusedField()) return SetText("Sum", refused->message);
  const QString shown = Text("Sum");
  const bool refusalShown =
      shown == SalinityOutOfRange || shown == FractionOutOfRange || shown == NotANumber;
  if (!salinity || refusalShown) ShowRunningSum();
}

void Start2Window::MarkRefusedFields() {
  for (Globals::Component k = 0; k < Globals::ComponentCount; ++k) {
    const std::string field = FieldOf(k);
    SetMarked(field.c_str(), EntryRefusal(k, Text(field.c_str())).has_value());
  }
}

void Start2Window::ShowRunningSum() {
  const double sum =
      static_cast<double>(EntrySum()) / static_cast<double>(Globals::PrecisionFactor);
  SetText("Sum", Str(sum, SumDigits));
}

// The message for the first field whose text is refused, if any. Only the
// texts tell: a refused text leaves the stored entry of that field as it
// was before.
std::optional<Start2Window::RefusedField> Start2Window::FirstRefusedField() const {
  for (Globals::Component k = 0; k < Globals::ComponentCount; ++k) {
    const std::string field = FieldOf(k);
    if (const auto refusal = EntryRefusal(k, Text(field.c_str())))
      return RefusedField{field, *refusal};
  }
  return std::nullopt;
}

Start2Window::EntryValues Start2Window::Entered() const {
  EntryValues values{};
  for (Globals::Component k = 0; k < Globals::ComponentCount; ++k)
    values[k] = Val(Text(FieldOf(k).c_str()));
  return values;
}

// Compares what the fields say, so that an edit typed back to what it was
// makes the fluid accepted again. Fractions that do not sum to 1 need
// adjusting as refused text does: "continue" would refuse them.
FluidReading Start2Window::Reading() const {
  if (FirstRefusedField() || EntrySum() != Globals::PrecisionFactor) {
    return {std::nullopt, FluidNeedsAdjusting, accepted_};
  }
  if (!accepted_ || Entered() != acceptedEntries_) return {std::nullopt, FluidChanged, accepted_};
  return {accepted_, QString(), accepted_};
}

// Says why, and puts the cursor in the field with its text selected.
void Start2Window::ShowRefusal(const RefusedField& refused) {
  SetText("Sum", refused.message);
  auto& field = control<QLineEdit>(refused.field.c_str());
  field.setFocus();
  field.selectAll();
}

bool IsFluidMessage(const QString& text) {
  return text == FluidNeedsAdjusting || text == FluidChanged;
}

FluidReading ReadAcceptedFluid() {
  const Window* fluid = FindWindow(typeid(Start2Window));
  if (!fluid) return {std::nullopt, FluidChanged, std::nullopt};
  return static_cast<const Start2Window*>(fluid)->Reading();
}

}  // namespace app
