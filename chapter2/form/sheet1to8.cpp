// Form20's sheet, problems 1 to 8: the true/false section and the first three
// fill-in problems (problems 9 and 10 continue the fill-in section).
#include <QFontMetrics>
#include <cmath>

#include "chapter2/form/form20.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch2 {
namespace {

using Align = shell::Sheet::Align;


QString txt(int i) { return vb::arrayName(QStringLiteral("TxtT2"), i); }

// Fixed text set closer to the piece before it than words are.
void tight(shell::Sheet& s, const QString& caption, const QString& name, int gapPx) {
  s.put(shell::makeMath(s.parent(), name, caption, s.textFont()), Align::Baseline, gapPx);
}

}  // namespace

void Form20::buildProblems1to8() {
  shell::Sheet& s = sheet();
  const auto frame = [](int k) { return vb::arrayName(QStringLiteral("FrameT"), k); };

  // 一、判断题
  s.heading(QStringLiteral("Label36"), QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"), 0,
            vb::arrayName(QStringLiteral("Frame4"), 0));

  s.problem(frame(1), kAfterHeading);
  s.text(QStringLiteral("1. 设矩阵 A 是"), QStringLiteral("LabT2101"));
  s.param(QStringLiteral("LabT2102"));
  s.text(QStringLiteral("矩阵，"), QStringLiteral("LabT2103"));
  s.text(QStringLiteral("矩阵 B 是"), QStringLiteral("LabT2104"));
  s.param(QStringLiteral("LabT2105"));
  s.text(QStringLiteral("矩阵，则运算"), QStringLiteral("LabT2106"));
  s.param(QStringLiteral("LabT2107"));
  s.text(QStringLiteral("有意义"), QStringLiteral("LabT2108"));
  s.answer(txt(1), 615);
  solution(1);
  s.hidden(QStringLiteral("LabT1Jd"));

  s.problem(frame(2), kProblemGap);
  s.text(QStringLiteral("2. 设 A、B 都是 2 阶方阵，且"), QStringLiteral("LabT2201"));
  s.text(QStringLiteral("A＝"), QStringLiteral("Label21"));
  s.grid(QString(), 2, 2, fx::BracketKind::Round, {QStringLiteral("LabT2202"), QStringLiteral("LabT2203"), QStringLiteral("LabT2204"),
                                                  QStringLiteral("LabT2205")});
  s.text(QStringLiteral("，AB＝O，则，B＝O "), QStringLiteral("LabT2206"));
  s.answer(txt(2), 615);
  solution(2);
  s.hidden(QStringLiteral("LabT2Jd"));

  s.problem(frame(3), kProblemGap);
  s.text(QStringLiteral("3. 设 A、B 都是 n 阶可逆方阵，则"), QStringLiteral("LabT2301"));
  s.text(QStringLiteral("(AB)"), QStringLiteral("LabT2302"));
  s.param(QStringLiteral("LabT2303"), Align::Super);
  tight(s, QStringLiteral("＝"), QStringLiteral("LabT2304"), 2);
  s.param(QStringLiteral("LabT2305"));
  s.param(QStringLiteral("LabT2306"), Align::Super);
  s.param(QStringLiteral("LabT2307"), Align::Baseline, 2);
  s.param(QStringLiteral("LabT2308"), Align::Super);
  s.answer(txt(3), 615);
  solution(3);
  s.hidden(QStringLiteral("LabT3Jd"));

  s.problem(frame(4), kProblemGap);
  s.text(QStringLiteral("4. 设矩阵 A 是"), QStringLiteral("LabT2401"));
  s.param(QStringLiteral("LabT2402"));
  s.text(QStringLiteral("矩阵，"), QStringLiteral("LabT2403"));
  s.text(QStringLiteral("矩阵 B 是"), QStringLiteral("LabT2404"));
  s.param(QStringLiteral("LabT2405"));
  s.text(QStringLiteral("矩阵，则  |AB|=|A||B|"), QStringLiteral("LabT2406"));
  s.answer(txt(4), 615);
  solution(4);
  s.hidden(QStringLiteral("LabT4Jd"));

  s.problem(frame(5), kProblemGap);
  s.text(QStringLiteral("5. 设矩阵 A 是"), QStringLiteral("LabT2501"));
  s.param(QStringLiteral("LabT2502"));
  s.text(QStringLiteral("阶反对称方阵，则一定有　｜A｜＝0"), QStringLiteral("LabT2503"));
  s.answer(txt(5), 615);
  solution(5);
  s.hidden(QStringLiteral("LabT5Jd"));

  // 二、填空题 (problems 9 and 10 follow in their own group)
  s.heading(QStringLiteral("Label37"), QStringLiteral("二、填空题（每小题5分，共25分）"), kSectionGap,
            vb::arrayName(QStringLiteral("Frame4"), 1));

  s.problem(frame(6), kAfterHeading);
  s.text(QStringLiteral("6. 若"), QStringLiteral("LabT2601"));
  s.grid(QString(), 2, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2602"), 0, 6));
  s.text(QStringLiteral("＝"), QStringLiteral("LabT2608"));
  s.grid(QString(), 2, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2602"), 6, 6));
  s.text(QStringLiteral("，则　x ＝"), QStringLiteral("LabT2615"));
  s.answer(txt(6), 735);
  s.text(QStringLiteral("，y ＝"), QStringLiteral("LabT2616"));
  s.answer(txt(7), 735);
  solution(6);
  s.hidden(vb::arrayName(QStringLiteral("LabT6Jd"), 0));
  s.hidden(vb::arrayName(QStringLiteral("LabT6Jd"), 1));

  s.problem(frame(7), kProblemGap);
  s.text(QStringLiteral("7. 设 A 为"), QStringLiteral("LabT2701"));
  s.param(QStringLiteral("LabT2702"));
  s.text(QStringLiteral("阶方阵，且　｜A｜＝"), QStringLiteral("LabT2703"));
  s.param(QStringLiteral("LabT2704"));
  s.text(QStringLiteral("，则｜"), QStringLiteral("LabT2705"));
  s.param(QStringLiteral("LabT2706"), Align::Baseline, 0);
  tight(s, QStringLiteral("A"), QStringLiteral("LabT2707"), -3);
  s.param(QStringLiteral("LabT2708"), Align::Super);
  tight(s, QStringLiteral("｜＝"), QStringLiteral("LabT2709"), 2);
  s.answer(txt(8), 1215);
  solution(7);
  s.hidden(QStringLiteral("LabT7Jd"));

  s.problem(frame(8), kProblemGap);
  s.text(QStringLiteral("8. 设 A＝"), vb::arrayName(QStringLiteral("LabT2801"), 0));
  s.grid(QString(), 2, 2, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2802"), 0, 4));
  s.text(QStringLiteral("，B＝"), QStringLiteral("LabT2806"));
  s.grid(QString(), 2, 2, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2802"), 4, 4));
  s.text(QStringLiteral("，则"), QStringLiteral("LabT2811"));
  s.param(QStringLiteral("LabT2812"));
  s.boxGrid(QString(), 2, 2, fx::BracketKind::Round, {txt(9), txt(10), txt(11), txt(12)}, 735);
  solution(8);
  for (int i = 0; i < 4; ++i) s.hidden(vb::arrayName(QStringLiteral("LabT8Jd"), i));
}

}  // namespace ch2
