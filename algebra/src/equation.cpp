/*
 * Builds the text of a linear equation from its five integers and tests two rows for proportional
 * left sides; the two functions share no state.
 */
#include "algebra/equation.h"

#include <vector>

#include "algebra/terms.h"

namespace alg {

std::string equationText(const std::array<long long, 5>& row) {
    static const char* const kUnknowns[4] = {"x", "y", "z", "w"};
    std::vector<Term> terms;
    for (int j = 0; j < 4; ++j) terms.push_back({std::to_string(row[j]), kUnknowns[j]});
    return combination(terms) + "=" + std::to_string(row[4]);
}

bool proportionalCoefficients(const std::array<long long, 5>& r1, const std::array<long long, 5>& r2) {
    // A row of four zeros passes against any other row.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (r1[i] * r2[j] != r1[j] * r2[i]) return false;
    return true;
}

}  // namespace alg
