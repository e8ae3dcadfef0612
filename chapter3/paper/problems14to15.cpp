// Problems 14 and 15 of the chapter-3 paper. Every draw takes a fresh U in
// the order the problem lists it, the redraws included, so a seed gives the
// same paper everywhere.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "algebra/algebra.h"
#include "chapter3/paper/ch3paper.h"
#include "algebra/equation.h"
#include "platform/core/rng.h"

namespace ch3 {
namespace {


// ------------------------------------------------------------ exact checks
// A typed rational has 64-bit parts, so clearing the denominators of a row
// sum gives an integer of at most about 320 bits. Such an integer is 0
// exactly when it is 0 modulo each of these primes (their product exceeds
// 2^370): an exact verdict without a big-number type.
constexpr std::uint64_t kPrimes[] = {9223372036854775783ULL, 9223372036854775643ULL, 4611686018427387847ULL,
                                     4611686018427387817ULL, 2305843009213693951ULL, 2305843009213693921ULL};

using u128 = unsigned __int128;

std::uint64_t residue(long long x, std::uint64_t p) {
    __int128 r = static_cast<__int128>(x) % static_cast<__int128>(p);
    if (r < 0) r += p;
    return static_cast<std::uint64_t>(r);
}
// Both operands are residues below 2^63, so the product stays below 2^126 and fits u128. In 64
// bits it would wrap before the reduction and give a wrong residue.
std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t p) {
    return static_cast<std::uint64_t>(static_cast<u128>(a) * b % p);
}
std::uint64_t addMod(std::uint64_t a, std::uint64_t b, std::uint64_t p) {
    return static_cast<std::uint64_t>((static_cast<u128>(a) + b) % p);
}
// b % p lies in 0..p - 1, so the unsigned difference p - b % p cannot wrap. For b = 0 it is p
// itself, which addMod reduces away again.
std::uint64_t subMod(std::uint64_t a, std::uint64_t b, std::uint64_t p) { return addMod(a, p - b % p, p); }

using Vec = std::array<ans::Rational, 4>;

// a·v = rhs for the integer row a (columns 1..4) exactly:
// sum_c a_c n_c prod_{k != c} d_k - rhs prod_k d_k = 0.
bool solvesRow(const std::array<long long, 5>& a, const Vec& v, long long rhs) {
    // Multiplying the equation by all four denominators, which must be non-zero, leaves integers
    // only. Row (2, 1, 0, 0), v = (1/2, 3, 0, 0) and rhs 4: the terms are 2·1 and 1·3·2, sum 8,
    // against 4·2 = 8, so the row holds. The row's own fifth entry is not read; the caller passes
    // the right side as rhs.
    for (std::uint64_t p : kPrimes) {
        std::uint64_t sum = 0;
        for (int c = 0; c < 4; ++c) {
            std::uint64_t t = mulMod(residue(a[c], p), residue(v[c].num, p), p);
            for (int k = 0; k < 4; ++k)
                if (k != c) t = mulMod(t, residue(v[k].den, p), p);
            sum = addMod(sum, t, p);
        }
        std::uint64_t all = residue(rhs, p);
        for (int k = 0; k < 4; ++k) all = mulMod(all, residue(v[k].den, p), p);
        // One differing residue already proves the sides unequal, so the loop may stop here.
        // Equality needs agreement at all the primes.
        if (sum != all) return false;
    }
    return true;
}

// Two non-zero vectors are dependent when every 2x2 minor of the matrix of
// their rows is 0: n1i n2j d1j d2i = n1j n2i d1i d2j for all i < j.
bool dependent(const Vec& v, const Vec& w) {
    // A zero vector makes every minor 0 and would count as dependent on anything, so callers rule
    // it out first. For v = (1/2, 1, ..) and w = (1, 2, ..) the first pair compares 1·2·1·1 with
    // 1·1·2·1, both 2, so that minor vanishes. A single non-zero minor settles independence.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            for (std::uint64_t p : kPrimes) {
                const auto r = [p](long long x) { return residue(x, p); };
                const std::uint64_t left =
                    mulMod(mulMod(r(v[i].num), r(w[j].num), p), mulMod(r(v[j].den), r(w[i].den), p), p);
                const std::uint64_t right =
                    mulMod(mulMod(r(v[j].num), r(w[i].num), p), mulMod(r(v[i].den), r(w[j].den), p), p);
                if (subMod(left, right, p) != 0) return false;
            }
    return true;
}

// The four texts as exact rationals; none when any box holds no rational.
std::optional<Vec> readVector(const std::array<std::string, 12>& typed, int first) {
    // `first` is the offset of the vector in the twelve texts: 0, 4 or 8. One unreadable or empty
    // box rejects the whole vector, since substitution needs all four values.
    Vec v;
    for (int c = 0; c < 4; ++c) {
        const auto q = ans::rational(ans::boxText(typed[first + c]));
        if (!q) return std::nullopt;
        v[c] = *q;
    }
    return v;
}

// The numerators decide alone, so 0/5 counts as zero just like 0.
bool isZero(const Vec& v) {
    for (const auto& q : v)
        if (q.num != 0) return false;
    return true;
}

// With `homogeneous` set, the right side is taken as 0 and column 5 of the row is ignored, so the
// same matrix serves for the basis vectors and for the particular solution.
bool solvesAll(const Augmented& m, const Vec& v, bool homogeneous) {
    for (const auto& row : m)
        if (!solvesRow(row, v, homogeneous ? 0 : row[4])) return false;
    return true;
}

// ------------------------------------------------------------ problem 14 draws

int entry14() { return static_cast<int>(rnd::rndInt(11, -5)); }


}  // namespace

std::array<long long, 15> wide(const std::array<int, 15>& a) {
    std::array<long long, 15> out{};
    for (int i = 0; i < 15; ++i) out[i] = a[i];
    return out;
}

Augmented augmented(const std::array<std::array<int, 5>, 3>& drawn) {
    Augmented m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j) m[i][j] = drawn[i][j];
    return m;
}

// ------------------------------------------------------------ problem 14

long long t14Det(const std::array<long long, 15>& e) {
    // Expansion along the first row. Entries 9..14 are not read, so drawT14 can call this before B
    // has been drawn.
    return e[0] * (e[4] * e[8] - e[5] * e[7]) - e[1] * (e[3] * e[8] - e[5] * e[6]) +
           e[2] * (e[3] * e[7] - e[4] * e[6]);
}

std::array<std::string, 15> t14Reduced(const std::array<long long, 15>& ab) {
    // The fraction matrix is indexed from 1, the flat array from 0. A fills columns 1..3 and B,
    // which starts at offset 9 with two entries a row, fills columns 4 and 5: ab[11] is the first
    // entry of B's second row and goes to t[2][4].
    alg::FracMatrix t = alg::makeFracMatrix(3, 5);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) t[i][j] = plain(ab[3 * (i - 1) + j - 1]);
        for (int j = 1; j <= 2; ++j) t[i][3 + j] = plain(ab[9 + 2 * (i - 1) + j - 1]);
    }
    alg::rref(t, 3, 5);
    std::array<std::string, 15> r;
    for (int k = 0; k < 15; ++k) r[k] = t[k / 5 + 1][k % 5 + 1];
    return r;
}

std::array<std::string, 6> t14Key(const std::array<long long, 15>& ab) {
    const auto r = t14Reduced(ab);
    // Columns 4 and 5 of the reduced form hold X only because row reduction has turned A into E.
    // In the flat form r[8] is row 2, column 4, and becomes x[2].
    std::array<std::string, 6> x;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) x[2 * i + j] = ans::trim(r[5 * i + 3 + j]);
    return x;
}

int t14Points(int wrong) { return ans::pointsByWrong(wrong, {9, 8, 6}); }

std::array<int, 15> drawT14() {
    std::array<int, 15> a{};
    // The determinant is tested before each flip, so an invertible draw passes unchanged and a
    // singular one changes in as few entries as the sequence allows. An entry equal to 1 becomes
    // -1, so each flip really alters the matrix.
    for (;;) {
        for (int k = 0; k < 9; ++k) a[k] = entry14();
        // The old repair flips entries 2..9 to 1 or -1 one at a time; a draw
        // it cannot mend is drawn again whole.
        for (int k = 1; k < 9 && t14Det(wide(a)) == 0; ++k) a[k] = a[k] == 1 ? -1 : 1;
        if (t14Det(wide(a)) != 0) break;
    }
    // B is drawn after A is final. Its six values therefore follow all redraws of A in the random
    // sequence, and moving this loop would change the paper a seed gives.
    for (int k = 9; k < 15; ++k) a[k] = static_cast<int>(rnd::rndInt(13, -6));
    return a;
}

void set3T14(Paper& p) {
    // The reference is to the stored array, so the captions and the key come from the same numbers
    // that scoreT14 reads later.
    const auto& a = p.t14 = drawT14();
    for (int k = 0; k < 15; ++k) p.setCaption(arrayName("LabT1401", k), plain(a[k]));
    const auto key = t14Key(wide(a));
    for (int k = 0; k < 6; ++k) p.setCaption(arrayName("LabT14Jd", k), key[k]);
}

int scoreT14(const Paper& p, const Answers& a, Score& s) {
    // The key is worked out again from the drawn integers, so scoring does not depend on the
    // captions. Boxes 41..46 follow X by rows.
    const auto key = t14Key(wide(p.t14));
    int wrong = 0;
    for (int k = 0; k < 6; ++k) {
        const bool right = ans::sameText(ans::answer(a, answerBox(41 + k)), key[k]);
        s.mark(answerBox(41 + k), right);
        wrong += !right;
    }
    return t14Points(wrong);
}

// ------------------------------------------------------------ problem 15

namespace {
alg::FracMatrix reduced15(const Augmented& m) {
    alg::FracMatrix r = alg::makeFracMatrix(3, 5);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j) r[i][j] = plain(m[i - 1][j - 1]);
    alg::rref(r, 3, 5);
    return r;
}
}  // namespace

std::array<std::string, 15> t15Reduced(const Augmented& m) {
    const alg::FracMatrix r = reduced15(m);
    std::array<std::string, 15> out;
    for (int k = 0; k < 15; ++k) out[k] = r[k / 5 + 1][k % 5 + 1];
    return out;
}

std::array<std::string, 12> t15Key(const Augmented& m) {
    const alg::FracMatrix r = reduced15(m);
    // Slot 0 is unused so that pivot[i] matches row i. The search runs to column 5: a row whose
    // first non-zero entry is the right side gets pivot 5, which `put` ignores.
    int pivot[3] = {0, 0, 0};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 5 && pivot[i] == 0; ++j)
            if (r[i][j] != "0") pivot[i] = j;
    // At most two of the four unknowns are pivots, so two free columns are always found; n < 2
    // stops a third from overrunning the array when a pivot is missing.
    int freeCol[2] = {0, 0}, n = 0;
    for (int j = 1; j <= 4; ++j)
        if (j != pivot[1] && j != pivot[2] && n < 2) freeCol[n++] = j;

    // A system without the two pivots (a window's default one) keeps "0"
    // where a missing pivot's entry would go.
    const auto put = [](std::string* vec, int pivotColumn, std::string text) {
        if (pivotColumn >= 1 && pivotColumn <= 4) vec[pivotColumn - 1] = std::move(text);
    };
    std::array<std::string, 12> key;
    // Setting one free unknown to 1 and the other to 0 makes each pivot unknown the negated entry
    // of that free column. Reduced rows (1, 0, 2, 3 | 4) and (0, 1, 5, 6 | 7) give (-2, -5, 1, 0)
    // and (-3, -6, 0, 1), and below the particular solution (4, 7, 0, 0).
    for (int v = 0; v < 2; ++v) {
        const int f = freeCol[v];
        std::string* out = &key[4 * v];
        for (int j = 1; j <= 4; ++j) out[j - 1] = "0";
        put(out, pivot[1], alg::fracMul(r[1][f], "-1"));
        put(out, pivot[2], alg::fracMul(r[2][f], "-1"));
        out[f - 1] = "1";
    }
    for (int j = 1; j <= 4; ++j) key[8 + j - 1] = "0";
    put(&key[8], pivot[1], alg::fracReduce(r[1][5]));
    put(&key[8], pivot[2], alg::fracReduce(r[2][5]));
    return key;
}

T15Verdict t15Judge(const Augmented& m, const std::array<std::string, 12>& typed) {
    T15Verdict v;
    const auto v1 = readVector(typed, 0);
    const auto v2 = readVector(typed, 4);
    const auto part = readVector(typed, 8);
    // The zero vector solves any homogeneous system but belongs to no basis, hence the separate
    // test. The check on v1 comes first because *v1 may not be read when a box failed.
    v.first = v1 && !isZero(*v1) && solvesAll(m, *v1, true);
    const bool second = v2 && !isZero(*v2) && solvesAll(m, *v2, true);
    // Independence is asked for only when the first vector is right, so a wrong first vector does
    // not cost the second its points. Of two dependent solutions, the second is the one marked
    // wrong.
    v.second = second && !(v.first && dependent(*v1, *v2));
    v.particular = part && solvesAll(m, *part, false);
    // The parts add up to 4 + 4 + 2 = 10, and the cap brings a full answer to 9.
    v.points = std::min(9, 4 * v.first + 4 * v.second + 2 * v.particular);
    for (int c = 0; c < 4; ++c) {
        v.right[c] = v.first;
        v.right[4 + c] = v.second;
        v.right[8 + c] = v.particular;
    }
    return v;
}

std::array<std::array<int, 5>, 3> drawT15() {
    std::array<std::array<int, 5>, 3> m{};
    for (;;) {
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 5; ++j) m[i][j] = static_cast<int>(rnd::rndInt(6, 1));
        for (int i = 0; i < 2; ++i) {
            const int a = static_cast<int>(rnd::rndInt(5, 1));
            int b = static_cast<int>(rnd::rndInt(5, 1));
            // Two different columns are needed, since negating one twice would undo it. The step
            // stays within 1..5: 3 becomes 4, 4 becomes 3 and 5 becomes 4.
            if (b == a) b = b < 4 ? b + 1 : b - 1;
            m[i][a - 1] = -m[i][a - 1];
            m[i][b - 1] = -m[i][b - 1];
        }
        // Proportional rows would leave rank 1 and no second pivot.
        const Augmented drawn = augmented(m);
        if (!alg::proportionalCoefficients(drawn[0], drawn[1])) break;
    }
    // The combination covers column 5 as well, so the third equation follows from the other two
    // and the system stays consistent. Entries 2 and -1 above give 3·(-1) - 2·2 = -7.
    for (int j = 0; j < 5; ++j) m[2][j] = 3 * m[1][j] - 2 * m[0][j];
    return m;
}

void set3T15(Paper& p) {
    p.t15 = drawT15();
    const Augmented aug = augmented(p.t15);
    for (int i = 0; i < 3; ++i) {
        p.setCaption(arrayName("LabT21501", i + 1), alg::equationText(aug[i]));
        // Indices 1..3 hold the equation texts and 16..30 the fifteen matrix entries by rows.
        for (int j = 0; j < 5; ++j) p.setCaption(arrayName("LabT21501", 16 + 5 * i + j), plain(aug[i][j]));
    }
    const auto key = t15Key(aug);
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT15Jd", k), key[k]);
}

int scoreT15(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 12> typed;
    for (int k = 0; k < 12; ++k) typed[k] = ans::answer(a, answerBox(47 + k));
    const T15Verdict v = t15Judge(augmented(p.t15), typed);
    for (int k = 0; k < 12; ++k) s.mark(answerBox(47 + k), v.right[k]);
    return v.points;
}

// ------------------------------------------------------------ keys

void keyAnswers14to15(const Paper& p, std::map<std::string, std::string>& out) {
    // These keys are read back from the captions, so set3T14 and set3T15 must have run on this
    // paper first.
    for (int k = 0; k < 6; ++k) out[answerBox(41 + k)] = p.caption(arrayName("LabT14Jd", k));
    for (int k = 0; k < 12; ++k) out[answerBox(47 + k)] = p.caption(arrayName("LabT15Jd", k));
}

}  // namespace ch3
