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

}  // namespace ch5
