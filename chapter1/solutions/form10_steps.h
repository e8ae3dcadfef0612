#pragma once
// The worked solution of the 4th-order determinant without its window: the
// choice of a pivot 1 or -1, the elementary operations that clear its row or
// column, the expansion into a 3rd-order determinant and that one's expansion
// along its first row. Entries, products and the value are 64-bit: the terms
// c_j * d_j and the value leave the 16-bit range for reachable matrices.
#include <array>
#include <string>
#include <vector>

namespace ch1 {

using Mat4 = std::array<std::array<long long, 4>, 4>;
using Mat3 = std::array<std::array<long long, 3>, 3>;
using Mat2 = std::array<std::array<long long, 2>, 2>;

struct Form10Pivot {
    int pivotRow = 0;
    int pivotCol = 0;
    std::string expandKind;  // "r", "c", or "" when no entry is 1 or -1
};

// Among the entries 1 and -1, the one whose row or column (the one with more
// zeros) holds the most zeros; ties go to the topmost row, then the leftmost
// column; the row only when it has strictly more zeros than the column.
Form10Pivot xzrorc(const Mat4& a);

// Clears row r (kind "r", by column operations) or column c (kind "c", by row
// operations) around the pivot a(r, c) = 1 or -1, in place. Each operation's
// result is appended to `steps` when given. Any other kind: nothing changes.
void chudengbianhuan(Mat4& a, int r, int c, const std::string& kind, std::vector<Mat4>* steps = nullptr);

// M without row r and column c, order kept.
Mat3 qiuyuzishi3(const Mat4& M, int r, int c);
Mat2 qiuyuzishi2(const Mat3& M, int r, int c);

struct Form10Solution {
    Mat4 given{};
    bool pivotFound = false;        // false only for a matrix without 1 or -1
    Form10Pivot pivot;
    std::string note;               // "按第1 列展开"
    std::vector<Mat4> steps;        // after each elementary operation
    Mat4 transformed{};
    int cofSign = 1;
    Mat3 sub3{};
    std::array<Mat2, 3> sub2{};
    std::array<long long, 3> coef{};       // c_j
    std::array<std::string, 3> coefText{}; // the sign-and-number texts shown,
                                           // "" for a term left out
    std::array<long long, 3> minor2{};     // d_j
    long long value = 0;
};

// The whole solution of the matrix (row i, column j at 4i + j).
Form10Solution solveForm10(const std::array<int, 16>& mat);

}  // namespace ch1
