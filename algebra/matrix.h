#pragma once
// Matrices of fraction texts (FracMatrix): M[i][j] is row i, column j.
// rref, zeroRowsDown, matRank, echelon45 and minor3 address rows 1..a and
// columns 1..b (index 0 unused: make one with makeFracMatrix(a, b));
// detFrac and delRowCol work on a square matrix indexed from 0.
// Indexes beyond the matrix are never touched: a missing entry reads as "".
//
// A matrix holding a text the fraction routines cannot take (a zero
// denominator, a part beyond the 64-bit range, kNoValue), or whose
// elimination leaves the 64-bit range, comes out of rref / echelon45 with
// every addressed entry kNoValue; matRank then gives -1 and detFrac kNoValue.
#include <array>
#include <string>
#include <vector>

#include "algebra/fraction.h"

namespace alg {

using FracMatrix = std::vector<std::vector<std::string>>;

// Determinant of a 3x3 integer matrix by rows ((i, j) at 3i + j), in 64 bits:
// exact for entries up to about 10^6 in size.
template <class Int>
long long det3(const std::array<Int, 9>& m) {
    auto e = [&](int k) -> long long { return m[k]; };
    return e(0) * (e(4) * e(8) - e(5) * e(7)) - e(1) * (e(3) * e(8) - e(5) * e(6)) +
           e(2) * (e(3) * e(7) - e(4) * e(6));
}

// Rows 0..rows and columns 0..cols (so 1..rows x 1..cols are usable), every
// entry `fill`.
FracMatrix makeFracMatrix(int rows, int cols, const std::string& fill = "0");

// Reduced row echelon form of M(1..a, 1..b), in place: each non-zero row
// starts with "1", its pivot column is "0" in every other row, zero rows
// stand at the bottom as "0", every entry is canonical. Entries count as zero
// by value (numerator 0; "" and "abc" are zero).
void rref(FracMatrix& M, int a, int b);

// Removes the rows of M(1..a, 1..b) whose absolute values round (halves to
// even, summed left to right) to 0 by moving the rows below up and refilling
// row a with "0". The row that moved up into place i is not tested again in
// the same call, so of two adjacent zero rows only the first goes.
void zeroRowsDown(FracMatrix& M, int a, int b);

// Forward elimination of M(1..4, 1..5) in place: zero rows down, pivots not
// scaled, rows above a pivot not cleared; an entry counts as zero exactly when
// its text is "0". The number of rows with a non-zero entry is the rank.
void echelon45(FracMatrix& M);

// Rank of M(1..a, 1..b) (rows of rref of a copy with a non-zero entry); M is
// not changed. -1 for a matrix that rref turns into kNoValue.
int matRank(const FracMatrix& M, int a, int b);

// Determinant of the square matrix M(0..n-1, 0..n-1), n = M.size(), as a
// canonical FracStr, by clearing the first row's pivot column and expanding
// along the first row. M is working storage and is destroyed. Entries must be
// canonical (a zero is the text "0"). n = 1 gives the reduced entry.
std::string detFrac(FracMatrix& M);

// With u = M.size() - 1: M(0..u-1, 0..u-1) becomes M(0..u, 0..u) without row
// r and column c; row u and column u keep their old contents.
void delRowCol(FracMatrix& M, int r, int c);

// B(1..2, 1..2) = the 2 x 2 matrix left of A(1..3, 1..3) without row r and
// column c, each entry nearest(value(A(i, j))). A is not changed.
using IntMatrix2 = std::array<std::array<long long, 3>, 3>;  // index 0 unused
void minor3(const FracMatrix& A, int r, int c, IntMatrix2& B);

// n! (1 for n <= 0); beyond 20! it saturates at the largest 64-bit value.
long long factorial(int n);

}  // namespace alg
