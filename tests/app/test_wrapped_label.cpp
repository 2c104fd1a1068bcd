#include "app/wrapped_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <cmath>
#include <utility>

using namespace app;

namespace {

QFont LabelFont() {
  QFont font;
  font.setPixelSize(16);
  return font;
}

// The height of one line of the label's font, as the layout rounds it,
// its leading included.
int LineHeight() {
  return QFontMetrics(LabelFont()).lineSpacing();
}

// Four and a half digits: a line holds four, and a word of ten digits
// breaks into lines of four, four and two.
int FourDigitsAndAHalf() {
  return static_cast<int>(std::ceil(4.5 * QFontMetricsF(LabelFont()).horizontalAdvance('0')));
}

// The lowest row of the label's picture that holds ink, from the top; -1
// where none does.
int LowestInkedRow(WrappedLabel& label) {
  const QImage picture = label.grab().toImage();
  const QRgb background = label.palette().color(label.backgroundRole()).rgb();
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != background) return y;
    }
  }
  return -1;
}

}  // namespace

class TestWrappedLabel : public QObject {
  Q_OBJECT

 private slots:
  void holdsEveryLine_data();
  void holdsEveryLine();
  void showsALineBreakBelow();
};

void TestWrappedLabel::holdsEveryLine_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("lines");
  QTest::newRow("two words that fit") << "Spinodal definition" << 500 << 1;
  QTest::newRow("a line break") << "Spinodal\ndefinition" << 500 << 2;
  QTest::newRow("an empty line between") << "Spinodal\n\ndefinition" << 500 << 3;
  QTest::newRow("a word wider than a line") << "0000000000" << FourDigitsAndAHalf() << 3;
  QTest::newRow("a wide word, then a line break") << "000000\n0" << FourDigitsAndAHalf() << 3;
}

// At each width, HeightToHoldText gives room for just the lines the text
// takes, at the height of its font's lines, and its margins.
void TestWrappedLabel::holdsEveryLine() {
  QFETCH(QString, text);
  QFETCH(int, width);
  QFETCH(int, lines);
  WrappedLabel label(text, nullptr);
  label.setFont(LabelFont());
  label.setContentsMargins(2, 3, 4, 5);
  QCOMPARE(HeightToHoldText(label, width + 2 + 4), lines * LineHeight() + 3 + 5);
}

// The label draws what follows a line break on the next line, and what
// fits on one line on that line alone.
void TestWrappedLabel::showsALineBreakBelow() {
  for (const auto& [text, below] :
       {std::pair{"Spinodal\ndefinition", true}, std::pair{"Spinodal definition", false}}) {
    WrappedLabel label(text, nullptr);
    label.setFont(LabelFont());
    label.resize(500, 3 * LineHeight());
    QCOMPARE(LowestInkedRow(label) >= LineHeight(), below);
  }
}

QTEST_MAIN(TestWrappedLabel)
#include "test_wrapped_label.moc"
