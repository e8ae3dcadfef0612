// Problems 9 to 13 of the chapter-3 paper. Every draw takes a fresh U in the
// order the problem lists it, the fresh draws of a still singular matrix in
// problem 13 included, so a seed gives the same paper everywhere.
#include "algebra/algebra.h"
#include "chapter3/paper/ch3paper.h"
#include "algebra/matrix.h"
#include "platform/core/rng.h"

namespace ch3 {
namespace {

// Builds the names of a run of consecutively numbered boxes in key order: boxes(19, 12) covers
// boxes 19 to 30 and boxes(32, 9) covers 32 to 40.
std::vector<std::string> boxes(int first, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(answerBox(first + i));
    return out;
}

// Turns a fixed-size key array into the vector wrongBoxes takes, so grids of 9 and 12 entries
// share one rule.
template <std::size_t N>
std::vector<std::string> texts(const std::array<std::string, N>& a) {
    return {a.begin(), a.end()};
}

}  // namespace

// ------------------------------------------------------------ the box rule

bool boxRight(std::string_view typed, const std::string& key) { return ans::sameText(typed, key); }

// Names and keys are paired by position, so both lists must run in the same order.
int wrongBoxes(const Answers& a, const std::vector<std::string>& names, const std::vector<std::string>& keys,
               Score& s) {
    int wrong = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The bounds test comes first, so a box without a key counts as wrong instead of reading
        // past the end of keys.
        const bool right = i < keys.size() && boxRight(ans::answer(a, names[i]), keys[i]);
        s.mark(names[i], right);
        wrong += !right;
    }
    return wrong;
}

// One wrong box costs 1 point, two cost 3, three cost 5, and from four on nothing is left.
int gridPoints(int wrong) { return ans::pointsByWrong(wrong, {9, 8, 6, 4, 0}); }

// ------------------------------------------------------------ problem 9

std::string t9Relation(int kind) {
    switch (kind) {
        case 1: return "R(A , B) ≤ ";
        case 2: return "R(A + B) ≤ ";
        default: return "R(A B) ≤ ";
    }
}

// With ranks 4 and 7 the bound is 11 for kinds 1 and 2, but 4 for kind 3, since a product's rank
// exceeds neither factor's.
int t9Key(int a, int b, int kind) { return kind == 3 ? std::min(a, b) : a + b; }

// The three calls must keep this order, because each takes the next random number; swapping them
// would change the paper a seed gives.
T9Draw drawT9() {
    T9Draw d;
    d.a = rnd::rndSmall(8, 2);
    d.b = rnd::rndSmall(8, 2);
    d.kind = rnd::rndSmall(3, 1);
    return d;
}

// The key goes into a caption as well, where keyAnswers9to13 picks it up; scoreT9 works it out
// again from the stored numbers.
void set3T9(Paper& p) {
    const T9Draw d = drawT9();
    p.t9A = d.a;
    p.t9B = d.b;
    p.t9Kind = d.kind;
    p.setCaption("LabT3902", plain(p.t9A));
    p.setCaption("LabT3904", plain(p.t9B));
    p.setCaption("LabT3906", t9Relation(p.t9Kind));
    p.setCaption("LabT9Jd(0)", plain(t9Key(p.t9A, p.t9B, p.t9Kind)));
}

int scoreT9(const Paper& p, const Answers& a, Score& s) {
    return wrongBoxes(a, {answerBox(17)}, {plain(t9Key(p.t9A, p.t9B, p.t9Kind))}, s) == 0 ? 5 : 0;
}

// ------------------------------------------------------------ problem 10

namespace {
// Needs 0 <= k <= n. The division is exact: choose(4, 2) is 24 / (2 * 2) = 6.
long long choose(int n, int k) { return alg::factorial(n) / (alg::factorial(n - k) * alg::factorial(k)); }
}  // namespace

// A minor is fixed by its k rows and its k columns, chosen independently: a 3x4 matrix has 3 * 6 =
// 18 minors of order 2.
long long t10Key(int m, int n, int k) { return choose(m, k) * choose(n, k); }

void set3T10(Paper& p) {
    p.t10M = rnd::rndSmall(4, 2);
    p.t10N = rnd::rndSmall(4, 2);
    const int smaller = std::min(p.t10M, p.t10N);
    // The order depends on the shape, so m and n must be drawn first. With a smaller side of 2 the
    // span is 1 and k can only be 2; k never exceeds either side, as choose requires.
    p.t10K = rnd::rndSmall(smaller - 1, 2);
    p.setCaption("LabT31002", shapeText(p.t10M, p.t10N));
    p.setCaption("LabT31004", plain(p.t10K));
    p.setCaption("LabT10Jd(0)", plain(t10Key(p.t10M, p.t10N, p.t10K)));
}

int scoreT10(const Paper& p, const Answers& a, Score& s) {
    return wrongBoxes(a, {answerBox(18)}, {plain(t10Key(p.t10M, p.t10N, p.t10K))}, s) == 0 ? 5 : 0;
}

// ------------------------------------------------------------ problem 11

std::array<std::string, 12> t11Key(const std::array<int, 12>& a) {
    // The fraction matrix counts rows and columns from 1, the flat array from 0: k = 6 lands in
    // row 2, column 3. The reduction works in place, so the key is read back from the same T.
    alg::FracMatrix T = alg::makeFracMatrix(3, 4);
    for (int k = 0; k < 12; ++k) T[k / 4 + 1][k % 4 + 1] = plain(a[k]);
    alg::rref(T, 3, 4);
    std::array<std::string, 12> key;
    for (int k = 0; k < 12; ++k) key[k] = T[k / 4 + 1][k % 4 + 1];
    return key;
}

std::array<int, 12> drawT11() {
    std::array<int, 12> a{};
    for (int& v : a) v = rnd::rndSmall(7, -3);
    return a;
}

void set3T11(Paper& p) {
    p.t11 = drawT11();
    const auto key = t11Key(p.t11);
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT21102", k), plain(p.t11[k]));
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT11Jd", k), key[k]);
}

// Boxes 19 to 30 hold the matrix by rows, the same order as the key.
int scoreT11(const Paper& p, const Answers& a, Score& s) {
    return gridPoints(wrongBoxes(a, boxes(19, 12), texts(t11Key(p.t11)), s));
}

// ------------------------------------------------------------ problem 12

T12Key t12Key(const std::array<int, 20>& a) {
    alg::FracMatrix T = alg::makeFracMatrix(4, 5);
    for (int k = 0; k < 20; ++k) T[k / 5 + 1][k % 5 + 1] = plain(a[k]);
    alg::echelon45(T);
    T12Key key;
    // Copies the echelon form and counts its non-zero rows in one pass. The inner loop has no
    // early exit, since all five entries of a row must be copied even after a non-zero one is
    // found.
    for (int i = 1; i <= 4; ++i) {
        bool nonZero = false;
        for (int j = 1; j <= 5; ++j) {
            key.echelon[5 * (i - 1) + j - 1] = ans::trim(T[i][j]);
            nonZero = nonZero || alg::fracNum(T[i][j]) != 0;
        }
        // The flag adds 1 or 0; in an echelon form the number of non-zero rows is the rank.
        key.rank += nonZero;
    }
    return key;
}

T12Draw drawT12() {
    T12Draw d;
    const int k = d.free = rnd::rndSmall(3, 2);
    // The range passed to rndSmall depends on the number of free rows: (9, -5) for two, (8, -4)
    // for three, (7, -3) for four.
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < 5; ++j) d.a[5 * i + j] = rnd::rndSmall(11 - k, k - 7);
    auto row = [&](int i, int j) -> int& { return d.a[5 * i + j]; };
    for (int j = 0; j < 5; ++j) {
        // The third row must be filled before the fourth, which uses it. With two free rows and
        // entries 3 and 1 in a column, the third row gets 2 and the fourth 3 - 1 + 2 * 2 = 6. With
        // four free rows neither line applies.
        if (k == 2) row(2, j) = row(0, j) - row(1, j);
        if (k <= 3) row(3, j) = row(0, j) - row(1, j) + 2 * row(2, j);
    }
    return d;
}

void set3T12(Paper& p) {
    const T12Draw d = drawT12();
    p.t12Free = d.free;
    p.t12 = d.a;
    const T12Key key = t12Key(p.t12);
    for (int i = 0; i < 20; ++i) p.setCaption(arrayName("LabT21202", i), plain(p.t12[i]));
    for (int i = 0; i < 20; ++i) p.setCaption(arrayName("LabTJd", i), key.echelon[i]);
    // The rank follows the twenty echelon entries as number 20 of the same caption array.
    p.setCaption("LabTJd(20)", plain(key.rank));
}

// Only the rank is scored, all or nothing; the echelon form is shown but not asked for.
int scoreT12(const Paper& p, const Answers& a, Score& s) {
    return wrongBoxes(a, {answerBox(31)}, {plain(t12Key(p.t12).rank)}, s) == 0 ? 9 : 0;
}

// ------------------------------------------------------------ problem 13


std::array<std::string, 18> t13Reduced(const std::array<int, 9>& a) {
    // Sets only the diagonal of the right half, relying on the rest of a new matrix being zero.
    // The row operations that turn A into E then turn E into the inverse.
    alg::FracMatrix T = alg::makeFracMatrix(3, 6);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) T[i][j] = plain(a[3 * (i - 1) + j - 1]);
        T[i][i + 3] = "1";
    }
    alg::rref(T, 3, 6);
    std::array<std::string, 18> r;
    for (int k = 0; k < 18; ++k) r[k] = T[k / 6 + 1][k % 6 + 1];
    return r;
}

std::array<std::string, 9> t13Key(const std::array<int, 9>& a) {
    const auto r = t13Reduced(a);
    std::array<std::string, 9> key;
    // Picks columns 4 to 6 of each six-entry row: k = 4 reads index 6 + 3 + 1 = 10, the middle of
    // the inverse. This is the inverse only if A is invertible, which set3T13 ensures.
    for (int k = 0; k < 9; ++k) key[k] = r[6 * (k / 3) + 3 + k % 3];
    return key;
}

void set3T13(Paper& p) {
    auto& a = p.t13;
    // The repair flips entries 2..9 in turn; a matrix it cannot mend (such
    // as a lone non-zero a1) is drawn afresh.
    for (;;) {
        for (int& v : a) v = rnd::rndSmall(13, -6);
        long long d = det3(a);
        for (int k = 2; d == 0 && k <= 9; ++k) {
            // A 1 becomes -1 and any other value becomes 1. Changes add up from step to step, and
            // the loop stops at the first non-zero determinant, leaving later entries as drawn.
            a[k - 1] = a[k - 1] == 1 ? -1 : 1;
            d = det3(a);
        }
        if (d != 0) break;
    }
    // Captions are written only after the loop, so they show the repaired matrix. These count from
    // 1, the key captions below from 0.
    for (int k = 1; k <= 9; ++k) p.setCaption(arrayName("LabT21205", k), plain(a[k - 1]));
    const auto key = t13Key(a);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT13Jd", k), key[k]);
}

int scoreT13(const Paper& p, const Answers& a, Score& s) {
    return gridPoints(wrongBoxes(a, boxes(32, 9), texts(t13Key(p.t13)), s));
}

// ------------------------------------------------------------ keys

void keyAnswers9to13(const Paper& p, std::map<std::string, std::string>& out) {
    out[answerBox(17)] = p.caption("LabT9Jd(0)");
    out[answerBox(18)] = p.caption("LabT10Jd(0)");
    for (int k = 0; k < 12; ++k) out[answerBox(19 + k)] = p.caption(arrayName("LabT11Jd", k));
    out[answerBox(31)] = p.caption("LabTJd(20)");
    for (int k = 0; k < 9; ++k) out[answerBox(32 + k)] = p.caption(arrayName("LabT13Jd", k));
}

}  // namespace ch3
