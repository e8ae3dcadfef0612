#pragma once
// The worked-solution windows of problems 9 to 11, one file each.
#include <QString>
#include <QStringList>

namespace ch2 {

void registerFrm2T9();   // AX = B; also bank problem 21
void registerFrm2T10();  // the matrix of a linear transformation
void registerFrm2T11();  // k1·AB + (k2·C)^T and |2C^T C|

namespace t9to11 {
}  // namespace t9to11

}  // namespace ch2
