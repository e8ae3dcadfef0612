// Problems 6 to 10 on Form50's sheet: the fixed texts under their names, a
// place for every caption the generators write (keys hidden), problem 9's
// cells row by row in the Enter chain, and the colours after submit.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/chapter5.h"
#include "platform/form.h"
#include "chapter5/form/form50.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/testframe.h"

namespace {

// The tests draw a paper from a fixed seed and hold the form's labels and boxes against the
// captions and key answers that paper carries. Box numbers part from problem numbers here: 6 to 8
// belong to the problems of the same number, 9 to 17 are the nine cells of problem 9, and 18
// answers problem 10.
class Ch5Sheet6to10 : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {};

TEST_F(Ch5Sheet6to10, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"Label37", "二、填空题（每小题5分，共25分）"},
      {"LabT2601", "6. 设向量"},
      {"LabT2602(6)", ","},
      {"LabT2602(9)", ","},
      {"LabT2615", "正交，则　t ＝"},
      {"LabT2701", "7. 设三阶矩阵 A 的三个特征值为"},
      {"LabT2705", "，则｜"},
      {"LabT2707", "A"},
      {"LabT2709", "｜＝"},
      {"LabT2801(0)", "8. 设三阶矩阵 A 的三个特征值为"},
      {"LabT2811", "，则 |A"},
      {"LabT2802(3)", "A"},
      {"LabT2802(5)", "E"},
      {"LabT2802(6)", "| ="},
      {"LabT2901(0)", "9. 二次型 "},
      {"LabT2902(1)", "x"},
      {"LabT2902(2)", "2"},
      {"LabT2902(14)", "yz"},
      {"LabT2902(15)", "的矩阵是"},
      {"LabT2901(1)", "10. 设二次型 "},
      {"LabT2902(30)", "x"},
      {"LabT2902(23)", "2"},
      {"LabT2902(18)", "yz"},
      {"LabT2902(16)", "的秩是 2，则 c ="},
  };
  for (const auto& [name, caption] : fixed) EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption));
  EXPECT_NE(f->findChild<QWidget*>(QStringLiteral("Frame4(1)")), nullptr);
  expectFramesAndSolutionButtons(6, 10);
}

TEST_F(Ch5Sheet6to10, GenerateShowsEveryCaptionAndHidesTheKeys) {
  generate(21);
  const ch5::Paper* p = f->paper();
  int mine = 0;
  for (const auto& [name, caption] : p->labels()) {
    const QString n = QString::fromStdString(name);
    const bool key = n.startsWith(QStringLiteral("LabT7Jd")) || n.startsWith(QStringLiteral("LabT8Jd")) ||
                     n.startsWith(QStringLiteral("LabT9Jd")) || n.startsWith(QStringLiteral("LabT10Jd"));
    // The index is cut out of the name: "LabT2902(14)" loses its first nine characters and the
    // closing bracket, leaving 14.
    const bool shown = n.startsWith(QStringLiteral("LabT2602")) || n.startsWith(QStringLiteral("LabT2702")) ||
                       n.startsWith(QStringLiteral("LabT2802")) ||
                       // problem 15 writes the same array from index 32 on
                       (n.startsWith(QStringLiteral("LabT2902(")) && n.mid(9).chopped(1).toInt() <= 31);
    // Captions of other problems are passed over, so below this line a label that is not shown is
    // a key.
    if (!key && !shown) continue;
    ++mine;
    auto* l = reach<QLabel>(n);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->text(), QString::fromStdString(caption)) << name;
    EXPECT_EQ(l->isVisibleTo(f), shown) << name;
  }
  // The count of 47 keeps the loop honest: if a prefix stopped matching, its labels would be
  // skipped without any failure.
  EXPECT_EQ(mine, 6 + 2 + 8 + 15 + 6 + 10);
  expectGridRowByRow(9, 3, 3);
  // Enter must also lead into the grid from box 8 and out of it from box 17.
  sheettest::pressEnter(box(8));
  EXPECT_TRUE(box(9)->hasFocus());
  sheettest::pressEnter(box(17));
  EXPECT_TRUE(box(18)->hasFocus());
}

TEST_F(Ch5Sheet6to10, SubmitColoursTheBoxes) {
  generate(33);
  const auto keys = f->paper()->keyAnswers();
  for (int i = 6; i <= 18; ++i) box(i)->setText(QString::fromStdString(keys.at(ans::arrayName("TxtT2", i))));
  // Box 12 is the first cell of the second row; its neighbours must still turn out right, so each
  // cell is judged alone.
  box(12)->setText(QStringLiteral("x"));  // one cell of problem 9 wrong
  // The ending makes an answer wrong even where the number stays equal, as 6.0 for 6.
  box(7)->setText(box(7)->text() + QStringLiteral(".0"));
  submit();
  for (int i = 6; i <= 18; ++i)
    EXPECT_EQ(vb::backColor(box(i)), i == 12 || i == 7 ? shell::kBoxWrong : shell::kBoxRight) << i;
}

}  // namespace
