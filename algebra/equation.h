#pragma once
// Linear equations in x, y, z, w with integer coefficients, as the sheets
// write them, and the test that keeps two drawn equations apart.
#include <array>
#include <string>

namespace alg {

// The row (a, b, c, d | e) as the equation the sheet shows, its terms as a
// textbook writes them (algebra/terms.h): "x+y-3z-w=1", "5y-z+w=7",
// "2x+w=-30".
std::string equationText(const std::array<long long, 5>& row);

// Whether the coefficient parts (a, b, c, d) of two rows are proportional:
// the two equations then have rank 1 together, or no common solution.
bool proportionalCoefficients(const std::array<long long, 5>& r1, const std::array<long long, 5>& r2);

}  // namespace alg
