#pragma once
// The worked-solution windows of problems 11 to 13, one file each; they also
// explain bank problems 41 to 43 of the comprehensive test. Windows 11 and 13
// share the characteristic determinant and the eigenvector blocks.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string>

#include "chapter5/solutions/ch5solution.h"

namespace fx {
class MatrixBox;
}

namespace ch5 {

void registerFrm5T11();  // eigenvalues and eigenvectors
void registerFrm5T12();  // x and y from the characteristic polynomials
void registerFrm5T13();  // diagonalising A

namespace t11to13 {

// The number in "(A ... E)x = 0" for the eigenvalue e: " - " for 1, " + " for
// -1, "+3" for -3, "-4" for 4.
QString coefficient(const std::string& e);

// |A - lambda E| with its entries in the labels `names` (row by row) and a
// "-lambda" after each diagonal entry, placed on the line.
fx::MatrixBox* characteristic(Ch5Solution* w, shell::TextLine& l, const QStringList& names,
                              const QStringList& values);

// The Label1 numbers of one eigenvalue's block: "当", the value, "时，解方程组
// (A", the coefficient, "E)x = 0，即", the first of the nine entries of
// A - lambda E, "得基础解系", the first of the three entries of the vector.
struct Block {
    int when, value, solve, coefficient, equation, matrix, basis, vector;
};
// The blocks of the three eigenvalues, as Frm5T11 and Frm5T13 both number them.
inline constexpr Block kBlocks[3] = {
    {38, 39, 40, 41, 42, 43, 52, 53}, {81, 80, 79, 78, 77, 68, 67, 64}, {103, 102, 101, 100, 99, 90, 89, 86}};
// Lays block k (1..3) out from `top`: the equation for e, A - eE beside the
// unknowns `unknowns` (a column markup) and its fundamental solution p.
// `more` adds to the vector's line. Returns the top of the line after it.
double eigenBlock(Ch5Solution* w, double left, double top, const Block& b, int k,
                  const std::array<std::string, 9>& A, const std::string& e, const std::array<std::string, 3>& p,
                  const QString& unknowns, const std::function<void(shell::TextLine&)>& more = {});

// A number label: its "-" drawn as the minus sign.
void numberLook(vb::Label* l);

}  // namespace t11to13

}  // namespace ch5
