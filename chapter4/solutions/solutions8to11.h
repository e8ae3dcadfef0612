#pragma once
// The worked-solution windows of problems 8 to 11, one file each.

namespace ch4 {

void registerFrm4T8();   // the general solution from three solutions; also bank problem 26
void registerFrm4T9();   // the dimension of the solution space; also bank problem 27
void registerFrm4T10();  // the redundant equations
void registerFrm4T11();  // rank, a maximal independent set, expressions; also bank problem 38

}  // namespace ch4
