#pragma once
// Linear equations in x, y, z, w with integer coefficients, as the sheets
// write them, and the test that keeps two drawn equations apart.
#include <array>
#include <string>

namespace alg {

// The row (a, b, c, d | e) as the equation the sheet shows ("x+ y-3z - w=1",
// "3x - y-3z+4w=4", "+5y - z+ w=7", "2x    + w=-30"): each term in its own
// form ("+ " for 1 after the first column, " - " for -1, "+" before a larger
// positive one), a missing term as two blanks, the blanks at both ends
// dropped, then "=" and the right-hand side.
std::string equationText(const std::array<long long, 5>& row);

// Whether the coefficient parts (a, b, c, d) of two rows are proportional:
// the two equations then have rank 1 together, or no common solution.
bool proportionalCoefficients(const std::array<long long, 5>& r1, const std::array<long long, 5>& r2);

}  // namespace alg
