// MathLabel draws captions that a formula would set as they are (Chinese,
// digits, blanks) as plain text. Each such caption is checked against its
// typeset twin: the same caption with a zero-width space, which sends it
// through the formula layout but adds neither width nor ink.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/controls.h"
#include "shell/sheetwidgets.h"
#include "tests/shell/shell_fixture.h"

namespace {

const QChar kZeroWidthSpace(0x200B);

QImage render(QWidget& w) {
  QImage image(w.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  w.render(&image);
  return image;
}

// Pixels that differ, or -1 when the sizes do.
int differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

int ink(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

TEST(MathLabel, CaptionsOfChineseDigitsAndBlanksAreDrawnAsPlainText) {
  const struct {
    const char* caption;
    bool plain;
  } cases[] = {
      {"是偶排列", true},
      {"1.  排列", true},
      {" 12 ", true},
      {"阶行列式可以用对角线法则计算　", true},
      {"（正确填“1”，错误填“0”）：", true},
      {") ＝", true},
      {"(1) 3 2 1 4", true},
      {"", true},
      {"3. 设 3 阶行列式 D = det(a", false},  // Latin letters are italic
      {"x = ", false},
      {"-3", false},   // a minus sign, not a hyphen
      {"+ a", false},  // spaced operators
      {"= 1", false},
      {"2×3", false},
      {"a_{ij}", false},  // characters of the markup
  };
  QWidget parent;
  for (const auto& c : cases) {
    shell::MathLabel* l = shell::makeMath(&parent, QString(), QString::fromUtf8(c.caption), vb::songti(12));
    EXPECT_EQ(l->plainText(), c.plain) << c.caption;
  }
}

TEST(MathLabel, PlainTextHasTheSizeBaselineAndPixelsOfTheTypesetCaption) {
  const char* captions[] = {"是偶排列", "1.  排列", "6. 排列 8 4 3 6 2 5 7 1 的逆序数为", "阶行列式可以用对角线法则计算　",
                            "（正确填“1”，错误填“0”）：", ") ＝", "12", "(1) 3 2 1 4", "次多项式，最高次幂项的系数是？"};
  QWidget parent;
  for (double points : {12.0, 9.0}) {
    for (const char* c : captions) {
      const QString caption = QString::fromUtf8(c);
      shell::MathLabel* plain = shell::makeMath(&parent, QString(), caption, vb::songti(points));
      shell::MathLabel* typeset = shell::makeMath(&parent, QString(), caption + kZeroWidthSpace, vb::songti(points));
      ASSERT_TRUE(plain->plainText()) << c;
      ASSERT_FALSE(typeset->plainText()) << c;
      EXPECT_EQ(plain->sizeHint(), typeset->sizeHint()) << c << " at " << points;
      EXPECT_EQ(plain->baseline(), typeset->baseline()) << c << " at " << points;
      const QImage drawn = render(*plain);
      EXPECT_GT(ink(drawn), 20) << c;
      EXPECT_EQ(differing(drawn, render(*typeset)), 0) << c << " at " << points;
    }
  }
}

TEST(MathLabel, TrimmedDisplayDecidesOnWhatIsShown) {
  QWidget parent;
  shell::MathLabel* l = shell::makeMath(&parent, QString(), QStringLiteral(" 12 "), vb::songti(12));
  const QSize blankLed = l->sizeHint();
  l->setTrimmedDisplay(true);
  l->setText(QStringLiteral(" -12 "));
  EXPECT_FALSE(l->plainText());
  l->setText(QStringLiteral(" 12 "));
  EXPECT_TRUE(l->plainText());
  EXPECT_LT(l->sizeHint().width(), blankLed.width());
  EXPECT_EQ(l->sizeHint().height(), blankLed.height());
}

}  // namespace
