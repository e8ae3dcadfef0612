#pragma once
// The worked solution of the x^4 coefficient of the 4th-order determinant,
// without its window: one line per term that takes an x entry from every row.
#include <array>
#include <string>
#include <vector>

#include "algebra/test_state.h"

namespace ch1 {

struct Form12Term {
    int perm = 0;                          // row of Perm4Table
    std::array<int, 5> column{};           // p1..p4 in 1..4
    std::array<std::string, 5> subscript{}; // "13": row 1, column 3 (1..4)
    int inversions = 0;
    std::string factors;                   // "(3x)*(4x)*(2x)*(3x)"
    long long product = 0;                 // signed: (-1)^inversions times the factors
    std::string signedText;                // "-60", "+72"
    std::string line() const;              // factors + " = " + product + "x"
};

struct Form12Solution {
    std::vector<Form12Term> terms;
    long long sum = 0;
    std::string closing;                   // "72-60+12-10 = 14"
};

// The terms listed in Ch1T13Terms(1..Ch1T13TermCount), in that order.
Form12Solution solveForm12(const alg::Ch1Shared& s);

// Entry (r, c) of the determinant as the question sheet writes it: "7",
// "-3", "5x", "x", "-x".
std::string form12EntryText(const alg::Ch1Shared& s, int r, int c);

}  // namespace ch1
