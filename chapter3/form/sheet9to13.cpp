// Problems 9 and 10 (the end of section 二) and the head of section 三 with
// problems 11 to 13.
#include <QFontMetrics>

#include "chapter3/form/form30.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "shell/sheetwidgets.h"

namespace ch3 {
namespace sheet9to13 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::label2;
using chapters::txtT2;

constexpr double kRankBox = 615;
constexpr double kCountBox = 735;
constexpr double kEntryBox = 975;  // "-11/14"

// The exponent "-1" of A^-1: a small label lifted by part of the text's
// height. The line sets a widget's bottom on its baseline, so a holder as
// tall as the label plus the lift raises the label by the lift.
void exponent(shell::Sheet& s, const QString& labelName, const QString& caption) {
  QFont font = s.textFont();
  font.setPointSizeF(s.style().subPt);
  auto* holder = new QWidget(s.parent());
  shell::MathLabel* l = shell::makeMath(holder, labelName, caption, font);
  const QFontMetrics text(s.textFont());
  holder->resize(l->width(), l->baseline() + text.ascent() / 2);
  s.put(holder, shell::Sheet::Align::Baseline, 1);
}

}  // namespace
}  // namespace sheet9to13

void Form30::buildProblems9to13() {
  using namespace sheet9to13;
  shell::Sheet& s = sheet();

  // 9. The bound of a rank.
  s.later(frameT(9), kProblemGap, [](shell::Sheet& s) {
    chapters::rankBoundStatement(s, QStringLiteral("9. 设 R(A) = "), {"LabT3902", "LabT3904", "LabT3906"},
                                 {"LabT3901", "LabT3903", "LabT3905"});
    s.answer(txtT2(17), kRankBox);
    solution(s, 9);
    s.hidden(QStringLiteral("LabT9Jd(0)"));
  });

  // 10. The number of k-th order minors.
  s.later(frameT(10), kProblemGap, [](shell::Sheet& s) {
    s.text(QStringLiteral("10. 设 A 是"), QStringLiteral("LabT31001"));
    s.param(QStringLiteral("LabT31002"));
    s.text(QStringLiteral("矩阵，则 A 的"), QStringLiteral("LabT31003"));
    s.param(QStringLiteral("LabT31004"));
    s.text(QStringLiteral("阶子式共有"), QStringLiteral("LabT31005"));
    s.answer(txtT2(18), kCountBox);
    s.text(QStringLiteral("个"), QStringLiteral("LabT31006"));
    solution(s, 10);
    s.hidden(QStringLiteral("LabT10Jd(0)"));
  });

  s.heading(QStringLiteral("Label1"), chapters::computationHeading(), kSectionGap, element("Frame4", 2));

  // 11. The reduced row echelon form.
  s.later(frameT(11), kAfterHeading, [](shell::Sheet& s) {
    chapters::reducedFormStatement(s, QStringLiteral("11. 已知 A＝"), vb::arrayNames("LabT21102", 0, 12),
                                   vb::arrayNames("TxtT2", 19, 12), kEntryBox,
                                   {QStringLiteral("LabT21101"), QStringLiteral("OLET21101"), label2(1),
                                    QStringLiteral("OLET21107")});
    solution(s, 11);
    for (int i = 0; i < 12; ++i) s.hidden(element("LabT11Jd", i));
  });

  // 12. The rank.
  s.later(frameT(12), kProblemGap, [](shell::Sheet& s) {
    chapters::matrixRankStatement(s, QStringLiteral("12. 已知 A＝"), vb::arrayNames("LabT21202", 0, 20),
                                  {QStringLiteral("LabT21201"), QStringLiteral("OLET21201"),
                                   QStringLiteral("LabT21203")});
    s.answer(txtT2(31), kRankBox);
    solution(s, 12);
    for (int i = 0; i <= 20; ++i) s.hidden(element("LabTJd", i));
  });

  // 13. The inverse by row reduction of (A, E).
  s.later(frameT(13), kProblemGap, [](shell::Sheet& s) {
    s.text(QStringLiteral("13. 用矩阵的初等行变换求矩阵的逆矩阵"), QStringLiteral("LabT21301"));
    solution(s, 13);
    s.line();
    s.text(QStringLiteral("设　A＝"), QStringLiteral("LabT21304"));
    s.grid(QStringLiteral("OLET21301"), 3, 3, fx::BracketKind::Round, vb::arrayNames("LabT21205", 1, 9));
    s.text(QStringLiteral(",则 　A"), QStringLiteral("LabT21206"));
    exponent(s, QStringLiteral("Label3"), QStringLiteral("-1"));
    s.text(QStringLiteral("＝"), QStringLiteral("Label9"));
    s.boxGrid(QStringLiteral("OLET21303"), 3, 3, fx::BracketKind::Round, vb::arrayNames("TxtT2", 32, 9), kEntryBox);
    for (int i = 0; i < 9; ++i) s.hidden(element("LabT13Jd", i));
  });
}

}  // namespace ch3
