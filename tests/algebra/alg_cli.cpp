// Reads one request per line from stdin, fields separated by tabs, and prints
// one result line per request, so a script can check thousands of cases in
// one process:
//   reduce s | mul a b | addmul a b k | num s | den s
//   rref a b e11 .. eab | rank a b e11 .. eab | ech45 e11 .. e45
//   det n e00 .. e(n-1)(n-1)
//   ptext p | padd p q | pmul p q | pdiv p q   (polynomial texts in, polyText out)
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "algebra/algebra.h"

namespace {

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t k = line.find('\t', start);
        out.push_back(line.substr(start, k == std::string::npos ? std::string::npos : k - start));
        if (k == std::string::npos) break;
        start = k + 1;
    }
    return out;
}

std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "\t" : "") + v[i];
    return out;
}

std::string field(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : ""; }

alg::FracMatrix matrixFrom(const std::vector<std::string>& f, size_t first, int a, int b) {
    alg::FracMatrix M = alg::makeFracMatrix(a, b);
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= b; ++j) M[i][j] = field(f, first + (i - 1) * b + (j - 1));
    return M;
}

std::vector<std::string> entries(const alg::FracMatrix& M, int a, int b) {
    std::vector<std::string> out;
    for (int i = 1; i <= a; ++i)
        for (int j = 1; j <= b; ++j) out.push_back(M[i][j]);
    return out;
}

std::string answer(const std::vector<std::string>& f) {
    const std::string& op = f[0];
    if (op == "reduce") return alg::fracReduce(field(f, 1));
    if (op == "mul") return alg::fracMul(field(f, 1), field(f, 2));
    if (op == "addmul") return alg::fracAddMul(field(f, 1), field(f, 2), field(f, 3));
    if (op == "num") return std::to_string(alg::fracNum(field(f, 1)));
    if (op == "den") return std::to_string(alg::fracDen(field(f, 1)));
    if (op == "rref" || op == "rank") {
        const int a = std::stoi(field(f, 1)), b = std::stoi(field(f, 2));
        alg::FracMatrix M = matrixFrom(f, 3, a, b);
        if (op == "rank") return std::to_string(alg::matRank(M, a, b));
        alg::rref(M, a, b);
        return join(entries(M, a, b));
    }
    if (op == "ech45") {
        alg::FracMatrix M = matrixFrom(f, 1, 4, 5);
        alg::echelon45(M);
        return join(entries(M, 4, 5));
    }
    if (op == "det") {
        const int n = std::stoi(field(f, 1));
        alg::FracMatrix M(n, std::vector<std::string>(n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) M[i][j] = field(f, 2 + i * n + j);
        return alg::detFrac(M);
    }
    const alg::duoxiangshi p = alg::polyParse(field(f, 1));
    if (op == "ptext") return alg::polyText(p);
    const alg::duoxiangshi q = alg::polyParse(field(f, 2));
    if (op == "padd") return alg::polyText(alg::polyAdd(p, q));
    if (op == "pmul") return alg::polyText(alg::polyMul(p, q));
    if (op == "pdiv") return alg::polyText(alg::polyDiv(p, q));
    return "?";
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    std::ostringstream out;
    while (std::getline(std::cin, line)) out << answer(split(line)) << '\n';
    std::cout << out.str();
    return 0;
}
