// ch5report: the analysis report of the last submitted chapter-5 paper.
#include "chapter5/chapter5.h"
#include "platform/form.h"
#include "shell/reportframe.h"

namespace ch5 {

// Returns one shared configuration, built on the first call and alive until the program ends, so a
// report window may keep a reference to it.
const shell::ReportConfig& reportConfig() {
  // The seven maxima in the points table add up to 100 (11 + 22 + 13 + 30 + 9 + 10 + 5), and a
  // change to one has to keep that sum if the total is still to be out of 100. The computation
  // verdicts are fractions of computationMaximum: with 45 points, 0.9 begins at 40.5, 0.8 at 36
  // and 0.6 at 27. The overall verdicts use plain points instead. Both verdict lists run from the
  // highest bound down and end with the entry for any value.
  static const shell::ReportConfig c{
      .test = shell::TestId::Ch5,
      .name = QStringLiteral("ch5report"),
      .caption = QStringLiteral("成绩分析报告"),
      .width = 11520,
      .height = 7680,
      .labels = shell::chapterReportLabels(
          {
              {0, 720, 240, QStringLiteral("亲爱的")},
              {1, 600, 720,
               QStringLiteral("本次测试的内容有：正交向量组及正交矩阵的定义及性质、特征值与特征向量的定义性质及")},
              {2, 600, 1200, QStringLiteral("计算、二次型、相似矩阵、二次型的正定性等。各知识点的分数分布如下：")},
          },
          600, 720, 2640, 4200, QStringLiteral("第五章")),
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

void registerReport() {
  // The configuration is fetched inside the lambda, so registering the form does not build it;
  // that waits until a report window is created.
  vb::forms::registerForm(QStringLiteral("ch5report"), [] { return new shell::ReportFrame(reportConfig()); });
}

}  // namespace ch5
