// Problems 1 to 5 on Form50's sheet: the heading and numbers as written, the
// drawn statements and their hidden keys, where each box stands after its
// statement, and the verdict colours of a submit.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"

namespace {

// Each test finds the form's controls by name and compares them with the paper the form has drawn
// and with the chapter's statement bank. The problem number k, from 1 to 5, ties the two sides
// together: it picks the label array, the entry of tfStatement, the bank's text and key, and the
// answer box. Tests that draw several papers submit each one before the next, as a new paper waits
// for that.
class Ch5Sheet1to5 : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {
 protected:
  static QString n(const QString& base, int i) { return vb::arrayName(base, i); }
  // k must lie between 1 and 5, as it indexes the names unchecked: 3 gives names[2], LabT2301.
  // Element 0 of that array is the printed number, element 1 the statement.
  static QString labels(int k) {
    const char* names[] = {"LabT2101", "LabT2201", "LabT2301", "LabT2401", "LabT2501"};
    return QString::fromLatin1(names[k - 1]);
  }
  static QString statement(int k) { return n(labels(k), 1); }
  // Element 0 holds the key digit, element 1 the number of the drawn statement.
  static QString keyLabel(int k, int i) { return n(QStringLiteral("LabT%1Jd").arg(k), i); }
};

TEST_F(Ch5Sheet1to5, HeadingAndNumbersAsWritten) {
  EXPECT_EQ(text(QStringLiteral("Label36")),
            QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"));
  const char* numbers[] = {"1. ", "2. ", "3. ", "4.", "5. "};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(text(n(labels(k), 0)), QString::fromUtf8(numbers[k - 1])) << k;
  expectFramesAndSolutionButtons(1, 5);
  // The heading opens the sheet, straight on it (not in a frame of its own).
  EXPECT_LT(at(QStringLiteral("Label36")).top(), at(QStringLiteral("FrameT(1)")).top());
  EXPECT_EQ(c(QStringLiteral("Label36"))->parentWidget(), c(QStringLiteral("FrameT(1)"))->parentWidget());
}

TEST_F(Ch5Sheet1to5, DrawnStatementsAndHiddenKeys) {
  for (std::uint64_t seed : {3u, 44u}) {
    generate(seed);
    const ch5::Paper* p = f->paper();
    for (int k = 1; k <= 5; ++k) {
      const int drawn = p->tfStatement[k];
      EXPECT_EQ(text(statement(k)), QString::fromStdString(ch5::tfText(k, drawn)));
      EXPECT_TRUE(c(statement(k))->isVisibleTo(f));
      EXPECT_EQ(text(keyLabel(k, 0)), QString::fromStdString(ch5::tfKey(k, drawn)));
      EXPECT_EQ(text(keyLabel(k, 1)), QString::number(drawn));
      EXPECT_FALSE(c(keyLabel(k, 0))->isVisibleTo(f));
      EXPECT_FALSE(c(keyLabel(k, 1))->isVisibleTo(f));
      EXPECT_TRUE(box(k)->text().isEmpty());
    }
    submit();
  }
}

TEST_F(Ch5Sheet1to5, BoxesStandTheirGapAfterTheStatements) {
  // The longest statements of each bank among these papers.
  for (std::uint64_t seed : {1u, 2u, 7u}) {
    generate(seed);
    for (int k = 1; k <= 5; ++k) {
      // The gap is measured from left + width, because QRect::right() lies one pixel short of that
      // edge.
      const QRect b = at(n(QStringLiteral("TxtT2"), k)), l = at(statement(k));
      const int gap = twips::toPx(k == 3 ? 150 : 300);
      EXPECT_NEAR(b.left() - (l.left() + l.width()), gap, 2) << "seed " << seed << " problem " << k;
      EXPECT_TRUE(b.top() < l.bottom() && l.top() < b.bottom()) << k;
      // Short of the solution column.
      EXPECT_LT(b.right(), at(n(QStringLiteral("CmdT2"), k)).left()) << "seed " << seed << " problem " << k;
    }
    submit();
  }
}

TEST_F(Ch5Sheet1to5, EveryStatementFitsBeforeItsButton) {
  generate(5);
  for (int k = 1; k <= 5; ++k) {
    auto* label = c<QLabel>(statement(k));
    const QRect button = at(n(QStringLiteral("CmdT2"), k));
    // What must stay free after a statement: its gap plus 615 twips, so 765 for problem 3 and 915
    // for the others.
    const int boxRoom = twips::toPx((k == 3 ? 150 : 300) + 615);
    const QString drawn = label->text();
    for (int s = 1; s <= ch5::tfBankSize(k); ++s) {
      label->setText(QString::fromStdString(ch5::tfText(k, s)));
      // The size hint follows the text just set, so each statement of the bank is measured without
      // drawing a paper for it.
      EXPECT_LT(at(statement(k)).left() + label->sizeHint().width() + boxRoom, button.left())
          << "problem " << k << " statement " << s;
    }
    label->setText(drawn);
  }
}

TEST_F(Ch5Sheet1to5, SubmitColoursEachVerdict) {
  generate(8);
  const ch5::Paper* p = f->paper();
  const QColor red(255, 0, 0), green(0, 255, 0);
  for (int k = 1; k <= 5; ++k) {
    const std::string key = ch5::tfKey(k, p->tfStatement[k]);
    // Odd problems right (with blanks), even ones the other digit.
    box(k)->setText(k % 2 ? QStringLiteral(" %1 ").arg(QString::fromStdString(key))
                          : QString::fromStdString(key == "1" ? "0" : "1"));
  }
  submit();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(vb::backColor(box(k)), k % 2 ? green : red) << k;
  // Problems 1, 3 and 5 earn 3 points each and the boxes outside this section stay empty, so the
  // total is 9.
  EXPECT_EQ(text(QStringLiteral("Label34")).toInt(), 9);
}

}  // namespace
