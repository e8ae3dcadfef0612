// Problems 11 to 13 of section 三: eigenvalues and eigenvectors, x and y
// that make two matrices similar, and diagonalising a matrix.
#include "chapter5/form/form50.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch5 {
namespace sheet11to13 {
namespace {

using chapters::element;
using chapters::elements;
using chapters::frameT;
using chapters::label2;
using chapters::txtT2;

}  // namespace
}  // namespace sheet11to13

void Form50::buildProblems11to13() {
  using namespace sheet11to13;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label14"), chapters::computationHeading(), kSectionGap);

  // 11. Eigenvalues and the eigenvectors of each.
  s.later(frameT(11), kAfterHeading, [](shell::Sheet& s) {
    QStringList names = {QStringLiteral("LabT21101"), QStringLiteral("OLET21101"), QStringLiteral("LabT21128")};
    // The sub-questions' labels: (1) 0 and 1, (2) 2 and 3, (3) 5 and 4.
    const int question[3] = {0, 2, 5}, vectors[3] = {1, 3, 4};
    for (int n = 0; n < 3; ++n)
      names << element("LabT21130", question[n]) << element("LabT21130", vectors[n]) << element("OLE1", n)
            << element("OLET21107", n) << element("OLET21108", n);
    chapters::eigenvectorProblem(s, QStringLiteral("11. 设　 A＝"), elements("LabT21102", 0, 9),
                                 elements("TxtT2", 19, 12), [&s] { solution(s, 11); }, names);
    for (int i = 0; i < 12; ++i) s.hidden(element("LabT11Jd", i));
  });

  // 12. x and y from the similarity of A and B.
  s.later(frameT(12), kProblemGap, [](shell::Sheet& s) {
    chapters::similarPairStatement(
        s, QStringLiteral("12. 设矩阵 A＝"), elements("LabT21202", 0, 9),
        elements("LabT21202", 9, 3), txtT2(31), txtT2(32),
        {QStringLiteral("LabT21201"), QStringLiteral("OLET21201"), QStringLiteral("LabT21203"),
         QStringLiteral("OLET21203"), label2(0), QStringLiteral("Label3")});
    solution(s, 12);
    for (int i = 0; i < 9; ++i) s.hidden(element("LabT12Jd", i));
  });

  // 13. An invertible P and a diagonal B with P^-1 A P = B.
  s.later(frameT(13), kProblemGap, [](shell::Sheet& s) {
    chapters::diagonalisationProblem(
        s, QStringLiteral("13. 已知 P"), elements("LabT21205", 1, 9),
        elements("TxtT2", 33, 9), elements("TxtT2", 42, 3),
        [&s] { solution(s, 13); },
        {QStringLiteral("LabT21301"), QStringLiteral("LabT21302"), QStringLiteral("LabT21303"),
         QStringLiteral("LabT21304"), element("OLET21301", 0), QStringLiteral("Label4"), QStringLiteral("LabT21206"),
         QStringLiteral("Label9"), element("OLET21303", 0), QStringLiteral("Label6"), element("OLET21303", 1)});
    for (int i = 0; i < 12; ++i) s.hidden(element("LabT13Jd", i));
  });
}

}  // namespace ch5
