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
// The bottom of a matrix, for the line below it.
double bottom(const fx::MatrixBox* m);
}  // namespace t9to13

}  // namespace ch3
