#pragma once

#include <QString>
#include <optional>

// Every number the program shows or reads passes through here, so that all
// windows and the isochore export agree on one text form. Both directions use
// the C conventions (a decimal point, no digit grouping) whatever the
// desktop's language.
namespace app {

// Significant digits of a shown result: enough for the model, few enough for
// a negative value or a small fraction to fit a 120-pixel result field.
inline constexpr int ResultDigits = 7;

// The longest leading number of the text, after leading blanks: an optional
// sign, digits with an optional decimal point, an optional exponent. Text
// that does not start with a number reads as 0 ("" and "abc" give 0, "12abc"
// gives 12). Never infinite and never not-a-number: a number too large for a
// double reads as the largest double of its sign, one too small as 0.
double Val(const QString& text);

// True when the whole text, blanks aside, is one number as Val reads it.
bool IsNumber(const QString& text);

// What the user typed into an entry field, read as a number only when the
// whole text, blanks around it aside, is one: "1,5", "673K", "" and
// "put number" give none, where Val would read 1, 673, 0 and 0. Every
// typed number is read here; Val stays for texts the program wrote.
std::optional<double> TypedNumber(const QString& text);

// The shortest text of at most `significantDigits` significant digits that
// rounds to the value: "0.5", "1234567", "1.234568e+07", "1e-05". Negative
// zero is written as "0".
QString Str(double value, int significantDigits = ResultDigits);

}  // namespace app
