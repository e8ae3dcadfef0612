#pragma once
// The worked-solution windows of problems 6 to 10, one file each.
#include <QString>

#include "chapter5/solutions/ch5solution.h"

namespace ch5 {

void registerFrm5T6();   // orthogonal vectors
void registerFrm5T7();   // |A| as the product of the eigenvalues
void registerFrm5T8();   // |f(A)| from the eigenvalues; also bank problem 28
void registerFrm5T9();   // the matrix of a quadratic form
void registerFrm5T10();  // the c that gives a quadratic form rank 2; also bank problem 29

namespace t6to10 {
// Layout of the explanation lines (twips).
inline constexpr double kLeft = 360;
inline constexpr double kFirstTop = 300;
inline constexpr double kLineStep = 480;
inline double row(int i) { return kFirstTop + i * kLineStep; }
}  // namespace t6to10

}  // namespace ch5
