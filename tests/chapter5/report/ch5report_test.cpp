// ch5report: the seven sums, the bands (0.8 and 0.5 exactly are fair), the
// computation verdict from problems 11 to 15, the moving rows, and only
// chapter 5's own last submission.
#include <gtest/gtest.h>

#include "chapter5/chapter5.h"
#include "tests/chapter5/solutions/solution_fixture.h"
#include "shell/submission.h"
#include "platform/twips.h"
#include "tests/tools/report_maxima.h"
#include "chapter5/paper/ch5paper.h"

namespace {

using ch5test::cap;

// The submission the report is opened on.
shell::Submission submission;

// Entry 0 of `zsd` is a filler, so the index is the number of the point. The computation points go
// to problems 11 to 15 in order, at most 9 each: 30 becomes 9, 9, 9, 3, 0 and 41 becomes 9, 9, 9,
// 9, 5.
void setRecord(const std::array<int, 8>& zsd, int computation = 30) {
  shell::Submission& r = submission;
  // A fresh record wipes the total and the name too, so call this before openReport, which fills
  // them in.
  r = {.test = shell::TestId::Ch5};
  for (int k = 1; k <= 7; ++k) r.ZsdScore[k] = zsd[k];
  for (int p = 11; p <= 15 && computation > 0; ++p) {
    r.TScore[p] = std::min(9, computation);
    computation -= r.TScore[p];
  }
}

// The blanks around the default name are deliberate: the expected greetings have none, so the
// report has to trim it.
vb::Form* openReport(int total, const QString& name = QStringLiteral(" 王芳 ")) {
  submission.TestScore = total;
  submission.student.StuName = name;
  return ch5test::openReport(QStringLiteral("ch5report"), submission);
}

class Ch5Report : public ch5test::ReportTest<ch5::registerReport> {};

TEST_F(Ch5Report, SumsListsAndVerdicts) {
  // Rates 1.0, 0.82, 0.38, 0.8, 0.56, 0.5, 0.
  setRecord({0, 11, 18, 5, 24, 5, 5, 0}, 41);
  // 68 is the sum of the seven scores above.
  vb::Form* f = openReport(68);
  EXPECT_EQ(cap(f, "Label1(0)"), "亲爱的王芳同学：");
  const int labels[] = {12, 13, 14, 15, 16, 17, 35};
  const QStringList sums = {"11", "18", "5", "24", "5", "5", "0"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(cap(f, vb::arrayName("Label1", labels[k])), sums[k]) << k;
  const std::pair<int, const char*> headers[] = {{6, "正交向量组与正交矩阵"}, {8, "特征值与特征向量"}, {9, "二次型"},
                                                 {10, "相似矩阵"}, {11, "正定性"}, {7, "几何题"}, {34, "证明题"}};
  for (const auto& [i, h] : headers) EXPECT_EQ(cap(f, vb::arrayName("Label1", i)), QString::fromUtf8(h)) << i;
  // Good are 1.0 and 0.82, fair 0.8, 0.56 and 0.5, weak 0.38 and 0.
  EXPECT_EQ(cap(f, "Label1(20)"), "正交向量组与正交矩阵、特征值与特征向量");
  EXPECT_EQ(cap(f, "Label1(23)"), "相似矩阵、二次型的正定性、几何题");
  EXPECT_EQ(cap(f, "Label1(26)"), "二次型、证明题");
  EXPECT_EQ(cap(f, "Label1(29)"), "很棒！！");  // 41/45
  EXPECT_EQ(cap(f, "Label1(30)"), "从总体上看，您第五章学得");
  EXPECT_EQ(cap(f, "Label1(31)"), "一般，");
}

TEST_F(Ch5Report, EmptyListsMoveTheLaterRowsUp) {
  setRecord({0, 7, 15, 8, 20, 6, 6, 3});  // every point fair
  vb::Form* f = openReport(70);
  for (int i : {19, 20, 21, 25, 26, 27}) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  // One empty list above moves a row up by 480, two by 960.
  EXPECT_NEAR(twips::top(f->ctl("Label1(22)")), 5160 - 480, 1);
  EXPECT_NEAR(twips::top(f->ctl("Label1(28)")), 6120 - 960, 1);
}

TEST_F(Ch5Report, SpecialSentencesAndAnEmptyName) {
  // The default 30 computation points remain, yet the verdict rows must be hidden.
  setRecord({});
  vb::Form* f = openReport(0, QString());
  EXPECT_EQ(cap(f, "Label1(0)"), "亲爱的同学：");
  EXPECT_EQ(cap(f, "Label1(18)"), "亲爱的同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。");
  for (int i = 19; i <= 33; ++i) EXPECT_FALSE(f->ctl(vb::arrayName("Label1", i))->isVisible()) << i;
  // Full marks: the seven maxima, which add up to 100.
  setRecord({0, 11, 22, 13, 30, 9, 10, 5});
  EXPECT_EQ(cap(openReport(100), "Label1(18)"),
            "亲爱的王芳同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。");
}

TEST(Ch5ReportAgainstPaper, KeysFillEveryPointToItsMaximum) {
  reportmaxima::keysFillEveryPoint(ch5::generate, ch5::score, ch5::reportConfig(), 100);
}

}  // namespace
