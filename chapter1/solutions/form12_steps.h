#pragma once
// The worked solution of the x^4 coefficient of the 4th-order determinant,
// without its window: one line per term that takes an x entry from every row.
#include <array>
#include <string>
#include <vector>

namespace ch1 {

struct Form12Term {
    int perm = 0;                          // row of perm4Table()
    std::array<int, 5> column{};           // p1..p4 in 1..4
    std::array<std::string, 5> subscript{}; // "13": row 1, column 3 (1..4)
    int inversions = 0;
    std::string factors;                   // "(3x)*(4x)*(x)*(-x)"
    long long product = 0;                 // signed: (-1)^inversions times the factors
    std::string line() const;              // factors + " = " + the product's multiple of x
};

struct Form12Solution {
    std::vector<Form12Term> terms;
    long long sum = 0;
    std::string closing;                   // "72-60+12-10 = 14"
};

// The terms of the determinant with these coefficients (1..4, 1..4) whose
// entries all carry x (mask 1), in the order of t13Terms().
Form12Solution solveForm12(const std::array<std::array<long long, 5>, 5>& coef,
                           const std::array<std::array<int, 5>, 5>& mask);

}  // namespace ch1
