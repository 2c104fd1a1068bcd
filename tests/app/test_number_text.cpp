/*
 * Checks the conversions between text and double: Val reads the longest leading decimal number and
 * gives 0 when there is none, IsNumber accepts only text that is one whole number with blanks
 * around it, and Str writes seven significant digits by default or more when asked. A decimal
 * point is the only separator taken, whatever the locale.
 */
#include <QLocale>
#include <QTest>
#include <limits>

#include "app/number_text.h"

using app::IsNumber;
using app::Str;
using app::Val;

// Runs twice under CTest: in the C locale and under a language that writes
// a decimal comma; the results must not differ.
class TestNumberText : public QObject {
  Q_OBJECT

 private slots:
  void environmentIsAsIntended();
  void valReadsTheLongestLeadingNumber_data();
  void valReadsTheLongestLeadingNumber();
  void isNumberWantsTheWholeText_data();
  void isNumberWantsTheWholeText();
  void strWritesSevenSignificantDigits_data();
  void strWritesSevenSignificantDigits();
  void strWithMoreDigitsReadsBackExactly();
};

void TestNumberText::environmentIsAsIntended() {
  // Guards the second run: if LANG asks for German but the system locale still writes a point,
  // that run would not test a decimal comma at all.
  if (qEnvironmentVariable("LANG").startsWith(QLatin1String("de_DE"))) {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  }
}

void TestNumberText::valReadsTheLongestLeadingNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("value");
  const double largest = std::numeric_limits<double>::max();
  QTest::newRow("empty") << "" << 0.0;
  QTest::newRow("blanks") << "   " << 0.0;
  QTest::newRow("letters") << "abc" << 0.0;
  QTest::newRow("number then letters") << "12abc" << 12.0;
  QTest::newRow("leading blanks") << "  \t3.5" << 3.5;
  QTest::newRow("sign and exponent") << "-2.5e3x" << -2500.0;
  QTest::newRow("plus and bare fraction") << "+.5" << 0.5;
  QTest::newRow("point without decimals") << "5." << 5.0;
  // An "e" or "e+" without digits is no part of the number, so reading stops before it.
  QTest::newRow("exponent without digits") << "1e+" << 1.0;
  QTest::newRow("decimal comma stops") << "1,5" << 1.0;
  QTest::newRow("lone sign") << "-" << 0.0;
  QTest::newRow("lone point") << "." << 0.0;
  // "inf" and "nan" count as text with no number and give 0; "0x10" reads only its leading 0.
  QTest::newRow("infinity is no number") << "inf" << 0.0;
  QTest::newRow("not-a-number is no number") << "nan" << 0.0;
  QTest::newRow("hexadecimal stops at x") << "0x10" << 0.0;
  // Values out of range clamp to the largest finite double, keeping their sign, and values below
  // the smallest give 0. Four hundred nines before e-10 are about 10^390, still too large.
  QTest::newRow("too large") << "1e400" << largest;
  QTest::newRow("too large, negative") << "-1e400" << -largest;
  QTest::newRow("long digits, negative exponent, too large")
      << QString(400, u'9') + "e-10" << largest;
  QTest::newRow("too small") << "1e-400" << 0.0;
  QTest::newRow("leading zeros, too small") << "0.0001e-320" << 0.0;
}

void TestNumberText::valReadsTheLongestLeadingNumber() {
  QFETCH(QString, text);
  QFETCH(double, value);
  QCOMPARE(Val(text), value);
}

void TestNumberText::isNumberWantsTheWholeText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("number");
  QTest::newRow("fraction") << "0.5" << true;
  QTest::newRow("blanks around") << " 0.5 " << true;
  QTest::newRow("exponent") << "1e-3" << true;
  QTest::newRow("bare fraction") << ".5" << true;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("trailing letter") << "0.5x" << false;
  QTest::newRow("unfinished exponent") << "1e" << false;
  QTest::newRow("decimal comma") << "0,5" << false;
  QTest::newRow("lone sign") << "-" << false;
}

void TestNumberText::isNumberWantsTheWholeText() {
  QFETCH(QString, text);
  QFETCH(bool, number);
  QCOMPARE(IsNumber(text), number);
}

void TestNumberText::strWritesSevenSignificantDigits_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("half") << 0.5 << "0.5";
  QTest::newRow("whole number") << 1.0 << "1";
  // Negative zero is written without its sign.
  QTest::newRow("negative zero") << -0.0 << "0";
  QTest::newRow("seven digits") << 1234567.0 << "1234567";
  // Eight digits need the exponent form, rounded to seven: 12345678 becomes 1.234568e+07.
  QTest::newRow("eight digits") << 12345678.0 << "1.234568e+07";
  QTest::newRow("small") << 1e-5 << "1e-05";
  QTest::newRow("two thirds") << 2.0 / 3.0 << "0.6666667";
  // 0.1 + 0.2 is 0.30000000000000004 as a double, which seven digits round to 0.3.
  QTest::newRow("binary rounding hidden") << 0.1 + 0.2 << "0.3";
  QTest::newRow("zero kelvin in celsius") << 0.0 - 273.15 << "-273.15";
}

void TestNumberText::strWritesSevenSignificantDigits() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(Str(value), text);
}

void TestNumberText::strWithMoreDigitsReadsBackExactly() {
  QCOMPARE(Str(0.999999999999, 13), QStringLiteral("0.999999999999"));
  QCOMPARE(Str(1.000000000001, 13), QStringLiteral("1.000000000001"));
  // Seventeen significant digits let each of these values read back through Val exactly.
  for (const double value : {1.0 / 3.0, -2.0 / 7.0, 6.02214076e23, 1.380649e-23, 273.15}) {
    QCOMPARE(Val(Str(value, 17)), value);
  }
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
