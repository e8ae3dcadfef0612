#pragma once
// The worked solution of the system of three equations by Cramer's rule,
// without its window: D, D1, D2, D3 and the reduced values D1/D, D2/D, D3/D.
#include <array>
#include <string>

namespace ch1 {

using Aug3 = std::array<std::array<int, 5>, 4>;      // (1..3, 1..4): x, y, z, right-hand side
using Det3 = std::array<std::array<long long, 3>, 3>;

struct Form11Solution {
    long long D = 0;
    std::array<long long, 4> Dk{};       // D1, D2, D3 in 1..3
    std::array<Det3, 4> matrix{};        // 0: the coefficients; k: column k replaced
    std::array<std::string, 4> answer{}; // 1..3: Dk / D as a reduced FracStr (the keys); "" when D is 0
};

long long det3(const Det3& a);

// The solution of the system `aug`. D = 0 (no unique solution; the generator
// never draws it) leaves the answers empty.
Form11Solution solveForm11(const Aug3& aug);

}  // namespace ch1
