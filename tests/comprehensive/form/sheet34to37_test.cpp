// Bank problems 34 to 37 on Frmzonghe's sheet: each frame with its fixed
// texts, the paper's numbers in their labels with the hidden keys, the boxes
// after the statement in the grids the answers take, and each problem's
// solution window, opened by its button, on the bank's numbers under
// 综合测试题第n题解答.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "chapter3/chapter3.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/matrix_box.h"
#include "shell/solutionframe.h"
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
  for (int i = 65; i <= 95; ++i) {
    int k = 34;
    while (zh::bank(k).lastBox < i) ++k;
    EXPECT_TRUE(frame(k)->isAncestorOf(box(i))) << i;
  }
}

TEST_F(ZhSheet34to37, ThePapersNumbersAndHiddenKeys) {
  generate(zhtest::seedDrawing(37));
  int seen = 0;
  static const QRegularExpression mine(QStringLiteral("^LabzhT(3[4-7])(Jd)?(\\(\\d+\\))?$"));
  for (const auto& [name, value] : paper().labels()) {
    const QString n = QString::fromStdString(name);
    if (!mine.match(n).hasMatch()) continue;
    ++seen;
    EXPECT_EQ(caption(n), QString::fromStdString(value)) << name;
    const bool key = n.contains(QStringLiteral("Jd"));
    const bool drawn = paper().zhSel[static_cast<std::size_t>(n.mid(6, 2).toInt())];
    EXPECT_EQ(c(n)->isVisibleTo(f), drawn && !key) << name;
  }
  EXPECT_EQ(seen, (12 + 12) + (20 + 21) + (15 + 6) + (3 + 27));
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
    QLabel* words = fixedLabel(sh.k, sh.last);
    ASSERT_NE(words, nullptr);
    const int first = zh::bank(sh.k).firstBox, last = zh::bank(sh.k).lastBox;
    expectGridRowByRow(first, sh.rows, sh.cols);
    EXPECT_GT(rectOf(box(first)).left(), rectOf(words).right());
    EXPECT_LT(rectOf(box(last)).right(), at(element("CmdT2", sh.k)).left());
    for (int i = first; i <= last; ++i) EXPECT_TRUE(rectOf(frame(sh.k)).contains(rectOf(box(i)))) << i;
  }
  paperDrawing(37);
  for (int v = 0; v < 3; ++v) {
    expectGridRowByRow(84 + 4 * v, 4, 1);
    if (v > 0) EXPECT_GT(rectOf(box(84 + 4 * v)).left(), rectOf(box(80 + 4 * v)).right()) << v;
  }
  EXPECT_GT(rectOf(box(84)).top(), rectOf(fixedLabel(37, "的通解是")).bottom());
  EXPECT_LT(rectOf(box(95)).right(), at(element("CmdT2", 37)).left());
  for (int i = 84; i <= 95; ++i) EXPECT_TRUE(rectOf(frame(37)).contains(rectOf(box(i)))) << i;
}

TEST_F(ZhSheet34to37, SolutionWindowsShowTheBankNumbers) {
  const auto shown = [](vb::Form* w, int i) {
    QWidget* c = w->findChild<QWidget*>(element("Label1", i));
    return c ? vb::caption(c) : QStringLiteral("<missing Label1(%1)>").arg(i);
  };
  for (int k = 34; k <= 37; ++k) {
    SCOPED_TRACE(k);
    paperDrawing(k);
    click(element("CmdT2", k));
    const QString window = QString::fromLatin1(zh::bank(k).window);
    vb::Form* w = vb::forms::find(window);
    ASSERT_NE(w, nullptr) << window.toStdString();
    EXPECT_TRUE(w->isVisible());
    // Pool 13 is the paper's 13th problem.
    EXPECT_EQ(w->caption(), QStringLiteral("综合测试题第13题解答"));
    EXPECT_EQ(static_cast<shell::SolutionFrame*>(w)->source(), shell::Source::Comprehensive);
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
