// Problems 12 to 14 of the chapter-4 paper. Every draw takes a fresh U in
// the order the problem lists it, the redraws included, so a seed gives the
// same paper everywhere.
#include <optional>

#include "algebra/algebra.h"
#include "chapter4/paper/ch4paper.h"
#include "algebra/equation.h"
#include "platform/core/rng.h"

namespace ch4 {
namespace {


// ------------------------------------------------------------ problem 12

// A typed vector as canonical fraction texts; none when an entry is no number.
using Vec = std::array<std::string, 4>;

// Reads four consecutive entries from position first on: 0 and 4 give the two basis vectors, 8 the
// particular solution. A single entry that is no number voids the whole vector; the checks below
// then compare the canonical texts left in v.
std::optional<Vec> readVector(const std::array<std::string, 12>& typed, int first) {
    Vec v;
    for (int c = 0; c < 4; ++c) {
        const auto f = exactNumberText(typed[first + c]);
        if (!f) return std::nullopt;
        v[c] = *f;
    }
    return v;
}

// Compares with the one text "0", so v must come from readVector, which has already brought the
// entries to canonical form.
bool isZero(const Vec& v) {
    for (const std::string& e : v)
        if (e != "0") return false;
    return true;
}

// v substituted into the left-hand sides, equation by equation, compared with
// zero or with the right-hand sides. A sum beyond the exact range of the
// fraction routines becomes no number and so matches nothing.
bool solves(const Augmented& m, const Vec& v, bool homogeneous) {
    for (const auto& row : m) {
        std::string s;
        for (int j = 0; j < 4; ++j) s = alg::fracAddMul(s, alg::fracMul(v[j], plain(row[j])), "1");
        // Both sides are compared as texts, not as numbers, so they have to be in the same
        // canonical form. One failing equation settles the matter.
        if (s != (homogeneous ? std::string("0") : plain(row[4]))) return false;
    }
    return true;
}

// The vectors become the two columns of a 4x2 matrix, indexed from 1. Rank 2 means neither is a
// multiple of the other: (1, 0, 2, 0) and (2, 0, 4, 0) give rank 1 and fail.
bool independent(const Vec& v, const Vec& w) {
    alg::FracMatrix t = alg::makeFracMatrix(4, 2);
    for (int i = 1; i <= 4; ++i) {
        t[i][1] = v[i - 1];
        t[i][2] = w[i - 1];
    }
    return alg::matRank(t, 4, 2) == 2;
}

// Leaves out the right-hand side, so 4 minus this rank is the dimension of the homogeneous
// system's solutions.
int coefficientRank(const Augmented& m) {
    alg::FracMatrix t = alg::makeFracMatrix(3, 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) t[i][j] = plain(m[i - 1][j - 1]);
    return alg::matRank(t, 3, 4);
}

// ------------------------------------------------------------ problems 13 and 14

// An integer from lo to lo + width - 1 around 0 (Fix(width u + lo)).
long long entry(double width, double lo) { return rnd::rndInt(width, lo); }

// A 3x3 matrix drawn row by row with entries Fix(7u - 3), again and again
// until it is invertible.
std::array<long long, 9> drawInvertible() {
    std::array<long long, 9> a{};
    do {
        // After a zero determinant all nine entries are drawn anew. Replacing fewer would shift
        // the later draws of a seed, and t13Key and t14Key rely on the matrix being invertible.
        for (long long& e : a) e = entry(7, -3);
    } while (alg::det3(a) == 0);
    return a;
}

// Entry i of column j of a 3x3 matrix by rows, for j = 1..3 and i = 1..3 in
// this order: the columns as the sheet shows them.
std::array<std::string, 9> columnsOf(const std::array<long long, 9>& a) {
    // Swaps the roles of row and column: a[1], the top entry of column 2, goes to out[3].
    std::array<std::string, 9> out;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) out[3 * j + i] = plain(a[3 * i + j]);
    return out;
}

std::array<std::string, 12> shown13(const Paper& p) { return t13Shown(p.t13A, p.t13Beta); }
std::array<std::string, 18> shown14(const Paper& p) { return t14Shown(p.t14A, p.t14B); }

}  // namespace

// The matrix takes positions 0..8 and beta 9..11. t13Key reads by these positions, so both must
// change together.
std::array<std::string, 12> t13Shown(const std::array<long long, 9>& a, const std::array<long long, 3>& beta) {
    std::array<std::string, 12> s;
    const auto cols = columnsOf(a);
    for (int k = 0; k < 9; ++k) s[k] = cols[k];
    for (int i = 0; i < 3; ++i) s[9 + i] = plain(beta[i]);
    return s;
}

std::array<std::string, 18> t14Shown(const std::array<long long, 9>& a, const std::array<long long, 9>& b) {
    std::array<std::string, 18> s;
    const auto ca = columnsOf(a), cb = columnsOf(b);
    for (int k = 0; k < 9; ++k) {
        s[k] = ca[k];
        s[9 + k] = cb[k];
    }
    return s;
}

// ------------------------------------------------------------ problem 12

std::array<std::string, 32> t12Key(const Augmented& m) {
    std::array<std::string, 32> key;
    alg::FracMatrix r = alg::makeFracMatrix(3, 5);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j) {
            // The entries go into the key before rref reduces r in place; row 2, column 3 lands at
            // key[8].
            r[i][j] = plain(m[i - 1][j - 1]);
            key[5 * (i - 1) + j] = r[i][j];
        }
    alg::rref(r, 3, 5);
    // A pivot is the leading "1" of a non-zero row.
    int pivot[2] = {0, 0}, rank = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            if (r[i][j] == "1") {
                // The scan stops at a row's first "1", since a later one in the same row is no
                // pivot. The bound keeps pivot within its two places.
                if (rank < 2) pivot[rank] = j;
                ++rank;
                break;
            }
    key[0] = plain(4 - rank);
    // The unknowns without a pivot are free; they are taken in rising order, which fixes which
    // basis vector comes first.
    int freeCol[2] = {0, 0}, n = 0;
    for (int j = 1; j <= 4 && n < 2; ++j)
        if (j != pivot[0] && j != pivot[1]) freeCol[n++] = j;
    for (int k = 0; k < 2; ++k) {
        std::string* v = &key[16 + 4 * k];
        for (int j = 0; j < 4; ++j) v[j] = "0";
        v[freeCol[k] - 1] = "1";
        // Solving a reduced row for its pivot unknown moves the free column to the other side,
        // hence the -1. Rows (1 0 2 -1 | 3) and (0 1 1 4 | 5) have pivots 1 and 2 and give (-2,
        // -1, 1, 0) and (1, -4, 0, 1). With a rank below 2 a pivot would stay 0 and the index be
        // -1, which is why rank 2 is a precondition.
        for (int i = 0; i < 2; ++i) v[pivot[i] - 1] = alg::fracMul(r[i + 1][freeCol[k]], "-1");
    }
    for (int j = 0; j < 4; ++j) key[28 + j] = "0";
    // With both free unknowns 0 each pivot unknown equals its right-hand side: the example rows
    // give (3, 5, 0, 0).
    for (int i = 0; i < 2; ++i) key[28 + pivot[i] - 1] = r[i + 1][5];
    return key;
}

T12Verdict t12Verdict(const Augmented& m, std::string_view count, const std::array<std::string, 12>& vectors) {
    T12Verdict v;
    v.count = ans::isWhole(ans::boxText(count), 4 - coefficientRank(m));
    const auto u1 = readVector(vectors, 0);
    const auto u2 = readVector(vectors, 4);
    const auto q = readVector(vectors, 8);
    v.first = u1 && !isZero(*u1) && solves(m, *u1, true);
    // Independence is asked only when the first vector earned. A right vector typed twice thus
    // earns once, while a wrong first vector does not hold back a right second one.
    v.second = u2 && !isZero(*u2) && solves(m, *u2, true) && (!v.first || independent(*u1, *u2));
    v.particular = q && solves(m, *q, false);
    v.points = 4 * v.count + 2 * (v.first + v.second + v.particular);
    return v;
}

T12Verdict t12Judge(const Augmented& m, std::string_view count, const std::array<std::string, 12>& vectors) {
    T12Verdict v = t12Verdict(m, count, vectors);
    // Only the full score is lowered: the count and two vectors stay at 4 + 4 = 8, so the last
    // vector then adds one point.
    if (v.points == 10) v.points = 9;
    return v;
}

// With ties going to the even number, 1.5 and 2.5 both grey the boxes. T12score does not read
// those boxes, so this has no effect on the points.
bool t12ThirdVectorGreyed(std::string_view countText) {
    return alg::nearest(alg::val(ans::normalise(countText)).num) == 2;
}

Augmented drawT12() {
    Augmented m{};
    // Proportional coefficient parts would leave a system of rank 1 or none
    // at all: rows 1 and 2 are drawn again.
    do {
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 5; ++j) m[i][j] = rnd::rndInt(6, 1);
        for (int i = 0; i < 2; ++i) {
            const long long k1 = rnd::rndInt(5, 1);
            long long k2 = rnd::rndInt(5, 1);
            // Equal picks would negate the same entry twice and cancel out, so the second moves to
            // a neighbour: 3 becomes 4, 4 becomes 3, 5 becomes 4. Position 5 is the right-hand
            // side, which can turn negative too.
            if (k2 == k1) k2 = k2 < 4 ? k2 + 1 : k2 - 1;
            m[i][k1 - 1] = -m[i][k1 - 1];
            m[i][k2 - 1] = -m[i][k2 - 1];
        }
    } while (alg::proportionalCoefficients(m[0], m[1]));
    // The combination includes the right-hand side, so the coefficient rank stays 2 and the system
    // has solutions. Entries 2 in row 1 and 5 in row 2 give 15 - 8 / 2 = 11.
    for (int j = 0; j < 5; ++j) m[2][j] = 3 * m[1][j] - 2 * m[0][j];
    return m;
}

void set4T12(Paper& p) {
    const Augmented& m = p.t12 = drawT12();
    for (int i = 0; i < 3; ++i) p.setCaption(arrayName("LabT21201", i + 1), alg::equationText(m[i]));
    const auto key = t12Key(m);
    // Positions 24..27 of the key are not filled by t12Key, so their labels are passed over.
    for (int k = 0; k < 32; ++k)
        if (k < 24 || k > 27) p.setCaption(arrayName("LabT11Jd", k), key[k]);
}

int T12score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 12> typed;
    for (int k = 0; k < 8; ++k) typed[k] = ans::answer(a, answerBox(56 + k));
    // Boxes 64..67, the third basis vector, are skipped: box 68 follows box 63 directly at
    // typed[8].
    for (int k = 0; k < 4; ++k) typed[8 + k] = ans::answer(a, answerBox(68 + k));
    const T12Verdict v = t12Judge(p.t12, ans::answer(a, answerBox(72)), typed);
    s.mark(answerBox(72), v.count);
    // The four boxes of a vector share one verdict, so one wrong entry marks them all wrong.
    for (int k = 0; k < 4; ++k) {
        s.mark(answerBox(56 + k), v.first);
        s.mark(answerBox(60 + k), v.second);
        s.mark(answerBox(68 + k), v.particular);
    }
    return v.points;
}

// ------------------------------------------------------------ problem 13

std::array<std::string, 3> t13Key(const std::array<std::string, 12>& shown) {
    alg::FracMatrix m = alg::makeFracMatrix(3, 4);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) m[i][j] = shown[3 * (j - 1) + i - 1];
        m[i][4] = shown[9 + i - 1];
    }
    // Reducing (A | beta) turns an invertible A into the identity and leaves the coordinates in
    // column 4. Columns (1,0,0), (1,1,0), (1,1,1) with beta (4,3,1) give 1, 2, 1.
    alg::rref(m, 3, 4);
    return {ans::trim(m[1][4]), ans::trim(m[2][4]), ans::trim(m[3][4])};
}

T13Draw drawT13() {
    T13Draw d;
    // The matrix, redraws included, comes before beta; the other order would give a different
    // problem for the same seed.
    d.a = drawInvertible();
    for (long long& b : d.beta) b = entry(9, -4);
    return d;
}

void set4T13(Paper& p) {
    const T13Draw d = drawT13();
    p.t13A = d.a;
    p.t13Beta = d.beta;
    const auto shown = shown13(p);
    // Columns at 62..70, beta at 74..76.
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT3501", k < 9 ? 62 + k : 65 + k), shown[k]);
    const auto key = t13Key(shown);
    for (int i = 0; i < 3; ++i) p.setCaption(arrayName("LabT13Jd", i), key[i]);
}

int scoreT13(const Paper& p, const Answers& a, Score& s) {
    // The key is worked out again from the stored numbers through the layout set4T13 used for the
    // captions, so the two agree.
    const auto key = t13Key(shown13(p));
    int points = 0;
    for (int i = 0; i < 3; ++i) {
        const bool right = ans::sameText(ans::answer(a, answerBox(73 + i)), key[i]);
        s.mark(answerBox(73 + i), right);
        points += 3 * right;
    }
    return points;
}

// ------------------------------------------------------------ problem 14

std::array<std::string, 9> t14Key(const std::array<std::string, 18>& shown) {
    alg::FracMatrix c = alg::makeFracMatrix(3, 6);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            c[i][j] = shown[3 * (j - 1) + i - 1];
            c[i][j + 3] = shown[9 + 3 * (j - 1) + i - 1];
        }
    // Reducing (A | B) leaves A^-1 B in columns 4 to 6. Its column j holds the coordinates of
    // beta_j in the basis alpha1..alpha3.
    alg::rref(c, 3, 6);
    std::array<std::string, 9> key;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) key[3 * (i - 1) + j - 1] = ans::trim(c[i][j + 3]);
    return key;
}

// One and two right boxes both earn 2; nine earn 9.
int t14Points(int right) { return right == 1 ? 2 : right; }

void set4T14(Paper& p) {
    p.t14A = drawInvertible();
    p.t14B = drawInvertible();
    const auto shown = shown14(p);
    for (int k = 0; k < 9; ++k) {
        p.setCaption(arrayName("LabT3501", 83 + k), shown[k]);
        p.setCaption(arrayName("LabT3501", 94 + k), shown[9 + k]);
    }
    const auto key = t14Key(shown);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT14Jd", k), key[k]);
}

int T14score(const Paper& p, const Answers& a, Score& s) {
    const auto key = t14Key(shown14(p));
    int right = 0;
    for (int k = 0; k < 9; ++k) {
        const bool ok = ans::sameText(ans::answer(a, answerBox(76 + k)), key[k]);
        s.mark(answerBox(76 + k), ok);
        right += ok;
    }
    return t14Points(right);
}

// ------------------------------------------------------------ keys

void keyAnswers12to14(const Paper& p, std::map<std::string, std::string>& out) {
    // Needs a drawn paper, since t12Key requires a system of rank 2.
    const auto k12 = t12Key(p.t12);
    out[answerBox(72)] = k12[0];
    for (int k = 0; k < 8; ++k) out[answerBox(56 + k)] = k12[16 + k];
    for (int k = 0; k < 4; ++k) out[answerBox(68 + k)] = k12[28 + k];
    const auto k13 = t13Key(shown13(p));
    for (int i = 0; i < 3; ++i) out[answerBox(73 + i)] = k13[i];
    const auto k14 = t14Key(shown14(p));
    for (int k = 0; k < 9; ++k) out[answerBox(76 + k)] = k14[k];
}

}  // namespace ch4
