// ch2report: the analysis report of the last submitted chapter-2 paper.
#include "chapter2/chapter2.h"
#include "platform/form.h"
#include "shell/reportframe.h"

namespace ch2 {

const shell::ReportConfig& reportConfig() {
  // Built on the first call and shared by later ones. Designated initializers must follow the
  // order in which ReportConfig declares its members.
  static const shell::ReportConfig c{
      .test = shell::TestId::Ch2,
      .name = QStringLiteral("ch2report"),
      .caption = QStringLiteral("成绩分析报告"),
      .width = 11430,
      .height = 8925,
      .fullScreen = false,
      .totalSum = {.tscore = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, .zsd = {7}},
      .labels = shell::chapterReportLabels(
          {
              {0, 600, 240, QStringLiteral("亲爱的")},
              {1, 600, 720,
               QStringLiteral("本次测试的内容有：矩阵的加法、数与矩阵的乘法、矩阵与矩阵的乘法、矩阵的行列式、逆")},
              {2, 240, 1200,
               QStringLiteral("矩阵的定义及计算、线性变换的定义及线性变换的矩阵、矩阵方程、分块矩阵的运算等。各知识点")},
              {34, 240, 1680, QStringLiteral("的分数分布如下：")},
          },
          600, 480, 3240, 4800, QStringLiteral("第二章")),
      // List name, header of the score table, name in the table of maxima,
      // header and points labels, ZsdScore summed, maximum.
      .points =
          {
              {"矩阵的基本运算", "矩阵的基本运算", "矩阵的基本运算", 6, 12, {.zsd = {1}}, 25},
              {"矩阵的行列式", "矩阵的行列式", "矩阵的行列式", 7, 13, {.zsd = {2}}, 6},
              {"逆矩阵", "逆矩阵", "逆矩阵", 8, 14, {.zsd = {3}}, 26},
              {"线性变换", "线性变换", "线性变换", 9, 15, {.zsd = {4}}, 5},
              {"矩阵方程", "矩阵方程", "矩阵方程", 10, 16, {.zsd = {5}}, 14},
              {"分块矩阵", "分块矩阵", "分块矩阵", 11, 17, {.zsd = {6}}, 9},
              {"应用", "应用", "应用", 35, 36, {.zsd = {7}}, 15},
          },
      .scores = {{360, 2280, 3960, 5400, 6720, 8040, 9360, 10440}, 3720, 4080, 4440},
      .maximaObject = {360, 2340, 10185, 615},
      // Above 0.8 good; from 0.6 to 0.8, both ends included, fair.
      .good = {0.8, false},
      .fair = {0.6, true},
      .computation = {.tscore = {11, 12, 13, 14, 15}},
      .computationMaximum = 45,
      .computationVerdicts = {{{0.8, false}, QStringLiteral("较好。")},
                              {{0.6, true}, QStringLiteral("一般。")},
                              {shell::kAnyValue, QStringLiteral("非常差，有待提高。")}},
      .overallVerdicts = {{{80, false}, QStringLiteral("较好，"), QStringLiteral("再接再励。")},
                          {{60, true}, QStringLiteral("一般，"), QStringLiteral("再接再励。")},
                          {shell::kAnyValue, QStringLiteral("很糟糕，"), QStringLiteral("迎头赶上！！")}},
  };
  return c;
}

void registerReport() {
  // Each call of the factory makes a new frame, while the static configuration it refers to lives
  // on until the program ends.
  vb::forms::registerForm(QStringLiteral("ch2report"), [] { return new shell::ReportFrame(reportConfig()); });
}

}  // namespace ch2
