// ch5report: the analysis report of the last submitted chapter-5 paper.
#include "chapter5.h"
#include "form.h"
#include "reportframe.h"

namespace ch5 {
namespace {

const shell::ReportConfig& ch5Config() {
  static const shell::ReportConfig c{
      .test = alg::TestId::Ch5,
      .name = QStringLiteral("ch5report"),
      .caption = QStringLiteral("成绩分析报告"),
      .width = 11520,
      .height = 7680,
      .totalLabel = QStringLiteral("Label34"),
      .labels =
          {
              {0, 720, 240, QStringLiteral("亲爱的")},
              {1, 600, 720,
               QStringLiteral("本次测试的内容有：正交向量组及正交矩阵的定义及性质、特征值与特征向量的定义性质及")},
              {2, 600, 1200, QStringLiteral("计算、二次型、相似矩阵、二次型的正定性等。各知识点的分数分布如下：")},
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
              {30, 600, 6600, QStringLiteral("从总体上看，您第五章学得")},
              {31, 3720, 6600, QString()},
              {32, 4440, 6600, QStringLiteral("希望您")},
              {33, 5280, 6600, QString()},
          },
      // List name, header of the score table, name in the table of maxima,
      // header and points labels, ZsdScore summed, maximum.
      .points =
          {
              {"正交向量组与正交矩阵", "正交向量组与正交矩阵", "正交向量组与正交矩阵", 6, 12, {.zsd = {1}}, 11},
              {"特征值与特征向量", "特征值与特征向量", "特征值与特征向量", 8, 13, {.zsd = {2}}, 22},
              {"二次型", "二次型", "二次型", 9, 14, {.zsd = {3}}, 13},
              {"相似矩阵", "相似矩阵", "相似矩阵", 10, 15, {.zsd = {4}}, 30},
              {"二次型的正定性", "正定性", "正定性", 11, 16, {.zsd = {5}}, 9},
              {"几何题", "几何题", "几何题", 7, 17, {.zsd = {6}}, 10},
              {"证明题", "证明题", "证明题", 34, 35, {.zsd = {7}}, 5},
          },
      .scores = {{600, 3250, 5300, 6250, 7400, 8350, 9300, 10250}, 3120, 3450, 3810},
      .maximaObject = {600, 1680, 9650, 720},
      // Above 0.8 good; from 0.5 to 0.8, both ends included, fair.
      .good = {0.8, false},
      .fair = {0.5, true},
      .computation = {.tscore = {11, 12, 13, 14, 15}},
      .computationMaximum = 45,
      .computationVerdicts = {{{0.9, true}, QStringLiteral("很棒！！")},
                              {{0.8, true}, QStringLiteral("很好。")},
                              {{0.6, true}, QStringLiteral("一般。")},
                              {shell::kAnyValue, QStringLiteral("有待提高！！")}},
      .overallVerdicts = {{{85, true}, QStringLiteral("很棒，"), QStringLiteral("再接再励。")},
                          {{75, true}, QStringLiteral("较好，"), QStringLiteral("更加努力。")},
                          {{60, true}, QStringLiteral("一般，"), QStringLiteral("更加努力。")},
                          {shell::kAnyValue, QStringLiteral("很糟糕！！"), QStringLiteral("迎头赶上。")}},
  };
  return c;
}

}  // namespace

void registerReport() {
  vb::forms::registerForm(QStringLiteral("ch5report"), [] { return new shell::ReportFrame(ch5Config()); });
}

}  // namespace ch5
