#pragma once
// What each chapter-2 solution window explains: the parameters of its
// problem as a paper drew them, without widgets. A window shows these and
// what the problem's key functions compute from them. The chapter paper
// gives them through solutionInput(); a comprehensive paper gives the same
// types for the bank problems that share the windows (3, 4, 20, 21, 31, 32
// and 33), so each window explains whichever paper opened it.
#include <any>
#include <array>
#include <string_view>

#include "chapter2/paper/ch2paper.h"

namespace ch2 {

struct T1Input {
    std::array<int, 4> shape{2, 2, 2, 2};  // A is m x n, B is p x q
    bool sum = false;                      // A + B, else AB
};
struct T2Input {
    std::array<long long, 4> a{};  // A by rows
};
struct T3Input {
    bool bFirst = false;  // the right side is B^s A^s (the superscript changes no verdict)
};
struct T4Input {
    std::array<int, 4> shape{2, 2, 2, 2};  // A is d1 x d2, B is d3 x d4
};
struct T5Input {
    int order = 2;
};
struct T6Input {
    std::array<int, 6> a{};  // the entries by rows
    int x = 0;               // where x stands in the left matrix (0..5)
    int y = 3;               // where y stands in the right one (0..5)
};
struct T7Input {
    int n = 2;            // the order of A
    int det = 1;          // |A|
    int k = 1;            // the factor
    bool inverse = true;  // k A^-1, else k A*
};
struct T8Input {
    std::array<int, 8> e{};  // A then B by rows
    int a = 2, b = 2;
    bool minus = true;       // a A - b B, else a A + b B
};
struct T9Input {
    std::array<int, 8> ab{1, 0, 0, 1};  // A then B of AX = B, by rows; A regular
};
struct T10Input {
    std::array<std::array<int, 3>, 2> c{};  // coefficients of a, b, c in x and in y
};
struct T11Input {
    std::array<int, 26> a{};  // A 2x4, B 4x3, C 3x2 by rows
    int k1 = 2, k2 = 2;       // k2 with its sign
};
struct T12Input {
    Matrix3 a{1, 0, 0, 0, 1, 0, 0, 0, 1};  // regular
};
struct T13Input {
    Matrix3 b{};  // B - E regular
};
struct T14Input {
    int p1 = 1, p2 = 3, p3 = 1;  // (A + p1E)(A + p2E) = p3E
};
struct T15Input {
    std::array<long long, 4> c{}, d{};  // the diagonal blocks by rows
    int k = 2;                          // the exponent
};

// The input of the solution window `window` ("Frm2T1" .. "Frm2T15", problem
// 5's spelled "Frm2t5") on paper p, or of the proof window (a
// proof::ProofInput); empty for another name.
std::any solutionInput(const Paper& p, std::string_view window);

}  // namespace ch2
