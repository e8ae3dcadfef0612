// ch2report: sums, the band rule (0.6 to 0.8 fair, both ends), verdicts,
// the moving rows, and only chapter 2's own last submission.
#include <gtest/gtest.h>

#include "chapter2/chapter2.h"
#include "tests/chapter2/solutions/solution_fixture.h"
#include "shell/submission.h"
#include "platform/twips.h"
#include "tests/tools/report_maxima.h"
#include "chapter2/paper/ch2paper.h"

namespace {

using ch2test::cap;

// The submission the report is opened on.
shell::Submission submission;

// Points of problems 1..15 and of the geometry and proof problems together.
void setPoints(const std::array<int, 16>& points, int application) {
  shell::Submission& r = submission;
  // Assigning a whole new submission clears the points left by an earlier call. The blanks around
  // the name are deliberate: the greeting has to show it without them.
  r = {.test = shell::TestId::Ch2, .student = {.StuName = QStringLiteral(" 李明 ")}};
  for (int k = 1; k <= 15; ++k) r.TScore[k] = points[k];
  const auto& t = r.TScore;
  // Each problem belongs to exactly one of the six topics, whose maxima are 25, 6, 26, 5, 14 and
  // 9, together 85. The seventh entry comes from outside the fifteen problems and brings the total
  // to 100.
  r.ZsdScore[1] = t[1] + t[2] + t[6] + t[8] + t[11];
  r.ZsdScore[2] = t[4] + t[5];
  r.ZsdScore[3] = t[3] + t[7] + t[12] + t[14];
  r.ZsdScore[4] = t[10];
  r.ZsdScore[5] = t[9] + t[13];
  r.ZsdScore[6] = t[15];
  r.ZsdScore[7] = application;
}

// Index 0 is a filler so that the index equals the problem number; the rest adds up to 15 + 25 +
// 45 = 85.
constexpr std::array<int, 16> kFull = {0, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9};

vb::Form* openReport() { return ch2test::openReport(QStringLiteral("ch2report"), submission); }

class Ch2Report : public ch2test::ReportTest<ch2::registerReport> {};

TEST_F(Ch2Report, SumsListsAndVerdicts) {
  auto p = kFull;
  p[1] = p[2] = 0;
  p[11] = 5;         // 矩阵的基本运算 15/25, exactly 0.6: fair
  p[12] = 0;         // 逆矩阵 17/26: fair
  p[10] = 0;         // 线性变换 0/5: poor
  setPoints(p, 12);  // 应用 12/15, exactly 0.8: fair
  vb::Form* f = openReport();
  EXPECT_EQ(cap(f, "Label1(0)"), "亲爱的李明同学：");
  const QStringList sums = {"15", "6", "17", "0", "14", "9", "12"};
  // The seventh sum sits in Label1(36), away from the run 12 to 17, so the labels can't be counted
  // through.
  const int sumLabels[] = {12, 13, 14, 15, 16, 17, 36};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(cap(f, vb::arrayName("Label1", sumLabels[k])), sums[k]) << k;
  EXPECT_EQ(cap(f, "Label1(4)"), "73");
  EXPECT_EQ(cap(f, "Label1(20)"), "矩阵的行列式、矩阵方程、分块矩阵");
  EXPECT_EQ(cap(f, "Label1(23)"), "矩阵的基本运算、逆矩阵、应用");
  EXPECT_EQ(cap(f, "Label1(26)"), "线性变换");
  EXPECT_EQ(cap(f, "Label1(29)"), "一般。");  // 32 of 45
  EXPECT_EQ(cap(f, "Label1(31)"), "一般，");
  EXPECT_EQ(cap(f, "Label1(33)"), "再接再励。");
  EXPECT_EQ(f->size(), QSize(twips::toPx(11430), twips::toPx(8925)));
}

// Full marks less `lose` points, taken from the last problems first.
std::array<int, 16> losing(int lose, int from = 15) {
  auto p = kFull;
  for (int k = from; k >= 1 && lose > 0; --k) {
    // Never takes more than the problem has, so no score turns negative and the rest passes to the
    // problem before it. Losing 19 empties 15 and 14 and leaves 8 of 9 in problem 13.
    const int d = std::min(p[k], lose);
    p[k] -= d;
    lose -= d;
  }
  return p;
}

TEST_F(Ch2Report, VerdictBoundaries) {
  // Computation: problems 11..15 out of 45; 36 is exactly 0.8 (fair).
  const std::pair<int, QString> computation[] = {
      {36, "一般。"}, {37, "较好。"}, {27, "一般。"}, {26, "非常差，有待提高。"}};
  for (const auto& [sum, verdict] : computation) {
    // Up to 45 lost points fall on problems 15 to 11 alone, so the computation sum is exactly
    // `sum`.
    setPoints(losing(45 - sum), 15);
    EXPECT_EQ(cap(openReport(), "Label1(29)"), verdict) << sum;
  }
  // Overall: 80 is fair, 81 good, 60 fair, 59 poor.
  const std::pair<int, QString> totals[] = {{80, "一般，"}, {81, "较好，"}, {60, "一般，"}, {59, "很糟糕，"}};
  for (const auto& [total, verdict] : totals) {
    // The application points stay at 15, so the total is 85 - (100 - total) + 15 = total.
    setPoints(losing(100 - total), 15);
    vb::Form* f = openReport();
    EXPECT_EQ(cap(f, "Label1(4)"), QString::number(total));
    EXPECT_EQ(cap(f, "Label1(31)"), verdict) << total;
    EXPECT_EQ(cap(f, "Label1(33)"), total < 60 ? "迎头赶上！！" : "再接再励。") << total;
  }
}

TEST_F(Ch2Report, OnlyGoodPointsLiftTheLaterRowsTwice) {
  auto p = kFull;
  // One point short of full marks, because 100 would bring up the single sentence instead of the
  // lists. The first topic still has 24/25 = 0.96.
  p[8] = 4;  // 99: every rate above 0.8
  setPoints(p, 15);
  vb::Form* f = openReport();
  EXPECT_EQ(cap(f, "Label1(4)"), "99");
  // With no fair and no poor topic both of those rows vanish, and the two below move up by 480
  // twips for each, 960 in all.
  for (int i : {22, 23, 24, 25, 26, 27}) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  EXPECT_NEAR(twips::top(f->ctl("Label1(28)")), 6720 - 960, 1);
  EXPECT_NEAR(twips::top(f->ctl("Label1(30)")), 7200 - 960, 1);
}

TEST_F(Ch2Report, ZeroAndFullMarksSayOneSentence) {
  const std::pair<int, QString> cases[] = {
      {0, "亲爱的李明同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"},
      {100, "亲爱的李明同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。"}};
  for (const auto& [total, sentence] : cases) {
    // The application points have to go to 0 as well, or the total would be 15 and the ordinary
    // report would appear.
    setPoints(total == 0 ? std::array<int, 16>{} : kFull, total == 0 ? 0 : 15);
    vb::Form* f = openReport();
    EXPECT_EQ(cap(f, "Label1(18)"), sentence);
    for (int i = 19; i <= 33; ++i) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  }
}

TEST(Ch2ReportAgainstPaper, KeysFillEveryPointToItsMaximum) {
  // Runs the real generator, scorer and report configuration together, whereas the tests above use
  // points made by hand.
  reportmaxima::keysFillEveryPoint(ch2::generate, ch2::score, ch2::reportConfig(), 100);
}

}  // namespace
