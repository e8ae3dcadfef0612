// ch3report: sums, the bands (0.8 exactly is fair), the four-step verdicts,
// the moving rows, and only chapter 3's own last submission.
#include <gtest/gtest.h>

#include "chapter3/chapter3.h"
#include "tests/chapter3/solutions/solution_fixture.h"
#include "shell/submission.h"
#include "platform/twips.h"
#include "tests/tools/report_maxima.h"
#include "chapter3/paper/ch3paper.h"

namespace {

using ch3test::cap;

// The submission the report is opened on.
shell::Submission submission;

// Assigning a whole new record clears TestScore and all else left from the previous case, so this
// runs before openReport(). zsd[0] is unused padding that keeps the indices 1 to 5. The blanks
// around the name must not reach the greeting, which is expected as "亲爱的王芳同学：".
void setSums(const std::array<int, 6>& zsd) {
  shell::Submission& r = submission;
  r = {.test = shell::TestId::Ch3, .student = {.StuName = QStringLiteral(" 王芳 ")}};
  for (int k = 1; k <= 5; ++k) r.ZsdScore[k] = zsd[k];
}

// The total is given apart from the five sums and need not equal them: VerdictSteps uses sums
// adding up to 59 with totals from 59 to 85.
vb::Form* openReport(int total) {
  submission.TestScore = total;
  return ch3test::openReport(QStringLiteral("ch3report"), submission);
}

class Ch3Report : public ch3test::ReportTest<ch3::registerReport> {};

TEST_F(Ch3Report, SumsListsAndVerdicts) {
  setSums({0, 19, 7, 4, 36, 12});  // 1.0, 0.54, 0.5, 0.8, 0.8
  vb::Form* f = openReport(78);
  EXPECT_EQ(cap(f, "Label1(0)"), "亲爱的王芳同学：");
  // The fifth sum stands in Label1(11), before the other four at 12 to 15.
  const int labels[] = {12, 13, 14, 15, 11};
  const QStringList sums = {"19", "7", "4", "36", "12"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(cap(f, vb::arrayName("Label1", labels[k])), sums[k]) << k;
  EXPECT_EQ(cap(f, "Label1(4)"), "78");
  EXPECT_EQ(cap(f, "Label1(20)"), "初等变换");
  EXPECT_EQ(cap(f, "Label1(23)"), "矩阵的秩、方程组有解的条件、初等变换的应用、几何题和证明题");
  EXPECT_FALSE(f->ctl("Label1(26)")->isVisible());  // no poor point: the row is gone
  // With the poor row hidden, the row below is expected 480 twips higher than 6120.
  EXPECT_NEAR(twips::top(f->ctl("Label1(28)")), 6120 - 480, 1);
  EXPECT_EQ(cap(f, "Label1(29)"), "很好。");  // 36/45, exactly 0.8
  EXPECT_EQ(cap(f, "Label1(31)"), "较好，");
  EXPECT_EQ(cap(f, "Label1(33)"), "更加努力。");
  QWidget* verdict = f->ctl("Label1(31)");
  EXPECT_NEAR(f->ctl("Label1(32)")->x(), verdict->x() + verdict->width() + twips::toPx(40), 1);
}

TEST_F(Ch3Report, VerdictSteps) {
  // Out of 45 the steps are 27/45 = 0.6 and 36/45 = 0.8; the top verdict begins between 40 (0.889)
  // and 41 (0.911).
  const std::pair<int, QString> computation[] = {
      {26, "有待提高！！"}, {27, "一般。"}, {35, "一般。"}, {36, "很好。"}, {40, "很好。"}, {41, "很棒！！"}};
  for (const auto& [kp4, verdict] : computation) {
    setSums({0, 10, 7, 4, kp4, 8});
    EXPECT_EQ(cap(openReport(70), "Label1(29)"), verdict) << kp4;
  }
  // Both sides of the limits 60, 75 and 85; the closing words change at 60 and 85 but not at 75.
  const std::tuple<int, QString, QString> totals[] = {
      {59, "很糟糕！！", "迎头赶上。"}, {60, "一般，", "更加努力。"}, {74, "一般，", "更加努力。"},
      {75, "较好，", "更加努力。"},     {84, "较好，", "更加努力。"}, {85, "很棒，", "再接再励。"}};
  for (const auto& [total, verdict, closing] : totals) {
    setSums({0, 10, 7, 4, 30, 8});
    vb::Form* f = openReport(total);
    EXPECT_EQ(cap(f, "Label1(31)"), verdict) << total;
    EXPECT_EQ(cap(f, "Label1(33)"), closing) << total;
  }
}

TEST_F(Ch3Report, ZeroAndFullMarksSayOneSentence) {
  const std::pair<int, QString> cases[] = {
      {0, "亲爱的王芳同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"},
      {100, "亲爱的王芳同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。"}};
  for (const auto& [total, sentence] : cases) {
    // The full marks are the five maxima, 19 + 13 + 8 + 45 + 15 = 100.
    setSums(total == 0 ? std::array<int, 6>{} : std::array<int, 6>{0, 19, 13, 8, 45, 15});
    vb::Form* f = openReport(total);
    EXPECT_EQ(cap(f, "Label1(18)"), sentence);
    for (int i = 19; i <= 33; ++i) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  }
}

TEST(Ch3ReportAgainstPaper, KeysFillEveryPointToItsMaximum) {
  reportmaxima::keysFillEveryPoint(ch3::generate, ch3::score, ch3::reportConfig(), 100);
}

}  // namespace
