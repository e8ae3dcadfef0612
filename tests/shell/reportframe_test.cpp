// The report frame under two configurations: chapter 1's Form13 (rates
// summed from TScore slots, 0.8 fair, four-band verdicts) and a small
// chapter-2-like report (ZsdScore points, 0.6 <= r <= 0.8 fair, three-band
// verdicts, a total computed from the record, a label table of maxima with a
// maximum from the paper).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <utility>
#include <vector>

#include "chapter1/chapter1.h"
#include "platform/controls.h"
#include "shell/reportframe.h"
#include "tests/shell/shell_fixture.h"
#include "shell/submission.h"
#include "tests/tools/paper_windows.h"
#include "platform/twips.h"

namespace {

using shelltest::settle;

using shell::TestId;

// The bounds pair a value with a flag for whether the value itself counts. With {0.8, false} over
// {0.6, true}, 4 of 5 points misses good and lands in fair, and so does 3 of 5. Bounds written
// without the flag include their value, as the case with 12 of 20 expects. The verdict lists run
// from the highest bound down to a kAnyValue entry that takes whatever is left, so a new band has
// to be inserted in order.
shell::ReportConfig fixtureConfig() {
  // Each entry is index, left, top and text, in twips. The indices are the contract with the
  // tests: 4 is the total, 29, 31 and 33 receive the verdicts, and 28 to 33 are the rows that move
  // up when a list is empty.
  std::vector<shell::ReportLabel> labels{
      {0, 600, 240, "亲爱的"},        {1, 600, 720, "本次测试的内容有："},
      {2, 0, 1200, "各知识点的分数分布如下："},
      {3, 600, 2640, "在本次测试中您的成绩为"}, {4, 3600, 2640, "56"},
      {5, 3960, 2640, "分。各知识点的得分情况如下："},
      {18, 600, 4200, "从测试结果来看，您"},
      {28, 1080, 6120, "计算能力"},   {29, 2160, 6120, ""},
      {30, 600, 6600, "从总体上看，您第二章学得"}, {31, 3720, 6600, ""},
      {32, 4440, 6600, "希望您"},     {33, 5280, 6600, ""},
  };
  const char* tails[] = {"等知识点掌握较好；", "等知识点掌握一般；", "等知识点掌握较差，需要加强。"};
  // Each row takes three consecutive indices for lead-in, list and tail, 480 twips below the row
  // before. For j = 1 these are 22, 23 and 24 at top 5160. The tests find the list label by the
  // same formula, 20 + 3 * j.
  for (int j = 0; j < 3; ++j) {
    const double top = 4680 + 480 * j;
    labels.push_back({19 + 3 * j, 1080, top, "对"});
    labels.push_back({20 + 3 * j, 1440, top, "甲"});
    labels.push_back({21 + 3 * j, 6600, top, tails[j]});
  }
  return {
      .test = TestId::Ch2,
      .name = "TReport",
      .caption = "成绩分析报告",
      .width = 11430,
      .height = 8925,
      .fullScreen = false,
      .totalSum = {.tscore = {1}},
      .labels = labels,
      .points = {{"甲", "甲", "甲", 6, 12, {.zsd = {1}}, 5},
                 {"乙", "乙", "乙", 7, 13, {.zsd = {2}}, 10},
                 {"丙", "丙", "丙", 8, 14, {.zsd = {3}}, 15},
                 {"丁", "丁", "丁", 9, 15, {.zsd = {4}}, 0, /*paperMaximum=*/4}},
      .scores = {{600, 2400, 4200, 6000, 7800}, 3120, 3480, 3840},
      .maximaTable = {{600, 2400, 4200, 6000, 7800}, 1680, 2040, 2400},
      .maximaFirstLabel = 40,
      .good = {0.8, false},
      .fair = {0.6, true},
      .computation = {.tscore = {11, 12}},
      .computationMaximum = 20,
      .computationVerdicts = {{{0.8, false}, "较好。"}, {{0.6}, "一般。"}, {shell::kAnyValue, "非常差，有待提高。"}},
      .overallVerdicts = {{{80, false}, "较好，", "再接再励。"},
                          {{60}, "一般，", "再接再励。"},
                          {shell::kAnyValue, "很糟糕，", "迎头赶上！！"}},
  };
}

using Entries = std::vector<std::pair<int, int>>;  // index, points

// One line of test data, from which submissionOf builds the whole record. An index missing from
// the entries is not written, so that slot keeps the default of Submission.
struct Paper {
  const char* report;  // "Form13" or "TReport"
  Entries tscore, zsd, zsdMax;
  int total;  // the submission's total for Form13; its TScore(1) for TReport
};

// Any name other than Form13 counts as chapter 2, so a third report used here would need its own
// branch.
TestId testOf(const Paper& p) { return QString::fromUtf8(p.report) == "Form13" ? TestId::Ch1 : TestId::Ch2; }

// The submission of the paper's test; 李明's for Form13, 王芳's for TReport.
// Its total is 100 for TReport, which computes its own.
shell::Submission submissionOf(const Paper& p) {
  // The blanks around the name are deliberate test data: the greeting expected for label 0 has
  // none, so the report has to trim them.
  const bool ch1 = testOf(p) == TestId::Ch1;
  shell::Submission s{.test = testOf(p), .student = {.StuName = ch1 ? " 李明 " : " 王芳 "}};
  for (auto [k, v] : p.tscore) s.TScore[static_cast<size_t>(k)] = v;
  for (auto [k, v] : p.zsd) s.ZsdScore[static_cast<size_t>(k)] = v;
  for (auto [k, v] : p.zsdMax) s.ZsdMax[static_cast<size_t>(k)] = v;
  if (ch1) {
    s.TestScore = p.total;
  } else {
    // Written after the entries, so it overrides a slot 1 listed in tscore. The fixture's totalSum
    // reads this slot.
    s.TScore[1] = p.total;
    // A decoy: a report that took TestScore for its total would show 100 and the sentence for full
    // marks, and the TReport cases would fail.
    s.TestScore = 100;
  }
  return s;
}

vb::Form* openReport(const Paper& p) {
  // Pending events and deferred deletes run first, so that widgets discarded by an earlier case
  // are gone before the next window opens.
  settle();
  return paperwin::openReport(QString::fromUtf8(p.report), submissionOf(p));
}

// A missing label yields a marker text instead of a null dereference, so the comparison fails with
// the index in its message.
std::string cap(vb::Form* f, int i) {
  QWidget* w = f->ctl(vb::arrayName("Label1", i));
  return w ? vb::caption(w).toStdString() : "<missing " + std::to_string(i) + ">";
}
// The label must exist, as there is no null check here. Qt reports a child as visible only while
// its ancestors are visible too, so this also depends on the window being shown.
bool shown(vb::Form* f, int i) { return f->ctl(vb::arrayName("Label1", i))->isVisible(); }

class ReportFrameTest : public ::testing::Test {
 protected:
  // Registration happens once for the suite and outlives the unloading after each test. The
  // factory builds a fresh configuration for every window it creates, so no test can alter
  // another's.
  static void SetUpTestSuite() {
    ch1::registerReportForms();
    vb::forms::registerForm("TReport", [] { return new shell::ReportFrame(fixtureConfig()); });
  }
  void TearDown() override {
    // Unloading comes before settling, so that deletes it defers are carried out within the same
    // test.
    vb::forms::unloadAll();
    settle();
  }
};

// Each case feeds one paper through the report and checks the lists, the verdicts and the layout
// that follows from them. The values sit on the band limits on purpose: 80 and 81 as TReport
// totals differ only in whether the upper bound counts, and give 一般 and 较好.
TEST_F(ReportFrameTest, ListsVerdictsAndRowsFollowEachReportsOwnRules) {
  struct Case {
    const char* what;
    Paper paper;
    const char* lists[3];  // good, fair, poor; "" for a hidden row
    const char* ability;
    const char* verdict;
    const char* closing;
  };
  // Form13's knowledge points sum TScore slots: 排列 6+1 (of 8), 定义
  // 7+2+8+12 (22), 性质 5+3 (6), 余子式 14+9 (14), 计算 13+10 (14), 克拉默
  // 11+4+15 (21), 应用 16+17+18 (15); computation: slots 10, 11, 12, 14, 15.
  const Case cases[] = {
      {"Form13: 应用 12 of 15 (0.8) and 性质 3 of 6 (0.5) are fair; 36 of 45 is 很好",
       {"Form13",
        {{6, 5}, {1, 3}, {5, 3}, {10, 9}, {11, 9}, {12, 9}, {13, 5}, {14, 9}, {16, 5}, {17, 5}, {18, 2}},
        {},
        {},
        85},
       {"排列、行列式计算", "行列式性质、代数余子式、应用", "行列式定义、克拉默法则"},
       "很好。", "很棒，", "再接再励。"},
      {"Form13: 应用 9 of 15 (0.6) is fair; 27 of 45 is 一般; no good list",
       {"Form13", {{10, 9}, {11, 9}, {12, 9}, {16, 5}, {17, 4}}, {}, {}, 60},
       {"", "行列式计算、应用", "排列、行列式定义、行列式性质、代数余子式、克拉默法则"},
       "一般。", "一般，", "更加努力。"},
      {"Form13: everything fair, two rows gone",
       {"Form13", {{6, 4}, {7, 11}, {5, 3}, {9, 7}, {13, 7}, {4, 12}, {16, 12}}, {}, {}, 59},
       {"", "排列、行列式定义、行列式性质、代数余子式、行列式计算、克拉默法则、应用", ""},
       "有待提高！！", "很糟糕！！", "迎头赶上。"},
      {"TReport: 甲 4 of 5 (0.8) and 丙 9 of 15 (0.6) fair, 乙 5 of 10 (0.5) poor; 16 of 20 is 一般",
       {"TReport", {{11, 8}, {12, 8}}, {{1, 4}, {2, 5}, {3, 9}, {4, 9}}, {{4, 10}}, 80},
       {"丁", "甲、丙", "乙"},
       "一般。", "一般，", "再接再励。"},
      {"TReport: 甲 3 of 5 (0.6) fair; 12 of 20 is 一般; total 81",
       {"TReport", {{11, 6}, {12, 6}}, {{1, 3}, {2, 10}, {3, 0}, {4, 17}}, {{4, 20}}, 81},
       {"乙、丁", "甲", "丙"},
       "一般。", "较好，", "再接再励。"},
      {"TReport: 丁 left off the paper (maximum 0) is in no list; two rows gone",
       {"TReport", {{11, 6}, {12, 5}}, {{1, 5}, {2, 9}, {3, 15}}, {}, 59},
       {"甲、乙、丙", "", ""},
       "非常差，有待提高。", "很糟糕，", "迎头赶上！！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vb::Form* f = openReport(c.paper);
    ASSERT_NE(f, nullptr);
    const bool ch1 = testOf(c.paper) == TestId::Ch1;
    EXPECT_EQ(cap(f, 0), ch1 ? "亲爱的李明同学：" : "亲爱的王芳同学：");
    EXPECT_EQ(cap(f, 4), std::to_string(c.paper.total));
    // Counts the empty lists, which decides how far the rows below are expected to rise.
    int hidden = 0;
    for (int j = 0; j < 3; ++j) {
      const int list = 20 + 3 * j;
      const std::string expected = c.lists[j];
      EXPECT_EQ(shown(f, list), !expected.empty()) << list;
      EXPECT_EQ(shown(f, list - 1), !expected.empty()) << list;
      // For a hidden row only the lead-in and list were checked; its caption and the position of
      // its tail have no expected value.
      if (expected.empty()) {
        ++hidden;
        continue;
      }
      EXPECT_EQ(cap(f, list), expected);
      QWidget* l = f->ctl(vb::arrayName("Label1", list));
      // The tail follows the actual width of the list text, with a gap of 40 twips, so its
      // designed left edge does not matter. One pixel is allowed for rounding.
      EXPECT_NEAR(f->ctl(vb::arrayName("Label1", list + 1))->x(), l->x() + l->width() + twips::toPx(40), 1);
    }
    EXPECT_EQ(cap(f, 29), c.ability);
    EXPECT_EQ(cap(f, 31), c.verdict);
    EXPECT_EQ(cap(f, 33), c.closing);
    // Rows below an empty list rise by one row each; the overall row is a chain.
    const double abilityTop = ch1 ? 6480 : 6120;
    // With two empty lists in Form13 the ability row is expected at 6480 - 960 = 5520 and the
    // closing row at 6000. The tolerance of 15 twips is one pixel at 96 dpi.
    EXPECT_NEAR(twips::top(f->ctl("Label1(28)")), abilityTop - 480 * hidden, 15);
    EXPECT_NEAR(twips::top(f->ctl("Label1(33)")), abilityTop + 480 - 480 * hidden, 15);
    QWidget* l31 = f->ctl("Label1(31)");
    QWidget* l32 = f->ctl("Label1(32)");
    EXPECT_NEAR(l32->x(), l31->x() + l31->width() + twips::toPx(40), 1);
    EXPECT_NEAR(f->ctl("Label1(33)")->x(), l32->x() + l32->width() + twips::toPx(40), 1);
  }
}

// The first three maxima are fixed in the configuration, while the fourth is read from ZsdMax slot
// 4. The paper sets that slot to 10, so a report using the configured 0 would fail here.
TEST_F(ReportFrameTest, PointsAndMaximaComeFromTheOwnRecord) {
  vb::Form* f = openReport({"TReport", {{11, 8}}, {{1, 4}, {2, 5}, {3, 9}, {4, 9}}, {{4, 10}}, 80});
  const int points[] = {12, 13, 14, 15};
  const char* values[] = {"4", "5", "9", "9"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cap(f, points[k]), values[k]) << k;
  // The table of maxima: names in 40..43 over maxima in 44..47, 丁's from the paper.
  const char* maxima[] = {"5", "10", "15", "10"};
  for (int k = 0; k < 4; ++k) {
    // The names in the table are compared with the column headers and not with literals, so both
    // must come from the same points.
    EXPECT_EQ(cap(f, 40 + k), cap(f, 6 + k));
    EXPECT_EQ(cap(f, 44 + k), maxima[k]) << k;
  }
  // Headers and points sit in their columns, under each other.
  for (int k = 0; k < 4; ++k) {
    QWidget* h = f->ctl(vb::arrayName("Label1", 6 + k));
    QWidget* p = f->ctl(vb::arrayName("Label1", 12 + k));
    EXPECT_NEAR(h->geometry().center().x(), p->geometry().center().x(), 1);
    EXPECT_GT(twips::top(p), twips::top(h));
  }
  // A report without fullScreen keeps its design size.
  EXPECT_EQ(f->size(), QSize(twips::toPx(11430), twips::toPx(8925)));
}

// At either extreme label 18 carries one sentence and everything from 19 to 33 disappears, while
// the score table stays. The TReport case with total 0 still has TestScore 100, so it also proves
// which total selects the sentence.
TEST_F(ReportFrameTest, TotalsZeroAndHundredReplaceTheAnalysis) {
  const char* zero = "同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。";
  const char* hundred = "同学您这一章学得非常棒！！老师为您高兴，希望您再接再励。";
  struct Case {
    Paper paper;
    const char* name;
    const char* sentence;
  };
  const Case cases[] = {
      {{"Form13", {{6, 5}}, {}, {}, 0}, "李明", zero},
      {{"Form13", {{6, 5}}, {}, {}, 100}, "李明", hundred},
      {{"TReport", {}, {{1, 5}}, {}, 0}, "王芳", zero},
      {{"TReport", {}, {{1, 5}}, {}, 100}, "王芳", hundred},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper.report) + " " + std::to_string(c.paper.total));
    vb::Form* f = openReport(c.paper);
    EXPECT_EQ(cap(f, 18), std::string("亲爱的") + c.name + c.sentence);
    // Both reports must own all of these indices, because shown() dereferences each one.
    for (int i = 19; i <= 33; ++i) EXPECT_FALSE(shown(f, i)) << i;
    // Label 12 holds the first knowledge point in both reports, fed by TScore slot 6 in Form13 and
    // ZsdScore slot 1 in TReport; hence the common value 5 below.
    for (int i : {0, 3, 4, 5, 12}) EXPECT_TRUE(shown(f, i)) << i;
    EXPECT_EQ(cap(f, 4), std::to_string(c.paper.total));
    EXPECT_EQ(cap(f, 12), "5");
  }
}

// A report shows its own test's submission: loaded without one, or with
// another test's, it is a programming error and no window.
TEST_F(ReportFrameTest, WithoutASubmissionOfItsTestNoReportShows) {
  const Paper ch1{"Form13", {{6, 5}}, {}, {}, 60};
  shell::Submission other = submissionOf(ch1);
  // Only the test id is changed, so the refusal can have no other cause than the mismatch.
  other.test = TestId::Ch2;
  vb::Form* report = nullptr;
  QStringList faults = paperwin::faultsOf([&] { report = shell::loadReport(QStringLiteral("Form13"), other); });
  EXPECT_EQ(report, nullptr);
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("Form13")));
  // Must stop the test on failure, since front() on an empty list is undefined.
  ASSERT_EQ(faults.size(), 1);
  EXPECT_TRUE(faults.front().startsWith(QStringLiteral("Form13"))) << faults.front().toStdString();
  // Opened by name alone it stays hidden.
  faults = paperwin::faultsOf([&] { report = vb::forms::show(QStringLiteral("Form13")); });
  EXPECT_EQ(faults.size(), 1);
  ASSERT_NE(report, nullptr);
  EXPECT_FALSE(report->isVisible());
}

}  // namespace
