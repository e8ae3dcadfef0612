// Form13, the chapter-1 report: sums, bands, verdicts and the moving rows.
#include <gtest/gtest.h>

#include "chapter1/chapter1.h"
#include "tests/tools/layout_check.h"
#include "tests/chapter1/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "shell/submission.h"
#include "platform/twips.h"
#include "tests/tools/report_maxima.h"
#include "chapter1/paper/ch1paper.h"

namespace {

using ch1test::cap;

// The submission the report is opened on.
shell::Submission submission;

// Points per problem 1..18 (index 0 unused), in chapter 1's slots.
void setPoints(const std::array<int, 19>& points) {
  // Assigning a whole new record clears the name, total and slots left by the previous case, so
  // this has to run before openReport fills in total and name.
  submission = {.test = shell::TestId::Ch1};
  for (int problem = 1; problem <= 18; ++problem) submission.TScore[ch1::slotOf(problem)] = points[problem];
}

// The total is given apart from the points, so a case can pair totals and sums that do not match.
// The name is stored with a blank on both sides, while the expected greetings have none, so the
// report has to trim it.
vb::Form* openReport(int total, const QString& name = QStringLiteral("李明")) {
  submission.TestScore = total;
  submission.student.StuName = " " + name + " ";
  return ch1test::openReport(QStringLiteral("Form13"), submission);
}

class Report : public paperwin::ReportTest<ch1::registerReportForms> {};

TEST_F(Report, SumsListsAndBandBoundaries) {
  //            problem: 1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
  setPoints({0, 3, 3, 0, 3, 3, 5, 5, 5, 5, 5, 9, 9, 0, 0, 0, 5, 5, 2});
  // The points add up to 67 while the total is 59: label 4 must show the recorded total, not a sum
  // of its own.
  vb::Form* f = openReport(59);
  // 排列 8/8, 定义 13/22, 性质 3/6 (exactly 0.5), 余子式 5/14, 计算 14/14,
  // 克拉默 12/21, 应用 12/15 (exactly 0.8: the lower band).
  const QStringList sums = {"8", "13", "3", "5", "14", "12", "12"};
  // The labels follow the order of the knowledge points listed above; the seventh sum sits apart,
  // in label 35.
  const int sumLabels[] = {12, 13, 14, 15, 16, 17, 35};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(cap(f, vb::arrayName("Label1", sumLabels[k])), sums[k]);
  EXPECT_EQ(f->caption(), "成绩分析报告");
  EXPECT_EQ(cap(f, "Label1(0)"), "亲爱的李明同学：");
  EXPECT_EQ(cap(f, "Label1(4)"), "59");
  EXPECT_EQ(cap(f, "Label1(20)"), "排列、行列式计算");
  // The fair band includes both of its ends: 3/6 = 0.5 and 12/15 = 0.8 are listed here, beside
  // 13/22 and 12/21.
  EXPECT_EQ(cap(f, "Label1(23)"), "行列式定义、行列式性质、克拉默法则、应用");
  EXPECT_EQ(cap(f, "Label1(26)"), "代数余子式");
  // The text after a list starts 40 twips behind the list's right edge, so it moves with the
  // length of the list. One pixel of slack covers rounding from twips.
  for (int tail : {21, 24, 27}) {
    QWidget* list = f->ctl(vb::arrayName("Label1", tail - 1));
    EXPECT_NEAR(f->ctl(vb::arrayName("Label1", tail))->x(), list->x() + list->width() + twips::toPx(40), 1);
  }
  EXPECT_EQ(cap(f, "Label1(29)"), "有待提高！！");  // 18 of 45
  EXPECT_EQ(cap(f, "Label1(31)"), "很糟糕！！");
  EXPECT_EQ(cap(f, "Label1(33)"), "迎头赶上。");
  // Each band holds at least one point here, so no row may be hidden.
  for (int i = 19; i <= 33; ++i) EXPECT_TRUE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  const QSize screen(twips::toPx(twips::screenWidth()), twips::toPx(twips::screenHeight()));
  EXPECT_EQ(f->frameGeometry().size(), screen);
  layoutcheck::expectReadableLayout(f);
}

// Laid out for 1024 x 768: on a larger screen the page keeps its place
// around the middle of the full-screen window instead of its top left.
TEST_F(Report, OnALargerScreenThePageStandsWhereItStoodOnTheDesignScreen) {
  const QSize screens[] = {{1024, 768}, {1366, 768}, {1920, 1080}};
  for (const QSize& screen : screens) {
    // The size must be set before the report opens, because the form is placed for the screen
    // known at that time.
    twips::setScreenSizePx(screen);
    setPoints({0, 3, 3, 0, 3, 3, 5, 5, 5, 5, 5, 9, 9, 0, 0, 0, 5, 5, 2});
    vb::Form* f = openReport(59);
    // Mapped to the form, since x() and y() count from the direct parent, which need not be the
    // form itself.
    const QPoint greeting = f->ctl("Label1(0)")->mapTo(f, QPoint(0, 0));
    // Half of the extra width goes to the left: 0 for 1024, 171 for 1366 and 448 for 1920.
    EXPECT_NEAR(greeting.x(), twips::toPx(720) + (screen.width() - 1024) / 2, 1) << screen.width();
    EXPECT_NEAR(greeting.y(), twips::toPx(600) + (screen.height() - 768) / 2, 1) << screen.height();
    EXPECT_EQ(f->frameGeometry().size(), screen);
  }
  // The screen size is shared by all tests in the process. The checks above are EXPECT, which do
  // not leave the test on failure, so this restore is still reached.
  twips::setScreenSizePx(QSize(1024, 768));
}

TEST_F(Report, ComputationAbilityAndOverallVerdictAtTheirBoundaries) {
  struct Case {
    std::array<int, 5> computation;  // problems 11..15
    int total;
    const char* ability;
    const char* verdict;
    const char* advice;
  };
  // The computation sums are 26, 27, 35, 36, 40 and 41 of 45, on both sides of 60, 80 and 90
  // percent. The totals step across 60, 75 and 85 in the same way; the advice changes only at 60
  // and 85, not at 75.
  const Case cases[] = {
      {{9, 9, 8, 0, 0}, 59, "有待提高！！", "很糟糕！！", "迎头赶上。"},
      {{9, 9, 9, 0, 0}, 60, "一般。", "一般，", "更加努力。"},
      {{9, 9, 9, 8, 0}, 74, "一般。", "一般，", "更加努力。"},
      {{9, 9, 9, 9, 0}, 75, "很好。", "较好，", "更加努力。"},
      {{9, 9, 9, 9, 4}, 84, "很好。", "较好，", "更加努力。"},
      {{9, 9, 9, 9, 5}, 85, "很棒！！", "很棒，", "再接再励。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    std::array<int, 19> points{};
    for (int i = 0; i < 5; ++i) points[11 + i] = c.computation[i];
    setPoints(points);
    vb::Form* f = openReport(c.total);
    EXPECT_EQ(cap(f, "Label1(29)"), c.ability);
    EXPECT_EQ(cap(f, "Label1(31)"), c.verdict);
    EXPECT_EQ(cap(f, "Label1(33)"), c.advice);
    QWidget* l31 = f->ctl("Label1(31)");
    QWidget* l32 = f->ctl("Label1(32)");
    // The three labels form a chain: 32 is placed after 31 and 33 after 32, so a wider verdict
    // pushes both.
    EXPECT_NEAR(l32->x(), l31->x() + l31->width() + twips::toPx(40), 1);
    EXPECT_NEAR(f->ctl("Label1(33)")->x(), l32->x() + l32->width() + twips::toPx(40), 1);
  }
}

// A list row is three labels and 480 twips high. With only the good row gone, the ability row
// stands at 6000; with the poor row gone too, it rises to 5520 and the overall row from 6480 to
// 6000.
TEST_F(Report, EmptyListsHideTheirRowAndLiftTheRowsBelow) {
  struct Case {
    std::array<int, 19> points;
    int hiddenFirst[2];  // first label of each hidden row (0: none)
    double fairTop, abilityTop, overallTop;
  };
  // Nothing above 0.8: the good row goes. Everything fair: good and poor go.
  const Case cases[] = {
      {{0, 0, 3, 0, 0, 3, 5, 5, 0, 5, 0, 9, 0, 0, 0, 0, 5, 5, 2}, {19, 0}, 5040, 6000, 6480},
      {{0, 0, 3, 0, 3, 3, 5, 5, 5, 0, 0, 9, 9, 0, 9, 0, 5, 5, 0}, {19, 25}, 5040, 5520, 6000},
  };
  for (const Case& c : cases) {
    setPoints(c.points);
    vb::Form* f = openReport(50);
    for (int first : c.hiddenFirst) {
      // The test on first skips the 0 filler, which would otherwise demand that labels 0 to 2 be
      // hidden.
      for (int i = first; first > 0 && i < first + 3; ++i) {
        EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
      }
    }
    EXPECT_NEAR(twips::top(f->ctl("Label1(22)")), c.fairTop, 15);
    EXPECT_NEAR(twips::top(f->ctl("Label1(28)")), c.abilityTop, 15);
    EXPECT_NEAR(twips::top(f->ctl("Label1(33)")), c.overallTop, 15);
    layoutcheck::expectReadableLayout(f);
  }
  // The form found here is the one from the last case, where all seven points are fair and share
  // one list.
  EXPECT_EQ(cap(vb::forms::find("Form13"), "Label1(23)"),
            "排列、行列式定义、行列式性质、代数余子式、行列式计算、克拉默法则、应用");
}

// The report sums the record's slots into the knowledge points the paper's
// score sums its problems into.
TEST_F(Report, PointsAreThePapersKnowledgePointSums) {
  for (std::uint64_t seed : {3u, 8u, 21u, 55u}) {
    SCOPED_TRACE(seed);
    const ch1::Paper p = ch1test::drawPaper(seed);
    // Every other box typed from the keys: some problems in full, some not.
    ch1::Answers a;
    // Counts boxes, not problems, so a problem with several boxes can end up partly answered.
    int i = 0;
    for (const auto& [box, key] : p.keyAnswers())
      if (i++ % 2 == 0) a[box] = key;
    const ch1::Score s = ch1::score(p, a);
    setPoints({});
    // The score's slots are already in record order and are copied whole, without slotOf. The
    // setPoints call before it only resets the record.
    submission.TScore = s.TScore;
    vb::Form* f = openReport(s.total);
    const int sumLabels[] = {12, 13, 14, 15, 16, 17, 35};
    // ZsdScore counts from 1, so k = 0 is compared with ZsdScore[1].
    for (int k = 0; k < 7; ++k)
      EXPECT_EQ(cap(f, vb::arrayName("Label1", sumLabels[k])), QString::number(s.ZsdScore[k + 1])) << "point " << k + 1;
  }
}

TEST_F(Report, TotalsZeroAndHundredReplaceTheAnalysis) {
  struct Case {
    int total;
    const char* name;
    const char* sentence;
  };
  const Case cases[] = {
      {0, "王芳", "亲爱的王芳同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"},
      {0, "", "亲爱的同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"},
      {100, "王芳", "亲爱的王芳同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。"},
  };
  std::array<int, 19> points{};
  // One problem keeps 5 points under totals of 0 and 100 alike: the total alone must choose the
  // sentence, while label 12 still shows the 5.
  points[6] = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    setPoints(points);
    vb::Form* f = openReport(c.total, c.name);
    EXPECT_EQ(cap(f, "Label1(18)"), c.sentence);
    EXPECT_EQ(cap(f, "Label1(0)"), QStringLiteral("亲爱的") + c.name + "同学：");
    for (int i = 19; i <= 33; ++i) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
    for (int i : {0, 1, 2, 3, 4, 5, 12, 35}) EXPECT_TRUE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
    EXPECT_EQ(cap(f, "Label1(12)"), "5");
    layoutcheck::expectReadableLayout(f);
  }
}

TEST(Ch1ReportAgainstPaper, KeysFillEveryPointToItsMaximum) {
  reportmaxima::keysFillEveryPoint(ch1::generate, ch1::score, ch1::reportConfig(), 100);
}

}  // namespace
