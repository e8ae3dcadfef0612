#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/controls.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "shell/solutionframe.h"
#include "tests/shell/shell_fixture.h"
#include "tests/tools/paper_windows.h"
#include "platform/twips.h"

namespace {

using shelltest::settle;

using shell::Source;

// A chapter-3 window that also explains bank problem 5; it records how often
// it was built and shows the input it was handed.
int g_builds = 0;

class BankWindow : public shell::SolutionFrame {
 public:
  BankWindow() : SolutionFrame(shell::TestId::Ch3, QStringLiteral("TBank"), QStringLiteral("第3题解答"), 6000, 3000, 5) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    ++g_builds;
    const QString from = input<QString>();
    text(QStringLiteral("来源") + (from.isEmpty() ? QStringLiteral("无") : from), 100, 100);
  }
};

class PlainWindow : public shell::SolutionFrame {
 public:
  PlainWindow() : SolutionFrame(shell::TestId::Ch1, QStringLiteral("TPlain"), QStringLiteral("第1题解答"), 4000, 2000) {}
};

class SolutionFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vb::registerFormClass<BankWindow>(QStringLiteral("TBank"));
    vb::registerFormClass<PlainWindow>(QStringLiteral("TPlain"));
  }
  void SetUp() override { g_builds = 0; }
  void TearDown() override {
    vb::forms::unloadAll();
    settle();
  }
};

// The comprehensive paper's input carries the running number (12) its
// caption names.
TEST_F(SolutionFrameTest, OpenerDecidesSourceCaptionAndRebuildsForTheOtherSource) {
  struct Step {
    Source open;
    Source source;
    const char* caption;
    const char* read;
    int builds;
  };
  // Same source twice: shown unchanged; the other source: built again.
  const Step steps[] = {
      {Source::Comprehensive, Source::Comprehensive, "综合测试题第12题解答", "来源Frmzonghe", 1},
      {Source::Comprehensive, Source::Comprehensive, "综合测试题第12题解答", "来源Frmzonghe", 1},
      {Source::Chapter, Source::Chapter, "第3题解答", "来源Form30", 2},
      {Source::Chapter, Source::Chapter, "第3题解答", "来源Form30", 2},
      {Source::Comprehensive, Source::Comprehensive, "综合测试题第12题解答", "来源Frmzonghe", 3},
  };
  for (const Step& s : steps) {
    const QString from = s.open == Source::Comprehensive ? QStringLiteral("Frmzonghe") : QStringLiteral("Form30");
    const int number = s.open == Source::Comprehensive ? 12 : 0;
    auto* w = dynamic_cast<shell::SolutionFrame*>(shell::openSolution(QStringLiteral("TBank"), {from, number}, s.open));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->source(), s.source);
    EXPECT_EQ(w->caption(), QString::fromUtf8(s.caption));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(vb::caption(w->ctl(QStringLiteral("Label1(0)"))), QString::fromUtf8(s.read));
    EXPECT_EQ(g_builds, s.builds);
    EXPECT_EQ(w->findChildren<QLabel*>().size(), 1);
    settle();
  }
}

TEST_F(SolutionFrameTest, WindowWithoutBankProblemAlwaysExplainsTheChapter) {
  auto* w = dynamic_cast<shell::SolutionFrame*>(shell::openSolution(QStringLiteral("TPlain"), {}, Source::Comprehensive));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->source(), Source::Chapter);
  // Asking again for the comprehensive side does not rebuild it.
  EXPECT_EQ(shell::openSolution(QStringLiteral("TPlain"), {}, Source::Comprehensive), w);
  EXPECT_EQ(w->caption(), QStringLiteral("第1题解答"));
}

// Without its input, with one of another type, or for the bank problem
// without its running number, a window is a programming error: it is
// reported, nothing opens, and one shown by name alone stays hidden.
TEST_F(SolutionFrameTest, AMissingOrMistypedInputFailsAndNothingShows) {
  struct Case {
    const char* what;
    shell::SolutionInput input;
    Source source;
  };
  const Case cases[] = {
      {"nothing", {}, Source::Chapter},
      {"another type", {42}, Source::Chapter},
      {"no running number", {QStringLiteral("Frmzonghe")}, Source::Comprehensive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vb::Form* w = nullptr;
    const QStringList faults =
        paperwin::faultsOf([&] { w = shell::openSolution(QStringLiteral("TBank"), c.input, c.source); });
    EXPECT_EQ(w, nullptr);
    EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("TBank")));
    ASSERT_FALSE(faults.isEmpty());
    EXPECT_TRUE(faults.front().startsWith(QStringLiteral("TBank"))) << faults.front().toStdString();
    settle();
  }
  vb::Form* byName = nullptr;
  EXPECT_EQ(paperwin::faultsOf([&] { byName = vb::forms::show(QStringLiteral("TBank")); }).size(), 1);
  ASSERT_NE(byName, nullptr);
  EXPECT_FALSE(byName->isVisible());
}

// In the tests, as in a debug build, such a fault stops the program.
TEST(SolutionFrameDeathTest, AMissingInputStopsTheTests) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  vb::registerFormClass<BankWindow>(QStringLiteral("TBank"));
  EXPECT_DEATH(shell::openSolution(QStringLiteral("TBank"), {}, Source::Chapter), "programming error: TBank");
}

TEST_F(SolutionFrameTest, LineAdvancesByEachElementAndKeepsOneBaseline) {
  auto* w = dynamic_cast<shell::SolutionFrame*>(vb::forms::load(QStringLiteral("TPlain")));
  auto row = w->line(300, 600);
  vb::Label* a = row.text(QStringLiteral("在本题中，"));
  fx::FormulaView* f = row.formula(QStringLiteral("a_{ij}"));
  vb::Label* b = row.text(QStringLiteral("Label9"), QStringLiteral(" 1 2 3"), 15);
  row.gap(100);
  fx::MatrixBox* m = row.matrix({QStringLiteral("Label2(0)"), QStringLiteral("Label2(1)"), QStringLiteral("Label2(2)"),
                                 QStringLiteral("Label2(3)")},
                                2, 2, fx::BracketKind::Bars, {QStringLiteral("1"), QStringLiteral("-12")});
  vb::Label* c = row.text(QStringLiteral("。"));
  EXPECT_EQ(a->objectName(), QStringLiteral("Label1(0)"));
  EXPECT_EQ(c->objectName(), QStringLiteral("Label1(1)"));
  EXPECT_EQ(w->nextIndex(), 2);
  EXPECT_EQ(a->font().family(), vb::songti(12, true).family());
  EXPECT_TRUE(a->font().bold());
  // Each element starts where the previous one ends, the gap aside.
  EXPECT_EQ(a->x(), twips::toPx(300));
  EXPECT_EQ(f->x(), a->x() + a->width());
  EXPECT_EQ(b->x(), f->x() + f->width());
  EXPECT_NEAR(m->x(), b->x() + b->width() + twips::toPx(100), 1);
  EXPECT_EQ(c->x(), m->x() + m->width());
  // Text, formula and the larger text share the baseline of the line.
  const int base = a->y() + QFontMetrics(a->font()).ascent();
  EXPECT_NEAR(f->y() + f->baseline(), base, 1.0);
  EXPECT_NEAR(b->y() + QFontMetrics(b->font()).ascent(), base, 1);
  // The matrix is centred on the text and its cells carry their names.
  EXPECT_NEAR(m->y() + m->height() / 2.0, a->y() + a->height() / 2.0, 1.0);
  EXPECT_EQ(vb::caption(w->ctl(QStringLiteral("Label2(1)"))), QStringLiteral("-12"));
  EXPECT_EQ(vb::caption(w->ctl(QStringLiteral("Label2(3)"))), QString());
}

TEST_F(SolutionFrameTest, CellsAreCentredAndGrowAboutTheirCentreInsteadOfClipping) {
  auto* w = dynamic_cast<shell::SolutionFrame*>(vb::forms::load(QStringLiteral("TPlain")));
  auto cells = w->cells(QStringLiteral("Label2"), 9, 2, 2, {"-81", "7", "0", "-123456789"}, {1000, 1600}, {500, 980},
                        495, 255, 14.25);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[3]->objectName(), QStringLiteral("Label2(12)"));
  for (vb::Label* l : cells) {
    EXPECT_TRUE(l->alignment() & Qt::AlignHCenter);
    EXPECT_GE(l->width(), l->sizeHint().width());
    EXPECT_GE(l->height(), l->sizeHint().height());
  }
  // The small cell keeps its designed centre.
  const QRect r = cells[1]->geometry();
  EXPECT_NEAR(r.center().x(), twips::toPx(1600 + 495 / 2.0), 1);
  EXPECT_NEAR(r.center().y(), twips::toPx(500 + 255 / 2.0), 1);
}

TEST_F(SolutionFrameTest, ScrollRangeReachesTheLowestControl) {
  auto* w = dynamic_cast<shell::SolutionFrame*>(vb::forms::load(QStringLiteral("TPlain")));
  w->scrolling(3500, 1000, 200, 500);
  ASSERT_NE(w->contentFrame(), nullptr);
  EXPECT_EQ(w->canvas(), w->contentFrame());
  vb::Label* low = w->text(QStringLiteral("最后一行"), 100, 9000);
  EXPECT_EQ(low->parentWidget(), w->contentFrame());
  w->fitScroll();
  vb::VScrollBar* bar = w->scrollBar();
  EXPECT_EQ(bar->objectName(), QStringLiteral("VScroll1"));
  bar->setValue(bar->maximum());
  EXPECT_NEAR(twips::top(w->contentFrame()), 20 - bar->maximum(), 15);
  // At the end of the range the lowest label lies inside the window.
  const QPoint bottom = low->mapTo(w, QPoint(0, low->height()));
  EXPECT_LE(bottom.y(), w->height());
  bar->setValue(0);
  EXPECT_NEAR(twips::top(w->contentFrame()), 20, 15);
}

TEST(SolutionFrameNumbers, PlainAndBlankLed) {
  EXPECT_EQ(shell::plainNumber(7), QStringLiteral("7"));
  EXPECT_EQ(shell::plainNumber(-3), QStringLiteral("-3"));
  EXPECT_EQ(shell::blankLedNumber(0), QStringLiteral(" 0"));
  EXPECT_EQ(shell::blankLedNumber(-3), QStringLiteral("-3"));
}

}  // namespace
