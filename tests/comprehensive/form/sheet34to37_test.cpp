// Bank problems 34 to 37 on Frmzonghe's sheet: each frame with its fixed
// texts, the paper's numbers in their labels with the hidden keys, the boxes
// after the statement in the grids the answers take, and each problem's
// solution window, opened by its button, on the bank's numbers under
// 综合测试题第n题解答.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "chapter3/chapter3.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/matrix_box.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

namespace zhsheet34to37 {
namespace {

using sheettest::element;

// The comprehensive windows and the chapter-3 windows bank 34 to 37 open.
void registerWindows() {
  zh::registerForms();
  ch3::registerSolutions9to13();
  ch3::registerSolutions14to15();
}

using ZhSheet34to37 = zhtest::BankSheetTest<registerWindows>;

TEST_F(ZhSheet34to37, FramesHoldTheirFixedTexts) {
  expectFramesAndSolutionButtons(34, 37);
  EXPECT_EQ(fixedTexts(34), (QStringList{"已知 A＝", "，则 A 的行最简形矩阵是"}));
  EXPECT_EQ(fixedTexts(35), (QStringList{"已知 A＝", ",则　R(A) = "}));
  EXPECT_EQ(fixedTexts(36), (QStringList{"求解矩阵方程", "设  AX = B，A =", "，B =", "，则　X ="}));
  EXPECT_EQ(fixedTexts(37), (QStringList{"求解方程组", "方程组", "的通解是", "x", "y", "z", "w", "＝ C", "1", "+ C",
                                         "2", "+"}));
  // The matrices and the columns of the answer in brackets, 37's system
  // under a brace.
  const int grids[] = {2, 1, 3, 5};
  for (int k = 34; k <= 37; ++k) EXPECT_EQ(frame(k)->findChildren<fx::MatrixBox*>().size(), grids[k - 34]) << k;
  expectBoxesInTheirFrames({34, 35, 36, 37});
}

TEST_F(ZhSheet34to37, ThePapersNumbersAndHiddenKeys) {
  generate(zhtest::seedDrawing(37));
  EXPECT_EQ(expectPapersLabels({34, 35, 36, 37}), (12 + 12) + (20 + 21) + (15 + 6) + (3 + 27));
}

// The boxes after the words that ask for them, in the answer's grid, and
// before the button; 37's three columns left to right under the system.
TEST_F(ZhSheet34to37, TheBoxesFollowTheirStatement) {
  struct Shape {
    int k;
    const char* last;
    int rows, cols;
  };
  const Shape shapes[] = {{34, "，则 A 的行最简形矩阵是", 3, 4}, {35, ",则　R(A) = ", 1, 1}, {36, "，则　X =", 3, 2}};
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(sh.k);
    paperDrawing(sh.k);
    expectBoxesFollow(sh.k, fixedLabel(sh.k, sh.last));
    expectGridRowByRow(zh::bank(sh.k).firstBox, sh.rows, sh.cols);
  }
  paperDrawing(37);
  for (int v = 0; v < 3; ++v) {
    expectGridRowByRow(84 + 4 * v, 4, 1);
    if (v > 0) {
      EXPECT_GT(rectOf(box(84 + 4 * v)).left(), rectOf(box(80 + 4 * v)).right()) << v;
    }
  }
  EXPECT_GT(rectOf(box(84)).top(), rectOf(fixedLabel(37, "的通解是")).bottom());
  EXPECT_LT(rectOf(box(95)).right(), at(element("CmdT2", 37)).left());
  for (int i = 84; i <= 95; ++i) EXPECT_TRUE(rectOf(frame(37)).contains(rectOf(box(i)))) << i;
}

TEST_F(ZhSheet34to37, SolutionWindowsShowTheBankNumbers) {
  const auto shown = [](vb::Form* w, int i) { return zhtest::shownIn(w, element("Label1", i)); };
  for (int k = 34; k <= 37; ++k) {
    SCOPED_TRACE(k);
    paperDrawing(k);
    vb::Form* w = openSolution(k);
    ASSERT_NE(w, nullptr);
    // Pool 13 is the paper's 13th problem.
    EXPECT_EQ(label("LabBT", k - 1), QStringLiteral("13."));
    switch (k) {
      case 34:
        for (int i = 0; i < 12; ++i) {
          EXPECT_EQ(shown(w, 47 + i), label("LabzhT34", i)) << i;
          EXPECT_EQ(shown(w, 69 + i), label("LabzhT34Jd", i)) << i;
        }
        break;
      case 35:
        for (int i = 0; i < 20; ++i) {
          EXPECT_EQ(shown(w, 5 + i), label("LabzhT35", i)) << i;
          EXPECT_EQ(shown(w, 27 + i), label("LabzhT35Jd", i)) << i;
        }
        for (int i : {49, 52}) EXPECT_EQ(shown(w, i), label("LabzhT35Jd", 20));
        break;
      case 36:
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shown(w, 44 + i), label("LabzhT36", i)) << i;
        for (int i = 0; i < 6; ++i) {
          EXPECT_EQ(shown(w, 55 + i), label("LabzhT36", 9 + i)) << i;
          EXPECT_EQ(shown(w, 96 + i), label("LabzhT36Jd", i)) << i;
        }
        break;
      case 37:
        for (int i = 0; i < 15; ++i) EXPECT_EQ(shown(w, 14 + i), label("LabzhT37Jd", 12 + i)) << i;
        for (int i = 0; i < 12; ++i) EXPECT_EQ(shown(w, 46 + i), label("LabzhT37Jd", i)) << i;
        break;
    }
  }
}

}  // namespace
}  // namespace zhsheet34to37
