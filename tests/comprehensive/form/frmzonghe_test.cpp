// Frmzonghe as a student meets it: the window at load, a paper of 15 frames
// under the three headings, the clock, submit once (No keeps the paper), the
// solution buttons and the report, the next paper starting clean, Enter past
// problems not drawn and locked boxes, and the count boxes of bank problems
// 38 and 39 locking the boxes their count leaves without use.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "shell/submission.h"
#include "tests/comprehensive/zh_seeds.h"
#include "tests/tools/sheet_fixture.h"

namespace {

using sheettest::element;
using sheettest::flush;

class Frmzonghe : public sheettest::SheetTest<zh::Frmzonghe, zh::registerForms> {
 protected:
  QWidget* frame(int k) const { return c(element("FrameT", k)); }
  bool shown(int k) const { return frame(k)->isVisibleTo(f); }
  // Top of a control in the sheet's coordinates.
  int sheetTop(const QString& name) const { return c(name)->mapTo(c(QStringLiteral("Frame1(1)")), QPoint(0, 0)).y(); }
  const zh::Paper& paper() const { return *f->paper(); }
  void type(int box, const QString& text) {
    this->box(box)->setText(text);
    flush();
  }
};

TEST_F(Frmzonghe, AtLoadTheCoverHidesAnEmptySheet) {
  EXPECT_EQ(f->windowTitle(), QStringLiteral("线性代数综合测试题"));
  EXPECT_EQ(text("Label35"), QStringLiteral("线性代数综合测试题"));
  EXPECT_EQ(caption("Command1"), QStringLiteral("生成试题"));
  EXPECT_EQ(caption("Command2"), QStringLiteral("提　交"));
  EXPECT_EQ(caption("Command15"), QStringLiteral("试卷分析"));
  EXPECT_FALSE(c("Command2")->isEnabled());
  EXPECT_FALSE(c("Command15")->isEnabled());
  EXPECT_EQ(text("Label98"), QStringLiteral("00:00:00"));
  EXPECT_EQ(text(element("Label36", 0)), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题4分，共20分）"));
  EXPECT_EQ(text(element("Label37", 1)), QStringLiteral("二、填空题（每小题6分，共30分）"));
  EXPECT_EQ(text(element("Label36", 1)), QStringLiteral("三、计算题（每小题10分，共50分）"));
  for (int h : {0, 2, 3}) EXPECT_EQ(c(element("Frame1", h))->parentWidget()->objectName(), QStringLiteral("Frame1(1)"));
  // The 46 frames stand empty until a paper draws their problems.
  for (int k = 1; k <= 46; ++k) {
    ASSERT_NE(frame(k), nullptr) << k;
    EXPECT_FALSE(shown(k)) << k;
    EXPECT_FALSE(f->built(k)) << k;
    EXPECT_TRUE(frame(k)->findChildren<QWidget*>().isEmpty()) << k;
  }
  EXPECT_TRUE(c("Picture2")->isVisible());
  auto* bar = c<QScrollBar>("VScroll1");
  EXPECT_EQ(bar->maximum(), 32767);
  EXPECT_EQ(bar->singleStep(), 100);
  EXPECT_EQ(bar->pageStep(), 300);
}

// The sheet stands at 1500 - Value from load on, so the first scroll moves
// it by the step, not by a jump.
TEST_F(Frmzonghe, TheFirstScrollDoesNotJump) {
  auto* bar = c<QScrollBar>("VScroll1");
  QWidget* sheet = c("Frame1(1)");
  EXPECT_NEAR(twips::fromPx(sheet->y()), 1500 - bar->value(), 15);
  const int before = sheet->y();
  bar->setValue(bar->value() + 300);
  EXPECT_EQ(before - sheet->y(), twips::toPx(300));
}

TEST_F(Frmzonghe, APaperShowsItsFifteenFramesUnderTheHeadings) {
  for (std::uint64_t seed : {3ull, zhtest::seedDrawing(46), zhtest::seedDrawing(38)}) {
    if (f->paperGenerated()) {
      submit();
    }
    generate(seed);
    std::vector<int> drawn;
    for (int k = 1; k <= 46; ++k) {
      EXPECT_EQ(shown(k), paper().zhSel[k]) << "seed " << seed << " problem " << k;
      if (shown(k)) drawn.push_back(k);
    }
    ASSERT_EQ(drawn.size(), 15u);
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      EXPECT_EQ(text(element("LabBT", drawn[i] - 1)), QStringLiteral("%1.").arg(n));
      EXPECT_LT(sheetTop(element("FrameT", drawn[i])), sheetTop(element("FrameT", drawn[i + 1])));
    }
    EXPECT_LT(sheetTop(element("Frame1", 0)), sheetTop(element("FrameT", drawn[0])));
    // The second heading after the 5th frame, the third after the 10th.
    for (auto [heading, after] : {std::pair{2, 4}, std::pair{3, 9}}) {
      const int top = sheetTop(element("Frame1", heading));
      EXPECT_GT(top, sheetTop(element("FrameT", drawn[static_cast<std::size_t>(after)])));
      EXPECT_LT(top, sheetTop(element("FrameT", drawn[static_cast<std::size_t>(after + 1)])));
    }
    EXPECT_FALSE(c("Picture2")->isVisible());
    EXPECT_FALSE(c("Command1")->isEnabled());
    EXPECT_TRUE(c("Command2")->isEnabled());
    for (int k = 1; k <= 46; ++k) {
      if (paper().zhSel[k]) EXPECT_TRUE(f->built(k)) << k;
      if (f->built(k)) EXPECT_FALSE(c(element("CmdT2", k))->isVisibleTo(f)) << k;
    }
  }
}

TEST_F(Frmzonghe, NoKeepsThePaperAndYesScoresItOnce) {
  generate(4);
  const auto keys = paper().keyAnswers();
  const int first = zh::bank(paper().zhPick[1]).firstBox;
  type(first, QString::fromStdString(keys.at(zh::boxName(first))));
  clock.advance(2120);
  msg::queueAnswer(msg::Result::No);
  click("Command2");
  EXPECT_EQ(box(first)->text(), QString::fromStdString(keys.at(zh::boxName(first))));
  EXPECT_TRUE(c("Command2")->isEnabled());
  clock.advance(1000);
  EXPECT_EQ(text("Label98"), QStringLiteral("00:00:03"));
  msg::queueAnswer(msg::Result::Yes);
  click("Command2");
  EXPECT_EQ(msg::shown().size(), 2u) << "the second press asks again";
  EXPECT_EQ(msg::shown().back().text, QStringLiteral("提交后就不能再修改了，确定提交吗？"));
  EXPECT_EQ(msg::shown().back().title, QStringLiteral("线性代数综合测试题"));
  EXPECT_EQ(text("Label34"), QStringLiteral("4"));
  EXPECT_FALSE(c("Command2")->isEnabled());
  EXPECT_TRUE(c("Command1")->isEnabled());
  EXPECT_TRUE(c("Command15")->isEnabled());
  const shell::Submission& r = submitted();
  EXPECT_EQ(r.TScore[static_cast<std::size_t>(paper().zhPick[1])], 4);
  EXPECT_EQ(r.ZsdMax, paper().zhZsdMax);
  // The student has gone through the whole paper.
  f->buildAsAtOnce();
  for (int k = 1; k <= 46; ++k) {
    EXPECT_EQ(f->built(k), shown(k)) << k;
    if (!f->built(k)) continue;
    EXPECT_TRUE(c(element("CmdT2", k))->isVisibleTo(f)) << k;
    EXPECT_TRUE(c(element("CmdT2", k))->isEnabled());
  }
}

// A problem's frame is built the first time the student reaches it on a
// paper that draws it, and kept: on a later paper that does not draw it, it
// is hidden, its boxes empty and white and its button like the others; drawn
// again, it is not built twice.
TEST_F(Frmzonghe, AProblemIsBuiltTheFirstTimeAPaperDrawsIt) {
  generate(4);
  const zh::Paper first = paper();
  const auto keys = first.keyAnswers();
  for (int k = 1; k <= 46; ++k)
    for (int i = zh::bank(k).firstBox; first.zhSel[k] && i <= zh::bank(k).lastBox; ++i)
      if (box(i)) type(i, QString::fromStdString(keys.count(zh::boxName(i)) ? keys.at(zh::boxName(i)) : "1"));
  submit();
  std::uint64_t seed = 5;
  while (zhtest::paperOf(seed).zhSel == first.zhSel) ++seed;
  generate(seed);
  f->buildAsAtOnce();
  for (int k = 1; k <= 46; ++k) {
    EXPECT_EQ(f->built(k), first.zhSel[k] || paper().zhSel[k]) << k;
    EXPECT_EQ(shown(k), paper().zhSel[k]) << k;
    if (!f->built(k)) {
      EXPECT_TRUE(frame(k)->findChildren<QWidget*>().isEmpty()) << k;
      continue;
    }
    EXPECT_FALSE(c(element("CmdT2", k))->isVisibleTo(f)) << k;
    EXPECT_FALSE(c(element("CmdT2", k))->isEnabled()) << k;
    EXPECT_EQ(frame(k)->findChildren<QPushButton*>().size(), 1) << k;
    for (int i = zh::bank(k).firstBox; i <= zh::bank(k).lastBox; ++i)
      if (box(i)) {
        EXPECT_TRUE(box(i)->text().isEmpty()) << i;
        EXPECT_EQ(vb::backColor(box(i)), shell::kBoxWhite) << i;
      }
  }
  submit();
  for (int k = 1; k <= 46; ++k)
    if (f->built(k)) EXPECT_EQ(c(element("CmdT2", k))->isVisibleTo(f), shown(k)) << k;
}

// However its frames came to be built, a paper looks the same: drawn at
// once, after other papers built some of its frames, and on the whole sheet
// built in advance.
TEST_F(Frmzonghe, APaperLooksTheSameWhenItsFramesWereBuilt) {
  const std::uint64_t seed = zhtest::seedDrawing(38);
  const auto shot = [this] {
    f->resize(1024, 738);
    flush();
    return f->grab().toImage();
  };
  generate(seed);
  const QImage atOnce = shot();
  for (std::uint64_t other : {3ull, zhtest::seedDrawing(46), zhtest::seedDrawing(31)}) {
    submit();
    generate(other);
  }
  submit();
  generate(seed);
  EXPECT_TRUE(shot() == atOnce) << "after other papers";
  submit();
  f->buildWholeSheet();
  generate(seed);
  EXPECT_TRUE(shot() == atOnce) << "on the whole sheet";
}

TEST_F(Frmzonghe, TheNextPaperStartsCleanAndClosesWhatExplainedTheLast) {
  // A paper before built problem 46's frame, whose button opens Frmzht46.
  generate(zhtest::seedDrawing(46));
  submit();
  const std::uint64_t seed = zhtest::seedDrawing(38);
  generate(seed);
  type(96, QStringLiteral("2"));
  ASSERT_FALSE(box(99)->isEnabled());
  for (int i = 1; i <= zh::kBoxes; i += 7)
    if (box(i)) type(i, QStringLiteral("x"));
  submit();
  click(element("CmdT2", 46));
  click("Command15");
  vb::forms::load(QStringLiteral("Frmzht46"));
  ASSERT_TRUE(vb::forms::isLoaded(QStringLiteral("zhtreport")));
  generate(seed + 1);
  for (int i = 1; i <= zh::kBoxes; ++i) {
    if (!box(i)) continue;  // of a problem no paper has drawn yet
    EXPECT_TRUE(box(i)->text().isEmpty()) << i;
    EXPECT_TRUE(box(i)->isEnabled()) << i;
    EXPECT_EQ(vb::backColor(box(i)), shell::kBoxWhite) << i;
  }
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("zhtreport")));
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("Frmzht46")));
  EXPECT_EQ(text("Label34"), QString());
  EXPECT_EQ(text("Label98"), QStringLiteral("00:00:00"));
}

// Enter walks the boxes of the drawn problems in bank order, past problems
// not drawn and boxes a count has locked; the paper's last box keeps it. The
// paper before built some of the frames.
TEST_F(Frmzonghe, EnterSkipsHiddenProblemsAndLockedBoxes) {
  generate(3);
  submit();
  generate(zhtest::seedDrawing(38));
  std::vector<int> order;
  for (int k = 1; k <= 46; ++k)
    if (shown(k))
      for (int i = zh::bank(k).firstBox; i <= zh::bank(k).lastBox; ++i) order.push_back(i);
  type(96, QStringLiteral("2"));
  std::erase_if(order, [this](int i) { return !box(i)->isEnabled(); });
  for (std::size_t j = 0; j + 1 < order.size(); ++j) {
    sheettest::pressEnter(box(order[j]));
    EXPECT_TRUE(box(order[j + 1])->hasFocus()) << "Enter in box " << order[j];
  }
  sheettest::pressEnter(box(order.back()));
  EXPECT_TRUE(box(order.back())->hasFocus());
  // From box 98 past the locked 99 and 100.
  sheettest::pressEnter(box(98));
  EXPECT_TRUE(box(101)->hasFocus());
}

struct LockCase {
  int countBox;
  const char* typed;
  std::vector<int> locked;  // of the governed boxes
};

std::vector<int> range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

TEST_F(Frmzonghe, CountBoxesLockTheBoxesTheirCountLeavesWithoutUse) {
  const std::vector<int> two = join({{99, 100}, range(106, 109), range(115, 118), range(124, 127)});
  const std::vector<int> three = join({{100, 108, 109, 117, 118}, range(119, 127)});
  const LockCase cases[] = {
      {96, "2", two},  {96, "3", three},         {96, "4", range(110, 127)}, {96, "2.5", two},
      {96, "3.5", range(110, 127)},              {96, " 3 ", three},         {96, "1", {}},
      {96, "5", {}},   {96, "", {}},             {96, "abc", {}},            {96, "99999999999", {}},
      {128, "2", range(137, 140)},               {128, "3", {}},             {128, "", {}},
  };
  for (const LockCase& lc : cases) {
    // Bank problem 38 holds box 96, 39 box 128.
    const int k = lc.countBox == 96 ? 38 : 39;
    if (!f->paper() || !paper().zhSel[static_cast<std::size_t>(k)]) {
      if (f->paperGenerated() && !f->scored()) submit();
      generate(zhtest::seedDrawing(k));
    }
    // From another count first: each change frees the governed boxes.
    type(lc.countBox, QStringLiteral("2"));
    type(lc.countBox, QString::fromUtf8(lc.typed));
    const int first = lc.countBox == 96 ? 97 : 129, last = lc.countBox == 96 ? 127 : 140;
    for (int i = first; i <= last; ++i) {
      const bool locked = std::count(lc.locked.begin(), lc.locked.end(), i) > 0;
      EXPECT_EQ(box(i)->isEnabled(), !locked) << lc.countBox << " \"" << lc.typed << "\" box " << i;
      EXPECT_EQ(vb::backColor(box(i)), locked ? shell::kBoxGrey : shell::kBoxWhite)
          << lc.countBox << " \"" << lc.typed << "\" box " << i;
    }
  }
  // Text in other boxes locks nothing; a locked box keeps its text.
  submit();
  generate(zhtest::seedDrawing(38));
  type(96, QStringLiteral("4"));
  type(97, QStringLiteral("2"));
  EXPECT_TRUE(box(100)->isEnabled());
  type(110, QStringLiteral("7"));
  EXPECT_EQ(box(110)->text(), QStringLiteral("7"));
}

struct ClockCase {
  QTime start;
  qint64 ms;
  const char* shown;
};

class FrmzongheClock : public Frmzonghe, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FrmzongheClock, ShowsTheTimeSinceGenerate) {
  clock.setTimeOfDay(GetParam().start);
  generate(9);
  EXPECT_EQ(text("Label98"), QStringLiteral("00:00:00"));
  clock.advance(GetParam().ms + 120);
  EXPECT_EQ(text("Label98"), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Times, FrmzongheClock,
                         ::testing::Values(ClockCase{QTime(10, 0, 0), 0, "00:00:00"},
                                           ClockCase{QTime(10, 0, 0), 3909000, "01:05:09"},
                                           ClockCase{QTime(23, 59, 50), 20000, "00:00:20"},
                                           ClockCase{QTime(8, 0, 0), 100 * 3600000LL, "100:00:00"}));

}  // namespace
