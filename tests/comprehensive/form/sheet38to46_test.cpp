// Bank problems 38, 39, 40 and 46 on Frmzonghe's sheet: each frame with its
// fixed texts, the paper's numbers in their labels with the hidden keys, the
// boxes after the statement, 38's boxes after a submit (the ones its count
// locked stay grey), and the solution windows: chapter 4's for 38 to 40 on
// the bank's numbers under 综合测试题第n题解答, and Frmzht46 under its own
// caption with the conclusions of the paper's key.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <set>

#include "chapter4/chapter4.h"
#include "chapter4/paper/problems15to17.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/matrix_box.h"
#include "shell/testframe.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

namespace zhsheet38to46 {
namespace {

using sheettest::element;
using zhtest::shownIn;

// The comprehensive windows and chapter 4's windows 38 to 40 open.
void registerWindows() {
  zh::registerForms();
  ch4::registerSolutions8to11();
  ch4::registerSolutions12to14();
}

class ZhSheet38to46 : public zhtest::BankSheetTest<registerWindows> {
 protected:
  // The first seed whose paper draws 38 with this rank.
  static std::uint64_t seedOfRank(int rank) {
    for (std::uint64_t seed = zhtest::seedDrawing(38);; seed = zhtest::seedDrawing(38, seed + 1))
      if (zhtest::paperOf(seed).caption("LabzhT38Jd(0)") == std::to_string(rank)) return seed;
  }
};

TEST_F(ZhSheet38to46, FramesHoldTheirFixedTexts) {
  expectFramesAndSolutionButtons(38, 40);
  expectFramesAndSolutionButtons(46, 46);
  EXPECT_EQ(fixedTexts(38), (QStringList{"设 A＝", "，则 A 的列向量组的秩是", "一个最大无关组是", "，", "，", "，", "，",
                                         "其余列向量用最大无关组线性表示的表示式为", "＝", "＝", "＝"}));
  EXPECT_EQ(fixedTexts(39), (QStringList{"设有线性方程组", "则它对应的齐次线性方程组的基础解系由", "个向量",
                                         "构成，一个基础解系是", "，", "，", "，它的一个特解是"}));
  EXPECT_EQ(fixedTexts(40), (QStringList{"设", "，", "，", "是", "的一个基，则向量", "在该基下的坐标是", "(", "，", "，",
                                         ")", "T"}));
  EXPECT_EQ(fixedTexts(46), (QStringList{"设有向量组 A：", "，", "，", "和向量", "，则", "(1) 当", "时，",
                                         "不能由向量组 A 线性表示；", "(2) 当", "时，", "能由向量组 A 线性表示，且表示式惟一；",
                                         "(3) 当", "时，", "能由向量组 A 线性表示，且表示式不惟一。"}));
  // 38's matrix, 39's brace and four columns of boxes, 40's four vectors,
  // 46's four.
  EXPECT_EQ(frame(38)->findChildren<fx::MatrixBox*>().size(), 1);
  EXPECT_EQ(frame(39)->findChildren<fx::MatrixBox*>().size(), 5);
  EXPECT_EQ(frame(40)->findChildren<fx::MatrixBox*>().size(), 4);
  EXPECT_EQ(frame(46)->findChildren<fx::MatrixBox*>().size(), 4);
  expectBoxesInTheirFrames({38, 39, 40, 46});
  // A third basis vector 39's keys never fill keeps the design's caption.
  for (int i = 24; i <= 27; ++i) EXPECT_EQ(text(element("LabzhT39Jd", i)), QStringLiteral("Label6"));
  // Only CmdT2(46) opens Frmzht46.
  EXPECT_EQ(f->sheet().solutionWindows().count(QStringLiteral("Frmzht46")), 1);
}

TEST_F(ZhSheet38to46, ThePapersNumbersAndHiddenKeys) {
  for (int k : {38, 46}) {
    generate(zhtest::seedDrawing(k));
    const int rank = std::stoi(paper().caption("LabzhT38Jd(0)"));
    EXPECT_EQ(expectPapersLabels({38, 39, 40, 46}), (20 + 1 + rank) + (3 + 28) + (12 + 3) + (12 + 2)) << k;
  }
}

// Each problem's boxes stand after its statement: 38's rank box after its
// words, its lines below one another; 39's count on the line after the
// system, its four columns side by side below it; 46's conditions on lines
// of their own.
TEST_F(ZhSheet38to46, TheBoxesFollowTheStatement) {
  paperDrawing(38);
  const QRect rankWords = rectOf(fixedLabel(38, "，则 A 的列向量组的秩是"));
  EXPECT_GT(rectOf(box(96)).left(), rankWords.right());
  EXPECT_LT(rectOf(box(96)).right(), at(element("CmdT2", 38)).left());
  for (int line = 0; line < 3; ++line)
    for (int i = 101 + 9 * line; i < 109 + 9 * line; ++i) EXPECT_LT(rectOf(box(i)).right(), rectOf(box(i + 1)).left()) << i;
  EXPECT_GT(rectOf(box(101)).top(), rectOf(box(97)).bottom());
  EXPECT_GT(rectOf(box(110)).top(), rectOf(box(101)).bottom());

  paperDrawing(39);
  EXPECT_GT(rectOf(box(128)).left(), rectOf(fixedLabel(39, "则它对应的齐次线性方程组的基础解系由")).right());
  EXPECT_GT(rectOf(box(128)).top(), rectOf(c(QStringLiteral("LabzhT39(2)"))).top());
  expectGridRowByRow(129, 4, 1);
  EXPECT_GT(rectOf(box(129)).top(), rectOf(box(128)).bottom());
  for (int k = 1; k < 4; ++k) EXPECT_GT(rectOf(box(129 + 4 * k)).left(), rectOf(box(125 + 4 * k)).right()) << k;

  paperDrawing(46);
  EXPECT_GT(rectOf(box(184)).top(), rectOf(fixedLabel(46, "，则")).bottom());
  for (int i = 184; i < 186; ++i) EXPECT_GT(rectOf(box(i + 1)).top(), rectOf(box(i)).bottom()) << i;
}

// After a submit the boxes 38's count locked stay grey and locked beside the
// verdicts of the boxes in use; after a wrong set every box is red.
TEST_F(ZhSheet38to46, Problem38KeepsItsGreyLocksAfterSubmit) {
  const QColor grey = shell::kBoxGrey, green = shell::kBoxRight, red = shell::kBoxWrong;
  for (int rank : {2, 3}) {
    SCOPED_TRACE(rank);
    generate(seedOfRank(rank));
    const auto keys = paper().keyAnswers();
    for (int i = 96; i <= 127; ++i)
      if (keys.count(zh::boxName(i))) box(i)->setText(QString::fromStdString(keys.at(zh::boxName(i))));
    sheettest::flush();
    std::set<int> locked;
    for (int i = 97; i <= 127; ++i)
      if (!box(i)->isEnabled()) locked.insert(i);
    EXPECT_EQ(locked.size(), 14u);
    submit();
    EXPECT_EQ(text(QStringLiteral("Label34")).isEmpty(), false);
    for (int i = 96; i <= 127; ++i) {
      EXPECT_EQ(box(i)->isEnabled(), !locked.count(i)) << i;
      EXPECT_EQ(vb::backColor(box(i)), locked.count(i) ? grey : green) << i;
    }
  }
  // A repeated set column: the rank green, all the rest red, locked or not.
  generate(seedOfRank(3));
  box(96)->setText(QStringLiteral("3"));
  box(97)->setText(QStringLiteral("1"));
  box(98)->setText(QStringLiteral("1"));
  box(99)->setText(QStringLiteral("2"));
  sheettest::flush();
  ASSERT_FALSE(box(100)->isEnabled());
  submit();
  EXPECT_EQ(vb::backColor(box(96)), green);
  for (int i = 97; i <= 127; ++i) EXPECT_EQ(vb::backColor(box(i)), red) << i;
}

TEST_F(ZhSheet38to46, ChapterFoursWindowsShowTheBankNumbers) {
  for (int k : {38, 39, 40}) {
    SCOPED_TRACE(k);
    paperDrawing(k);
    vb::Form* w = openSolution(k);
    ASSERT_NE(w, nullptr);
    // Pool 14 is the paper's 14th problem.
    EXPECT_EQ(label("LabBT", k - 1), QStringLiteral("14."));
    switch (k) {
      case 38: {
        for (int i = 0; i < 20; ++i) EXPECT_EQ(shownIn(w, element("LabT21202", i)), label("LabzhT38", i)) << i;
        const int r = label("LabzhT38Jd", 0).toInt();
        EXPECT_EQ(shownIn(w, element("Label1", 26)), label("LabzhT38Jd", 0));
        for (int t = 0; t < r; ++t) EXPECT_EQ(shownIn(w, element("Label1", 28 + t)), label("LabzhT38Jd", 1 + t)) << t;
        break;
      }
      case 39:
        for (int i = 0; i < 3; ++i)
          EXPECT_EQ(shownIn(w, element("Label1", 8 + i)), label("LabzhT39", i).trimmed()) << i;
        EXPECT_EQ(shownIn(w, element("Label1", 45)), label("LabzhT39Jd", 0));
        for (int i = 0; i < 15; ++i) EXPECT_EQ(shownIn(w, element("Label1", 12 + i)), label("LabzhT39Jd", 1 + i)) << i;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(shownIn(w, element("Label1", 47 + i)), label("LabzhT39Jd", 16 + i)) << i;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shownIn(w, element("Label1", 63 + i)), label("LabzhT39Jd", 28 + i)) << i;
        break;
      case 40:
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shownIn(w, element("LabT3501", 62 + i)), label("LabzhT40", i)) << i;
        for (int i = 0; i < 3; ++i) {
          EXPECT_EQ(shownIn(w, element("LabT3501", 74 + i)), label("LabzhT40", 9 + i)) << i;
          EXPECT_EQ(shownIn(w, element("Label1", 45 + i)), label("LabzhT40Jd", i)) << i;
        }
        break;
    }
  }
}

// Frmzht46: loaded by nothing but its button (the scorer keys by function),
// captioned as designed, the paper's vectors, matrices and the conclusions
// of the key the paper scored with; the next generate closes it.
TEST_F(ZhSheet38to46, Frmzht46ExplainsThePapersKey) {
  const QString name = QStringLiteral("Frmzht46");
  paperDrawing(46);
  EXPECT_FALSE(vb::forms::isLoaded(name));
  click(element("CmdT2", 46));
  vb::Form* w = vb::forms::find(name);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->caption(), QStringLiteral("综合题15题解答"));
  for (int k = 0; k < 12; ++k) EXPECT_EQ(shownIn(w, element("LabT3501", 109 + k)), label("LabzhT46", k)) << k;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(shownIn(w, element("LabT415", 1 + 4 * i + j)), label("LabzhT46", 3 * j + i));
  const ch4::t15::Elimination el = ch4::t15::eliminate(paper().zhT46);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(shownIn(w, element("LabT415", 13 + 4 * i + j)), QString::fromStdString(el.after[i][j]));
  const QString u = label("LabzhT46Jd", 0), v = label("LabzhT46Jd", 1);
  EXPECT_EQ(shownIn(w, element("Label1", 31)), "a = " + u + " 且 b ≠ " + v);
  EXPECT_EQ(shownIn(w, element("Label1", 36)), "a ≠ " + u);
  EXPECT_EQ(shownIn(w, element("Label1", 41)), "a = " + u + " 且 b = " + v);
  const QStringList parts = {"a=" + u, "b<>" + v, "a<>" + u, "a=" + u, "b=" + v};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(shownIn(w, element("LabT15Jd", k)), parts[k]) << k;
    EXPECT_FALSE(w->findChild<QWidget*>(element("LabT15Jd", k))->isVisibleTo(w)) << k;
  }
  for (int n = 32; n <= 44; ++n) EXPECT_NE(w->findChild<QWidget*>(element("Label1", n)), nullptr) << n;
  for (int n = 20; n <= 25; ++n) EXPECT_NE(w->findChild<QWidget*>(element("OLE1", n)), nullptr) << n;
  // A second press shows the same window; the next generate closes it.
  click(element("CmdT2", 46));
  EXPECT_EQ(vb::forms::find(name), w);
  generate(zhtest::seedDrawing(46, zhtest::seedDrawing(46) + 1));
  EXPECT_FALSE(vb::forms::isLoaded(name));
}

}  // namespace
}  // namespace zhsheet38to46
