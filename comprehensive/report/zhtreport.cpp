// zhtreport: the analysis report of the last submitted comprehensive paper,
// by the six knowledge areas the paper drew problems from.
#include "comprehensive/comprehensive.h"
#include "comprehensive/paper/bank.h"
#include "platform/form.h"
#include "shell/reportframe.h"

namespace zh {
namespace {

std::vector<shell::ReportLabel> labels() {
  std::vector<shell::ReportLabel> v = shell::chapterReportLabels(
      {
          {0, 720, 240, QStringLiteral("亲爱的")},
          {1, 600, 720,
           QStringLiteral("本次测试的内容涵盖行列式、矩阵及其运算、矩阵的初等变换、向量组的线性相关性、")},
          {2, 600, 1200, QStringLiteral("方程组的解、相似矩阵及二次型等。各知识点的分数分布如下：")},
      },
      600, 720, 2640, 4200, QString());
  // Relabels the entry numbered 30 in the shared chapter list after the list is built; if no entry
  // has that number, the list stays as it is.
  for (shell::ReportLabel& l : v)
    if (l.index == 30) l.caption = QStringLiteral("从总体上看，您的学习成绩");
  return v;
}

std::vector<shell::ReportPoint> areas() {
  // Short names in the tables, long ones in the lists.
  static constexpr const char* kShort[] = {"",           "行列式",     "矩阵及其运算", "初等变换",
                                           "线性相关性", "方程组的解", "相似矩阵及二次型"};
  std::vector<shell::ReportPoint> v;
  // Areas count from 1, and the empty first entry of kShort keeps its index equal to the area
  // number. The table ends at 6, so a larger kAreas would read past it.
  for (int a = 1; a <= kAreas; ++a) {
    // The offsets give area 1 the numbers 6 and 12 and area 6 the numbers 11 and 17, so for six
    // areas the two runs adjoin without overlapping.
    shell::ReportPoint p{QString::fromUtf8(areaName(a)), QString::fromUtf8(kShort[a]), QString::fromUtf8(kShort[a]),
                         5 + a, 11 + a, {.zsd = {a}}};
    p.paperMaximum = a;
    v.push_back(p);
  }
  return v;
}

std::vector<int> computationProblems() {
  std::vector<int> v;
  // Lists the computation problems drawn or not; an undrawn one scores 0, so it adds nothing to a
  // sum.
  for (int k = 30; k <= kProblems; ++k) v.push_back(k);
  return v;
}

}  // namespace

const shell::ReportConfig& reportConfig() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static const shell::ReportConfig c{
      .test = shell::TestId::Comprehensive,
      .name = QStringLiteral("zhtreport"),
      .caption = QStringLiteral("综合测试题成绩分析报告"),
      .width = 11520,
      .height = 7680,
      .labels = labels(),
      .points = areas(),
      .scores = {{840, 1800, 3480, 4920, 6600, 8280, 10680}, 3120, 3480, 3840},
      .maximaTable = {{840, 1800, 3480, 4920, 6600, 8280, 10680}, 1680, 2040, 2400},
      .maximaFirstLabel = 34,
      // From 0.8 well, from 0.5 fairly, both ends included.
      .good = {0.8, true},
      .fair = {0.5, true},
      .computation = {.tscore = computationProblems()},
      .computationMaximum = 50,
      .computationVerdicts = shell::standardAbilityVerdicts(),
      .overallVerdicts = shell::standardOverallVerdicts(),
  };
  return c;
}

void registerReport() {
  // The configuration is not built at registration but when the factory first runs; later frames
  // share it.
  vb::forms::registerForm(QStringLiteral("zhtreport"), [] { return new shell::ReportFrame(reportConfig()); });
}

}  // namespace zh
