// Problems 12 to 15 of the chapter-2 sheet: the rest of section 三 (its
// heading stands before problem 11).
#include <QFontMetrics>

#include "chapter2/form/form20.h"
#include "chapters/window_helpers.h"
#include "platform/formula/formula_view.h"
#include "shell/sheetwidgets.h"

namespace ch2 {
namespace sheet12to15 {
namespace {

using chapters::element;

constexpr double kFractionBox = 975;   // "-12/35" and the like
constexpr double kExpressionBox = 2415;

void answerGrid(shell::Sheet& s, int first) {
  s.boxGrid(QString(), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), first, 9), kFractionBox);
}

}  // namespace
}  // namespace sheet12to15

void Form20::buildProblems12to15() {
  using namespace sheet12to15;
  shell::Sheet& s = sheet();
  using Kind = fx::BracketKind;

  s.problem(QStringLiteral("FrameT(12)"), kProblemGap);
  s.text(QStringLiteral("12. 已知 A＝"), QStringLiteral("LabT21201"));
  s.grid(QString(), 3, 3, Kind::Round, vb::arrayNames(QStringLiteral("LabT21202"), 0, 9));
  s.text(QStringLiteral(",则　A"), QStringLiteral("LabT21203"));
  s.sup(QStringLiteral("－1"), QStringLiteral("LabT21204"), -3);
  s.text(QStringLiteral("＝"), QStringLiteral("LabT21205(0)"));
  answerGrid(s, 40);
  solution(12);
  for (int k = 0; k < 9; ++k) s.hidden(element("LabT12Jd", k));

  s.problem(QStringLiteral("FrameT(13)"), kProblemGap);
  s.text(QStringLiteral("13. 已知方阵 A、B 满足"), QStringLiteral("LabT21301"));
  s.text(QStringLiteral("AB－B＝A"), QStringLiteral("LabT21302"));
  s.text(QStringLiteral("，其中"), QStringLiteral("LabT21303"));
  s.text(QStringLiteral("B＝"), QStringLiteral("LabT21304"));
  s.grid(QString(), 3, 3, Kind::Round, vb::arrayNames(QStringLiteral("LabT21205"), 1, 9));
  s.text(QStringLiteral(",则　　 A"), QStringLiteral("LabT21206"));
  s.text(QStringLiteral("＝"), QStringLiteral("Label9"));
  answerGrid(s, 49);
  solution(13);
  for (int k = 0; k < 9; ++k) s.hidden(element("LabT13Jd", k));

  s.problem(QStringLiteral("FrameT(14)"), kProblemGap);
  s.text(QStringLiteral("14. 设方阵 A 满足　A"), QStringLiteral("LabT21401"));
  s.sup(QStringLiteral("2"), QStringLiteral("LabT21402"), -3);
  s.param(QStringLiteral("LabT21403"));
  s.text(QStringLiteral("，其中 E 为单位矩阵。问矩阵"), QStringLiteral("LabT21404"));
  s.param(QStringLiteral("LabT21405"));
  s.text(QStringLiteral("是否可逆"), QStringLiteral("LabT21406"));
  s.answer(QStringLiteral("TxtT2(58)"), 615);
  solution(14);
  s.line();
  s.text(QStringLiteral("若可逆，其逆阵是"), QStringLiteral("LabT21407"));
  s.answer(QStringLiteral("TxtT2(59)"), kExpressionBox);
  s.line();
  s.text(QStringLiteral("注意：表达式"), QStringLiteral("Label6"));
  s.formula(QStringLiteral("-\\frac{3A-E}{5}"), QStringLiteral("OLE2"));
  s.text(QStringLiteral("的输入格式是：-(3A-E)/5"), QStringLiteral("Label7"));
  s.hidden(QStringLiteral("LabT21408"));
  s.hidden(QStringLiteral("LabT14Jd(0)"));
  s.hidden(QStringLiteral("LabT14Jd(1)"));

  s.problem(QStringLiteral("FrameT(15)"), kProblemGap);
  s.text(QStringLiteral("15. 设　A ＝"), QStringLiteral("LabT21501"));
  const QStringList cells = vb::arrayNames(QStringLiteral("LabT21502"), 0, 16);
  s.grid(QString(), 4, 4, Kind::Round, cells);
  // The off-diagonal blocks are fixed zeros; the paper writes C and D.
  for (int k = 0; k < 16; ++k)
    if ((k / 4 < 2) != (k % 4 < 2)) label(cells[k])->setText(QStringLiteral("0"));
  s.text(QStringLiteral("，则　｜A "), QStringLiteral("LabT21503"));
  // Over the blank that ends "｜A ".
  s.param(QStringLiteral("LabT21504"), shell::Sheet::Align::Super,
          -QFontMetrics(s.textFont()).horizontalAdvance(QLatin1Char(' ')));
  s.text(QStringLiteral("｜＝ "), QStringLiteral("Label5"));
  s.answer(QStringLiteral("TxtT2(60)"), 2415);
  solution(15);
  s.hidden(QStringLiteral("LabT15Jd"));
}

}  // namespace ch2
