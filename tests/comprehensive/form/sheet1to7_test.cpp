// Bank problems 1 to 7 on Frmzonghe's sheet: each frame with its fixed
// texts, a place for every caption its generator writes, hidden keys, the box
// behind the statement (problem 5's 400 twips behind whatever statement is
// drawn), and each solution window opened by CmdT2(k) on the bank problem's
// numbers under the caption of its running number.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <set>

#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

// Named apart: the window tests are compiled as one unit.
namespace sheet1to7test {
namespace {

using sheettest::element;

// The solution buttons of problems 1 to 7 open windows of the chapters, so those windows are
// registered beside the comprehensive ones. The fixture takes this function as its template
// argument.
void registerWindows() {
  zh::registerForms();
  ch1::registerForms();
  ch2::registerForms();
  ch3::registerForms();
}

// Both helpers work on one problem's frame. mapTo needs an ancestor, so a control passed to
// inFrame must lie inside frame k.
class Sheet1to7 : public zhtest::BankSheetTest<registerWindows> {
 protected:
  // A control's rectangle in its problem frame's coordinates.
  QRect inFrame(int k, QWidget* w) const { return QRect(w->mapTo(frame(k), QPoint(0, 0)), w->size()); }
  // The texts of the labels in frame k.
  std::set<QString> frameTexts(int k) const {
    // A set drops order and repeats: a text that occurs twice in a statement, like "a" in problem
    // 1, is only shown to be there at least once.
    std::set<QString> out;
    for (QLabel* l : frame(k)->findChildren<QLabel*>()) out.insert(l->text());
    return out;
  }
};

TEST_F(Sheet1to7, EachFrameHoldsItsStatement) {
  // Problem 5 has no fixed words, since its whole statement is the caption LabT3202(0). Its empty
  // list skips the text check, but the controls below are still looked up.
  const std::map<int, QStringList> fixed = {
      {1, {"设 3 阶行列式 D = det(a", "ij", ") = 1，则", "a", "A", "+ a", "= 1"}},
      {2, {"齐次线性方程组", "有非零解"}},
      {3, {"设 A、B 都是 n 阶可逆方阵，则", "(AB)", "＝"}},
      {4, {"设矩阵 A 是", "矩阵，", "矩阵 B 是", "矩阵，则  |AB|=|A||B|"}},
      {5, {}},
      {6, {"设矩阵 A 是", "矩阵，", "且 A 的秩 R(A)＝", "，则 A 的所有", "阶子式均为零"}},
      {7, {"设线性方程组 A", "x = 0 有非零解，", "，则 R(A)"}},
  };
  const std::map<int, QStringList> params = {
      {1, vb::arrayNames(QStringLiteral("LabzhT1"), 0, 6)}, {2, vb::arrayNames(QStringLiteral("labzhT2"), 0, 3)},
      {3, vb::arrayNames(QStringLiteral("LabzhT3"), 0, 5)}, {4, vb::arrayNames(QStringLiteral("LabzhT4"), 0, 2)},
      {5, {QStringLiteral("LabT3202(0)")}},                 {6, vb::arrayNames(QStringLiteral("LabzhT6"), 0, 3)},
      {7, vb::arrayNames(QStringLiteral("LabzhT7"), 0, 2)},
  };
  expectFramesAndSolutionButtons(1, 7);
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const std::set<QString> texts = frameTexts(k);
    for (const QString& t : fixed.at(k)) EXPECT_TRUE(texts.count(t)) << t.toStdString();
    QWidget* fr = frame(k);
    // LabBT counts from 0 while TxtT2 and CmdT2 use the problem number itself, so problem 3 has
    // LabBT(2) and TxtT2(3). Searching from the frame also proves that each control sits in its
    // own problem.
    for (const QString& name : params.at(k) + QStringList{element("LabBT", k - 1), element("TxtT2", k)})
      EXPECT_NE(fr->findChild<QWidget*>(name), nullptr) << name.toStdString();
    EXPECT_NE(fr->findChild<QPushButton*>(element("CmdT2", k)), nullptr);
  }
  // The set check accepts "= 1" in whichever label holds it; this ties it to LabzhT1(6).
  EXPECT_EQ(text(element("LabzhT1", 6)), QStringLiteral("= 1"));
}

TEST_F(Sheet1to7, CaptionsStandInTheirFramesAndKeysStayHidden) {
  // The three seeds together must draw all seven problems, so a change in how papers draw their
  // problems can call for other seeds.
  std::set<int> drawn;
  for (unsigned long long seed : {9, 8, 6}) {
    nextPaper(seed);
    for (int k = 1; k <= 7; ++k)
      if (isDrawn(k)) drawn.insert(k);
    // Every problem of 1 to 7, drawn or not.
    EXPECT_EQ(expectPapersLabels({1, 2, 3, 4, 5, 6, 7}), 30) << seed;
  }
  EXPECT_EQ(drawn.size(), 7u);  // each problem shown on one of the papers
}

TEST_F(Sheet1to7, TheBoxFollowsTheStatement) {
  std::set<std::string> problem5Statements;
  // Runs through at least seed 11, and on until problem 5 has shown three different statements; it
  // ends only because the bank has that many.
  for (unsigned long long seed = 1; problem5Statements.size() < 3 || seed < 12; ++seed) {
    nextPaper(seed);
    for (int k = 1; k <= 7; ++k) {
      if (!isDrawn(k)) continue;
      SCOPED_TRACE(QStringLiteral("seed %1 problem %2").arg(seed).arg(k).toStdString());
      const QRect b = inFrame(k, box(k));
      // Hidden labels, such as the keys, must not count towards the statement's right edge.
      // isVisibleTo asks about visibility within the frame, so the window itself need not be on
      // screen.
      int statementRight = 0;
      for (QLabel* l : frame(k)->findChildren<QLabel*>())
        if (l->isVisibleTo(frame(k))) statementRight = std::max(statementRight, inFrame(k, l).right());
      EXPECT_GT(b.left(), statementRight);
      EXPECT_LT(b.right(), inFrame(k, c(element("CmdT2", k))).left());
      if (k == 5) {
        problem5Statements.insert(paper().caption("LabT3202(0)"));
        const QRect statement = inFrame(5, c("LabT3202(0)"));
        // QRect::right() is left + width - 1, so the gap is measured from left + width instead.
        // One pixel is allowed for rounding twips.
        EXPECT_NEAR(b.left() - (statement.left() + statement.width()), twips::toPx(400), 1);
        // The two vertical ranges overlap, which puts the box on the statement's line and not
        // under it.
        EXPECT_TRUE(b.top() < statement.bottom() && statement.top() < b.bottom());
      }
    }
  }
}

// CmdT2(k) opens the chapter's window on the bank problem: the running number
// in its caption, the bank's numbers and verdict in its lines.
TEST_F(Sheet1to7, SolutionWindowsExplainTheBankProblem) {
  // A key of "1" means the statement is true; whatever else it holds selects the second wording.
  auto verdict = [](const QString& key, const char* right, const char* wrong) {
    return key == QStringLiteral("1") ? QString::fromUtf8(right) : QString::fromUtf8(wrong);
  };
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    nextPaper(zhtest::seedDrawing(k, 40));
    submit();
    vb::Form* w = openSolution(k);
    ASSERT_NE(w, nullptr);
    const auto shown = [w](const QString& name) { return zhtest::shownIn(w, name); };
    const zh::Paper& p = paper();
    switch (k) {
      case 1: {
        // The captions begin with the row indices. With 2 and 3 and a key other than "1", the
        // expected line is "i=2,j=3,i<>j,所以结果不正确。".
        const QString r = text(element("LabzhT1", 0)).left(1), s = text(element("LabzhT1", 1)).left(1);
        EXPECT_EQ(shown(QStringLiteral("Label1(2)")),
                  QStringLiteral("i=%1,j=%2,").arg(r, s) +
                      verdict(text("LabzhT1Jd"), "i=j,所以结果正确。", "i<>j,所以结果不正确。"));
        break;
      }
      case 2:
        // t2Coef counts from 1 and Label2 from 0, row by row: i=2, j=3 is compared with Label2(5).
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(shown(element("Label2", 3 * (i - 1) + j - 1)), QString::number(p.t2Coef[i][j]));
        EXPECT_EQ(shown(QStringLiteral("Label1(5)")),
                  verdict(text("LabzhT2Jd"), "所以方程组有非零解。", "所以方程组没有非零解，只有零解。"));
        break;
      case 3:
        // Texts are compared exactly, and the windows of 3 and 4 end in a Latin full stop where
        // those of 5 to 7 have the Chinese one.
        EXPECT_EQ(shown(QStringLiteral("Label1(10)")), verdict(text("LabzhT3Jd"), "正确.", "不正确."));
        break;
      case 4:
        EXPECT_EQ(shown(QStringLiteral("Label1(5)")), text(element("LabzhT4", 0)) + QStringLiteral(" 矩阵，"));
        EXPECT_EQ(shown(QStringLiteral("Label1(7)")), text(element("LabzhT4", 1)) + QStringLiteral(" 矩阵，"));
        EXPECT_EQ(shown(QStringLiteral("Label1(10)")), verdict(text("LabzhT4Jd"), "正确.", "不正确."));
        break;
      case 5:
        // Problem 5 keeps its key in an array element, LabzhT5Jd(0), unlike the plain key labels
        // of its neighbours.
        EXPECT_EQ(shown(QStringLiteral("Label1(3)")), verdict(text(element("LabzhT5Jd", 0)), "正确的。", "错误的。"));
        break;
      case 6:
        EXPECT_EQ(shown(QStringLiteral("Label1(9)")), text(element("LabzhT6", 0)));
        EXPECT_EQ(shown(QStringLiteral("Label1(13)")), text(element("LabzhT6", 1)));
        EXPECT_EQ(shown(QStringLiteral("Label1(12)")), verdict(text("LabzhT6Jd"), "正确。", "不正确。"));
        break;
      // Only k = 7 gets here, as the loop stops at 7 and the other values have their own cases.
      default:
        EXPECT_EQ(shown(QStringLiteral("Label1(4)")), verdict(text("LabzhT7Jd"), "正确。", "不正确。"));
    }
  }
}

}  // namespace
}  // namespace sheet1to7test
