// zhtreport: the six areas with the paper's maxima, the bands (0.8 and 0.5
// exactly are in the higher band), the computation verdict out of 50, the
// overall verdict, areas the paper left out in no list, the moving rows, and
// only the comprehensive test's own last submission.
#include <gtest/gtest.h>

#include "comprehensive/comprehensive.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/twips.h"
#include "shell/reportframe.h"
#include "shell/submission.h"
#include "tests/tools/report_maxima.h"
#include "tests/tools/paper_windows.h"

namespace {

using paperwin::cap;

// ZsdScore and zhZsdMax of areas 1..6; the computation points spread over
// bank problems 30..46.
// The submission the report is opened on.
shell::Submission submission;

// Assigns a whole new record first, so nothing from an earlier call in the same test survives,
// TestScore included; openReport() must therefore come after it. Slot 0 of both arrays is skipped,
// because areas count from 1.
void setRecord(const std::array<int, 7>& zsd, const std::array<int, 7>& max, int computation = 30) {
  shell::Submission& r = submission;
  // The blanks around the name are deliberate input: the greeting is expected to read 亲爱的李雷同学
  // without them.
  r = {.test = shell::TestId::Comprehensive, .student = {.StuName = QStringLiteral(" 李雷 ")}};
  for (int a = 1; a <= 6; ++a) {
    r.ZsdScore[static_cast<std::size_t>(a)] = zsd[static_cast<std::size_t>(a)];
    r.ZsdMax[static_cast<std::size_t>(a)] = max[static_cast<std::size_t>(a)];
  }
  for (int k = 30; k <= 46 && computation > 0; ++k) {
    // Each problem takes up to 10 points until none are left: 45 becomes 10, 10, 10, 10 and 5 on
    // problems 30 to 34, and the rest keep their default.
    r.TScore[static_cast<std::size_t>(k)] = std::min(10, computation);
    computation -= r.TScore[static_cast<std::size_t>(k)];
  }
}

// The total is stored as given and not summed from the areas, so a test can pair any total with
// any set of area scores.
vb::Form* openReport(int total) {
  submission.TestScore = total;
  return paperwin::openReport(QStringLiteral("zhtreport"), submission);
}

class Zhtreport : public paperwin::ReportTest<zh::registerReport> {};

// Entry 0 is padding; the six maxima after it add up to 100.
constexpr std::array<int, 7> kMax{0, 16, 20, 14, 20, 10, 20};

TEST_F(Zhtreport, TablesListsAndVerdicts) {
  // Rates 1.0, 0.8, 0.5, 0.4, 0.6, 0.3.
  setRecord({0, 16, 16, 7, 8, 6, 6}, kMax, 40);
  vb::Form* f = openReport(59);
  EXPECT_EQ(f->windowTitle(), "综合测试题成绩分析报告");
  EXPECT_EQ(cap(f, "Label1(0)"), "亲爱的李雷同学：");
  const QStringList names = {"行列式", "矩阵及其运算", "初等变换", "线性相关性", "方程组的解", "相似矩阵及二次型"};
  // Here a counts from 0 while kMax counts from 1, hence the a + 1. The names appear twice, at
  // labels 6 to 11 and 34 to 39, with the maxima at 40 to 45.
  for (int a = 0; a < 6; ++a) {
    EXPECT_EQ(cap(f, vb::arrayName("Label1", 34 + a)), names[a]);
    EXPECT_EQ(cap(f, vb::arrayName("Label1", 6 + a)), names[a]);
    EXPECT_EQ(cap(f, vb::arrayName("Label1", 40 + a)), QString::number(kMax[static_cast<std::size_t>(a + 1)]));
  }
  const QStringList sums = {"16", "16", "7", "8", "6", "6"};
  for (int a = 0; a < 6; ++a) EXPECT_EQ(cap(f, vb::arrayName("Label1", 12 + a)), sums[a]) << a;
  EXPECT_EQ(cap(f, "Label1(4)"), "59");
  // 16 of 16 and 16 of 20 reach 0.8; 7 of 14 and 6 of 10 reach 0.5; 8 of 20 and 6 of 20 fall
  // below. The lists use longer names than the table for areas 3 and 4.
  EXPECT_EQ(cap(f, "Label1(20)"), "行列式、矩阵及其运算");
  EXPECT_EQ(cap(f, "Label1(23)"), "矩阵的初等变换、方程组的解");
  EXPECT_EQ(cap(f, "Label1(26)"), "向量组的线性相关性、相似矩阵及二次型");
  EXPECT_EQ(cap(f, "Label1(29)"), "很好。");  // 40 of 50
  EXPECT_EQ(cap(f, "Label1(30)"), "从总体上看，您的学习成绩");
  EXPECT_EQ(cap(f, "Label1(31)"), "很糟糕！！");
  EXPECT_EQ(cap(f, "Label1(33)"), "迎头赶上。");
}

// An area the paper left out (no points available) is in no list; with the
// rest well mastered, the fair and poor rows go and the verdicts rise.
TEST_F(Zhtreport, AreasLeftOutAreInNoListAndEmptyRowsMoveUp) {
  // Area 3 has 0 of 0, so it has no rate at all, while area 5 has 0 of 10 and must be listed as
  // poor. Area 6, at 16 of 20, sits exactly on 0.8.
  setRecord({0, 20, 20, 0, 30, 0, 16}, {0, 20, 20, 0, 30, 10, 20}, 45);
  vb::Form* f = openReport(86);
  EXPECT_EQ(cap(f, "Label1(20)"), "行列式、矩阵及其运算、向量组的线性相关性、相似矩阵及二次型");
  EXPECT_EQ(cap(f, "Label1(26)"), "方程组的解");
  EXPECT_EQ(cap(f, "Label1(29)"), "很棒！！");
  for (int i : {22, 23, 24}) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  // One hidden row moves whatever stands below it up by 480 twips; the tolerance of 1 absorbs
  // rounding to pixels.
  EXPECT_NEAR(twips::top(f->ctl("Label1(25)")), 5640 - 480, 1);
  EXPECT_NEAR(twips::top(f->ctl("Label1(33)")), 6600 - 480, 1);

  setRecord({0, 20, 20, 0, 30, 10, 16}, {0, 20, 20, 0, 30, 10, 20}, 45);
  f = openReport(96);
  for (int i : {22, 23, 24, 25, 26, 27}) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  // With area 5 now at 10 of 10 the poor list is empty too, so two rows go and the shift doubles
  // to 960.
  EXPECT_NEAR(twips::top(f->ctl("Label1(28)")), 6120 - 960, 1);
  EXPECT_NEAR(twips::top(f->ctl("Label1(33)")), 6600 - 960, 1);
}

TEST_F(Zhtreport, VerdictSteps) {
  // The values stand on both sides of each step: 30, 40 and 45 of 50.
  const std::pair<int, QString> computation[] = {
      {29, "有待提高！！"}, {30, "一般。"}, {39, "一般。"}, {40, "很好。"}, {44, "很好。"}, {45, "很棒！！"}};
  for (const auto& [points, verdict] : computation) {
    setRecord({0, 8, 10, 7, 10, 5, 10}, kMax, points);
    EXPECT_EQ(cap(openReport(70), "Label1(29)"), verdict) << points;
  }
  // The verdict changes at 60, 75 and 85, but the closing words only at 60 and 85.
  const std::tuple<int, QString, QString> totals[] = {
      {59, "很糟糕！！", "迎头赶上。"}, {60, "一般，", "更加努力。"}, {74, "一般，", "更加努力。"},
      {75, "较好，", "更加努力。"},     {84, "较好，", "更加努力。"}, {85, "很棒，", "再接再励。"}};
  for (const auto& [total, verdict, closing] : totals) {
    setRecord({0, 8, 10, 7, 10, 5, 10}, kMax);
    vb::Form* f = openReport(total);
    EXPECT_EQ(cap(f, "Label1(31)"), verdict) << total;
    EXPECT_EQ(cap(f, "Label1(33)"), closing) << total;
  }
}

TEST_F(Zhtreport, ZeroAndFullMarksSayOneSentence) {
  const std::pair<int, QString> cases[] = {
      {0, "亲爱的李雷同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"},
      {100, "亲爱的李雷同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。"}};
  for (const auto& [total, sentence] : cases) {
    // The area scores and computation points agree with the total: all zero, or every maximum with
    // 50 computation points.
    setRecord(total == 100 ? kMax : std::array<int, 7>{}, kMax, total == 100 ? 50 : 0);
    vb::Form* f = openReport(total);
    EXPECT_EQ(cap(f, "Label1(18)"), sentence) << total;
    // Label 18 carries the whole sentence, so every label of the usual text after it must be
    // hidden.
    for (int i = 19; i <= 33; ++i) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  }
}

TEST(ZhtreportAgainstPaper, KeysFillEveryAreaToThePapersMaximum) {
  reportmaxima::keysFillEveryPoint(zh::generate, zh::score, zh::reportConfig(), 100);
}

}  // namespace
