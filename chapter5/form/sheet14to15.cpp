// Problems 14 and 15 of section 三: a symmetric matrix rebuilt from its
// eigenvalues and two eigenvectors, and the range of a that makes a quadratic
// form positive definite.
#include "chapter5/form/form50.h"
#include "chapters/window_helpers.h"

namespace ch5 {
namespace sheet14to15 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;

constexpr double kEntryBox = 855;    // "-48"
constexpr double kRangeBox = 2895;   // "-97/13<a<13" with room for blanks

QString statement(int i) { return element("LabT21401", i); }
QString form(int i) { return element("LabT2902", i); }

}  // namespace
}  // namespace sheet14to15

void Form50::buildProblems14to15() {
  using namespace sheet14to15;
  shell::Sheet& s = sheet();

  // 14. A from lambda1..lambda3 and the eigenvectors p1, p2.
  s.problem(frameT(14), kProblemGap);
  s.text(QStringLiteral("14. 设 3 阶对称矩阵 A 的三个特征值为"), statement(0));
  const int value[3] = {1, 3, 4};
  for (int k = 0; k < 3; ++k) {
    s.formula(QStringLiteral("\\lambda_%1=").arg(k + 1), element("OLE2", k == 0 ? 0 : k + 1));
    s.param(statement(value[k]));
    if (k < 2) s.text(QStringLiteral("，"), statement(5 + k));
  }
  s.text(QStringLiteral("，对应"), statement(7));
  s.formula(QStringLiteral("\\lambda_1,\\,\\lambda_2"), element("OLE2", 4));
  s.text(QStringLiteral("的特征"), statement(8));
  s.line();
  s.text(QStringLiteral("向量依次为"), statement(9));
  s.formula(QStringLiteral("p_1="), element("OLE2", 5));
  s.grid(element("OLET21301", 1), 3, 1, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT21401"), 10, 3));
  s.formula(QStringLiteral("，p_2="), element("OLE2", 6));
  s.grid(element("OLET21301", 2), 3, 1, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT21401"), 13, 3));
  s.text(QStringLiteral("，则　A ="), statement(16));
  s.boxGrid(element("OLET21303", 2), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 45, 9),
            kEntryBox);
  solution(14);
  for (int i = 0; i <= 20; ++i) s.hidden(element("LabT14Jd", i));

  // 15. f = ... positive definite: the range of a.
  s.problem(frameT(15), kProblemGap);
  s.text(QStringLiteral("15. 设　f ="), QStringLiteral("LabT21501"));
  // Coefficient, letter and raised 2 of x^2, y^2 and z^2.
  const int square[3][3] = {{32, 33, 34}, {36, 35, 37}, {39, 38, 40}};
  const char* const letter[3] = {"x", "y", "z"};
  // A letter stands close to its coefficient, as in 13x^2 or 4xz.
  // (The labels before them keep a few pixels for a slanted last letter.)
  const auto letters = [&s](const QString& caption, int name) {
    s.put(shell::makeMath(s.parent(), form(name), caption, s.textFont()), shell::Sheet::Align::Baseline, -3);
  };
  for (int k = 0; k < 3; ++k) {
    s.param(form(square[k][0]));
    letters(QString::fromLatin1(letter[k]), square[k][1]);
    s.sup(QStringLiteral("2"), form(square[k][2]));
  }
  s.text(QStringLiteral("+ 2a"), form(42));
  letters(QStringLiteral("xy"), 41);
  s.param(form(44));
  letters(QStringLiteral("xz"), 43);
  s.param(form(46));
  letters(QStringLiteral("yz"), 45);
  s.text(QStringLiteral("为正定二次型，则 a 的范围是"), QStringLiteral("Label5"));
  s.answer(txtT2(54), kRangeBox);
  solution(15);
  for (int i = 0; i <= 8; ++i) s.hidden(element("LabT15Jd", i));
}

}  // namespace ch5
