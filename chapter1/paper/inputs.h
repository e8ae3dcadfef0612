#pragma once
// What each chapter-1 solution window explains: the parameters of its
// problem as a paper drew them, without widgets. A window shows these and
// what the problem's key functions compute from them. The chapter paper
// gives them through solutionInput(); a comprehensive paper gives the same
// types for the bank problems that share the windows (problems 3, 4, 6, 8, 10
// and 11 of the chapter), so each window explains whichever paper opened it.
// Arrays count from 1 where Paper's do; element 0 is unused there.
#include <any>
#include <array>
#include <string_view>

#include "chapter1/paper/ch1paper.h"

namespace ch1 {

// Problems 1, 6 and 8: a permutation of 1..n (problem 8: the column indices
// of the term).
struct PermutationInput {
    int n = 0;
    std::array<int, 10> perm{};  // 1..n
};
// Problems 2 and 7: the order of the determinant.
struct OrderInput {
    int n = 0;
};
// Problem 3: the rows r and s of a_r1 A_s1 + a_r2 A_s2 + a_r3 A_s3.
struct T3Input {
    int r = 0, s = 0;
};
struct T4Input {
    std::array<std::array<int, 5>, 4> coef{};  // (1..3, 1..3)
};
// Problem 5: the value of D.
struct T5Input {
    int d = 0;
};
// Problem 9: the determinant and the element a_rs asked about.
struct T9Input {
    std::array<std::array<int, 3>, 3> m{};  // (0..2, 0..2)
    int r = 0, s = 0;
};
struct T10Input {
    int diagonal = 0, other = 0;
};
struct T11Input {
    std::array<int, 16> m{};  // row i, column j at 4i + j
};
struct T12Input {
    std::array<std::array<int, 5>, 4> aug{};  // (1..3, 1..4): x, y, z, right-hand side
};
struct T13Input {
    std::array<std::array<long long, 5>, 5> coef{};  // (1..4, 1..4)
    std::array<std::array<int, 5>, 5> mask{};        // 1 where the entry carries x
};
// Problem 14: the determinant and the row k whose minors are summed.
struct T14Input {
    std::array<std::array<int, 5>, 5> m{};  // (1..4, 1..4)
    int k = 0;
};
struct T15Input {
    std::array<std::array<long long, 4>, 4> a{};  // (1..3, 1..3)
    std::array<long long, 4> e{};                 // the values of a, 1..3
};

// The input of the solution window `window` ("Form1" .. "Form12",
// "Frm1T10", "Frm1T14", "Frm1T15") on paper p; empty for another name.
std::any solutionInput(const Paper& p, std::string_view window);

}  // namespace ch1
