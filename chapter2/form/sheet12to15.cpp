// Problems 12 to 15 of the chapter-2 sheet: the rest of section 三 (its
// heading stands before problem 11).
#include <QFontMetrics>

#include "chapter2/form/form20.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "platform/formula/formula_view.h"
#include "shell/sheetwidgets.h"

namespace ch2 {
namespace sheet12to15 {
namespace {

using chapters::element;
using chapters::elements;

constexpr double kFractionBox = 975;   // "-12/35" and the like
constexpr double kExpressionBox = 2415;

}  // namespace
}  // namespace sheet12to15

// Registers four builders and no heading, so it relies on buildProblems9to11 having run first:
// problem 12 takes kProblemGap because it follows problem 11. The builders run after this method
// has returned, which is why each takes the sheet as a parameter and captures nothing.
void Form20::buildProblems12to15() {
  using namespace sheet12to15;
  shell::Sheet& s = sheet();
  using Kind = fx::BracketKind;

  s.later(QStringLiteral("FrameT(12)"), kProblemGap, [](shell::Sheet& s) {
    chapters::inverseStatement(s, QStringLiteral("12. 已知 A＝"), elements("LabT21202", 0, 9), elements("TxtT2", 40, 9),
                               kFractionBox,
                               {QStringLiteral("LabT21201"), QStringLiteral("LabT21203"), QStringLiteral("LabT21204"),
                                QStringLiteral("LabT21205(0)")});
    solution(s, 12);
    for (int k = 0; k < 9; ++k) s.hidden(element("LabT12Jd", k));
  });

  s.later(QStringLiteral("FrameT(13)"), kProblemGap, [](shell::Sheet& s) {
    // LabT21205 is split between two problems: problem 12 uses element 0, and the matrix here
    // takes 1 to 9. Starting at 0 would claim problem 12's label and drop the last entry. The
    // boxes TxtT2(49) to (57) carry on from problem 12's 40 to 48.
    chapters::matrixRelationStatement(s, QStringLiteral("13. 已知方阵 A、B 满足"), elements("LabT21205", 1, 9),
                                      elements("TxtT2", 49, 9), kFractionBox,
                                      {QStringLiteral("LabT21301"), QStringLiteral("LabT21302"),
                                       QStringLiteral("LabT21303"), QStringLiteral("LabT21304"),
                                       QStringLiteral("LabT21206"), QStringLiteral("Label9")});
    solution(s, 13);
    for (int k = 0; k < 9; ++k) s.hidden(element("LabT13Jd", k));
  });

  s.later(QStringLiteral("FrameT(14)"), kProblemGap, [](shell::Sheet& s) {
    chapters::quadraticRelationStatement(s, QStringLiteral("14. 设方阵 A 满足　A"),
                                         {QStringLiteral("LabT21403"), QStringLiteral("LabT21405")},
                                         {QStringLiteral("LabT21401"), QStringLiteral("LabT21402"),
                                          QStringLiteral("LabT21404"), QStringLiteral("LabT21406")});
    s.answer(QStringLiteral("TxtT2(58)"), 615);
    // Added before the line break, so the button ends the first line, next to the box for whether
    // A is invertible, and not the line of the inverse.
    solution(s, 14);
    s.line();
    s.text(QStringLiteral("若可逆，其逆阵是"), QStringLiteral("LabT21407"));
    s.answer(QStringLiteral("TxtT2(59)"), kExpressionBox);
    s.line();
    s.text(QStringLiteral("注意：表达式"), QStringLiteral("Label6"));
    // The hint shows one expression twice, typeset here and as typed input in the next text, so a
    // change to one needs the same change to the other.
    s.formula(QStringLiteral("-\\frac{3A-E}{5}"), QStringLiteral("OLE2"));
    s.text(QStringLiteral("的输入格式是：-(3A-E)/5"), QStringLiteral("Label7"));
    s.hidden(QStringLiteral("LabT21408"));
    s.hidden(QStringLiteral("LabT14Jd(0)"));
    s.hidden(QStringLiteral("LabT14Jd(1)"));
  });

  s.later(QStringLiteral("FrameT(15)"), kProblemGap, [](shell::Sheet& s) {
    s.text(QStringLiteral("15. 设　A ＝"), QStringLiteral("LabT21501"));
    // Cell k stands in row k / 4 and column k % 4. The grid has to come before the loop that looks
    // its labels up. Cell 6 is row 1, column 2, an off-diagonal block, and gets 0; cell 10 is row
    // 2, column 2, and is left to the paper.
    const QStringList cells = vb::arrayNames(QStringLiteral("LabT21502"), 0, 16);
    s.grid(QString(), 4, 4, Kind::Round, cells);
    // The off-diagonal blocks are fixed zeros; the paper writes C and D.
    for (int k = 0; k < 16; ++k)
      if ((k / 4 < 2) != (k % 4 < 2)) s.label(cells[k])->setText(QStringLiteral("0"));
    // The trailing blank belongs to the layout: the raised value after it is pulled back by
    // exactly one blank's width. Without the blank it would overlap the A.
    s.text(QStringLiteral("，则　｜A "), QStringLiteral("LabT21503"));
    // Over the blank that ends "｜A ".
    s.param(QStringLiteral("LabT21504"), shell::Sheet::Align::Super,
            -QFontMetrics(s.textFont()).horizontalAdvance(QLatin1Char(' ')));
    s.text(QStringLiteral("｜＝ "), QStringLiteral("Label5"));
    // The zero blocks make |A| the product |C||D|, and the raised value can make the answer long:
    // |C| = 2, |D| = -3 and a raised 4 give (-6)^4 = 1296. This box also ends the Enter chain set
    // up in the constructor.
    s.answer(QStringLiteral("TxtT2(60)"), 2415);
    solution(s, 15);
    s.hidden(QStringLiteral("LabT15Jd"));
  });
}

}  // namespace ch2
