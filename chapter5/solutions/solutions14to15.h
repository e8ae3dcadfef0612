#pragma once
// The worked-solution windows of problems 14 and 15, one file each; both also
// explain a bank problem of the comprehensive test (44 and 45) and both
// scroll.
#include <QString>
#include <QStringList>

#include "chapter5/solutions/ch5solution.h"

namespace ch5 {

void registerFrm5T14();  // a symmetric matrix from its eigenvalues and eigenvectors
void registerFrm5T15();  // the range of a that makes a form positive definite

namespace t14to15 {
// Label1(i).
QString label1(int i);
// Label1(first) .. Label1(first + count - 1).
QStringList labels1(int first, int count);
// Client height of a window whose content is `content` twips tall: at most
// what the screen holds; the scroll bar reaches the rest.
double clientHeight(double content);
}  // namespace t14to15

}  // namespace ch5
