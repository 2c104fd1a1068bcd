/*
 * Reads and writes numbers in one locale-independent form. FindLeadingNumber scans the trimmed
 * text for the longest sign, digits, point and exponent prefix, and estimates its order of
 * magnitude. ParseNumber reads that prefix with std::from_chars and uses the magnitude to turn an
 * out-of-range result into 0 or the largest double. Val, IsNumber and TypedNumber share this scan,
 * and Str writes with std::to_chars.
 */
#include "app/number_text.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace app {
namespace {

struct LeadingNumber {
  std::size_t length = 0;  // characters of the number, its sign included; 0: none
  // Order of magnitude: digits before the point (without leading zeros)
  // plus the exponent; tells an overflow from an underflow.
  long long magnitude = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Finds the longest number at the start of `s` (blanks already removed).
LeadingNumber FindLeadingNumber(const std::string& s) {
  LeadingNumber n;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long long integerDigits = 0;
  long long leadingFractionZeros = 0;
  bool anyDigit = false;
  bool nonZeroSeen = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    anyDigit = true;
    nonZeroSeen = nonZeroSeen || s[i] != '0';
    if (nonZeroSeen) ++integerDigits;
  }
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    for (; j < s.size() && IsDigit(s[j]); ++j) {
      anyDigit = true;
      if (!nonZeroSeen && s[j] == '0') ++leadingFractionZeros;
      nonZeroSeen = nonZeroSeen || s[j] != '0';
    }
    // A lone point with no digit on either side is not part of the number.
    if (anyDigit) i = j;
  }
  if (!anyDigit) return {};
  n.length = i;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negative = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      for (; j < s.size() && IsDigit(s[j]); ++j) {
        // Capping the exponent keeps the sum from overflowing; an exponent this big already
        // overflows or underflows a double.
        if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');
      }
      if (negative) exponent = -exponent;
      // An e with no digits after it is left out of the number, so "2e" reads as 2.
      n.length = j;
    }
  }
  // For "0.005e2" there are no integer digits and two leading fraction zeros, so the magnitude is
  // -2 + 2 = 0; "123e5" gives 3 + 5 = 8.
  n.magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
  return n;
}

double ParseNumber(const std::string& s, const LeadingNumber& n) {
  const std::size_t first = s[0] == '+' ? 1 : 0;  // from_chars takes no plus sign
  double value = 0.0;
  const auto result = std::from_chars(s.data() + first, s.data() + n.length, value);
  if (result.ec == std::errc::result_out_of_range) {
    // A magnitude of 0 or below means the number was too small, so it reads as 0.
    if (n.magnitude <= 0) return 0.0;
    const double largest = std::numeric_limits<double>::max();
    return s[0] == '-' ? -largest : largest;
  }
  return value;
}

}  // namespace

double Val(const QString& text) {
  const std::string s = text.trimmed().toStdString();
  const LeadingNumber n = FindLeadingNumber(s);
  return n.length == 0 ? 0.0 : ParseNumber(s, n);
}

bool IsNumber(const QString& text) {
  const std::string s = text.trimmed().toStdString();
  const LeadingNumber n = FindLeadingNumber(s);
  return n.length != 0 && n.length == s.size();
}

std::optional<double> TypedNumber(const QString& text) {
  if (!IsNumber(text)) return std::nullopt;
  return Val(text);
}

QString Str(double value, int significantDigits) {
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, significantDigits);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace app
