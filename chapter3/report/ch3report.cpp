// ch3report: the analysis report of the last submitted chapter-3 paper.
#include "chapter3/chapter3.h"
#include "platform/form.h"
#include "shell/reportframe.h"

namespace ch3 {

const shell::ReportConfig& reportConfig() {
  static const shell::ReportConfig c{
      .test = shell::TestId::Ch3,
      .name = QStringLiteral("ch3report"),
      .caption = QStringLiteral("成绩分析报告"),
      .width = 11520,
      .height = 7680,
      .labels = shell::chapterReportLabels(
          {
              {0, 720, 360, QStringLiteral("亲爱的")},
              {1, 720, 840,
               QStringLiteral("本次测试的内容有：初等变换的定义与性质、矩阵的秩的定义与计算、线性方程组有解的条")},
              {2, 240, 1320, QStringLiteral("条、初等行变换的应用等。各知识点的分数分布如下：")},
          },
          720, 720, 2760, 4200, QStringLiteral("第三章")),
      // List name, header of the score table, name in the table of maxima,
      // header and points labels (the fifth point's points stand in
      // Label1(11)), ZsdScore summed, maximum.
      .points =
          {
              {"初等变换", "初等变换", "初等变换", 6, 12, {.zsd = {1}}, 19},
              {"矩阵的秩", "矩阵的秩", "矩阵的秩", 7, 13, {.zsd = {2}}, 13},
              {"方程组有解的条件", "方程组有解的条件", "方程组有解的条件", 8, 14, {.zsd = {3}}, 8},
              {"初等变换的应用", "初等变换的应用", "初等变换的应用", 9, 15, {.zsd = {4}}, 45},
              {"几何题和证明题", "几何题和证明题", "几何题和证明题", 10, 11, {.zsd = {5}}, 15},
          },
      .scores = {{600, 2400, 4200, 6600, 8760, 10920}, 3120, 3480, 3840},
      .maximaObject = {570, 1800, 10380, 720},
      // Above 0.8 good; from 0.5 to 0.8, both ends included, fair.
      .good = {0.8, false},
      .fair = {0.5, true},
      .computation = {.zsd = {4}},
      .computationMaximum = 45,
      .computationVerdicts = shell::standardAbilityVerdicts(),
      .overallVerdicts = shell::standardOverallVerdicts(),
  };
  return c;
}

void registerReport() {
  vb::forms::registerForm(QStringLiteral("ch3report"), [] { return new shell::ReportFrame(reportConfig()); });
}

}  // namespace ch3
