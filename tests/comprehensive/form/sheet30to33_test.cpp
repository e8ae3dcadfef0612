// Bank problems 30 to 33 on Frmzonghe's sheet: each frame with the fixed
// texts and brackets of its chapter problem, the paper's numbers in their
// labels with the hidden keys, the boxes after the statement, and each
// problem's solution window, opened by its button, on the bank's numbers
// under 综合测试题第n题解答.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <vector>

#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/matrix_box.h"
#include "shell/testframe.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

namespace zhsheet30to33 {
namespace {

using sheettest::element;
using zhtest::shownIn;

// The comprehensive windows, the chapter windows bank 30 to 33 open and the
// chapter test windows whose problems they are.
void registerWindows() {
  zh::registerForms();
  ch1::registerTestWindow();
  ch1::registerSolutions11to15();
  ch2::registerTestWindow();
  ch2::registerSolutions12to15();
}

using ZhSheet30to33 = zhtest::BankSheetTest<registerWindows>;

// The brackets of the matrices in frame k, in the order they were set.
std::vector<fx::BracketKind> brackets(QWidget* frame) {
  std::vector<fx::BracketKind> out;
  for (auto* m : frame->findChildren<fx::MatrixBox*>()) out.push_back(m->bracketKind());
  return out;
}

TEST_F(ZhSheet30to33, FramesHoldTheirChapterProblemsTexts) {
  expectFramesAndSolutionButtons(30, 33);
  EXPECT_EQ(fixedTexts(30), (QStringList{"行列式", "="}));
  EXPECT_EQ(fixedTexts(31), (QStringList{"已知 A＝", ",则　A", "－1", "＝"}));
  EXPECT_EQ(fixedTexts(32), (QStringList{"已知方阵 A、B 满足", "，其中", "B＝", ",则　　 A", "＝"}));
  EXPECT_EQ(text(QStringLiteral("LabzhT32(0)")), QStringLiteral("AB－B＝A"));
  EXPECT_EQ(fixedTexts(33), (QStringList{"设方阵 A 满足　A", "2", "，其中 E 为单位矩阵。问矩阵", "是否可逆", "若可逆，其逆阵是"}));
  using Kind = fx::BracketKind;
  EXPECT_EQ(brackets(frame(30)), (std::vector<Kind>{Kind::Bars}));
  EXPECT_EQ(brackets(frame(31)), (std::vector<Kind>{Kind::Round, Kind::Round}));
  EXPECT_EQ(brackets(frame(32)), (std::vector<Kind>{Kind::Round, Kind::Round}));
  EXPECT_TRUE(brackets(frame(33)).empty());
  EXPECT_EQ(frame(30)->findChild<fx::MatrixBox*>()->findChildren<QLabel*>().size(), 16);
  expectBoxesInTheirFrames({30, 31, 32, 33});

  // The same words as the chapters' problems, after their numbers.
  vb::Form* form0 = vb::forms::load(QStringLiteral("Form0"));
  vb::Form* form20 = vb::forms::load(QStringLiteral("Form20"));
  ASSERT_TRUE(form0 && form20);
  // Their problems as a paper builds them.
  for (vb::Form* f : {form0, form20}) static_cast<shell::TestFrame*>(f)->buildWaiting();
  const auto chapter = [](vb::Form* w, const char* name) { return shownIn(w, QString::fromLatin1(name)); };
  EXPECT_EQ(QStringLiteral("11.  ") + fixedTexts(30)[0], chapter(form0, "Label13"));
  EXPECT_EQ(QStringLiteral("12. ") + fixedTexts(31)[0], chapter(form20, "LabT21201"));
  EXPECT_EQ((QStringList{chapter(form20, "LabT21203"), chapter(form20, "LabT21204"), chapter(form20, "LabT21205(0)")}),
            fixedTexts(31).mid(1));
  EXPECT_EQ(QStringLiteral("13. ") + fixedTexts(32)[0], chapter(form20, "LabT21301"));
  EXPECT_EQ(chapter(form20, "LabT21302"), text(QStringLiteral("LabzhT32(0)")));
  EXPECT_EQ((QStringList{chapter(form20, "LabT21303"), chapter(form20, "LabT21304"), chapter(form20, "LabT21206"),
                         chapter(form20, "Label9")}),
            fixedTexts(32).mid(1));
  EXPECT_EQ(QStringLiteral("14. ") + fixedTexts(33)[0], chapter(form20, "LabT21401"));
  EXPECT_EQ((QStringList{chapter(form20, "LabT21402"), chapter(form20, "LabT21404"), chapter(form20, "LabT21406"),
                         chapter(form20, "LabT21407")}),
            fixedTexts(33).mid(1));
}

TEST_F(ZhSheet30to33, ThePapersNumbersAndHiddenKeys) {
  generate(zhtest::seedDrawing(32));
  EXPECT_EQ(expectPapersLabels({30, 31, 32, 33}), (16 + 1) + (9 + 9) + (9 + 9) + (2 + 3));
}

// Each problem's boxes after its statement and before its button; 31's and
// 32's a 3 x 3 grid filled row by row, 33's expression box on a line of its
// own under its question.
TEST_F(ZhSheet30to33, EachBoxFollowsItsStatement) {
  struct End {
    int k;
    const char* last;  // the fixed text the first box follows
  };
  for (const End& e : {End{30, "="}, End{31, "＝"}, End{32, "＝"}, End{33, "是否可逆"}}) {
    SCOPED_TRACE(e.k);
    paperDrawing(e.k);
    expectBoxesFollow(e.k, fixedLabel(e.k, e.last));
    if (e.k == 31 || e.k == 32) expectGridRowByRow(zh::bank(e.k).firstBox, 3, 3);
  }
  const QRect question = rectOf(fixedLabel(33, "若可逆，其逆阵是")), expression = rectOf(box(64));
  EXPECT_GT(question.top(), rectOf(box(63)).bottom());
  EXPECT_GT(expression.left(), question.right());
  EXPECT_TRUE(expression.top() < question.bottom() && question.top() < expression.bottom());
}

TEST_F(ZhSheet30to33, SolutionWindowsShowTheBankNumbers) {
  for (int k = 30; k <= 33; ++k) {
    SCOPED_TRACE(k);
    paperDrawing(k);
    vb::Form* w = openSolution(k);
    ASSERT_NE(w, nullptr);
    // Pools 11 and 12 are the paper's 11th and 12th problems.
    EXPECT_EQ(label("LabBT", k - 1), QStringLiteral("%1.").arg(zh::bank(k).pool));
    switch (k) {
      case 30:
        for (int i = 0; i < 16; ++i) EXPECT_EQ(shownIn(w, element("Label7", i)), label("LabzhT30", i)) << i;
        EXPECT_EQ(shownIn(w, QStringLiteral("Label2(4)")), label("LabzhT30Jd"));
        break;
      case 31:
        for (int i = 0; i < 9; ++i) {
          EXPECT_EQ(shownIn(w, element("Label1", 7 + i)).trimmed(), label("LabzhT31", i).trimmed()) << i;
          EXPECT_EQ(shownIn(w, element("Label1", 67 + i)), label("LabzhT31Jd", i)) << i;
        }
        break;
      case 32:
        for (int i = 0; i < 9; ++i) {
          const int b = label("LabzhT32", i + 1).trimmed().toInt();
          EXPECT_EQ(shownIn(w, element("Label1", 21 + i)), QString::number(i % 4 == 0 ? b - 1 : b)) << i;
          EXPECT_EQ(shownIn(w, element("Label1", 52 + i)), label("LabzhT32Jd", i)) << i;
        }
        break;
      case 33: {
        EXPECT_EQ(shownIn(w, element("Label1", 2)), label("LabzhT33", 0));
        // (A + c1E)(A + c2E) = c3E: the factors from the parameters shown.
        const QStringList c = label("LabzhT33Jd", 2).split(QLatin1Char('#'));
        ASSERT_EQ(c.size(), 3);
        const int c3 = c[2].toInt();
        if (c3 == 1 || c3 == -1)
          EXPECT_FALSE(w->findChild<QWidget*>(element("Label1", 29)));
        else
          EXPECT_EQ(shownIn(w, element("Label1", 29)), QString::number(std::abs(c3)));
        EXPECT_EQ(shownIn(w, element("Label1", 20)), c[2]);
        break;
      }
    }
  }
}

}  // namespace
}  // namespace zhsheet30to33
