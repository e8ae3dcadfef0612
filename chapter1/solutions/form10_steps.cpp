#include "chapter1/solutions/form10_steps.h"

#include <cstdlib>

#include "chapter1/paper/ch1paper.h"
#include "algebra/matrix.h"
#include "algebra/terms.h"

namespace ch1 {

// The counting and the texts behind the choice of pivot and the expansion.
namespace expansion {

int zerosInRow(const Mat4& a, int i) {
    int n = 0;
    for (int j = 0; j < 4; ++j) n += a[i][j] == 0;
    return n;
}

int zerosInCol(const Mat4& a, int j) {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += a[i][j] == 0;
    return n;
}

// The coefficient in front of a 2nd-order determinant as a textbook writes
// it, the window spacing it from its neighbours: "14", "-3" first, "- 6",
// "+ " after; "" for a zero term, which is not shown.
std::string coefText(long long c, bool first) {
    const std::string t = alg::coefficient(c, first, true, {.spaced = true});
    const auto b = t.find_first_not_of(' ');
    return b == std::string::npos ? "" : t.substr(b, t.find_last_not_of(' ') - b + 1);
}

long long exactDet(const Mat4& a) {
    alg::FracMatrix m(4, std::vector<std::string>(4));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = plain(a[i][j]);
    return alg::val(alg::detFrac(m)).integer;
}

// M without row r and column c, order kept.
template <size_t N>
std::array<std::array<long long, N - 1>, N - 1> minorOf(const std::array<std::array<long long, N>, N>& M, int r,
                                                       int c) {
    std::array<std::array<long long, N - 1>, N - 1> out{};
    for (int i = 0, oi = 0; i < static_cast<int>(N); ++i) {
        if (i == r) continue;
        for (int j = 0, oj = 0; j < static_cast<int>(N); ++j)
            if (j != c) out[oi][oj++] = M[i][j];
        ++oi;
    }
    return out;
}

}  // namespace expansion

Form10Pivot xzrorc(const Mat4& a) {
    Form10Pivot p;
    int best = 0;
    for (int i = 3; i >= 0; --i)
        for (int j = 3; j >= 0; --j) {
            if (std::llabs(a[i][j]) != 1) continue;
            const int rz = expansion::zerosInRow(a, i), cz = expansion::zerosInCol(a, j);
            const bool byRow = rz > cz;
            const int count = byRow ? rz : cz;
            if (count >= best) {
                best = count;
                p.pivotRow = i;
                p.pivotCol = j;
                p.expandKind = byRow ? "r" : "c";
            }
        }
    return p;
}

void chudengbianhuan(Mat4& a, int r, int c, const std::string& kind, std::vector<Mat4>* steps) {
    // The pivot is 1 or -1, so dividing by it is multiplying by it and every
    // factor stays a whole number.
    const long long pivot = a[r][c];
    if (kind == "r") {
        for (int k = 0; k < 4; ++k) {
            if (k == c || a[r][k] == 0) continue;
            const long long f = a[r][k] * pivot;
            for (int m = 0; m < 4; ++m) a[m][k] -= f * a[m][c];
            if (steps) steps->push_back(a);
        }
    } else if (kind == "c") {
        for (int k = 0; k < 4; ++k) {
            if (k == r || a[k][c] == 0) continue;
            const long long f = a[k][c] * pivot;
            for (int m = 0; m < 4; ++m) a[k][m] -= f * a[r][m];
            if (steps) steps->push_back(a);
        }
    }
}

Mat3 qiuyuzishi3(const Mat4& M, int r, int c) { return expansion::minorOf(M, r, c); }
Mat2 qiuyuzishi2(const Mat3& M, int r, int c) { return expansion::minorOf(M, r, c); }

Form10Solution solveForm10(const std::array<int, 16>& mat) {
    Form10Solution s;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) s.given[i][j] = mat[4 * i + j];

    s.pivot = xzrorc(s.given);
    s.pivotFound = !s.pivot.expandKind.empty();
    if (!s.pivotFound) {
        // No entry 1 or -1 (the generators never draw such a matrix): there is
        // nothing to eliminate with whole numbers, only the value is shown.
        s.transformed = s.given;
        s.value = expansion::exactDet(s.given);
        return s;
    }
    const int r = s.pivot.pivotRow, c = s.pivot.pivotCol;
    s.note = s.pivot.expandKind == "r" ? "按第" + plain(r + 1) + " 行" + "展开"
                                       : "按第" + plain(c + 1) + " 列" + "展开";
    s.transformed = s.given;
    chudengbianhuan(s.transformed, r, c, s.pivot.expandKind, &s.steps);

    s.sub3 = qiuyuzishi3(s.transformed, r, c);
    s.cofSign = s.transformed[r][c] < 0 ? -1 : 1;
    if ((r + c) % 2 != 0) s.cofSign = -s.cofSign;

    bool written = false;  // a term before this one is shown
    for (int j = 0; j < 3; ++j) {
        const Mat2& m = s.sub2[j] = qiuyuzishi2(s.sub3, 0, j);
        s.minor2[j] = m[0][0] * m[1][1] - m[1][0] * m[0][1];
        const long long b = s.sub3[0][j];
        s.coef[j] = s.cofSign * (j % 2 == 0 ? 1 : -1) * b;
        s.coefText[j] = expansion::coefText(s.coef[j], !written);
        written = written || s.coef[j] != 0;
        s.value += s.coef[j] * s.minor2[j];
    }
    // A first row of zeros: the expansion is 0.
    if (s.coef == std::array<long long, 3>{}) s.coefText[0] = "0";
    return s;
}

}  // namespace ch1
