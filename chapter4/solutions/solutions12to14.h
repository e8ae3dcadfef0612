#pragma once
// The worked-solution windows of problems 12 to 14, one file each; those of
// problems 12 and 13 also explain a bank problem of the comprehensive test
// (39 and 40).
#include <QString>
#include <QStringList>

#include "chapter4/solutions/ch4solution.h"

namespace ch4 {

void registerFrm4T12();  // a basis of the solutions and a particular solution
void registerFrm4T13();  // coordinates in a basis
void registerFrm4T14();  // the transition matrix between two bases

}  // namespace ch4
