// Problems 11 to 15 of the chapter-1 paper. Every draw takes a fresh U in the
// order the problem lists it, redraws included, so a seed gives the same paper
// everywhere.
#include <algorithm>
#include <optional>

#include "algebra/terms.h"
#include "chapter1/paper/ch1paper.h"
#include "platform/core/rng.h"

namespace ch1 {

// ------------------------------------------------------------ keys

long long t11Key(const std::array<int, 16>& m) {
    alg::FracMatrix d(4, std::vector<std::string>(4));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) d[i][j] = plain(m[4 * i + j]);
    return alg::val(alg::detFrac(d)).integer;
}

std::array<std::string, 4> t12Key(const std::array<std::array<int, 5>, 4>& a) {
    std::array<std::string, 4> x{};
    const long long D = sarrus(a);
    const std::string r = D > 0 ? "1/" + plain(D) : "-1/" + plain(-D);
    for (int c = 1; c <= 3; ++c) {
        auto m = a;
        for (int i = 1; i <= 3; ++i) m[i][c] = a[i][4];
        x[c] = alg::fracMul(plain(sarrus(m)), r);
    }
    return x;
}

long long t13Lead(const std::array<std::array<long long, 5>, 5>& coef, const std::array<std::array<int, 5>, 5>& mask) {
    long long lead = 0;
    for (int k : t13Terms(mask)) {
        const auto& perm = perm4Table()[k];
        long long product = 1;
        for (int r = 1; r <= 4; ++r) product *= coef[r][perm[r]];
        lead += inversions(perm, 1, 4) % 2 == 0 ? product : -product;
    }
    return lead;
}

std::string t14Key(const std::array<std::array<int, 5>, 5>& m, int k) {
    // Row k replaced by the signs (-1)^(k+j): expanding along it sums the
    // minors of row k of the shown matrix.
    alg::FracMatrix d(4, std::vector<std::string>(4));
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) d[i - 1][j - 1] = i == k ? ((k + j) % 2 == 0 ? "1" : "-1") : plain(m[i][j]);
    return alg::detFrac(d);
}

bool t15IsRoot(long long value, const std::array<long long, 4>& roots) {
    return value == roots[1] || value == roots[2] || value == roots[3];
}

// ------------------------------------------------------------ texts and terms

std::string t12Equation(const std::array<int, 5>& row) {
    return alg::combination({{plain(row[1]), "x"}, {plain(row[2]), "y"}, {plain(row[3]), "z"}}) + " = " +
           plain(row[4]);
}

std::array<std::string, 3> t15Equations(const std::array<std::array<long long, 4>, 4>& A) {
    static const char* const kUnknowns[4] = {"", "x", "y", "z"};
    std::array<std::string, 3> out;
    for (int i = 1; i <= 3; ++i) {
        std::vector<alg::Term> terms;
        for (int j = 1; j <= 3; ++j)
            // The diagonal entry of A - aE: "(3-a)", "-a" where A's is 0.
            terms.push_back({j == i ? alg::combination({{plain(A[i][j]), ""}, {"-1", "a"}}) : plain(A[i][j]),
                             kUnknowns[j]});
        out[i - 1] = alg::combination(terms) + " = 0";
    }
    return out;
}

std::string t13EntryText(long long coef, bool hasX) {
    if (!hasX) return plain(coef);
    if (coef == 1) return "x";
    if (coef == -1) return "-x";
    return plain(coef) + "x";
}

const std::array<std::array<int, 5>, 25>& perm4Table() {
    static const std::array<std::array<int, 5>, 25> table = [] {
        static constexpr int kRows[24] = {1234, 1243, 1324, 1342, 1432, 1423, 2134, 2143,
                                          2314, 2341, 2413, 2431, 3124, 3142, 3214, 3241,
                                          3412, 3421, 4123, 4132, 4213, 4231, 4312, 4321};
        std::array<std::array<int, 5>, 25> t{};
        for (int k = 1; k <= 24; ++k)
            for (int j = 4, v = kRows[k - 1]; j >= 1; --j, v /= 10) t[k][j] = v % 10;
        return t;
    }();
    return table;
}

std::vector<int> t13Terms(const std::array<std::array<int, 5>, 5>& mask) {
    std::vector<int> terms;
    for (int k = 1; k <= 24; ++k) {
        bool allX = true;
        for (int r = 1; r <= 4; ++r) allX = allX && mask[r][perm4Table()[k][r]] != 0;
        if (allX) terms.push_back(k);
    }
    return terms;
}

// ------------------------------------------------------------ generators

std::array<int, 16> drawT11() {
    int a[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i][j] = static_cast<int>(rnd::rndInt(20, -10));
    // No row or column may keep more than one zero, so that the worked
    // solution always finds a row or column to expand along.
    for (int i = 0; i < 4; ++i) {
        const int zeros = static_cast<int>(std::count(a[i], a[i] + 4, 0));
        if (zeros >= 3)
            for (int j = 0; j < 4; ++j) a[i][j] = j + 1;
        else if (zeros == 2)
            *std::find(a[i], a[i] + 4, 0) = 1;
    }
    for (int j = 0; j < 4; ++j) {
        int zeros = 0;
        for (int i = 0; i < 4; ++i) zeros += a[i][j] == 0;
        if (zeros >= 3) {
            for (int i = 0; i < 4; ++i) a[i][j] = i + 1;
        } else if (zeros == 2) {
            for (int i = 0; i < 4; ++i)
                if (a[i][j] == 0) {
                    a[i][j] = 1;
                    break;
                }
        }
    }
    bool unit = false;
    for (const auto& row : a)
        for (int v : row) unit = unit || v == 1 || v == -1;
    if (!unit) a[0][0] = 1;

    std::array<int, 16> m{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m[4 * i + j] = a[i][j];
    return m;
}

void setT11(Paper& p) {
    p.t11Mat = drawT11();
    for (int k = 0; k < 16; ++k) p.setCaption(arrayName("Label7", k), plain(p.t11Mat[k]));
}

void setT12(Paper& p) {
    auto& a = p.t12Aug;
    a = {};
    // A singular system would have no unique answer: the whole coefficient
    // matrix is drawn again until D is not 0.
    while (sarrus(a) == 0)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) a[i][j] = static_cast<int>(rnd::rndInt(19, -9));
    for (int i = 1; i <= 3; ++i) a[i][4] = static_cast<int>(rnd::rndInt(19, -9));
    p.setCaption(arrayName("Label91", 0), t12Equation(a[1]));
    p.setCaption(arrayName("Label90", 0), t12Equation(a[2]));
    p.setCaption(arrayName("Label89", 0), t12Equation(a[3]));
}

void setT13(Paper& p) {
    auto& coef = p.t13Coef;
    auto& mask = p.t13Mask;
    auto draw4 = [] { return static_cast<int>(rnd::rndInt(4, 1)); };
    // Two x entries in each of rows 1 to 3, at most two in a column, and row
    // 4 an x in every column with fewer; drawn again while the x^4 terms
    // cancel.
    do {
        int cnt[5] = {};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) {
                mask[r][c] = 0;
                coef[r][c] = rnd::rndInt(19, -9);
            }
        const int c1 = draw4();
        mask[1][c1] = 1;
        ++cnt[c1];
        int c2;
        do c2 = draw4();
        while (c2 == c1);
        mask[1][c2] = 1;
        ++cnt[c2];
        for (int r = 2; r <= 3; ++r) {
            int b, d;
            do b = draw4();
            while (cnt[b] > 1);
            mask[r][b] = 1;
            ++cnt[b];
            do d = draw4();
            while (d == b || cnt[d] >= 2);
            mask[r][d] = 1;
            ++cnt[d];
        }
        for (int c = 1; c <= 4; ++c) {
            int used = 0;
            for (int r = 1; r <= 3; ++r) used += mask[r][c];
            if (used != 2) mask[4][c] = 1;
        }
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                if (mask[r][c] == 1 && coef[r][c] == 0) coef[r][c] = r + c;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                p.setCaption(arrayName("Label7", 16 + 4 * (r - 1) + (c - 1)), t13EntryText(coef[r][c], mask[r][c] == 1));
    } while (t13Lead(coef, mask) == 0);
}

void setT14(Paper& p) {
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            p.t14Mat[i][j] = static_cast<int>(rnd::rndInt(11, -5));
            p.setCaption(arrayName("Label7", 32 + 4 * (i - 1) + (j - 1)), blankLed(p.t14Mat[i][j]));
        }
    p.t14K = static_cast<int>(rnd::rndInt(4, 1));
    p.setCaption(arrayName("Label92", 3), plain(p.t14K));
    p.setCaption("Lab14Jd", t14Key(p.t14Mat, p.t14K));
}

namespace {

// Three distinct values of a from 1..3, at least one of them negative: the
// signs by one more draw (one negative, all but one, or all three).
std::array<std::string, 4> drawT15Values() {
    std::array<std::string, 4> e;
    for (int i = 1; i <= 3; ++i) e[i] = plain(rnd::rndInt(3, 1));
    const int m = static_cast<int>(rnd::rndInt(3, 1));
    if (m == 1) {
        const int k = static_cast<int>(rnd::rndInt(3, 1));
        e[k] = alg::fracMul(e[k], "-1");
    } else if (m == 2) {
        const int k = static_cast<int>(rnd::rndInt(3, 1));
        for (int i = 1; i <= 3; ++i)
            if (i != k) e[i] = alg::fracMul(e[i], "-1");
    } else {
        for (int i = 1; i <= 3; ++i) e[i] = alg::fracMul(e[i], "-1");
    }
    // The three values of a must be distinct for the key to list three.
    if (e[1] == e[2] && e[2] != e[3]) e[2] = "4";
    if (e[2] == e[3] && e[1] != e[2]) e[2] = "4";
    if (e[1] == e[3] && e[2] != e[3]) e[3] = "4";
    if (e[1] == e[2] && e[2] == e[3]) {
        e[2] = e[2] == "-1" ? "1" : "-1";
        e[3] = "4";
    }
    return e;
}

// A 3x3 integer matrix P of rank 3 whose inverse Q is integral too.
void drawUnimodular(alg::FracMatrix& P, alg::FracMatrix& Q) {
    for (bool integral = false; !integral;) {
        do {
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) P[i][j] = plain(rnd::rndInt(7, -3));
        } while (alg::matRank(P, 3, 3) != 3);
        alg::FracMatrix W = alg::makeFracMatrix(3, 6);
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) W[i][j] = P[i][j];
            W[i][i + 3] = "1";
        }
        alg::rref(W, 3, 6);
        integral = true;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                Q[i][j] = W[i][j + 3];
                if (Q[i][j].find('/') != std::string::npos) integral = false;
            }
    }
}

}  // namespace

void setT15(Paper& p) {
    const std::array<std::string, 4> e = drawT15Values();
    alg::FracMatrix D = alg::makeFracMatrix(3, 3);
    for (int i = 1; i <= 3; ++i) D[i][i] = e[i];

    // A = P D P^-1 with an integral P^-1 is an integer matrix with the values
    // of a as its eigenvalues.
    alg::FracMatrix P = alg::makeFracMatrix(3, 3), Q = alg::makeFracMatrix(3, 3);
    drawUnimodular(P, Q);
    alg::FracMatrix W = alg::makeFracMatrix(3, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            W[i][j] = "";
            for (int k = 1; k <= 3; ++k) W[i][j] = alg::fracAddMul(W[i][j], alg::fracMul(P[i][k], D[k][j]), "1");
        }
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            std::string a;
            for (int k = 1; k <= 3; ++k) a = alg::fracAddMul(a, alg::fracMul(W[i][k], Q[k][j]), "1");
            p.setCaption(arrayName("Lab15Jd", 3 * (i - 1) + j - 1), a);
            p.t15A[i][j] = alg::val(a).integer;
        }
        p.t15E[i] = alg::val(e[i]).integer;
        p.setCaption(arrayName("Lab15Jd", 8 + i), e[i]);
    }
    p.setCaption(arrayName("Lab15Jd", 12), e[1] + "," + e[2] + "," + e[3]);
    const auto eq = t15Equations(p.t15A);
    p.setCaption(arrayName("Label94", 1), eq[0]);
    p.setCaption(arrayName("Label95", 1), eq[1]);
    p.setCaption(arrayName("Label96", 1), eq[2]);
}

// ------------------------------------------------------------ scoring

int scoreT11(const Paper& p, const Answers& a, Score& s) {
    const bool right = ans::isWhole(ans::answer(a, "Text1"), t11Key(p.t11Mat));
    s.mark("Text1", right);
    return right ? 9 : 0;
}

// Each value a reduced fraction equal to the key's.
int scoreT12(const Paper& p, const Answers& a, Score& s) {
    const auto key = t12Key(p.t12Aug);
    int right = 0;
    const char* const xyz[] = {"", "Text14", "Text15", "Text16"};
    for (int c = 1; c <= 3; ++c) {
        const bool ok = ans::fraction(ans::answer(a, xyz[c])) == key[c];
        s.mark(xyz[c], ok);
        right += ok;
    }
    return 3 * right;
}

int scoreT13(const Paper& p, const Answers& a, Score& s) {
    const bool degree = ans::isWhole(ans::answer(a, "Text17"), kT13Degree);
    const bool lead = ans::isWhole(ans::answer(a, "Text18"), t13Lead(p.t13Coef, p.t13Mask));
    s.mark("Text17", degree);
    s.mark("Text18", lead);
    return degree && lead ? 9 : degree ? 4 : lead ? 6 : 0;
}

// The key the sheet keeps in its hidden label, as text.
int scoreT14(const Paper& p, const Answers& a, Score& s) {
    const bool right = ans::sameText(ans::answer(a, "Text20"), p.caption("Lab14Jd"));
    s.mark("Text20", right);
    return right ? 9 : 0;
}

int scoreT15(const Paper& p, const Answers& a, Score& s) {
    const char* const names[] = {"", "Text21", "Text22", "Text23"};
    std::optional<long long> answer[4];
    for (int i = 1; i <= 3; ++i) {
        s.mark(names[i], false);
        answer[i] = ans::wholeNumber(ans::answer(a, names[i]));
    }
    // The key is the comma list e1,e2,e3 of the hidden label.
    std::array<long long, 4> root{};
    if (const auto key = ans::numberList(p.caption("Lab15Jd(12)"), 3); key && key->size() == 3)
        std::copy(key->begin(), key->end(), root.begin() + 1);
    // Each distinct right value earns once, in whatever box it stands.
    int points = 0;
    for (int i = 1; i <= 3; ++i) {
        if (!answer[i] || !t15IsRoot(*answer[i], root)) continue;
        bool repeated = false;
        for (int j = 1; j < i; ++j) repeated = repeated || answer[j] == answer[i];
        if (repeated) continue;
        s.mark(names[i], true);
        points += 3;
    }
    return points;
}

void keyAnswers11to15(const Paper& p, std::map<std::string, std::string>& out) {
    out["Text1"] = plain(t11Key(p.t11Mat));
    const auto x = t12Key(p.t12Aug);
    out["Text14"] = x[1];
    out["Text15"] = x[2];
    out["Text16"] = x[3];
    out["Text17"] = plain(kT13Degree);
    out["Text18"] = plain(t13Lead(p.t13Coef, p.t13Mask));
    out["Text20"] = p.caption("Lab14Jd");
    out["Text21"] = p.caption("Lab15Jd(9)");
    out["Text22"] = p.caption("Lab15Jd(10)");
    out["Text23"] = p.caption("Lab15Jd(11)");
}

}  // namespace ch1
