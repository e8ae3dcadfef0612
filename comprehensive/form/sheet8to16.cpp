// Bank problems 8 to 16 on the sheet: chapter 4's statements on vector
// groups and linear systems, its basis question, and chapter 5's statements,
// each followed by its one box.
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
namespace sheet8to16 {
namespace {

using chapters::element;
using chapters::elements;
using chapters::roomBeforeBox;

constexpr double kDigitBox = 615;  // "0" or "1"
// Room between a statement's end and its box; problem 14's is closer.
constexpr double kBoxGap = 300;
constexpr double kNarrowBoxGap = 150;

const QString kGroup = QStringLiteral("\\alpha_1, \\alpha_2, \\cdots, \\alpha_m");

QString labzhT(int k) { return QStringLiteral("LabzhT%1").arg(k); }

// After a drawn statement: its box `gap` twips on, the button and the two
// hidden captions, the key and the statement's number.
void statementEnd(shell::Sheet& s, int k, double gap) {
  roomBeforeBox(s, gap);
  s.answer(boxOf(k), kDigitBox);
  solution(s, k);
  for (int i = 0; i <= 1; ++i) s.hidden(vb::arrayName(labzhT(k) + QStringLiteral("Jd"), i));
}

// A statement drawn over two lines, LabzhT<k>(0) ending the first, and its end.
void twoLineStatement(shell::Sheet& s, int k) {
  s.param(vb::arrayName(labzhT(k), 0));
  s.line();
  s.param(vb::arrayName(labzhT(k), 1));
  statementEnd(s, k, kBoxGap);
}

}  // namespace
}  // namespace sheet8to16

void Frmzonghe::buildBank8to16() {
  using namespace sheet8to16;

  // 8. Dependence and the vectors of the group.
  problem(8, [](shell::Sheet& s) {
    s.text(QStringLiteral("若向量组 A："));
    s.formula(kGroup);
    s.param(element("LabzhT8", 0));
    statementEnd(s, 8, kBoxGap);
  });

  // 9. A group of rank r, the statement over two lines.
  problem(9, [](shell::Sheet& s) {
    s.text(QStringLiteral("设向量组 A:"));
    s.formula(kGroup);
    s.text(QStringLiteral("是 n 维向量组，它的秩为 r，则"));
    twoLineStatement(s, 9);
  });

  // 10. Ax = 0 and Ax = b.
  problem(10, [](shell::Sheet& s) {
    s.text(QStringLiteral("Ax=0 是非齐次线性方程组 Ax=b 所对应的齐次线性方程组，则当"));
    twoLineStatement(s, 10);
  });

  // 11. A basis of R^3; its box keeps its place after the words.
  problem(11, [](shell::Sheet& s) {
    chapters::threeVectors(s, elements("OLEzhT11", 1, 3), elements("LabzhT11", 1, 9), {QString(), QString()});
    s.text(QStringLiteral("是 3 维向量空间 "));
    s.formula(QStringLiteral("R^3"), QString(), 0);
    s.text(QStringLiteral("的一个基 "), QString(), 0);
    s.answer(boxOf(11), kDigitBox);
    solution(s, 11);
    s.hidden(QStringLiteral("LabzhT11Jd"));
  });

  // 12 to 16: the statement is the whole of one label.
  for (int k = 12; k <= 16; ++k)
    problem(k, [k](shell::Sheet& s) {
      s.param(labzhT(k));
      statementEnd(s, k, k == 14 ? kNarrowBoxGap : kBoxGap);
    });
}

}  // namespace zh
