#pragma once
// The worked-solution windows of problems 9 to 13, one file each, and the
// pieces they share.
#include <QString>
#include <QStringList>
#include <string>

namespace fx {
class MatrixBox;
}
namespace shell {
class SolutionFrame;
}

namespace ch3 {

void registerFrm3T9();   // the bound of a rank; also bank problem 24
void registerFrm3T10();  // the number of k-th order minors
void registerFrm3T11();  // the reduced row echelon form; also bank problem 34
void registerFrm3T12();  // the rank by row reduction; also bank problem 35
void registerFrm3T13();  // the inverse by reducing (A, E)

namespace t9to13 {
// Names base(first), base(first + 1), ... of count labels.
QStringList labelNames(const QString& base, int first, int count);
// The first count texts of v.
QStringList texts(const std::string* v, int count);
// The sign of a row reduction: the words "初等行变换" (wordsName) over the
// arrow "＞" or ">" (arrowName), centred on `middle` (twips from the top) at
// `left`. Returns the right edge.
double reductionArrow(shell::SolutionFrame* f, const QString& arrowName, const QString& arrow,
                      const QString& wordsName, double left, double middle);
// The bottom of a matrix, for the line below it.
double bottom(const fx::MatrixBox* m);
}  // namespace t9to13

}  // namespace ch3
