#pragma once
// What each chapter-3 solution window explains: the parameters of its
// problem as a paper drew them, without widgets. A window shows these and
// what the problem's key functions compute from them. The chapter paper
// gives them through solutionInput(); a comprehensive paper gives the same
// types for the bank problems that share the windows (5, 6, 7, 22, 23, 24,
// 34, 35, 36 and 37), so each window explains whichever paper opened it.
#include <any>
#include <array>
#include <string_view>

#include "chapter3/paper/ch3paper.h"

namespace ch3 {

struct T1Input {
    int claim = 1;     // 1 both kinds of operation, 2 rows only, 3 columns only
};
struct T2Input {
    int kind = 1, ops = 1, form = 1;  // as t2KindText, t2OpsText, t2FormText
};
struct T3Input {
    int kind = 1;      // 1 任意矩阵, 2 可逆矩阵
};
struct T4Input {
    int m = 4, n = 4;  // the shape of A
    int rank = 2, order = 2;
};
struct T5Input {
    int relation = 1;  // 1 " = ", 2 " < ", 3 " > "
};
struct T6Input {
    int rank = 2;      // R(A), which the operations keep
};
struct T7Input {
    bool homogeneous = true;
};
struct T8Input {
    std::array<int, 9> a{};  // A by rows
    int variant = 1;         // E_1, E_2, E_3
    bool left = true;        // PA = B, else AP = B
};
struct T9Input {
    int a = 0, b = 0;  // R(A), R(B)
    int kind = 1;      // 1 R(A , B), 2 R(A + B), 3 R(A B)
};
struct T10Input {
    int m = 2, n = 2;  // the shape
    int k = 2;         // the order of the minors
};
struct T11Input {
    std::array<int, 12> a{};  // A (3x4) by rows
};
struct T12Input {
    std::array<int, 20> a{};  // A (4x5) by rows
};
struct T13Input {
    std::array<int, 9> a{};   // A (3x3) by rows
};
struct T14Input {
    std::array<long long, 15> ab{};  // A (3x3) then B (3x2), by rows
};
struct T15Input {
    Augmented m{};  // (A, b) by rows
};

// The input of the solution window `window` ("Frm3T1" .. "Frm3T15") on
// paper p, or of the drawn variant's proof window (a proof::ProofInput);
// empty for another name.
std::any solutionInput(const Paper& p, std::string_view window);

}  // namespace ch3
