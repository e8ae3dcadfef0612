// Problems 9 and 10 (the end of section 二) and the head of section 三 with
// problem 11.
#include "chapter2/form/form20.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "shell/sheetwidgets.h"
#include "platform/twips.h"

namespace ch2 {
namespace sheet9to11 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;
using Align = shell::Sheet::Align;

constexpr double kFractionBox = 1095;  // "-81/65"
constexpr double kCoefficientBox = 615;
constexpr double kEntryBox = 855;      // problem 11's entries reach four digits
constexpr double kDeterminantBox = 1215;

}  // namespace
}  // namespace sheet9to11

// This group spans two sections: problems 9 and 10 finish the fill-in section begun in
// buildProblems1to8, and the heading added between 10 and 11 also covers the problems of
// buildProblems12to15. The order of these calls therefore matters.
void Form20::buildProblems9to11() {
  using namespace sheet9to11;
  shell::Sheet& s = sheet();

  // 9. AX = B.
  s.later(frameT(9), kProblemGap, [](shell::Sheet& s) {
    // One array holds both known matrices, A in elements 0 to 3 and B in 4 to 7. The unknown X =
    // A^-1 B goes into TxtT2(13) to (16); its entries can be fractions over |A|, hence the wide
    // boxes.
    const QString plate = QStringLiteral("LabT2902");
    chapters::matrixEquationStatement(
        s, QStringLiteral("9. 设 "), vb::arrayNames(plate, 0, 4), vb::arrayNames(plate, 4, 4),
        vb::arrayNames(QStringLiteral("TxtT2"), 13, 4), kFractionBox,
        {QStringLiteral("LabT2901"), QStringLiteral("OLET2901"), QStringLiteral("LabT2906"), QStringLiteral("OLET2903"),
         QStringLiteral("LabT2911"), QStringLiteral("LabT2912"), QStringLiteral("OLET2905")});
    solution(s, 9);
    for (int i = 0; i < 4; ++i) s.hidden(element("LabT9Jd", i));
  });

  // 10. The matrix of a linear transformation.
  s.later(frameT(10), kProblemGap, [](shell::Sheet& s) {
    s.text(QStringLiteral("10. 线性变换 "), QStringLiteral("LabT21001"));
    s.grid(QStringLiteral("OLE1"), 2, 1, false, {QStringLiteral("LabT21002"), QStringLiteral("LabT21003")});
    s.text(QStringLiteral("的矩阵是"), QStringLiteral("LabT21004"));
    // Each row holds the coefficients of one equation, and a variable that is absent counts as 0:
    // y1 = 2x1 - x3 is entered as 2, 0, -1 in TxtT2(17) to (19).
    s.boxGrid(QStringLiteral("OLET21001"), 2, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 17, 6),
              kCoefficientBox);
    solution(s, 10);
    for (int i = 0; i < 6; ++i) s.hidden(element("LabT10Jd", i));
  });

  s.heading(QStringLiteral("Label1"), chapters::computationHeading(), kSectionGap, element("Frame4", 2));

  // 11. k1·AB + (k2·C)^T and |2C^T C|.
  s.later(frameT(11), kAfterHeading, [](shell::Sheet& s) {
    // The three matrices share this array end to end: 8 labels for A from 0, 12 for B from 8, and
    // 6 for C from 20. Changing one matrix's size shifts the start of those after it.
    const QString abc = QStringLiteral("LabT21102");
    s.text(QStringLiteral("11. 已知 A＝"), QStringLiteral("LabT21101"));
    s.grid(QStringLiteral("OLET21101"), 2, 4, fx::BracketKind::Round, vb::arrayNames(abc, 0, 8));
    s.text(QStringLiteral("，B＝"), QStringLiteral("Label2"));
    s.grid(QStringLiteral("OLET21102"), 4, 3, fx::BracketKind::Round, vb::arrayNames(abc, 8, 12));
    s.text(QStringLiteral("，C＝"), QStringLiteral("Label3"));
    s.grid(QStringLiteral("OLET21103"), 3, 2, fx::BracketKind::Round, vb::arrayNames(abc, 20, 6));
    s.text(QStringLiteral("，则"), QStringLiteral("LabT21128"));

    s.line();
    s.param(QStringLiteral("LabT21129"));
    s.text(QStringLiteral("AB + ("), QStringLiteral("LabT21130"));
    // The gap of 0 sets the factor directly against the opening bracket.
    s.param(QStringLiteral("LabT21131"), Align::Baseline, 0);
    s.text(QStringLiteral("C）"), QStringLiteral("LabT21132"));
    // A full-width bracket carries its blank on the right: the T tucks into it.
    s.sup(QStringLiteral("T"), QStringLiteral("LabT21133"), -QFontMetrics(s.textFont()).height() * 2 / 5);
    s.text(QStringLiteral("＝"), QStringLiteral("LabT21134"));
    // The grid is larger than the answer, so its size does not give the shape away. AB and C^T are
    // both 2×3, so the result fills TxtT2(23) to (25) and (27) to (29), and the other ten boxes
    // are spare.
    s.boxGrid(QStringLiteral("OLET21104"), 4, 4, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 23, 16),
              kEntryBox);
    s.text(QStringLiteral("（注意：把结果矩阵填写在左上角）"), QStringLiteral("LabT21135"));

    s.line();
    s.text(QStringLiteral("｜2C"), QStringLiteral("LabT21136"));
    // No bracket precedes this T, so it needs no pull to the left as the one above does.
    s.sup(QStringLiteral("T"), QStringLiteral("LabT21137"), 0);
    s.text(QStringLiteral("C｜＝"), QStringLiteral("Label4"));
    // C^T C is 2×2, so the factor 2 comes out squared. For C with columns (1, 0, 2) and (0, 1, 1),
    // |C^T C| = 5 · 2 - 2 · 2 = 6 and the answer is 4 · 6 = 24.
    s.answer(txtT2(39), kDeterminantBox);
    solution(s, 11);
    // The bound is inclusive, giving seven hidden labels; unlike in problems 9 and 10, they do not
    // match the answer boxes one to one.
    for (int i = 0; i <= 6; ++i) s.hidden(element("LabT11Jd", i));
  });
}

}  // namespace ch2
