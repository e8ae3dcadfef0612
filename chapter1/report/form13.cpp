// Form13: the analysis report of the last submitted chapter-1 paper.
#include "chapter1/report/form13.h"

#include "chapter1/chapter1.h"

#include "shell/reportframe.h"

namespace ch1 {

const shell::ReportConfig& reportConfig() {
  const QString placeholder = QStringLiteral("排列、行列式定义、行列式性质、代数余子式");
  static const shell::ReportConfig c{
      .test = shell::TestId::Ch1,
      .name = QStringLiteral("Form13"),
      .caption = QStringLiteral("成绩分析报告"),
      .width = 10905,
      .height = 8280,
      .labels =
          {
              {0, 720, 600, QStringLiteral("亲爱的")},
              {1, 720, 1080,
               QStringLiteral("本次测试的内容有：排列的逆序数的定义及计算、奇偶排列的定义、行列式的定义、性质")},
              {2, 120, 1560,
               QStringLiteral("及计算、代数余子式的计算、克拉默法则、行列式应用等。各知识点的分数分布如下：")},
              {3, 720, 3000, QStringLiteral("在本次测试中您的成绩为")},
              {4, 3720, 3000, QStringLiteral("56")},
              {5, 4080, 3000, QStringLiteral("分。各知识点的得分情况如下：")},
              {18, 720, 4560, QStringLiteral("从测试结果来看，您")},
              {19, 1440, 5040, QStringLiteral("对"), vb::rgb(0, 0, 128)},
              {20, 1800, 5040, placeholder},
              {21, 6960, 5040, QStringLiteral("等知识点掌握较好；")},
              {22, 1440, 5520, QStringLiteral("对")},
              {23, 1800, 5520, placeholder},
              {24, 6960, 5520, QStringLiteral("等知识点掌握一般；"), vb::rgb(0, 0, 0)},
              {25, 1440, 6000, QStringLiteral("对")},
              {26, 1800, 6000, placeholder},
              {27, 6960, 6000, QStringLiteral("等知识点掌握较差，需要加强。")},
              {28, 1440, 6480, QStringLiteral("计算能力")},
              {29, 2520, 6480, QStringLiteral("较好。")},
              {30, 720, 6960, QStringLiteral("从总体上看，您第一章学得")},
              {31, 3840, 6960, QStringLiteral("较好，")},
              {32, 4560, 6960, QStringLiteral("希望您")},
              {33, 5400, 6960, QStringLiteral("再接再励。")},
          },
      // List name, header of the score table, name in the table of maxima,
      // header and points labels, TScore slots summed (problems 11, 12, 13
      // and 10 sit in slots 10, 11, 12 and 13), maximum.
      .points =
          {
              {"排列", "排　列", "排　列", 6, 12, {.tscore = {6, 1}}, 8},
              {"行列式定义", "行列式定义", "行列式定义", 7, 13, {.tscore = {7, 2, 8, 12}}, 22},
              {"行列式性质", "行列式性质", "行列式性质", 8, 14, {.tscore = {5, 3}}, 6},
              {"代数余子式", "代数余子式", "代数余子式", 9, 15, {.tscore = {14, 9}}, 14},
              {"行列式计算", "行列式计算", "行列式计算", 10, 16, {.tscore = {13, 10}}, 14},
              {"克拉默法则", "克莱姆法则", "克拉默法则", 11, 17, {.tscore = {11, 4, 15}}, 21},
              {"应用", "应 用", "应 用", 34, 35, {.tscore = {16, 17, 18}}, 15},
          },
      .scores = {{600, 1680, 3240, 4800, 6360, 7920, 9600, 10680}, 3480, 3840, 4200},
      // Taller than designed (615) so that its lines clear the text.
      .maximaObject = {570, 2130, 10245, 720},
      // A rate of exactly 0.8 (only 应用 can reach it) counts as fair.
      .good = {0.8, false},
      .fair = {0.5, true},
      .computation = {.tscore = {10, 11, 12, 14, 15}},
      .computationMaximum = 45,
      .computationVerdicts = shell::standardAbilityVerdicts(),
      .overallVerdicts = shell::standardOverallVerdicts(),
  };
  return c;
}

void registerForm13() {
  vb::forms::registerForm(QStringLiteral("Form13"), [] { return new shell::ReportFrame(reportConfig()); });
}

}  // namespace ch1
