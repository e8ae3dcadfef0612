#pragma once
// What each chapter-5 solution window explains: the parameters of its
// problem as a paper drew them, without widgets. A window shows these and
// what the problem's key functions compute from them. The chapter paper
// gives them through solutionInput(); a comprehensive paper gives the same
// types for the bank problems that share the windows (12 to 16, 28, 29, 41
// to 45), so each window explains whichever paper opened it.
#include <any>
#include <array>
#include <string>
#include <string_view>

#include "chapter5/paper/ch5paper.h"

namespace ch5 {

// Problems 1 to 5: the number of the statement drawn from the window's bank;
// 0 names none.
struct StatementInput {
    int statement = 0;
};
struct T6Input {
    std::array<std::string, 6> entries;  // the two vectors as shown, one entry "t"
};
struct T7Input {
    std::array<int, 3> lambda{};  // the eigenvalues
};
struct T8Input {
    T8Params f;
};
struct T9Input {
    std::array<int, 6> c{};  // coefficients of x², y², z², xy, xz, yz
};
struct T10Input {
    std::array<int, 2> d{};  // the non-zero eigenvalues of B / 9
};
// Problems 11 and 13: the drawn similarity A = P D P^-1.
struct SimilarInput {
    Similar s;
};
struct T12Input {
    Similar s;
    int xAt = 4;  // the entry of A shown as "x"
    int yAt = 9;  // the entry of B's diagonal shown as "y" (9..11)
};
struct T14Input {
    int variant = 1;                   // which orthogonal Q (1..3)
    std::array<long long, 3> eigen{};  // lambda1..lambda3
};
struct T15Input {
    std::array<long long, 9> m{};  // the form's matrix by rows; M12 and M21 stand as "a"
};

// The input of the solution window `window` ("Frm5T1" .. "Frm5T15") on
// paper p, or of the drawn variant's proof window (a proof::ProofInput);
// empty for another name.
std::any solutionInput(const Paper& p, std::string_view window);

}  // namespace ch5
