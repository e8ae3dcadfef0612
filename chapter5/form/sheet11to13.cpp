// Problems 11 to 13 of section 三: eigenvalues and eigenvectors, x and y
// that make two matrices similar, and diagonalising a matrix.
#include "chapter5/form/form50.h"
#include "chapters/window_helpers.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch5 {
namespace sheet11to13 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::label2;
using chapters::txtT2;

constexpr double kValueBox = 735;  // an eigenvalue, x, y: "-3"
constexpr double kEntryBox = 975;  // an entry that may be a fraction: "-3/4"

}  // namespace
}  // namespace sheet11to13

void Form50::buildProblems11to13() {
  using namespace sheet11to13;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label14"), chapters::computationHeading(), kSectionGap);

  // 11. Eigenvalues and the eigenvectors of each.
  s.problem(frameT(11), kAfterHeading);
  s.text(QStringLiteral("11. 设　 A＝"), QStringLiteral("LabT21101"));
  s.grid(QStringLiteral("OLET21101"), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT21102"), 0, 9));
  s.text(QStringLiteral("，则"), QStringLiteral("LabT21128"));
  solution(11);
  // The sub-questions' labels: (1) 0 and 1, (2) 2 and 3, (3) 5 and 4.
  const int question[3] = {0, 2, 5}, vectors[3] = {1, 3, 4};
  for (int n = 1; n <= 3; ++n) {
    s.line();
    s.text(QStringLiteral("(%1) A 的特征值").arg(n), element("LabT21130", question[n - 1]));
    s.answer(txtT2(15 + 4 * n), kValueBox);
    s.text(QStringLiteral("对应的全部特征向量是"), element("LabT21130", vectors[n - 1]));
    s.formula(QStringLiteral("k_%1").arg(n), element("OLE1", n - 1));
    s.boxGrid(element("OLET21107", n - 1), 3, 1, fx::BracketKind::Round,
              {txtT2(16 + 4 * n), txtT2(17 + 4 * n), txtT2(18 + 4 * n)}, kEntryBox);
    s.formula(QStringLiteral("（k_%1\\ne 0）").arg(n), element("OLET21108", n - 1));
  }
  for (int i = 0; i < 12; ++i) s.hidden(element("LabT11Jd", i));

  // 12. x and y from the similarity of A and B.
  s.problem(frameT(12), kProblemGap);
  s.text(QStringLiteral("12. 设矩阵 A＝"), QStringLiteral("LabT21201"));
  s.grid(QStringLiteral("OLET21201"), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT21202"), 0, 9));
  s.text(QStringLiteral("与 B ="), QStringLiteral("LabT21203"));
  // B shows its diagonal only.
  QStringList diagonal;
  for (int k = 0; k < 9; ++k) diagonal << (k % 4 == 0 ? element("LabT21202", 9 + k / 4) : QString());
  s.grid(QStringLiteral("OLET21203"), 3, 3, fx::BracketKind::Round, diagonal);
  s.text(QStringLiteral("相似，则  x ="), label2(0));
  s.answer(txtT2(31), kValueBox);
  s.text(QStringLiteral("， y ="), QStringLiteral("Label3"));
  s.answer(txtT2(32), kValueBox);
  solution(12);
  for (int i = 0; i < 9; ++i) s.hidden(element("LabT12Jd", i));

  // 13. An invertible P and a diagonal B with P^-1 A P = B.
  s.problem(frameT(13), kProblemGap);
  s.text(QStringLiteral("13. 已知 P"), QStringLiteral("LabT21301"));
  s.sup(QStringLiteral("-1"), QStringLiteral("LabT21302"));
  s.text(QStringLiteral("AP = B，其中"), QStringLiteral("LabT21303"));
  s.text(QStringLiteral("A＝"), QStringLiteral("LabT21304"));
  s.grid(element("OLET21301", 0), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT21205"), 1, 9));
  s.text(QStringLiteral("，P 为可逆矩阵，B 为对角矩阵，"), QStringLiteral("Label4"));
  solution(13);
  s.line();
  s.text(QStringLiteral("则  P"), QStringLiteral("LabT21206"));
  s.text(QStringLiteral("＝"), QStringLiteral("Label9"));
  s.boxGrid(element("OLET21303", 0), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 33, 9),
            kEntryBox);
  s.text(QStringLiteral("，　B ="), QStringLiteral("Label6"));
  QStringList b;
  for (int k = 0; k < 9; ++k) b << (k % 4 == 0 ? txtT2(42 + k / 4) : QString());
  fx::MatrixBox* diagonal13 = s.boxGrid(element("OLET21303", 1), 3, 3, fx::BracketKind::Round, b, kValueBox);
  // Blank places off the diagonal keep B's rows level with P's.
  for (int k = 0; k < 9; ++k)
    if (k % 4 != 0) {
      auto* blank = new QWidget;
      blank->setFixedSize(twips::toPx(kValueBox), twips::toPx(s.style().boxHeight));
      diagonal13->setCellWidget(k / 3, k % 3, blank);
    }
  for (int i = 0; i < 12; ++i) s.hidden(element("LabT13Jd", i));
}

}  // namespace ch5
