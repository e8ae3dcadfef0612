// Form20's sheet, problems 1 to 8: the true/false section and the first three
// fill-in problems (problems 9 and 10 continue the fill-in section).
#include <QFontMetrics>
#include <cmath>

#include "chapter2/form/form20.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch2 {
namespace sheet1to8 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;
using Align = shell::Sheet::Align;

// 1. Whether A + B or AB is defined for the shapes drawn.
void problem1(shell::Sheet& s) {
  // The pieces are added in reading order: text for fixed words, param for the places the paper
  // fills. The answer depends on all three params: for shapes 2×3 and 3×4, AB is defined but A + B
  // is not.
  s.text(QStringLiteral("1. 设矩阵 A 是"), QStringLiteral("LabT2101"));
  s.param(QStringLiteral("LabT2102"));
  s.text(QStringLiteral("矩阵，"), QStringLiteral("LabT2103"));
  s.text(QStringLiteral("矩阵 B 是"), QStringLiteral("LabT2104"));
  s.param(QStringLiteral("LabT2105"));
  s.text(QStringLiteral("矩阵，则运算"), QStringLiteral("LabT2106"));
  s.param(QStringLiteral("LabT2107"));
  s.text(QStringLiteral("有意义"), QStringLiteral("LabT2108"));
  // Box numbers follow the order of the problems because the constructor's Enter chain steps
  // through TxtT2 by number.
  s.answer(txtT2(1), 615);
  solution(s, 1);
  s.hidden(QStringLiteral("LabT1Jd"));
}

// 2. AB = O and B = O.
void problem2(shell::Sheet& s) {
  s.text(QStringLiteral("2. 设 A、B 都是 2 阶方阵，且"), QStringLiteral("LabT2201"));
  s.text(QStringLiteral("A＝"), QStringLiteral("Label21"));
  // These entries are four separate labels, not an array, so they are listed by hand, row by row.
  // AB = O forces B = O only when |A| is not 0: rows (1, 2) and (2, 4) give |A| = 0, and a B with
  // both columns (2, -1) then makes AB = O.
  s.grid(QString(), 2, 2, fx::BracketKind::Round, {QStringLiteral("LabT2202"), QStringLiteral("LabT2203"), QStringLiteral("LabT2204"),
                                                  QStringLiteral("LabT2205")});
  s.text(QStringLiteral("，AB＝O，则，B＝O "), QStringLiteral("LabT2206"));
  s.answer(txtT2(2), 615);
  solution(s, 2);
  s.hidden(QStringLiteral("LabT2Jd"));
}

// 3. (AB)^s against B^s A^s.
void problem3(shell::Sheet& s) {
  // Between them the two lists use LabT2301 to LabT2308 once each, though neither is a continuous
  // run. The law holds when s is the transpose or the inverse, but not for a square in general, so
  // the verdict turns on what the paper writes.
  chapters::productLawStatement(s, QStringLiteral("3. 设 A、B 都是 n 阶可逆方阵，则"),
                                {"LabT2303", "LabT2305", "LabT2306", "LabT2307", "LabT2308"},
                                {"LabT2301", "LabT2302", "LabT2304"});
  s.answer(txtT2(3), 615);
  solution(s, 3);
  s.hidden(QStringLiteral("LabT3Jd"));
}

// 4. |AB| = |A||B| for the shapes drawn.
void problem4(shell::Sheet& s) {
  // The product rule needs both matrices square. With A 2×3 and B 3×2, |AB| exists but |A| and |B|
  // do not.
  chapters::productDeterminantStatement(s, QStringLiteral("4. 设矩阵 A 是"), {"LabT2402", "LabT2405"},
                                        {"LabT2401", "LabT2403", "LabT2404", "LabT2406"});
  s.answer(txtT2(4), 615);
  solution(s, 4);
  s.hidden(QStringLiteral("LabT4Jd"));
}

// 5. An antisymmetric matrix of odd or even order.
void problem5(shell::Sheet& s) {
  s.text(QStringLiteral("5. 设矩阵 A 是"), QStringLiteral("LabT2501"));
  // The order n alone decides the answer, since |A| = (-1)^n |A|. For n = 3 this gives |A| = -|A|,
  // hence 0; for n = 2 the rows (0, 1) and (-1, 0) have determinant 1.
  s.param(QStringLiteral("LabT2502"));
  s.text(QStringLiteral("阶反对称方阵，则一定有　｜A｜＝0"), QStringLiteral("LabT2503"));
  s.answer(txtT2(5), 615);
  solution(s, 5);
  s.hidden(QStringLiteral("LabT5Jd"));
}

// 6. x and y from a matrix equation.
void problem6(shell::Sheet& s) {
  s.text(QStringLiteral("6. 若"), QStringLiteral("LabT2601"));
  s.grid(QString(), 2, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2602"), 0, 6));
  s.text(QStringLiteral("＝"), QStringLiteral("LabT2608"));
  // Both sides share the array LabT2602: the left matrix has elements 0 to 5 and this one the six
  // from 6 on. The arguments are a start and a count, not a start and an end.
  s.grid(QString(), 2, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2602"), 6, 6));
  s.text(QStringLiteral("，则　x ＝"), QStringLiteral("LabT2615"));
  s.answer(txtT2(6), 735);
  s.text(QStringLiteral("，y ＝"), QStringLiteral("LabT2616"));
  // The second box of this problem puts the box numbers one ahead of the problem numbers: problem
  // 7 answers in TxtT2(8).
  s.answer(txtT2(7), 735);
  solution(s, 6);
  s.hidden(element("LabT6Jd", 0));
  s.hidden(element("LabT6Jd", 1));
}

// 7. |k A^-1| or |k A*| from |A|.
void problem7(shell::Sheet& s) {
  chapters::scaledInverseStatement(
      s, QStringLiteral("7. 设 A 为"),
      {QStringLiteral("LabT2702"), QStringLiteral("LabT2704"), QStringLiteral("LabT2706"), QStringLiteral("LabT2708")},
      {QStringLiteral("LabT2701"), QStringLiteral("LabT2703"), QStringLiteral("LabT2705"), QStringLiteral("LabT2707"),
       QStringLiteral("LabT2709")});
  // Wider than the x and y boxes, as the order n enters as a power: |kA^-1| = k^n / |A| and |kA*|
  // = k^n |A|^(n-1). With n = 3, k = 2 and |A| = 4 these are 8 / 4 = 2 and 8 · 16 = 128.
  s.answer(txtT2(8), 1215);
  solution(s, 7);
  s.hidden(QStringLiteral("LabT7Jd"));
}

// 8. a A - b B or a A + b B.
void problem8(shell::Sheet& s) {
  s.text(QStringLiteral("8. 设 A＝"), element("LabT2801", 0));
  s.grid(QString(), 2, 2, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2802"), 0, 4));
  s.text(QStringLiteral("，B＝"), QStringLiteral("LabT2806"));
  s.grid(QString(), 2, 2, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT2802"), 4, 4));
  s.text(QStringLiteral("，则"), QStringLiteral("LabT2811"));
  s.param(QStringLiteral("LabT2812"));
  // The boxes run row by row like the entries of A and B, so TxtT2(9) answers elements 0 and 4 of
  // LabT2802. For 2A - B with 1 and 3 there, it takes 2 · 1 - 3 = -1.
  s.boxGrid(QString(), 2, 2, fx::BracketKind::Round, {txtT2(9), txtT2(10), txtT2(11), txtT2(12)}, 735);
  solution(s, 8);
  // One hidden label for each of the four answer boxes, with the same row-by-row count.
  for (int i = 0; i < 4; ++i) s.hidden(element("LabT8Jd", i));
}

}  // namespace
}  // namespace sheet1to8

// The constructor calls this group first, so its pieces open the sheet. The headings are added
// directly, while the problem functions are only handed to later.
void Form20::buildProblems1to8() {
  using namespace sheet1to8;
  shell::Sheet& s = sheet();

  // The gap is 0 because nothing stands above this heading; the second one needs kSectionGap to
  // part it from problem 5.
  s.heading(QStringLiteral("Label36"), chapters::trueFalseHeading(), 0, element("Frame4", 0));

  s.later(frameT(1), kAfterHeading, problem1);
  s.later(frameT(2), kProblemGap, problem2);
  s.later(frameT(3), kProblemGap, problem3);
  s.later(frameT(4), kProblemGap, problem4);
  s.later(frameT(5), kProblemGap, problem5);

  // Problems 9 and 10 of this section follow in their own group.
  s.heading(QStringLiteral("Label37"), chapters::fillInHeading(), kSectionGap, element("Frame4", 1));

  // The first problem under a heading takes kAfterHeading and its followers kProblemGap, so
  // reordering problems means moving the gaps too.
  s.later(frameT(6), kAfterHeading, problem6);
  s.later(frameT(7), kProblemGap, problem7);
  s.later(frameT(8), kProblemGap, problem8);
}

}  // namespace ch2
