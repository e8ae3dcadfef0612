// Problems 1 to 7 on Form40's sheet: the fixed texts under their names, a
// place for every caption the generators write, hidden keys, and where the
// answer boxes stand.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "chapter4/paper/ch4paper.h"
#include "chapter4/chapter4.h"
#include "chapter4/form/form40.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"

namespace {

// Tests of the upper part of the sheet, from the fixed wording to the layout. Names of array
// elements are built by n, and the expected captions come from the paper the form holds. Positions
// are compared only relative to each other, so fonts and spacing may change as long as the reading
// order stays.
class Ch4Sheet1to7 : public sheettest::SheetTest<ch4::Form40, ch4::registerTestWindow> {
 protected:
  // Builds the name of one array element: base LabT3202 and index 0 give LabT3202(0).
  static QString n(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }
};

TEST_F(Ch4Sheet1to7, FixedTextsUnderTheirNames) {
  const std::pair<QString, const char*> fixed[] = {
      {QStringLiteral("Label36"), "一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"},
      {QStringLiteral("LabT3101"), "1. 若向量组 A："},
      {QStringLiteral("LabT3201"), "2. "},
      {n("LabT3202", 0), "设向量组 A:"},
      {n("LabT3202", 1), "是 n 维向量组，它的秩为 r，则"},
      {QStringLiteral("LabT3301"), "3. "},
      {n("LabT3302", 0), "设有齐次线性方程组 A"},
      {n("LabT3302", 2), "x = 0，且 R(A) = 2,"},
      {n("LabT3302", 17), "，"},
      {n("LabT3302", 12), "是它的两个解，"},
      {n("LabT3302", 13), "则"},
      {n("LabT3302", 14), "("},
      {n("LabT3302", 15), "是常数)是它的通解"},
      {n("LabT3401", 0), "4. Ax=0 是非齐次线性方程组 Ax=b 所对应的齐次线性方程组，则当"},
      {n("LabT3501", 0), "5."},
      {n("LabT3501", 10), "，"},
      {n("LabT3501", 11), "，"},
      {n("LabT3501", 12), "是 3 维向量空间 "},
      {n("LabT3501", 13), "的一个基 "},
      {QStringLiteral("Label37"), "二、填空题（每小题5分，共25分）"},
      {n("LabT3501", 25), "6. 设"},
      {n("LabT3501", 14), "，"},
      {n("LabT3501", 15), "，"},
      {n("LabT3501", 26), "，则"},
      {n("LabT3501", 31), "7. 设"},
      {n("LabT3501", 41), "，"},
      {n("LabT3501", 42), "，"},
      {n("LabT3501", 30), "，则当 a ="},
      {n("LabT3501", 43), "时它们线性相关"},
  };
  // The name is added to the message because many rows hold the same caption, such as a lone
  // comma.
  for (const auto& [name, caption] : fixed) EXPECT_EQ(text(name), QString::fromUtf8(caption)) << name.toStdString();
  auto* head = f->findChild<QWidget*>(n("Frame4", 0));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(c(QStringLiteral("Label36"))->parentWidget(), head);
  expectFramesAndSolutionButtons(1, 7);
}

TEST_F(Ch4Sheet1to7, EveryCaptionOfTheGeneratorsIsOnTheSheet) {
  generate(31);
  // This second paper only supplies the names of the labels that the seven setters write. Its
  // numbers are drawn separately and differ from the sheet's, so the expected captions are read
  // from the form's own paper.
  ch4::Paper mine;
  for (void (*set)(ch4::Paper&) :
       {ch4::set4T1, ch4::set4T2, ch4::set4T3, ch4::set4T4, ch4::set4T5, ch4::set4T6, ch4::set4T7})
    set(mine);
  const ch4::Paper* p = f->paper();
  ASSERT_NE(p, nullptr);
  for (const auto& [name, unused] : mine.labels()) {
    const QString label = QString::fromStdString(name);
    auto* l = reach<QLabel>(label);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->text(), QString::fromStdString(p->caption(name))) << name;
    // Labels that hold keys must exist and carry their text, yet stay hidden. They are recognised
    // by name, so a new key label needs a name with Jd in it or an entry here.
    const bool key = label.contains(QStringLiteral("Jd")) || label == QStringLiteral("LabT7det");
    // isVisibleTo asks about visibility relative to the form, so the result does not depend on
    // whether the window itself is on screen.
    EXPECT_EQ(l->isVisibleTo(f), !key) << name;
  }
  EXPECT_EQ(text(n("LabT3501", 38)), QStringLiteral("a"));
}

TEST_F(Ch4Sheet1to7, BoxesStandAfterTheirStatements) {
  generate(12);
  // Stops the test at once if a box is missing, before positions are read.
  for (int i = 1; i <= 9; ++i) ASSERT_NE(box(i), nullptr) << i;
  // The true/false boxes follow the last piece of their statement on its line.
  const std::pair<int, QString> last[] = {{1, n("LabT3102", 0)}, {2, n("LabT3202", 3)}, {3, n("LabT3302", 15)},
                                          {4, n("LabT3401", 2)}, {5, n("LabT3501", 13)}};
  for (const auto& [k, name] : last) {
    const QRect b = at(vb::arrayName(QStringLiteral("TxtT2"), k)), l = at(name);
    EXPECT_GT(b.left(), l.right()) << k;
    // The two vertical spans must overlap, which is looser than equal tops. A label from 100 to
    // 120 accepts a box from 96 to 124, but not one that starts at 121.
    EXPECT_TRUE(b.top() < l.bottom() && l.top() < b.bottom()) << k;
  }
  // Problem 6's three components as a column.
  expectGridRowByRow(6, 3, 1);
  // Problem 7: "a" on top of the third vector; the box between "a =" and the rest of the sentence.
  EXPECT_LT(at(n("LabT3501", 38)).top(), at(n("LabT3501", 39)).top());
  EXPECT_LT(at(n("LabT3501", 39)).top(), at(n("LabT3501", 40)).top());
  // Together with the next check this pins box 9 between the two pieces of text, so the sentence
  // reads through the gap.
  EXPECT_GT(at(QStringLiteral("TxtT2(9)")).left(), at(n("LabT3501", 30)).right());
  EXPECT_GT(at(n("LabT3501", 43)).left(), at(QStringLiteral("TxtT2(9)")).right());
}

TEST_F(Ch4Sheet1to7, SectionsInReadingOrder) {
  generate(3);
  auto top = [this](const QString& name) { return at(name).top(); };
  EXPECT_LT(top(QStringLiteral("Label36")), top(QStringLiteral("FrameT(1)")));
  // Comparing neighbours is enough: if each frame starts above the next, all seven are in order.
  for (int k = 1; k < 7; ++k) EXPECT_LT(top(n("FrameT", k)), top(n("FrameT", k + 1))) << k;
  // The second heading must fall between frames 5 and 6, where the true/false problems end and the
  // blanks begin.
  EXPECT_LT(top(QStringLiteral("FrameT(5)")), top(QStringLiteral("Label37")));
  EXPECT_LT(top(QStringLiteral("Label37")), top(QStringLiteral("FrameT(6)")));
}

}  // namespace
