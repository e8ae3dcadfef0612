// ch4report: the eight sums, the bands (0.8 and 0.5 exactly are fair), the
// computation verdict from problems 11 to 15, the moving rows, and only
// chapter 4's own last submission.
#include <gtest/gtest.h>

#include "chapter4/chapter4.h"
#include "tests/chapter4/solutions/solution_fixture.h"
#include "shell/submission.h"
#include "platform/twips.h"
#include "tests/tools/layout_check.h"
#include "tests/tools/report_maxima.h"
#include "chapter4/paper/ch4paper.h"

namespace {

using ch4test::cap;

// The submission the report is opened on.
shell::Submission submission;

void setRecord(const std::array<int, 9>& zsd, int computation = 30) {
  shell::Submission& r = submission;
  r = {.test = shell::TestId::Ch4, .student = {.StuName = QStringLiteral(" 王芳 ")}};
  for (int k = 1; k <= 8; ++k) r.ZsdScore[k] = zsd[k];
  // Problems 11 to 15 carry the computation points; the knowledge points
  // above need not agree with them for the verdict to be read from them.
  for (int p = 11; p <= 15 && computation > 0; ++p) {
    r.TScore[p] = std::min(9, computation);
    computation -= r.TScore[p];
  }
}

vb::Form* openReport(int total) {
  submission.TestScore = total;
  return ch4test::openReport(QStringLiteral("ch4report"), submission);
}

class Ch4Report : public ch4test::ReportTest<ch4::registerReport> {};

TEST_F(Ch4Report, SumsListsAndVerdicts) {
  // Rates 1.0, 0.8, 1.0, 0.8, 0.5, 0.33, 0.4, 0.
  setRecord({0, 5, 20, 9, 20, 6, 3, 4, 0}, 36);
  vb::Form* f = openReport(67);
  EXPECT_EQ(cap(f, "Label1(0)"), "亲爱的王芳同学：");
  const int labels[] = {12, 13, 14, 15, 16, 17, 34, 35};
  const QStringList sums = {"5", "20", "9", "20", "6", "3", "4", "0"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(cap(f, vb::arrayName("Label1", labels[k])), sums[k]) << k;
  const QStringList headers = {"向量的运算", "线性相关性", "最大无关组", "解的结构",
                               "基与坐标",   "过渡矩阵",   "几何题",     "证明题"};
  const int headerLabels[] = {6, 7, 8, 9, 10, 11, 36, 37};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(cap(f, vb::arrayName("Label1", headerLabels[k])), headers[k]) << k;
  EXPECT_EQ(cap(f, "Label1(4)"), "67");
  EXPECT_EQ(cap(f, "Label1(20)"), "向量的运算、最大无关组");
  EXPECT_EQ(cap(f, "Label1(23)"), "向量组的线性相关性、方程组解的结构、向量空间的基与坐标");
  EXPECT_EQ(cap(f, "Label1(26)"), "过渡矩阵、几何题、证明题");
  EXPECT_EQ(cap(f, "Label1(29)"), "很好。");  // 36/45, exactly 0.8
  EXPECT_EQ(cap(f, "Label1(31)"), "一般，");
  EXPECT_EQ(cap(f, "Label1(33)"), "更加努力。");
  QWidget* list = f->ctl("Label1(20)");
  EXPECT_NEAR(f->ctl("Label1(21)")->x(), list->x() + list->width() + twips::toPx(40), 1);
}

TEST_F(Ch4Report, EmptyListsMoveTheLaterRowsUp) {
  // Every point fair: the good and the poor rows go, the rows below rise
  // 480 twips for each; the fair row, every point in it, takes two lines
  // (its words go on under the list), and the rows below make room for its
  // second.
  setRecord({0, 3, 15, 5, 15, 6, 5, 5, 3});
  vb::Form* f = openReport(70);
  for (int i : {19, 20, 21, 25, 26, 27}) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  EXPECT_NEAR(twips::top(f->ctl("Label1(22)")), 5160 - 480, 1);
  QWidget* list = f->ctl("Label1(23)");
  QWidget* words = f->ctl("Label1(24)");
  EXPECT_EQ(words->x(), list->x());
  const double second = twips::top(words) - twips::top(list);
  EXPECT_GT(second, 200);
  EXPECT_NEAR(twips::top(f->ctl("Label1(28)")), 6120 - 960 + second, 15);
  EXPECT_NEAR(twips::top(f->ctl("Label1(33)")), 6600 - 960 + second, 15);
}

// Every knowledge point weak, the longest list there is: on a 1024 x 768
// screen the window fits it and every line of the report stays inside the
// window, the words after the list on a line of their own.
TEST_F(Ch4Report, EveryPointWeakStaysInsideTheWindowAt1024x768) {
  twips::setScreenSizePx(QSize(1024, 768));
  setRecord({0, 0, 3, 0, 5, 0, 0, 0, 0}, 8);
  vb::Form* f = openReport(8);
  EXPECT_EQ(cap(f, "Label1(26)"), "向量的运算、向量组的线性相关性、最大无关组、方程组解的结构、向量空间的基与坐标、"
                                  "过渡矩阵、几何题、证明题");
  EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(f->frameGeometry()));
  layoutcheck::expectInside(f);
  EXPECT_GT(f->ctl("Label1(27)")->y(), f->ctl("Label1(26)")->y());
}

TEST_F(Ch4Report, VerdictSteps) {
  const std::pair<int, QString> computation[] = {
      {26, "有待提高！！"}, {27, "一般。"}, {35, "一般。"}, {36, "很好。"}, {40, "很好。"}, {41, "很棒！！"}};
  for (const auto& [points, verdict] : computation) {
    setRecord({0, 3, 15, 5, 15, 6, 5, 5, 3}, points);
    EXPECT_EQ(cap(openReport(70), "Label1(29)"), verdict) << points;
  }
  const std::tuple<int, QString, QString> totals[] = {
      {59, "很糟糕！！", "迎头赶上。"}, {60, "一般，", "更加努力。"}, {74, "一般，", "更加努力。"},
      {75, "较好，", "更加努力。"},     {84, "较好，", "更加努力。"}, {85, "很棒，", "再接再励。"}};
  for (const auto& [total, verdict, closing] : totals) {
    setRecord({0, 3, 15, 5, 15, 6, 5, 5, 3});
    vb::Form* f = openReport(total);
    EXPECT_EQ(cap(f, "Label1(31)"), verdict) << total;
    EXPECT_EQ(cap(f, "Label1(33)"), closing) << total;
  }
}

TEST_F(Ch4Report, ZeroAndFullMarksSayOneSentence) {
  const std::pair<int, QString> cases[] = {
      {0, "亲爱的王芳同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。"},
      {100, "亲爱的王芳同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。"}};
  for (const auto& [total, sentence] : cases) {
    setRecord(total == 100 ? std::array<int, 9>{0, 5, 25, 9, 25, 12, 9, 10, 5} : std::array<int, 9>{}, 0);
    vb::Form* f = openReport(total);
    EXPECT_EQ(cap(f, "Label1(18)"), sentence) << total;
    for (int i = 19; i <= 33; ++i) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  }
}

TEST(Ch4ReportAgainstPaper, KeysFillEveryPointToItsMaximum) {
  reportmaxima::keysFillEveryPoint(ch4::generate, ch4::score, ch4::reportConfig(), 100);
}

}  // namespace
