// Problems 1 to 7 of the chapter-4 paper. Every draw takes a fresh U in the
// order the problem lists it, redraws included, so a seed gives the same paper
// everywhere.
#include <algorithm>

#include "chapter4/paper/ch4paper.h"
#include "algebra/matrix.h"
#include "algebra/polynomial.h"
#include "algebra/terms.h"
#include "platform/core/rng.h"

namespace ch4 {
namespace {

std::string lab(int index) { return arrayName("LabT3501", index); }

// Takes a 1-based number and clamps it into the table, so 0 picks the first text and 12 from a
// table of 11 picks the last. The result refers into the array passed, which must outlive it.
template <class T, std::size_t N>
const T& pick(const std::array<T, N>& texts, int i) {
    return texts[static_cast<std::size_t>(std::clamp(i, 1, static_cast<int>(N)) - 1)];
}

std::string truth(bool b) { return b ? "1" : "0"; }

template <std::size_t N>
bool among(int s, const std::array<int, N>& trueOnes) {
    return std::find(trueOnes.begin(), trueOnes.end(), s) != trueOnes.end();
}

}  // namespace

// ------------------------------------------------------------ statements

const std::string& t1Text(int statement) {
    // The table is static because callers get a reference into it. A text's position, counted from
    // 1, is the number t1Key lists when the statement is true, so moving a text means changing
    // that list, and adding one means changing the count in drawTfStatement.
    static const std::array<std::string, 9> t = {
        "线性相关，则 A 中至少有一个向量能由其余向量线性表示",
        "线性相关，则 A 中任意一个向量能由其余向量线性表示",
        "线性相关，则 A 中所有向量都不能由其余向量线性表示",
        "线性无关，则 A 中任意一个向量都不能由其余向量线性表示",
        "线性无关，则 A 中有一个向量能由其余向量线性表示",
        "线性无关，则 A 中一定含有一个零向量",
        "线性无关，则 A 中一定不含零向量",
        "线性相关，则 A 中一定含有一个零向量",
        "线性相关，则 A 中一定不含零向量",
    };
    return pick(t, statement);
}

const std::pair<std::string, std::string>& t2Text(int statement) {
    static const std::array<std::pair<std::string, std::string>, 11> t = {{
        {"A 中任何 r 个向量的线性无关", "部分组与 A 可互相线性表示"},
        {"A 中所有由 r 个向量构成的部", "分组线性无关"},
        {"A 中所有由 r + 1 个向量构成", "的部分组线性无关"},
        {"A 中至少有一个 r 个向量的部", "分组线性无关"},
        {"A 中所有由 r + 1 个向量构成", "的部分组线性相关"},
        {"当 r = m 时，向量组 A 线性", "无关"},
        {"当 r = m 时，向量组 A 线性", "相关"},
        {"当 r < m 时，向量组 A 线性", "无关"},
        {"当 r < m 时，向量组 A 线性", "相关"},
        {"当 m > n 时，向量组 A 一定", "线性无关"},
        {"当 m > n 时，向量组 A 一定", "线性相关"},
    }};
    return pick(t, statement);
}

const std::pair<std::string, std::string>& t4Text(int statement) {
    static const std::array<std::pair<std::string, std::string>, 9> t = {{
        {"Ax = 0 只有零解时，", "Ax = b 有惟一解"},
        {"Ax = b 有惟一解时，", "Ax = 0 有非零解"},
        {"Ax = b 有惟一解时，", "Ax = 0 无非零解"},
        {"Ax = 0 有非零解时，", "Ax = b 有无穷多个解"},
        {"Ax = b 有无穷多个解", "时，Ax = 0 有非零解"},
        {"Ax = b 有无穷多个解", "时，Ax = 0 无非零解"},
        {"Ax = 0 有非零解时，", "Ax = b 可能有解也可能无解"},
        {"u 是 Ax = 0 的通解，", "v 是 Ax = b 的特解，u + v 是 Ax = b 的通解"},
        {"u , v 是 Ax = b 的解时，", "u - v 是 Ax = 0 的解"},
    }};
    return pick(t, statement);
}

// ------------------------------------------------------------ keys

// A dependent group has some vector in the span of the others, an
// independent one none, and no independent group holds the zero vector.
std::string t1Key(int statement) { return truth(among(statement, std::array{1, 4, 7})); }

// A group of rank r: every independent r-part is a maximal independent set,
// every part of r + 1 vectors is dependent; r = m exactly when independent;
// more vectors than components are dependent.
std::string t2Key(int statement) { return truth(among(statement, std::array{1, 4, 5, 6, 9, 11})); }

// Ax = b, when solvable, has the solutions of one particular solution plus
// those of Ax = 0; Ax = 0 having non-zero solutions says nothing about b.
std::string t4Key(int statement) { return truth(among(statement, std::array{3, 5, 7, 8, 9})); }

// Puts the two solutions in as the rows of a 2x4 matrix, going from 0-based xi to 1-based matrix
// places, and gives "1" at rank 2. For (1, 2, 0, -1) and (2, 4, 0, -2) the rank is 1, so the key
// is "0"; a zero solution also gives "0".
std::string t3Key(const std::array<long long, 8>& xi) {
    alg::FracMatrix m = alg::makeFracMatrix(2, 4);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 4; ++j) m[i + 1][j + 1] = plain(xi[4 * i + j]);
    return truth(alg::matRank(m, 2, 4) == 2);
}

std::string t5Key(const std::array<long long, 9>& v) {
    alg::FracMatrix m = alg::makeFracMatrix(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i + 1][j + 1] = plain(v[3 * i + j]);
    return truth(alg::matRank(m, 3, 3) == 3);
}

// Component j adds v[j] c[0], v[3 + j] c[1] and v[6 + j] c[2], since i walks the vectors and j the
// components. With first components 1, -2, 3 and coefficients 2, -3, 4, key[0] is 2 + 6 + 12 = 20.
// The factor "1" makes fracAddMul a plain addition.
std::array<std::string, 3> t6Key(const std::array<long long, 9>& v, const std::array<long long, 3>& c) {
    std::array<std::string, 3> key;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) key[j] = alg::fracAddMul(key[j], alg::fracMul(plain(v[3 * i + j]), plain(c[i])), "1");
    return key;
}

std::array<std::string, 3> t6CoefficientTexts(const std::array<long long, 3>& c) {
    std::array<std::string, 3> t;
    for (int i = 0; i < 3; ++i) t[i] = alg::coefficient(c[i], i == 0, true);
    return t;
}

std::string t7Key(const std::array<long long, 9>& n) { return plain(n[2]); }

// Fills rows and columns 1 to 3 and leaves index 0 at its default. Both outputs are cleared first,
// so whatever the caller held in them is lost.
void t7PolyMatrix(const std::array<long long, 9>& n, std::array<std::array<alg::duoxiangshi, 4>, 4>& mat,
                  std::array<std::array<std::string, 4>, 4>& text) {
    mat = {};
    text = {};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            text[i][j] = plain(n[3 * (i - 1) + (j - 1)]);
            mat[i][j] = alg::polyParse(text[i][j]);
        }
    // The number the loop stored here is the answer, so it is replaced in both arrays: text is
    // what set4T7 shows, and mat carries the letter into the determinant.
    text[1][3] = "a";
    mat[1][3] = alg::polyParse("a");
}

// Expands by the rule of Sarrus, three products with plus and three with minus. Rows (1, 2, a),
// (2, 1, 1), (3, 1, 2) give 2 + 6 + 2a - 3a - 8 - 1 = -a - 1. Its root -1 is the entry that drawT7
// computes there with k1 = k2 = 1: 1 - 2.
std::string t7Determinant(const std::array<std::array<alg::duoxiangshi, 4>, 4>& P,
                          const std::array<std::array<std::string, 4>, 4>& T) {
    using alg::fracMul;
    using alg::polyMul;
    const alg::duoxiangshi minus = alg::polyParse("-1");
    // Only a13 holds a: the four terms without it are fraction products.
    const std::string terms[] = {
        fracMul(fracMul(T[1][1], T[2][2]), T[3][3]),
        fracMul(fracMul(T[1][2], T[2][3]), T[3][1]),
        alg::polyText(polyMul(polyMul(P[1][3], P[2][1]), P[3][2])),
        alg::polyText(polyMul(polyMul(polyMul(P[1][3], P[2][2]), P[3][1]), minus)),
        fracMul(fracMul(fracMul(T[1][2], T[2][1]), T[3][3]), "-1"),
        fracMul(fracMul(fracMul(T[1][1], T[2][3]), T[3][2]), "-1"),
    };
    // The fraction products are parsed back so that all six terms meet as polynomials; polyAdd can
    // then join the two terms in a, for example 2a and -3a into -a.
    alg::duoxiangshi det = alg::polyParse(terms[0]);
    for (int t = 1; t < 6; ++t) det = alg::polyAdd(det, alg::polyParse(terms[t]));
    return alg::polyText(det);
}

// ------------------------------------------------------------ draws

int drawTfStatement(int problem) {
    const int statements = problem == 2 ? 11 : 9;  // the tables of t2Text, and of t1Text and t4Text
    // rndInt takes the number of values and the lowest one, so (9, 1) covers 1 to 9, the same
    // 1-based numbers the texts and keys use.
    return static_cast<int>(rnd::rndInt(statements, 1));
}

// The first draw picks the branch and the later draws depend on it, so their order fixes which
// paper a seed gives. In the dependent branch v1 = (1, 0, 2), v2 = (0, 3, -1), k1 = 2, k2 = 1 make
// v3 = (2, -3, 5).
std::array<long long, 9> drawT5Vectors() {
    std::array<long long, 9> v{};
    if (rnd::U() >= 0.5) {
        // The third vector a combination of the first two: never a basis.
        for (int i = 0; i < 6; ++i) v[i] = rnd::rndInt(9, -4);
        const long long k1 = rnd::rndInt(3, 1);
        const long long k2 = rnd::rndInt(3, 1);
        for (int j = 0; j < 3; ++j) v[6 + j] = k1 * v[j] - k2 * v[3 + j];
    } else {
        // Nine free entries can still turn out dependent, so the branch alone does not settle the
        // answer and t5Key works out the rank.
        for (long long& x : v) x = rnd::rndInt(9, -4);
    }
    return v;
}

// ------------------------------------------------------------ box rules

int t6Points(int wrong) { return wrong == 0 ? 5 : 0; }

// ------------------------------------------------------------ true/false

namespace {

// Works the key out from the stored parameters, so scoring and keyAnswers1to7 share one source and
// neither reads the captions back. Any k other than 1 to 4 is treated as problem 5.
std::string trueFalseKey(const Paper& p, int k) {
    switch (k) {
        case 1: return t1Key(p.t1Statement);
        case 2: return t2Key(p.t2Statement);
        case 3: return t3Key(p.t3Xi);
        case 4: return t4Key(p.t4Statement);
        default: return t5Key(p.t5V);
    }
}

// For problems 1 to 5 the box number is the problem number; problem 7 passes 9, because problem 6
// takes boxes 6 to 8. The box is marked whether right or wrong, and there are no part points.
int scoreOneBox(int k, const std::string& key, int points, const Answers& a, Score& s) {
    const bool right = ans::sameText(ans::answer(a, answerBox(k)), key);
    s.mark(answerBox(k), right);
    return right ? points : 0;
}

}  // namespace

void set4T1(Paper& p) {
    p.t1Statement = drawTfStatement(1);
    p.setCaption("LabT3102(0)", t1Text(p.t1Statement));
    const std::string key = t1Key(p.t1Statement);
    p.setCaption("LabT1Jd", key);
}

void set4T2(Paper& p) {
    p.t2Statement = drawTfStatement(2);
    const auto& [first, second] = t2Text(p.t2Statement);
    p.setCaption("LabT3202(2)", first);
    p.setCaption("LabT3202(3)", second);
    const std::string key = t2Key(p.t2Statement);
    p.setCaption("LabT2Jd(0)", key);
}

// Draws the row count (2 to 9), then the branch, then the entries. The row count is shown but does
// not enter the key, which depends on the two solutions alone.
void set4T3(Paper& p) {
    p.t3Rows = static_cast<int>(rnd::rndInt(8, 2));
    p.setCaption("LabT3302(1)", plain(p.t3Rows) + "*4");
    if (rnd::U() >= 0.5) {
        // The second solution a multiple of the first: never the general one.
        for (int i = 0; i < 4; ++i) p.t3Xi[i] = rnd::rndInt(17, -8);
        // k runs from 2 to 6, so the entries of the second solution can reach 48 in size, against
        // 8 for those drawn freely.
        const long long k = rnd::rndInt(5, 2);
        for (int i = 0; i < 4; ++i) p.t3Xi[4 + i] = p.t3Xi[i] * k;
    } else {
        for (long long& x : p.t3Xi) x = rnd::rndInt(17, -8);
    }
    for (int i = 0; i < 8; ++i) p.setCaption(arrayName("LabT3302", 3 + i), plain(p.t3Xi[i]));
    p.setCaption("LabT3Jd", t3Key(p.t3Xi));
}

void set4T4(Paper& p) {
    p.t4Statement = drawTfStatement(4);
    const auto& [first, second] = t4Text(p.t4Statement);
    p.setCaption("LabT3401(1)", first);
    p.setCaption("LabT3401(2)", second);
    const std::string key = t4Key(p.t4Statement);
    p.setCaption("LabT4Jd", key);
}

void set4T5(Paper& p) {
    p.t5V = drawT5Vectors();
    for (int i = 0; i < 9; ++i) p.setCaption(lab(1 + i), plain(p.t5V[i]));
    p.setCaption("LabT5Jd", t5Key(p.t5V));
}

int scoreT1(const Paper& p, const Answers& a, Score& s) { return scoreOneBox(1, trueFalseKey(p, 1), 3, a, s); }
int scoreT2(const Paper& p, const Answers& a, Score& s) { return scoreOneBox(2, trueFalseKey(p, 2), 3, a, s); }
int scoreT3(const Paper& p, const Answers& a, Score& s) { return scoreOneBox(3, trueFalseKey(p, 3), 3, a, s); }
int scoreT4(const Paper& p, const Answers& a, Score& s) { return scoreOneBox(4, trueFalseKey(p, 4), 3, a, s); }
int scoreT5(const Paper& p, const Answers& a, Score& s) { return scoreOneBox(5, trueFalseKey(p, 5), 3, a, s); }

// ------------------------------------------------------------ problem 6

void set4T6(Paper& p) {
    for (long long& x : p.t6V) x = rnd::rndInt(8, -4);
    for (long long& c : p.t6C) c = rnd::rndInt(6, 2);
    // The coefficients come from 2 to 7, so none is zero, and turning the sign of one of them
    // gives exactly one negative.
    const int negative = static_cast<int>(rnd::rndInt(3, 1));
    p.t6C[negative - 1] = -p.t6C[negative - 1];
    for (int i = 0; i < 9; ++i) p.setCaption(lab(16 + i), plain(p.t6V[i]));
    const auto coefficients = t6CoefficientTexts(p.t6C);
    for (int i = 0; i < 3; ++i) p.setCaption(lab(27 + i), coefficients[i]);
    const auto key = t6Key(p.t6V, p.t6C);
    for (int j = 0; j < 3; ++j) p.setCaption(arrayName("LabT6Jd", j), key[j]);
}

int scoreT6(const Paper& p, const Answers& a, Score& s) {
    const auto key = t6Key(p.t6V, p.t6C);
    int wrong = 0;
    for (int j = 0; j < 3; ++j) wrong += !ans::sameText(ans::answer(a, answerBox(6 + j)), key[j]);
    // One wrong component makes the whole vector wrong: all three red.
    for (int j = 0; j < 3; ++j) s.mark(answerBox(6 + j), wrong == 0);
    return t6Points(wrong);
}

// ------------------------------------------------------------ problem 7

std::array<long long, 9> drawT7() {
    std::array<long long, 9> n{};
    auto at = [&n](int i, int j) -> long long& { return n[3 * (i - 1) + (j - 1)]; };
    // The third column is a combination of the first two, so the determinant
    // is (a - a13)·M13; a non-zero minor M13 leaves exactly one root.
    do {
        // A rejected matrix is dropped whole: the next pass draws both columns again, each from
        // row 1 down, and then new k1 and k2. Keeping part of it would shift the later draws of a
        // seed.
        for (int c = 1; c <= 2; ++c)
            for (int i = 1; i <= 3; ++i) at(i, c) = rnd::rndInt(8, 1);
        const long long k1 = rnd::rndInt(2, 1);
        const long long k2 = rnd::rndInt(2, 1);
        for (int i = 1; i <= 3; ++i) at(i, 3) = k1 * at(i, 1) - k2 * at(i, 2);
    } while (at(2, 1) * at(3, 2) - at(2, 2) * at(3, 1) == 0);
    return n;
}

void set4T7(Paper& p) {
    p.t7N = drawT7();
    const auto& n = p.t7N;
    std::array<std::array<alg::duoxiangshi, 4>, 4> polynomials{};
    std::array<std::array<std::string, 4>, 4> texts{};
    t7PolyMatrix(n, polynomials, texts);
    // Captions run down the columns while n runs along the rows: (2, 1) goes to 33, (1, 2) to 35,
    // and (1, 3), which shows the letter, to 38.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) p.setCaption(lab(32 + 3 * (j - 1) + (i - 1)), texts[i][j]);
    p.setCaption("LabT7Jd", t7Key(n));
    p.setCaption("LabT7det", t7Determinant(polynomials, texts));
}

int scoreT7(const Paper& p, const Answers& a, Score& s) { return scoreOneBox(9, t7Key(p.t7N), 5, a, s); }

// ------------------------------------------------------------ keys

void keyAnswers1to7(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 1; k <= 5; ++k) out[answerBox(k)] = trueFalseKey(p, k);
    const auto six = t6Key(p.t6V, p.t6C);
    for (int j = 0; j < 3; ++j) out[answerBox(6 + j)] = six[j];
    out[answerBox(9)] = t7Key(p.t7N);
}

}  // namespace ch4
