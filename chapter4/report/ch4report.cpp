// ch4report: the analysis report of the last submitted chapter-4 paper.
#include "chapter4.h"
#include "form.h"
#include "reportframe.h"

namespace ch4 {
namespace {

const shell::ReportConfig& ch4Config() {
  static const shell::ReportConfig c{
      .test = alg::TestId::Ch4,
      .name = QStringLiteral("ch4report"),
      .caption = QStringLiteral("成绩分析报告"),
      .width = 11520,
      .height = 7680,
      .totalLabel = QStringLiteral("Label14"),
      .labels =
          {
              {0, 720, 240, QStringLiteral("亲爱的")},
              {1, 600, 720,
               QStringLiteral("本次测试的内容有：向量的运算、向量组的线性相关性的定义和判别定理及线性表示、最大")},
              {2, 600, 1200, QStringLiteral("最大无关组的求法、向量空间的基与坐标、过渡矩阵等。各知识点的分数分布如下：")},
              {3, 600, 2640, QStringLiteral("在本次测试中您的成绩为")},
              {4, 3600, 2640, QString()},
              {5, 3960, 2640, QStringLiteral("分。各知识点的得分情况如下：")},
              {18, 600, 4200, QStringLiteral("从测试结果来看，您")},
              {19, 1320, 4680, QStringLiteral("对")},
              {20, 1680, 4680, QString()},
              {21, 6840, 4680, QStringLiteral("等知识点掌握较好；")},
              {22, 1320, 5160, QStringLiteral("对")},
              {23, 1680, 5160, QString()},
              {24, 6840, 5160, QStringLiteral("等知识点掌握一般；")},
              {25, 1320, 5640, QStringLiteral("对")},
              {26, 1680, 5640, QString()},
              {27, 6840, 5640, QStringLiteral("等知识点掌握较差，需要加强。")},
              {28, 1320, 6120, QStringLiteral("计算能力")},
              {29, 2400, 6120, QString()},
              {30, 600, 6600, QStringLiteral("从总体上看，您第四章学得")},
              {31, 3720, 6600, QString()},
              {32, 4440, 6600, QStringLiteral("希望您")},
              {33, 5280, 6600, QString()},
          },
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

}  // namespace

void registerReport() {
  vb::forms::registerForm(QStringLiteral("ch4report"), [] { return new shell::ReportFrame(ch4Config()); });
}

}  // namespace ch4
