// The worked-solution windows of chapter-2 problems 1 to 8 against the papers
// they explain, and the three that also explain bank problems 3, 4 and 20.
#include <gtest/gtest.h>

#include <QColor>

#include "chapter2/chapter2.h"
#include "tests/tools/layout_check.h"
#include "tests/chapter2/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch2test::cap;

// The fifth name has a small t, and open below uses the same spelling.
const QStringList kWindows = {"Frm2T1", "Frm2T2", "Frm2T3", "Frm2T4", "Frm2t5", "Frm2T6", "Frm2T7", "Frm2T8"};

QString num(long long n) { return QString::number(n); }
// Puts a blank before a number that is not negative, in the place of the sign; 0 becomes " 0".
QString led(long long n) { return n >= 0 ? QStringLiteral(" ") + num(n) : num(n); }
using paperwin::q;

QColor back(vb::Form* f, const QString& name) { return vb::backColor(f->findChild<QWidget*>(name)); }

class Solutions1to8 : public ch2test::SolutionWindows<ch2::registerSolutions1to8> {
 protected:
  static void expectAgreesWithPaper(const ch2::Paper& p);
};

// Every window, opened with what the paper hands it as Form20's buttons do,
// against the captions of its paper.
void Solutions1to8::expectAgreesWithPaper(const ch2::Paper& p) {
  auto label = [&](const std::string& n) { return q(p.caption(n)); };

  vb::Form* f = open("Frm2T1");
  EXPECT_EQ(f->windowTitle(), "第1题解答");
  EXPECT_EQ(cap(f, "Label1(5)"), label("LabT2102"));
  EXPECT_EQ(cap(f, "Label1(7)"), label("LabT2105"));
  // The key decides the ending: "1" means the expression has a meaning, any other key that it has
  // none.
  EXPECT_EQ(cap(f, "Label1(8)"),
            "，故 " + label("LabT2107") + (label("LabT1Jd") == "1" ? " 有意义." : " 无意义."));

  f = open("Frm2T2");
  const auto& a = p.t2A;
  for (int i = 0; i < 4; ++i) {
    // The window shows the four entries of A twice, in Label2(0) to (3) and again in (4) to (7).
    EXPECT_EQ(cap(f, vb::arrayName("Label2", i)), num(a[static_cast<size_t>(i)]));
    EXPECT_EQ(cap(f, vb::arrayName("Label2", i + 4)), num(a[static_cast<size_t>(i)]));
  }
  // The same value drives three captions: its number, whether A is invertible, and whether the
  // statement is right.
  const long long det = a[0] * a[3] - a[1] * a[2];
  EXPECT_EQ(cap(f, "Label1(4)"), " = " + led(det));
  EXPECT_EQ(cap(f, "Label1(5)"), det != 0 ? "，故 A 可逆." : "，故 A 不可逆.");
  EXPECT_EQ(cap(f, "Label1(7)"), det != 0 ? "正确." : "不正确.");

  f = open("Frm2T3");
  EXPECT_EQ(f->windowTitle(), "第3题解答");
  EXPECT_EQ(cap(f, "Label1(10)"), p.t3BFirst ? "正确." : "不正确.");

  f = open("Frm2T4");
  EXPECT_EQ(cap(f, "Label1(5)"), label("LabT2402") + " 矩阵，");
  EXPECT_EQ(cap(f, "Label1(7)"), label("LabT2405") + " 矩阵，");
  // The shape holds rows and columns of A, then of B. For 2*3 and 3*2 the row counts 2 and 3
  // differ, so neither matrix is square and neither has a determinant.
  const bool square = p.t4Shape[0] == p.t4Shape[2];
  EXPECT_EQ(cap(f, "Label1(9)"), square ? "且 |A|、|B| 也都有意义，故结论" : "但 |A|、|B| 都没意义，故结论");
  EXPECT_EQ(cap(f, "Label1(10)"), square ? "正确." : "不正确.");

  f = open("Frm2t5");
  EXPECT_EQ(cap(f, "Label1(21)"), led(p.t5Order));
  // Only the parity of the order counts: an odd order makes the statement right, an even one
  // wrong.
  EXPECT_EQ(cap(f, "Label1(22)"), p.t5Order % 2 ? "，是奇数，故结论" : "，是偶数，故结论");
  EXPECT_EQ(cap(f, "Label1(23)"), p.t5Order % 2 ? "正确." : "不正确.");

  f = open("Frm2T6");
  for (int i = 0; i < 12; ++i) {
    const QString name = vb::arrayName("Label6", i);
    EXPECT_EQ(cap(f, name), label(ch2::arrayName("LabT2602", i)));
    // The twelve cells are two blocks of six, and a marked position is coloured in both: t6X = 1
    // marks cells 1 and 7. If both tests held for a cell, the colour for x would win.
    const bool x = i == p.t6X || i == p.t6X + 6, y = i == p.t6Y + 6 || i == p.t6Y;
    EXPECT_EQ(back(f, name), x ? QColor(200, 200, 200) : y ? QColor(200, 200, 100) : QColor(255, 255, 255)) << i;
  }
  EXPECT_EQ(cap(f, "Label1(10)"), label("LabT6Jd(0)"));
  EXPECT_EQ(cap(f, "Label1(12)"), label("LabT6Jd(1)"));

  f = open("Frm2T7");
  const bool inverse = p.t7Inverse;
  EXPECT_EQ(cap(f, "Label1(13)"), label("LabT2706"));
  EXPECT_EQ(cap(f, "Label2(4)"), label("LabT2708"));
  EXPECT_EQ(cap(f, "Label1(16)"), num(p.t7K));
  EXPECT_EQ(cap(f, "Label2(5)"), num(p.t7N));
  // The two forms of the problem use different labels for the result, and only the set that
  // belongs to the drawn form may be visible.
  const QString result = inverse ? "Label1(21)" : "Label1(23)";
  EXPECT_EQ(cap(f, result), " = " + label("LabT7Jd"));
  EXPECT_TRUE(f->findChild<QWidget*>(result)->isVisibleTo(f));
  EXPECT_EQ(f->findChild<QWidget*>("Label1(19)")->isVisibleTo(f), inverse);
  EXPECT_EQ(f->findChild<QWidget*>("Label1(22)")->isVisibleTo(f), !inverse);
  if (inverse) {
    EXPECT_EQ(cap(f, "Label1(19)"), label("LabT2704"));
  } else {
    // The exponent of |A| for the adjugate is one less than the order.
    EXPECT_EQ(cap(f, "Label2(6)"), num(p.t7N - 1));
  }

  f = open("Frm2T8");
  EXPECT_EQ(cap(f, "Label1(0)"), label("LabT2812") + " ＝ ");
  EXPECT_EQ(cap(f, "Label1(1)"), num(p.t8A));
  EXPECT_EQ(cap(f, "Label1(6)"), (p.t8Minus ? "- " : "+ ") + num(p.t8B));
  // Stays a plus even when B is subtracted, because the entries of the scaled B already carry the
  // minus: with 2 and an entry 5 the working reads + -10.
  EXPECT_EQ(cap(f, "Label1(16)"), " + ");
  for (int i = 0; i < 4; ++i) {
    const long long bb = (p.t8Minus ? -1LL : 1LL) * p.t8B * p.t8E[static_cast<size_t>(i + 4)];
    EXPECT_EQ(cap(f, vb::arrayName("Label1", 12 + i)), num(static_cast<long long>(p.t8A) * p.t8E[static_cast<size_t>(i)]));
    EXPECT_EQ(cap(f, vb::arrayName("Label1", 17 + i)), num(bb));
    EXPECT_EQ(cap(f, vb::arrayName("Label1", 22 + i)), label(ch2::arrayName("LabT8Jd", i)));
  }

  // Comes last, once all eight windows have been opened and filled, since the layout depends on
  // the texts in them.
  for (const QString& w : kWindows) layoutcheck::expectReadableLayout(vb::forms::find(w));
}

TEST_F(Solutions1to8, EveryWindowExplainsItsPaper) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    // Names the seed in every failure reported from the helper, which has no other way to tell the
    // papers apart.
    SCOPED_TRACE(seed);
    const ch2::Paper p = ch2test::drawPaper(seed);
    ch2test::usePaper(p);
    expectAgreesWithPaper(p);
    ch2test::unloadAll();
  }
}

TEST_F(Solutions1to8, FactorOneAndMinusOneAreWrittenOutInTheWorking) {
  struct Case {
    int k;
    bool inverse;
    const char* written;
    const char* factor;
    const char* result;
  };
  // With order 3 and |A| = 4, the inverse form gives k^3/4, so k = 2 gives 8/4 = 2, and the
  // adjugate form gives k^3 * 4^2, so k = -2 gives -8 * 16 = -128. The problem leaves out a factor
  // of 1, but the working writes it as a number.
  for (const Case& c : {Case{1, true, "", "1", " = 1/4"}, Case{-1, true, "-", "-1", " = -1/4"},
                        Case{2, true, "2", "2", " = 2"}, Case{-2, false, "-2", "-2", " = -128"}}) {
    // A of order 3 with |A| = 4.
    vb::Form* f = open("Frm2T7", ch2::T7Input{3, 4, c.k, c.inverse}, Source::Chapter);
    EXPECT_EQ(cap(f, "Label1(13)"), c.written);
    EXPECT_EQ(cap(f, "Label1(16)"), c.factor);
    EXPECT_EQ(cap(f, c.inverse ? "Label1(21)" : "Label1(23)"), c.result);
    if (!c.inverse) {
      // |A|, its exponent and the value follow each other 20 twips apart.
      QWidget* bars = f->findChild<QWidget*>("Label1(22)");
      QWidget* exponent = f->findChild<QWidget*>("Label2(6)");
      // Measured from the right edge of |A| to the left edge of the exponent, with one pixel
      // allowed for rounding.
      EXPECT_NEAR(exponent->x() - (bars->x() + bars->width()), twips::toPx(20), 1);
    }
    ch2test::unloadAll();
  }
}

TEST_F(Solutions1to8, SingularMatrixAndCombinationSigns) {
  // The determinant is 2*(-2) - (-1)*4 = 0. Its caption has two blanks after the equals sign, one
  // from the separator and one in place of the sign.
  vb::Form* f = open("Frm2T2", ch2::T2Input{{2, -1, 4, -2}}, Source::Chapter);
  EXPECT_EQ(cap(f, "Label1(4)"), " =  0");
  EXPECT_EQ(cap(f, "Label1(5)"), "，故 A 不可逆.");
  EXPECT_EQ(cap(f, "Label1(7)"), "不正确.");

  // A = (1, -2; 3, 0), B = (5, 6; -7, 8).
  struct Case {
    int a, b;
    bool minus;
    const char* combination;
    const char* bText;
    QStringList scaledB, sum;
  };
  // The scaled B already includes the sign, so each sum is a plain addition to the scaled A: 3*1 +
  // (-10) = -7 and 3*3 + 14 = 23.
  const Case cases[] = {
      {3, 2, true, "3A - 2B ＝ ", "- 2", {"-10", "-12", "14", "-16"}, {"-7", "-18", "23", "-16"}},
      {4, 5, false, "4A + 5B ＝ ", "+ 5", {"25", "30", "-35", "40"}, {"29", "22", "-23", "40"}},
  };
  for (const Case& c : cases) {
    f = open("Frm2T8", ch2::T8Input{{1, -2, 3, 0, 5, 6, -7, 8}, c.a, c.b, c.minus}, Source::Chapter);
    EXPECT_EQ(cap(f, "Label1(0)"), QString::fromUtf8(c.combination));
    EXPECT_EQ(cap(f, "Label1(1)"), num(c.a));
    EXPECT_EQ(cap(f, "Label1(6)"), c.bText);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(cap(f, vb::arrayName("Label1", 17 + i)), c.scaledB[i]) << c.combination;
      EXPECT_EQ(cap(f, vb::arrayName("Label1", 22 + i)), c.sum[i]) << c.combination;
    }
    ch2test::unloadAll();
  }
}

// The bank side: a comprehensive paper's input under its caption; the
// chapter side is untouched by it.
TEST_F(Solutions1to8, SharedWindowsExplainTheBankProblem) {
  const ch2::Paper p = ch2test::drawPaper(11);
  ch2test::usePaper(p);

  // The bank draws the other side of the order law.
  vb::Form* f = open("Frm2T3", {ch2::T3Input{!p.t3BFirst}, 7}, Source::Comprehensive);
  EXPECT_EQ(f->windowTitle(), "综合测试题第7题解答");
  EXPECT_EQ(cap(f, "Label1(10)"), p.t3BFirst ? "不正确." : "正确.");
  // Opened again from the chapter test it explains the chapter paper.
  f = open("Frm2T3");
  EXPECT_EQ(f->windowTitle(), "第3题解答");
  EXPECT_EQ(cap(f, "Label1(10)"), p.t3BFirst ? "正确." : "不正确.");

  // A 2*3, B 3*2.
  f = open("Frm2T4", {ch2::T4Input{{2, 3, 3, 2}}, 2}, Source::Comprehensive);
  EXPECT_EQ(f->windowTitle(), "综合测试题第2题解答");
  EXPECT_EQ(cap(f, "Label1(5)"), "2*3 矩阵，");
  EXPECT_EQ(cap(f, "Label1(7)"), "3*2 矩阵，");
  EXPECT_EQ(cap(f, "Label1(9)"), "但 |A|、|B| 都没意义，故结论");
  EXPECT_EQ(cap(f, "Label1(10)"), "不正确.");
  layoutcheck::expectReadableLayout(f);

  // |3A*| for A of order 4 with |A| = 9.
  f = open("Frm2T7", {ch2::T7Input{4, 9, 3, false}, 12}, Source::Comprehensive);
  EXPECT_EQ(f->windowTitle(), "综合测试题第12题解答");
  EXPECT_EQ(cap(f, "Label1(13)"), "3");
  EXPECT_EQ(cap(f, "Label2(4)"), "*");
  EXPECT_EQ(cap(f, "Label2(5)"), "4");
  EXPECT_EQ(cap(f, "Label2(6)"), "3");
  EXPECT_EQ(cap(f, "Label1(23)"), " = 59049");
  layoutcheck::expectReadableLayout(f);
}

}  // namespace
