// ch4report: the analysis report of the last submitted chapter-4 paper.
#include "chapter4/chapter4.h"
#include "platform/form.h"
#include "shell/reportframe.h"

namespace ch4 {

const shell::ReportConfig& reportConfig() {
  static const shell::ReportConfig c{
      .test = shell::TestId::Ch4,
      .name = QStringLiteral("ch4report"),
      .caption = QStringLiteral("成绩分析报告"),
      .width = 11520,
      .height = 7680,
      .labels = shell::chapterReportLabels(
          {
              {0, 720, 240, QStringLiteral("亲爱的")},
              {1, 600, 720,
               QStringLiteral("本次测试的内容有：向量的运算、向量组的线性相关性的定义和判别定理及线性表示、最大")},
              {2, 600, 1200, QStringLiteral("最大无关组的求法、向量空间的基与坐标、过渡矩阵等。各知识点的分数分布如下：")},
          },
          600, 720, 2640, 4200, QStringLiteral("第四章")),
      // List name, header of the score table, name in the table of maxima,
      // header and points labels, ZsdScore summed, maximum.
      .points =
          {
              {"向量的运算", "向量的运算", "向量的运算", 6, 12, {.zsd = {1}}, 5},
              {"向量组的线性相关性", "线性相关性", "线性相关性", 7, 13, {.zsd = {2}}, 25},
              {"最大无关组", "最大无关组", "最大无关组", 8, 14, {.zsd = {3}}, 9},
              {"方程组解的结构", "解的结构", "解的结构", 9, 15, {.zsd = {4}}, 25},
              {"向量空间的基与坐标", "基与坐标", "基与坐标", 10, 16, {.zsd = {5}}, 12},
              {"过渡矩阵", "过渡矩阵", "过渡矩阵", 11, 17, {.zsd = {6}}, 9},
              {"几何题", "几何题", "几何题", 36, 34, {.zsd = {7}}, 10},
              {"证明题", "证明题", "证明题", 37, 35, {.zsd = {8}}, 5},
          },
      .scores = {{600, 1950, 3400, 4800, 5950, 7050, 8150, 9050, 9950}, 3120, 3450, 3810},
      .maximaObject = {600, 1680, 9350, 720},
      // Above 0.8 good; from 0.5 to 0.8, both ends included, fair.
      .good = {0.8, false},
      .fair = {0.5, true},
      .computation = {.tscore = {11, 12, 13, 14, 15}},
      .computationMaximum = 45,
      .computationVerdicts = shell::standardAbilityVerdicts(),
      .overallVerdicts = shell::standardOverallVerdicts(),
  };
  return c;
}

void registerReport() {
  vb::forms::registerForm(QStringLiteral("ch4report"), [] { return new shell::ReportFrame(reportConfig()); });
}

}  // namespace ch4
