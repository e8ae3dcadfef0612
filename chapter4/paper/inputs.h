#pragma once
// What each chapter-4 solution window explains: the parameters of its
// problem as a paper drew them, without widgets. A window shows these and
// what the problem's key functions compute from them. The chapter paper
// gives them through solutionInput(); a comprehensive paper gives the same
// types for the bank problems that share the windows, so each window
// explains whichever paper opened it.
#include <any>
#include <array>
#include <string_view>

#include "chapter4/paper/ch4paper.h"

namespace ch4 {

// Problems 1, 2 and 4: the statement drawn.
struct StatementInput {
    int statement = 1;
};
struct T3Input {
    std::array<long long, 8> xi{};  // xi1 then xi2
};
struct T5Input {
    std::array<long long, 9> v{};   // vector i (0..2) at 3i..3i+2
};
struct T6Input {
    std::array<long long, 9> v{};
    std::array<long long, 3> c{};
};
struct T7Input {
    std::array<long long, 9> n{};   // column j is vector j; (0, 2) is a's value
};
struct T8Input {
    std::array<int, 12> eta{};      // eta1, eta2, eta3
};
// Problems 9 and 10: the shape m*n of A and its rank.
struct RankInput {
    int m = 2, n = 3, r = 2;
};
struct T11Input {
    std::array<int, 20> a{};        // A (4x5) by rows
};
struct T12Input {
    Augmented m{};
};
struct T13Input {
    std::array<long long, 9> a{};   // the basis as the columns of A, by rows
    std::array<long long, 3> beta{};
};
struct T14Input {
    std::array<long long, 9> a{};
    std::array<long long, 9> b{};
};
struct T15Input {
    t15::Entries e{};
};

// The input of the solution window `window` ("Frm4T1" .. "Frm4T15") on
// paper p, or of the drawn variant's proof window (a proof::ProofInput);
// empty for another name.
std::any solutionInput(const Paper& p, std::string_view window);

}  // namespace ch4
