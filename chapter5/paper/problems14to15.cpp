// Problems 14 to 15 of the chapter-5 paper. Every draw takes a fresh U in
// the order the problem lists it, the redraws included, so a seed gives the
// same paper everywhere.
#include <cmath>
#include <numeric>
#include <utility>

#include "algebra/algebra.h"
#include "chapter5/paper/ch5paper.h"
#include "algebra/matrix.h"
#include "platform/core/rng.h"

namespace ch5 {
namespace {


// ------------------------------------------------------------ problem 15

// Entries beyond this size are no drawn problem; below it every product of
// the solution stays well inside 64 bits.
constexpr long long kEntryLimit = 10000;

// The whole square root of n, if n is a perfect square.
std::optional<long long> wholeRoot(long long n) {
    // The root of a negative number is NaN, and converting that to an integer is undefined, so
    // negatives leave here.
    if (n < 0) return std::nullopt;
    // The floating-point root may be one off for a large n, so the loops below settle r on the
    // exact floor. For 36 it stays 6; for 24 it is 4, and 16 != 24 gives none.
    long long r = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    while (r > 0 && r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    if (r * r != n) return std::nullopt;
    return r;
}

// n / d in lowest terms with d > 0.
struct Ratio {
    long long n = 0;
    long long d = 1;
};

// Needs d != 0. The sign moves to the numerator, so (4, -2) gives -2/1, and a zero numerator gives
// 0/1 because gcd(0, d) is d.
Ratio ratio(long long n, long long d) {
    if (d < 0) n = -n, d = -d;
    long long g = std::gcd(n < 0 ? -n : n, d);
    if (g == 0) g = 1;
    return {n / g, d / g};
}

// Cross-multiplying keeps the order only because ratio() leaves both denominators positive.
bool below(const Ratio& x, const Ratio& y) { return x.n * y.d < y.n * x.d; }

std::string text(const Ratio& r) {
    return r.d == 1 ? plain(r.n) : plain(r.n) + "/" + plain(r.d);
}

// The discriminant of A a^2 + B a + C for the drawn M (M12 is a).
long long discriminant(const std::array<long long, 9>& m) {
    // The determinant of M expanded by powers of a, with a standing at both (1,2) and (2,1); m[1]
    // and m[3] are therefore not read. t15Solve uses the same three coefficients.
    const long long a2 = -m[8];
    const long long a1 = m[2] * m[7] + m[5] * m[6];
    const long long a0 = m[0] * m[4] * m[8] - m[0] * m[5] * m[7] - m[2] * m[4] * m[6];
    return a1 * a1 - 4 * a2 * a0;
}

}  // namespace

// ------------------------------------------------------------ problem 14

std::array<std::string, 9> t14Q(int variant) {
    // The columns are unit eigenvectors, in the order of the eigenvalues. Any variant other than 2
    // or 3 gets the matrix with thirds.
    switch (variant) {
        case 2: return {"4/5", "0", "-3/5", "0", "1", "0", "3/5", "0", "4/5"};
        case 3: return {"1", "0", "0", "0", "3/5", "-4/5", "0", "4/5", "3/5"};
        default: return {"1/3", "2/3", "2/3", "2/3", "1/3", "-2/3", "2/3", "-2/3", "1/3"};
    }
}

std::string t14Root(int variant) { return variant == 1 ? "3" : "5"; }

std::array<std::string, 9> t14Key(const std::array<std::string, 3>& eigen, const std::array<std::string, 9>& q) {
    // Q beside E, reduced: Q^-1 in the right half.
    alg::FracMatrix m = alg::makeFracMatrix(3, 6);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) m[i][j] = q[3 * (i - 1) + j - 1];
        m[i][i + 3] = "1";
    }
    // FracMatrix is indexed from 1 here. Once the left half is reduced to the identity, columns 4
    // to 6 hold Q^-1, which is why the last product reads m[k + 1][j + 4].
    alg::rref(m, 3, 6);
    // B = Q D, then A = B Q^-1.
    std::array<std::string, 9> b, a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            std::string sum;
            // D is diagonal, so only k == j contributes: column j of B is column j of Q times
            // eigen[j].
            for (int k = 0; k < 3; ++k)
                sum = alg::fracAddMul(sum, alg::fracMul(q[3 * i + k], k == j ? eigen[j] : "0"), "1");
            b[3 * i + j] = sum;
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            std::string sum;
            for (int k = 0; k < 3; ++k) sum = alg::fracAddMul(sum, alg::fracMul(b[3 * i + k], m[k + 1][j + 4]), "1");
            a[3 * i + j] = sum;
        }
    return a;
}

std::array<std::string, 21> t14KeyLabels(const std::array<std::string, 3>& eigen,
                                         const std::array<std::string, 9>& q) {
    // Indexes 0..2 hold the eigenvalues, 3..11 Q and 12..20 A. T14score reads back the first
    // twelve and works A out again.
    std::array<std::string, 21> out;
    const auto a = t14Key(eigen, q);
    for (int k = 0; k < 3; ++k) out[k] = eigen[k];
    for (int k = 0; k < 9; ++k) {
        out[3 + k] = q[k];
        out[12 + k] = a[k];
    }
    return out;
}

std::array<std::string, 9> t14Shown(int variant, const std::array<long long, 3>& eigen) {
    std::array<std::string, 9> out;
    for (int k = 0; k < 3; ++k) out[k] = plain(eigen[k]);
    const auto q = t14Q(variant);
    const std::string r = t14Root(variant);
    // The loop runs down the columns, and multiplying by r clears the denominators. Variant 1
    // gives p1 = (1, 2, 2) and p2 = (2, 1, -2). The third column is not shown.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) out[3 + 3 * j + i] = alg::fracMul(q[3 * i + j], r);
    return out;
}

bool t14Right(const std::array<std::string, 9>& typed, const std::array<std::string, 9>& key) {
    for (int k = 0; k < 9; ++k)
        if (!ans::sameText(typed[k], key[k])) return false;
    return true;
}

T14Draw drawT14() {
    T14Draw t;
    t.variant = static_cast<int>(rnd::rndInt(3, 1));
    std::array<long long, 3>& d = t.eigen;
    for (long long& e : d) e = rnd::rndInt(3, 1);
    // At least one eigenvalue is negative.
    switch (rnd::rndInt(3, 1)) {
        // One sign is flipped. The next case flips all but the m-th, so (1, 2, 3) with m = 2 gives
        // (-1, 2, -3), and the last case flips all three.
        case 1: d[rnd::rndInt(3, 1) - 1] *= -1; break;
        case 2: {
            const long long m = rnd::rndInt(3, 1);
            for (int i = 0; i < 3; ++i)
                if (i != m - 1) d[i] *= -1;
            break;
        }
        default:
            for (long long& e : d) e = -e;
    }
    // Three equal eigenvalues would make A a multiple of the identity whatever Q is, so (-2, -2,
    // -2) becomes (-2, -2, 0). Two equal ones are kept.
    if (d[1] == d[2] && d[0] == d[1]) d[2] = 0;
    // Entries of A are sums of eigenvalues times products of two entries of Q, whose denominators
    // divide 9 or 25, so this scale makes A whole. Variant 1 with (9, -18, 27) has A11 = 1 - 8 +
    // 12 = 5.
    const long long scale = t.variant == 1 ? 9 : 25;
    for (long long& e : d) e *= scale;
    return t;
}

void setT14(Paper& p) {
    const T14Draw t = drawT14();
    p.t14Variant = t.variant;
    const std::array<long long, 3>& d = p.t14Eigen = t.eigen;

    const auto shown = t14Shown(p.t14Variant, d);
    static constexpr int kShown[9] = {1, 3, 4, 10, 11, 12, 13, 14, 15};
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT21401", kShown[k]), shown[k]);
    const auto key = t14KeyLabels({plain(d[0]), plain(d[1]), plain(d[2])}, t14Q(p.t14Variant));
    for (int k = 0; k < 21; ++k) p.setCaption(arrayName("LabT14Jd", k), key[k]);
}

// All or nothing: the nine boxes share one mark. The key is rebuilt from the hidden captions that
// setT14 wrote, so these must be set before scoring.
int T14score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 3> eigen;
    std::array<std::string, 9> q, typed;
    for (int k = 0; k < 3; ++k) eigen[k] = p.caption(arrayName("LabT14Jd", k));
    for (int k = 0; k < 9; ++k) {
        q[k] = p.caption(arrayName("LabT14Jd", 3 + k));
        typed[k] = ans::answer(a, answerBox(45 + k));
    }
    const bool right = t14Right(typed, t14Key(eigen, q));
    for (int k = 0; k < 9; ++k) s.mark(answerBox(45 + k), right);
    return right ? 9 : 0;
}

// ------------------------------------------------------------ problem 15

std::optional<T15Solution> t15Solve(const std::array<std::string, 9>& f) {
    // The unknown must stand in both symmetric places; the other seven entries must be whole
    // numbers within the limit.
    if (ans::trim(f[1]) != "a" || ans::trim(f[3]) != "a") return std::nullopt;
    std::array<long long, 9> m{};
    for (int k : {0, 2, 4, 5, 6, 7, 8}) {
        const auto v = ans::wholeNumber(ans::boxText(f[k]));
        if (!v || *v > kEntryLimit || *v < -kEntryLimit) return std::nullopt;
        m[k] = *v;
    }
    T15Solution out;
    // The second-order minor is positive for |a| < s. A negative product has no root, and a zero
    // product is turned away below.
    const long long p2 = m[0] * m[4];
    const auto s = wholeRoot(p2);
    const long long a2 = -m[8];
    const long long a1 = m[5] * m[6] + m[2] * m[7];
    const long long a0 = m[0] * m[4] * m[8] - m[2] * m[4] * m[6] - m[0] * m[5] * m[7];
    const auto q = wholeRoot(a1 * a1 - 4 * a2 * a0);
    // The minor must open downwards to bound a on both sides.
    if (p2 <= 0 || !s || a2 >= 0 || !q) return std::nullopt;
    // Since a2 < 0, dividing by 2 * a2 swaps the roots, so the one with +q is the lower. For rows
    // (4, a, 1), (a, 4, 1), (1, 1, 1) the coefficients are -1, 2, 8 and q is 6, giving -2 and 4;
    // with s = 4 the key is "-2<a<4".
    Ratio lower = ratio(-a1 + *q, 2 * a2), upper = ratio(-a1 - *q, 2 * a2);
    if (below(upper, lower)) std::swap(lower, upper);
    const Ratio lo = below(Ratio{-*s, 1}, lower) ? lower : Ratio{-*s, 1};
    const Ratio hi = below(upper, Ratio{*s, 1}) ? upper : Ratio{*s, 1};
    // Both inequalities are strict, so bounds that meet leave no a, as with a double root.
    if (!below(lo, hi)) return std::nullopt;
    out.p2 = plain(p2);
    out.s = plain(*s);
    out.A = plain(a2);
    out.B = plain(a1);
    out.C = plain(a0);
    out.lower = text(lower);
    out.upper = text(upper);
    out.lo = text(lo);
    out.hi = text(hi);
    return out;
}

std::string t15Key(const std::array<std::string, 9>& f) {
    const auto sol = t15Solve(f);
    return sol ? sol->key() : std::string();
}

bool t15Right(std::string_view typed, const std::string& key) {
    // The comparison is on text, so a bound must be written as the key has it, in lowest terms.
    // "-2 < a < 4" matches "-2<a<4".
    return !key.empty() && ans::ysblank(ans::boxText(typed)) == key;
}

std::array<std::string, 9> t15KeyLabels(const std::array<long long, 9>& m) {
    std::array<std::string, 9> out;
    for (int k = 0; k < 9; ++k) out[k] = k == 1 || k == 3 ? "a" : plain(m[k]);
    return out;
}

std::array<std::string, 5> t15Coefficients(const std::array<long long, 9>& m) {
    // An off-diagonal entry appears twice in the form, hence the factor 2 for xz and yz. The xy
    // term holds the unknown a and is not returned.
    return {alg::coefficient(m[0], true, true), alg::coefficient(m[4], false, true), alg::coefficient(m[8], false, true),
            alg::coefficient(2 * m[2], false, true), alg::coefficient(2 * m[5], false, true)};
}

std::array<long long, 9> drawT15() {
    std::array<long long, 9> m{};
    for (;;) {
        // P of rank 3 and M = P P^T, in whole numbers (entries of P in
        // -3..3): no fraction arises.
        std::array<long long, 9> pm{};
        // An invertible P makes P P^T positive definite, so the drawn M12 itself satisfies both
        // minors and the range of a cannot be empty.
        do {
            for (int k = 0; k < 9; ++k) pm[k] = rnd::rndInt(7, -3);
        } while (alg::det3(pm) == 0);
        bool zero = false;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                m[3 * i + j] = pm[3 * i] * pm[3 * j] + pm[3 * i + 1] * pm[3 * j + 1] + pm[3 * i + 2] * pm[3 * j + 2];
                zero = zero || m[3 * i + j] == 0;
            }
        // A zero entry would drop a term from the form, so the whole P is drawn again, not just
        // one entry.
        if (zero || m[0] * m[4] < 1) continue;
        // Both square roots whole, so that every bound is a fraction.
        if (wholeRoot(m[0] * m[4]) && wholeRoot(discriminant(m))) return m;
    }
}

void setT15(Paper& p) {
    const std::array<long long, 9>& m = p.t15M = drawT15();

    // The labels put "a" over the drawn M12 and M21. T15score solves from these captions, while
    // keyAnswers14to15 starts from p.t15M and goes through the same labels.
    const auto labels = t15KeyLabels(m);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT15Jd", k), labels[k]);
    static constexpr int kShown[5] = {32, 36, 39, 44, 46};
    const auto c = t15Coefficients(m);
    for (int k = 0; k < 5; ++k) p.setCaption(arrayName("LabT2902", kShown[k]), c[k]);
}

int T15score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 9> f;
    for (int k = 0; k < 9; ++k) f[k] = p.caption(arrayName("LabT15Jd", k));
    const bool right = t15Right(ans::answer(a, answerBox(54)), t15Key(f));
    s.mark(answerBox(54), right);
    return right ? 9 : 0;
}

// ------------------------------------------------------------ keys

void keyAnswers14to15(const Paper& p, std::map<std::string, std::string>& out) {
    const auto a = t14Key({plain(p.t14Eigen[0]), plain(p.t14Eigen[1]), plain(p.t14Eigen[2])}, t14Q(p.t14Variant));
    for (int k = 0; k < 9; ++k) out[answerBox(45 + k)] = a[k];
    out[answerBox(54)] = t15Key(t15KeyLabels(p.t15M));
}

}  // namespace ch5
