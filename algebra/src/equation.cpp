#include "algebra/equation.h"

namespace alg {

namespace {

std::string coefficientText(long long c, int column) {
    if (c == 0) return " ";
    if (c == 1) return column == 0 ? " " : "+ ";
    if (c == -1) return " - ";
    if (c > 1 && column > 0) return "+" + std::to_string(c);
    return std::to_string(c);
}

std::string withoutOuterBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string equationText(const std::array<long long, 5>& row) {
    static const char* const kUnknowns[4] = {"x", "y", "z", "w"};
    std::string text;
    for (int j = 0; j < 4; ++j) text += coefficientText(row[j], j) + (row[j] == 0 ? " " : kUnknowns[j]);
    return withoutOuterBlanks(text) + "=" + std::to_string(row[4]);
}

bool proportionalCoefficients(const std::array<long long, 5>& r1, const std::array<long long, 5>& r2) {
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (r1[i] * r2[j] != r1[j] * r2[i]) return false;
    return true;
}

}  // namespace alg
