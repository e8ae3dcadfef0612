// Bank problems 17 to 21 on Frmzonghe's sheet: each frame with its fixed
// texts, the paper's numbers in their labels with the hidden keys, the boxes
// after the statement, and each problem's solution window, opened by its
// button, on the bank's numbers under 综合测试题第n题解答.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/matrix_box.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

namespace zhsheet17to21 {
namespace {

using sheettest::element;
using zhtest::shownIn;

// The comprehensive windows and the chapter windows bank 17 to 21 open.
void registerWindows() {
  zh::registerForms();
  ch1::registerSolutions6to10();
  ch2::registerSolutions1to8();
  ch2::registerSolutions9to11();
}

using ZhSheet17to21 = zhtest::BankSheetTest<registerWindows>;

TEST_F(ZhSheet17to21, FramesHoldTheirFixedTexts) {
  expectFramesAndSolutionButtons(17, 21);
  EXPECT_EQ(fixedTexts(17), (QStringList{"排列", "的逆序数为"}));
  EXPECT_EQ(fixedTexts(18), (QStringList{"3 阶行列式 D = det(a", "ij", ") 中", "a", "a", "a", "前面的符号是"}));
  EXPECT_EQ(fixedTexts(19), (QStringList{"行列式", "="}));
  EXPECT_EQ(fixedTexts(20), (QStringList{"设 A 为", "阶方阵，且　｜A｜＝", "，则｜", "A", "｜＝"}));
  EXPECT_EQ(fixedTexts(21), (QStringList{"设 ", "X＝", "，则", "X ＝"}));
  // The determinant between bars, the matrices of 21 in round brackets.
  auto* det = frame(19)->findChild<fx::MatrixBox*>();
  ASSERT_NE(det, nullptr);
  EXPECT_EQ(det->findChildren<QLabel*>().size(), 9);
  EXPECT_EQ(frame(21)->findChildren<fx::MatrixBox*>().size(), 3);
  expectBoxesInTheirFrames({17, 18, 19, 20, 21});
}

TEST_F(ZhSheet17to21, ThePapersNumbersAndHiddenKeys) {
  generate(zhtest::seedDrawing(21));
  EXPECT_EQ(expectPapersLabels({17, 18, 19, 20, 21}), 2 + 4 + 10 + 5 + 12);
}

TEST_F(ZhSheet17to21, EachBoxFollowsItsStatement) {
  struct End {
    int k;
    const char* last;  // the text the box follows
  };
  for (const End& e : {End{17, "的逆序数为"}, End{18, "前面的符号是"}, End{19, "="}, End{20, "｜＝"}, End{21, "X ＝"}}) {
    paperDrawing(e.k);
    expectBoxAfter(e.k, fixedLabel(e.k, e.last), e.k);
  }
  expectGridRowByRow(21, 2, 2);
}

TEST_F(ZhSheet17to21, SolutionWindowsShowTheBankNumbers) {
  for (int k = 17; k <= 21; ++k) {
    SCOPED_TRACE(k);
    paperDrawing(k);
    vb::Form* w = openSolution(k);
    ASSERT_NE(w, nullptr);
    // Pool 6 is the paper's 6th problem, pool 7 its 7th.
    EXPECT_EQ(label("LabBT", k - 1), k <= 19 ? QStringLiteral("6.") : QStringLiteral("7."));
    switch (k) {
      case 17:
        EXPECT_EQ(shownIn(w, "Label9"), label("LabzhT17"));
        break;
      case 18:
        EXPECT_EQ(shownIn(w, "Label1(9)"), zh::t18Key(paper()) == "+" ? " + 。" : " - 。");
        EXPECT_EQ(shownIn(w, "Label1(5)").remove(' '),
                  QString::number(paper().t18[1]) + QString::number(paper().t18[2]) + QString::number(paper().t18[3]));
        break;
      case 19:
        EXPECT_EQ(shownIn(w, "Label1(8)"), label("LabzhT19(0)").trimmed());
        EXPECT_EQ(shownIn(w, "Label1(10)"), label("LabzhT19(1)").trimmed());
        EXPECT_EQ(shownIn(w, "Label1(13)"), label("LabzhT19Jd"));
        break;
      case 20:
        EXPECT_EQ(shownIn(w, "Label1(13)"), label("LabzhT20(2)"));
        EXPECT_EQ(shownIn(w, "Label2(4)"), label("LabzhT20(3)"));
        EXPECT_EQ(shownIn(w, "Label2(5)"), label("LabzhT20(0)"));
        EXPECT_EQ(shownIn(w, paper().t20.inverse ? "Label1(21)" : "Label1(23)"), " = " + label("LabzhT20Jd"));
        break;
      case 21:
        for (int i = 0; i < 4; ++i) {
          EXPECT_EQ(shownIn(w, element("Label1", 6 + i)), label(ans::arrayName("LabzhT21", i))) << i;
          EXPECT_EQ(shownIn(w, element("Label1", 11 + i)), label(ans::arrayName("LabzhT21", 4 + i))) << i;
          EXPECT_EQ(shownIn(w, element("Label1", 42 + i)), label(ans::arrayName("LabzhT21Jd", i))) << i;
        }
        break;
    }
  }
}

}  // namespace
}  // namespace zhsheet17to21
