// Bank problems 8 to 16 on Frmzonghe's sheet: each frame with its fixed
// texts and formulas, the paper's statements and vectors in their labels
// with the hidden key and number, each box where the statement ends, the
// verdict colours of a submit, and each problem's solution window opened by
// its button on the bank's statement or vectors under 综合测试题第n题解答.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <set>
#include <vector>

#include "chapter4/chapter4.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "chapter5/chapter5.h"
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"
#include "shell/solutionframe.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

namespace zhsheet8to16 {
namespace {

using sheettest::element;

// The comprehensive windows and the chapter windows bank 8 to 16 open.
void registerWindows() {
  zh::registerForms();
  ch4::registerSolutions1to7();
  ch5::registerSolutions1to5();
}

// Where each statement problem writes its statement; the last label ends it.
const std::map<int, QStringList>& statementLabels() {
  static const std::map<int, QStringList> labels = {
      {8, {QStringLiteral("LabzhT8(0)")}},
      {9, {QStringLiteral("LabzhT9(0)"), QStringLiteral("LabzhT9(1)")}},
      {10, {QStringLiteral("LabzhT10(0)"), QStringLiteral("LabzhT10(1)")}},
      {12, {QStringLiteral("LabzhT12")}},
      {13, {QStringLiteral("LabzhT13")}},
      {14, {QStringLiteral("LabzhT14")}},
      {15, {QStringLiteral("LabzhT15")}},
      {16, {QStringLiteral("LabzhT16")}}};
  return labels;
}

double boxGap(int k) { return k == 14 ? 150 : 300; }

QString keyLabel(int k, int i) { return vb::arrayName(QStringLiteral("LabzhT%1Jd").arg(k), i); }

class ZhSheet8to16 : public zhtest::BankSheetTest<registerWindows> {
 protected:
  QStringList markups(int k) const {
    QStringList out;
    for (fx::FormulaView* v : frame(k)->findChildren<fx::FormulaView*>()) out << v->markup();
    return out;
  }
  // Seeds whose papers draw problems 8 to 16, each drawn by one of them.
  static std::vector<std::uint64_t> seedsOf8to16() {
    std::vector<std::uint64_t> seeds;
    std::set<int> covered;
    for (int k = 8; k <= 16; ++k) {
      if (covered.count(k)) continue;
      const std::uint64_t seed = zhtest::seedDrawing(k);
      const zh::Paper p = zhtest::paperOf(seed);
      for (int j = 8; j <= 16; ++j)
        if (p.zhSel[static_cast<std::size_t>(j)]) covered.insert(j);
      seeds.push_back(seed);
    }
    return seeds;
  }
};

TEST_F(ZhSheet8to16, FramesHoldTheirFixedTextsAndFormulas) {
  expectFramesAndSolutionButtons(8, 16);
  const QString group = QStringLiteral("\\alpha_1, \\alpha_2, \\cdots, \\alpha_m");
  EXPECT_EQ(fixedTexts(8), QStringList{QStringLiteral("若向量组 A：")});
  EXPECT_EQ(markups(8), QStringList{group});
  EXPECT_EQ(fixedTexts(9), (QStringList{QStringLiteral("设向量组 A:"), QStringLiteral("是 n 维向量组，它的秩为 r，则")}));
  EXPECT_EQ(markups(9), QStringList{group});
  EXPECT_EQ(fixedTexts(10), QStringList{QStringLiteral("Ax=0 是非齐次线性方程组 Ax=b 所对应的齐次线性方程组，则当")});
  EXPECT_TRUE(markups(10).isEmpty());
  EXPECT_EQ(fixedTexts(11), (QStringList{QStringLiteral("，"), QStringLiteral("，"), QStringLiteral("是 3 维向量空间 "),
                                         QStringLiteral("的一个基 ")}));
  EXPECT_EQ(markups(11), (QStringList{QStringLiteral("\\alpha_1="), QStringLiteral("\\alpha_2="),
                                      QStringLiteral("\\alpha_3="), QStringLiteral("R^3")}));
  // αi is a column of LabzhT11(3i - 2 .. 3i).
  for (int i = 1; i <= 3; ++i) {
    auto* grid = c<fx::MatrixBox>(element("OLEzhT11", i));
    ASSERT_NE(grid, nullptr);
    for (int r = 0; r < 3; ++r)
      EXPECT_NE(grid->findChild<QWidget*>(element("LabzhT11", 3 * (i - 1) + 1 + r)), nullptr) << i << " " << r;
  }
  for (int k = 12; k <= 16; ++k) {
    EXPECT_TRUE(fixedTexts(k).isEmpty()) << k;
    EXPECT_TRUE(markups(k).isEmpty()) << k;
  }
  for (int k = 8; k <= 16; ++k) EXPECT_EQ(box(k)->parentWidget(), frame(k)) << k;
}

TEST_F(ZhSheet8to16, ThePapersCaptionsAndHiddenKeys) {
  for (std::uint64_t seed : {2ull, 19ull}) {
    nextPaper(seed);
    // Drawn or not, every label holds the paper's caption: each statement
    // with its key and number, 11's nine entries with its key.
    EXPECT_EQ(expectPapersLabels({8, 9, 10, 11, 12, 13, 14, 15, 16}), (1 + 2) + 2 * (2 + 2) + (9 + 1) + 5 * (1 + 2))
        << seed;
    for (const auto& [k, labels] : statementLabels()) {
      EXPECT_EQ(text(keyLabel(k, 1)), QString::number(paper().zhStatement[static_cast<std::size_t>(k)])) << k;
      EXPECT_EQ(text(keyLabel(k, 0)), QString::fromStdString(paper().keyAnswers().at(zh::boxName(k)))) << k;
    }
    EXPECT_EQ(text(QStringLiteral("LabzhT11Jd")), QString::fromStdString(paper().keyAnswers().at(zh::boxName(11))));
  }
}

TEST_F(ZhSheet8to16, EachBoxFollowsItsStatement) {
  for (std::uint64_t seed : seedsOf8to16()) {
    nextPaper(seed);
    for (int k = 8; k <= 16; ++k) {
      if (!isDrawn(k)) continue;
      const QRect b = at(element("TxtT2", k)), button = at(element("CmdT2", k));
      const std::string what = "seed " + std::to_string(seed) + " problem " + std::to_string(k);
      EXPECT_LT(b.right(), button.left()) << what;
      if (k == 11) {
        // The box keeps its place after the words that end the statement.
        QLabel* end = fixedLabel(11, QStringLiteral("的一个基 "));
        ASSERT_NE(end, nullptr);
        const QRect words = rectOf(end);
        EXPECT_GT(b.left(), words.right()) << what;
        EXPECT_TRUE(b.top() < words.bottom() && words.top() < b.bottom()) << what;
        // Vector i top down in column i, the columns left to right.
        for (int i = 1; i <= 9; ++i) {
          const QRect e = at(element("LabzhT11", i));
          if (i % 3 != 1) {
            EXPECT_GT(e.top(), at(element("LabzhT11", i - 1)).bottom() - 2) << what << " " << i;
          }
          if (i > 3) {
            EXPECT_GT(e.left(), at(element("LabzhT11", i - 3)).right()) << what << " " << i;
          }
          EXPECT_LT(e.right(), words.left()) << what << " " << i;
        }
        continue;
      }
      const QRect l = at(statementLabels().at(k).back());
      EXPECT_NEAR(b.left() - (l.left() + l.width()), twips::toPx(boxGap(k)), 2) << what;
      EXPECT_TRUE(b.top() < l.bottom() && l.top() < b.bottom()) << what;
    }
  }
}

TEST_F(ZhSheet8to16, EveryStatementFitsBeforeItsButton) {
  // Each statement of a problem in turn on the label that ends it, the
  // problem drawn.
  for (std::uint64_t seed : seedsOf8to16()) {
    nextPaper(seed);
    for (const auto& [k, labels] : statementLabels()) {
      if (!isDrawn(k)) continue;
      auto* label = c<QLabel>(labels.back());
      const QRect button = at(element("CmdT2", k));
      const int boxRoom = twips::toPx(boxGap(k) + 615);
      const int size = k == 9 ? 11 : k <= 12 ? 9 : k == 16 ? 13 : 12;
      const QString drawn = label->text();
      for (int m = 1; m <= size; ++m) {
        const std::string end = k == 8    ? ch4::t1Text(m)
                                : k == 9  ? ch4::t2Text(m).second
                                : k == 10 ? ch4::t4Text(m).second
                                          : ch5::tfText(k - 11, m);
        label->setText(QString::fromStdString(end));
        EXPECT_LT(at(labels.back()).left() + label->sizeHint().width() + boxRoom, button.left())
            << "problem " << k << " statement " << m;
      }
      label->setText(drawn);
    }
  }
}

TEST_F(ZhSheet8to16, SubmitColoursEachVerdict) {
  generate(zhtest::seedDrawing(10));
  const int pool4 = paper().zhPick[4], pool5 = paper().zhPick[5];
  const QString key4 = QString::fromStdString(paper().keyAnswers().at(zh::boxName(pool4)));
  const QString key5 = QString::fromStdString(paper().keyAnswers().at(zh::boxName(pool5)));
  // Right with blanks around it; the other digit.
  box(pool4)->setText(QStringLiteral("\u3000") + key4 + QStringLiteral(" "));
  box(pool5)->setText(key5 == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"));
  submit();
  EXPECT_EQ(vb::backColor(box(pool4)), QColor(0, 255, 0));
  EXPECT_EQ(vb::backColor(box(pool5)), QColor(255, 0, 0));
  for (int k = 8; k <= 16; ++k) {
    if (k != pool4 && k != pool5) {
      EXPECT_EQ(vb::backColor(box(k)), QColor(255, 255, 255)) << k;
    }
  }
  EXPECT_EQ(text(QStringLiteral("Label34")), QStringLiteral("4"));
}

// The Label1 each problem's window gives its verdict in.
const std::map<int, int>& verdictLabels() {
  static const std::map<int, int> labels = {{8, 13},  {9, 13},  {10, 9},  {11, 17}, {12, 9},
                                            {13, 12}, {14, 10}, {15, 14}, {16, 11}};
  return labels;
}

TEST_F(ZhSheet8to16, EachSolutionWindowExplainsTheBankProblem) {
  std::set<int> opened;
  for (std::uint64_t seed : seedsOf8to16()) {
    nextPaper(seed);
    submit();
    for (int k = 8; k <= 16; ++k) {
      if (!isDrawn(k)) continue;
      SCOPED_TRACE(k);
      shell::SolutionFrame* s = openSolution(k);
      ASSERT_NE(s, nullptr);
      opened.insert(k);
      // Pools 4 and 5 stand 4th and 5th on every paper.
      EXPECT_EQ(label("LabBT", k - 1), k <= 11 ? QStringLiteral("4.") : QStringLiteral("5."));
      const bool right = paper().keyAnswers().at(zh::boxName(k)) == "1";
      EXPECT_EQ(zhtest::shownIn(s, element("Label1", verdictLabels().at(k))),
                right ? QStringLiteral("正确的。") : QStringLiteral("错误的。"));
      const int m = paper().zhStatement[static_cast<std::size_t>(k)];
      if (k <= 10) {
        EXPECT_EQ(s->input<ch4::StatementInput>().statement, m);
      } else if (k >= 12) {
        EXPECT_EQ(s->input<ch5::StatementInput>().statement, m);
      } else {
        // The vectors as the sheet shows them, and vector j as column j of the determinant.
        for (int i = 1; i <= 9; ++i) {
          auto* entry = s->findChild<QLabel*>(element("LabT3501", i));
          ASSERT_NE(entry, nullptr) << i;
          EXPECT_EQ(entry->text(), text(element("LabzhT11", i))) << i;
        }
        for (int r = 1; r <= 3; ++r)
          for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(s->findChild<QLabel*>(element("Label1", 17 + 3 * (r - 1) + col))->text(),
                      text(element("LabzhT11", 3 * (col - 1) + r)))
                << r << ", " << col;
      }
    }
  }
  EXPECT_EQ(opened.size(), 9u);
}

}  // namespace
}  // namespace zhsheet8to16
