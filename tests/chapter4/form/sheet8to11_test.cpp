// Problems 8 to 11 on Form40's sheet: the fixed texts under their names, a
// place for every caption the generators write, the boxes a typed rank greys
// (and the Enter chain that stops before them), and the colours after submit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "chapter4/paper/ch4paper.h"
#include "chapter4/chapter4.h"
#include "platform/form.h"
#include "chapter4/form/form40.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/testframe.h"

namespace {

// Tests of the rank-dependent part of the sheet. Box 24 takes the rank for problem 11, and its
// text decides which of boxes 25 to 55 are usable; the tests follow that state through typing,
// Enter, submitting and the next draw.
class Ch4Sheet8to11 : public sheettest::SheetTest<ch4::Form40, ch4::registerTestWindow> {
 protected:
  // The seed is queued before the click so that the button draws a repeatable paper.
  void generate40(std::uint64_t seed) {
    rnd::setNextSeed(seed);
    click(QStringLiteral("Command3"));
    ASSERT_NE(f->paper(), nullptr);
  }
  // Queues the Yes first, since the question is asked during the click.
  void submit40() {
    msg::queueAnswer(msg::Result::Yes);
    click(QStringLiteral("Command4"));
  }
  // Boxes 25..55 that are greyed: disabled with the grey back colour.
  std::vector<int> greyed() const {
    // Disabling and colouring must go together, so a box with only one of the two is reported
    // here, in whichever test calls this. The list itself follows the disabled state and is in
    // ascending order.
    std::vector<int> out;
    for (int i = 25; i <= 55; ++i) {
      const bool disabled = !box(i)->isEnabled();
      const bool grey = vb::backColor(box(i)) == shell::kBoxGrey;
      EXPECT_EQ(disabled, grey) << i;
      if (disabled) out.push_back(i);
    }
    return out;
  }
};

// Expands inclusive ranges into one list: {27,28} and {34,37} give 27, 28, 34, 35, 36, 37. Ranges
// must be passed in ascending order, because the result is compared element by element with
// greyed().
std::vector<int> span(std::initializer_list<std::pair<int, int>> spans) {
  std::vector<int> out;
  for (const auto& [a, b] : spans)
    for (int i = a; i <= b; ++i) out.push_back(i);
  return out;
}

TEST_F(Ch4Sheet8to11, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"LabT3501(58)", "8. 设四元非齐次线性方程组的系数矩阵的秩是 2，"},
      {"LabT3501(44)", "，"},
      {"LabT3501(45)", "，"},
      {"LabT3501(59)", "是它的三个解，则它的通解是"},
      {"LabT3901", "9. 设 A 是"},
      {"LabT3903", "矩阵且 R(A) = "},
      {"LabT3905", "，则 Ax = 0 的解空间的维数是"},
      {"LabT31001", "10. 设 A 是"},
      {"LabT31003", "矩阵，且 A 的列向量组的秩是"},
      {"LabT31005", "则线性方程组 Ax=0 中有"},
      {"Label1", "个多余的方程"},
      {"Label16", "三、计算题（每小题9分，共45分）"},
      {"LabT21201(0)", "11. 设 A＝"},
      {"LabT21202(20)", "，则 A 的列向量组的秩是"},
      {"LabT21202(21)", "一个最大无关组是"},
      {"LabT21202(22)", "，"},
      {"LabT21202(25)", "，"},
      {"LabT21202(26)", "其余列向量用最大无关组线性表示的表示式为"},
      {"LabT21202(27)", "＝"},
      {"LabT21202(28)", "＝"},
      {"LabT21202(29)", "＝"},
  };
  for (const auto& [name, caption] : fixed) EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption));
  for (int i = 0; i <= 18; ++i) EXPECT_NE(f->findChild<QWidget*>(vb::arrayName(QStringLiteral("OLE19"), i)), nullptr);
  for (int i = 10; i <= 55; ++i) EXPECT_NE(box(i), nullptr) << i;
  // Frame 12 holds problem 11: its button opens Frm4T11.
  const auto& buttons = f->sheet().solutionButtons();
  // The two lists run in parallel: the window at a position belongs to the button at the same
  // position.
  const QStringList& windows = f->sheet().solutionWindows();
  const std::pair<int, const char*> opens[] = {{8, "Frm4T8"}, {9, "Frm4T9"}, {10, "Frm4T10"}, {12, "Frm4T11"}};
  for (const auto& [frame, window] : opens) {
    auto* b = c<QPushButton>(vb::arrayName(QStringLiteral("CmdT2"), frame));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QStringLiteral("解　答"));
    EXPECT_TRUE(b->parentWidget()->objectName() == vb::arrayName(QStringLiteral("FrameT"), frame)) << frame;
    // If the button is not in the list, the position equals the list's size; value() then returns
    // an empty string and the comparison fails without reading past the end.
    const auto at = std::find(buttons.begin(), buttons.end(), b) - buttons.begin();
    EXPECT_EQ(windows.value(static_cast<int>(at)), QString::fromLatin1(window)) << frame;
  }
}

TEST_F(Ch4Sheet8to11, GeneratedPaperOnTheSheet) {
  generate40(23);
  const ch4::Paper* p = f->paper();
  QStringList mine = {QStringLiteral("LabT3902"), QStringLiteral("LabT3904"), QStringLiteral("LabT31002"),
                      QStringLiteral("LabT31004"), QStringLiteral("LabT9Jd(0)"), QStringLiteral("LabT10Jd(0)")};
  // The arguments are the first index and the count, so 46 and 12 cover LabT3501(46) to
  // LabT3501(57), just short of the fixed texts at 58 and 59.
  mine << vb::arrayNames(QStringLiteral("LabT3501"), 46, 12) << vb::arrayNames(QStringLiteral("LabT8Jd"), 0, 12)
       << vb::arrayNames(QStringLiteral("LabT21202"), 0, 20) << QStringLiteral("LabTJd(0)") << QStringLiteral("LabTJd(1)");
  for (const QString& name : mine) {
    const std::string caption = p->caption(name.toStdString());
    // Without this, a caption missing from the paper and an empty label would agree and pass.
    EXPECT_FALSE(caption.empty()) << name.toStdString();
    EXPECT_EQ(text(name), QString::fromStdString(caption)) << name.toStdString();
  }
  // The key labels were filled by the draw, but must not be seen by the student.
  for (const char* key : {"LabT8Jd(11)", "LabT9Jd(0)", "LabT10Jd(0)", "LabTJd(0)", "LabTJd(4)"}) {
    auto* l = f->findChild<QLabel*>(QString::fromLatin1(key));
    ASSERT_NE(l, nullptr) << key;
    EXPECT_FALSE(l->isVisibleTo(f)) << key;
  }
}

TEST_F(Ch4Sheet8to11, TypedRankGreysTheUnusedPlaces) {
  generate40(4);
  // Places left unused at each rank. Rank 2 closes four separate blocks, while rank 4 closes
  // everything from 38 on and leaves 25 to 37 open.
  const std::vector<int> two = span({{27, 28}, {34, 37}, {43, 46}, {52, 55}});
  const std::vector<int> three = span({{28, 28}, {36, 37}, {45, 46}, {47, 55}});
  const std::vector<int> four = span({{38, 55}});
  // The steps run in order on one paper, so each text must also undo the greying of the one
  // before: 5 has to free the boxes that 4 closed. Halves go to the even neighbour, 2.5 to 2 and
  // 3.5 to 4; text, numbers out of range and an empty box grey nothing; a full-width digit counts
  // like a plain one.
  const std::pair<const char*, std::vector<int>> steps[] = {
      {"2", two}, {"3", three}, {"4", four}, {"5", {}}, {"2.5", two}, {"3.5", four},
      {"abc", {}}, {"70000", {}}, {"", {}}, {"３", three}};
  for (const auto& [typed, want] : steps) {
    box(24)->setText(QString::fromUtf8(typed));
    EXPECT_EQ(greyed(), want) << typed;
  }
  // The next paper, after a submit, empties box 24, which whitens every
  // box again.
  box(24)->setText(QStringLiteral("2"));
  // Gives an open box some content, so the emptiness check after the next draw has something to
  // prove.
  box(30)->setText(QStringLiteral("1"));
  submit40();
  generate40(5);
  EXPECT_EQ(greyed(), std::vector<int>{});
  for (int i = 24; i <= 55; ++i) {
    EXPECT_EQ(vb::backColor(box(i)), shell::kBoxWhite) << i;
    EXPECT_TRUE(box(i)->text().isEmpty()) << i;
  }
}

TEST_F(Ch4Sheet8to11, EnterStopsBeforeAGreyedBox) {
  generate40(6);
  // Focus is read from the application, which needs the form to be the active window.
  f->activateWindow();
  sheettest::pressEnter(box(21));
  EXPECT_EQ(QApplication::focusWidget(), box(22));
  sheettest::pressEnter(box(23));
  EXPECT_EQ(QApplication::focusWidget(), box(24));
  box(24)->setText(QStringLiteral("2"));
  sheettest::pressEnter(box(25));
  EXPECT_EQ(QApplication::focusWidget(), box(26));
  // At rank 2 box 27 is greyed, so Enter has nowhere to go and the focus stays in 26.
  sheettest::pressEnter(box(26));
  EXPECT_EQ(QApplication::focusWidget(), box(26));
  // Rank 4 opens box 27 again, and the same key press now moves on.
  box(24)->setText(QStringLiteral("4"));
  sheettest::pressEnter(box(26));
  EXPECT_EQ(QApplication::focusWidget(), box(27));
}

TEST_F(Ch4Sheet8to11, SubmitKeepsTheGreyAndColoursTheRest) {
  generate40(8);
  const ch4::Paper* p = f->paper();
  const auto keys = p->keyAnswers();
  // The rank first, as a student types it, then the rest of the keys.
  box(24)->setText(QString::fromStdString(keys.at("TxtT2(24)")));
  for (int i = 10; i <= 55; ++i)
    if (auto k = keys.find(ans::arrayName("TxtT2", i)); k != keys.end() && i != 24)
      box(i)->setText(QString::fromStdString(k->second));
  const std::vector<int> grey = greyed();
  // The greyed places are compared with the function that gives them for the key's rank, so the
  // test holds for whatever rank this seed draws.
  EXPECT_EQ(grey, ch4::t11GreyedForRank(ch4::t11Key(p->t11).rank));
  // Spoiled after the loop, which would otherwise write the key back over it.
  box(14)->setText(QStringLiteral("x"));
  submit40();
  const auto& score = submitted().TScore;
  // One wrong entry costs problem 8 two of its five points; the other problems keep full marks.
  EXPECT_EQ(score[8], 3);
  EXPECT_EQ(score[9], 5);
  EXPECT_EQ(score[10], 5);
  EXPECT_EQ(score[11], 9);
  for (int i = 10; i <= 55; ++i) {
    // Grey is tested first, since a submission must not recolour a closed box. Boxes 14 to 17 are
    // judged as a group: only 14 was spoiled, yet 15 to 17 turn wrong with it although they hold
    // their keys.
    const QColor want = std::ranges::find(grey, i) != grey.end() ? shell::kBoxGrey
                        : (i >= 14 && i <= 17)                   ? shell::kBoxWrong
                                                                 : shell::kBoxRight;
    EXPECT_EQ(vb::backColor(box(i)), want) << i;
  }
}

}  // namespace
