#pragma once
// The worked-solution windows of problems 14 and 15, one file each; both
// also explain a bank problem of the comprehensive test (36 and 37).
#include <QString>
#include <QStringList>

#include "chapter3/solutions/ch3solution.h"

namespace ch3 {

void registerFrm3T14();  // AX = B by row reduction
void registerFrm3T15();  // the general solution of a system of rank 2

}  // namespace ch3
