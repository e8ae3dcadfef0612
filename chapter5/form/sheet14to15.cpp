// Problems 14 and 15 of section 三: a symmetric matrix rebuilt from its
// eigenvalues and two eigenvectors, and the range of a that makes a quadratic
// form positive definite.
#include "chapter5/form/form50.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch5 {
namespace sheet14to15 {
namespace {

using chapters::element;
using chapters::elements;
using chapters::frameT;
using chapters::txtT2;

constexpr double kRangeBox = 2895;   // "-97/13<a<13" with room for blanks

QString statement(int i) { return element("LabT21401", i); }
QString form(int i) { return element("LabT2902", i); }

}  // namespace
}  // namespace sheet14to15

void Form50::buildProblems14to15() {
  using namespace sheet14to15;
  shell::Sheet& s = sheet();

  // 14. A from lambda1..lambda3 and the eigenvectors p1, p2.
  s.later(frameT(14), kProblemGap, [](shell::Sheet& s) {
    chapters::symmetricMatrixStatement(
        s, QStringLiteral("14. 设 3 阶对称矩阵 A 的三个特征值为"),
        {statement(1), statement(3), statement(4), statement(10), statement(11), statement(12), statement(13),
         statement(14), statement(15)},
        elements("TxtT2", 45, 9),
        {statement(0), element("OLE2", 0), element("OLE2", 2), element("OLE2", 3), statement(5), statement(6),
         statement(7), element("OLE2", 4), statement(8), statement(9), element("OLE2", 5), element("OLET21301", 1),
         element("OLE2", 6), element("OLET21301", 2), statement(16), element("OLET21303", 2)});
    solution(s, 14);
    for (int i = 0; i <= 20; ++i) s.hidden(element("LabT14Jd", i));
  });

  // 15. f = ... positive definite: the range of a.
  s.later(frameT(15), kProblemGap, [](shell::Sheet& s) {
    chapters::positiveDefiniteStatement(
        s, QStringLiteral("15. 设　f ="), {form(32), form(36), form(39), form(44), form(46)},
        {QStringLiteral("LabT21501"), form(33), form(35), form(38), form(34), form(37), form(40), form(42), form(41),
         form(43), form(45), QStringLiteral("Label5")});
    s.answer(txtT2(54), kRangeBox);
    solution(s, 15);
    for (int i = 0; i <= 8; ++i) s.hidden(element("LabT15Jd", i));
  });
}

}  // namespace ch5
