// Problems 11 to 13 of the chapter-5 paper. Every draw takes a fresh U in
// the order the problem lists it, the redraws included, so a seed gives the
// same paper everywhere.
#include "algebra/algebra.h"
#include "chapter5/paper/ch5paper.h"
#include "platform/core/rng.h"

namespace ch5 {
namespace {


long long integer(const std::string& text) { return alg::val(text).integer; }

// Drops a denominator of 1, so whole values read "4" and not "4/1". Callers compare these texts
// directly with "0" and with computed fractions.
std::string ratioText(long long num, long long den) { return den == 1 ? plain(num) : plain(num) + "/" + plain(den); }

// Sum over k of a(k) * b(k), the fraction routines' way: from the empty text.
template <class A, class B>
std::string dot(A a, B b) {
    std::string sum;
    for (int k = 0; k < 3; ++k) sum = alg::fracAddMul(sum, alg::fracMul(a(k), b(k)), "1");
    return sum;
}

// Counts by text, so it relies on a zero entry being written exactly "0".
int nonZeroEntries(const Matrix3& m) {
    int n = 0;
    for (const std::string& e : m) n += e != "0";
    return n;
}

// The position in d plays no part, which lets the eigenvalues be typed in any order.
bool isEigenvalue(const std::string& text, const Texts3& d) {
    for (const std::string& v : d)
        if (ans::sameText(text, v)) return true;
    return false;
}

// Trace, sum of the principal 2x2 minors and determinant of an integer
// matrix: the coefficients of its characteristic polynomial up to sign.
std::array<long long, 3> charCoefficients(const std::array<long long, 9>& m) {
    // m[4 * i] is the diagonal entry (i, i), and the other two are the mirrored pair (i, j) and
    // (j, i). For the diagonal matrix 1, 2, 4 the result is trace 7, minors 2 + 4 + 8 = 14 and
    // determinant 8.
    const auto minor = [&m](int i, int j) { return m[4 * i] * m[4 * j] - m[3 * i + j] * m[3 * j + i]; };
    return {m[0] + m[4] + m[8], minor(0, 1) + minor(0, 2) + minor(1, 2), alg::det3(m)};
}

}  // namespace

// ------------------------------------------------------------ the similarity

Texts3 repairEigenvalues(Texts3 d) {
    // Makes three values pairwise different by putting 4 in place of a duplicate, which requires
    // that no input is already "4". {2, 2, -1} becomes {2, 4, -1}. Once one of the first three
    // tests has replaced a value all three differ, so the later ones don't fire.
    if (d[1] != d[2] && d[0] == d[1]) d[1] = "4";
    if (d[1] == d[2] && d[0] != d[1]) d[1] = "4";
    if (d[1] != d[2] && d[0] == d[2]) d[2] = "4";
    if (d[0] == d[1] && d[1] == d[2]) {
        // Three equal values need two replacements: {3, 3, 3} becomes {3, -1, 4}, and {-1, -1, -1}
        // becomes {-1, 1, 4}.
        d[1] = d[1] == "-1" ? "1" : "-1";
        d[2] = "4";
    }
    return d;
}

// Draws three sizes from 1 to 3, then negates one, two or all of them, and finally removes
// duplicates. No value is ever 0, so every A built from them is invertible; t13Judge depends on
// that. The number of random values taken varies with the case.
Texts3 drawEigenvalues() {
    Texts3 d;
    for (std::string& v : d) v = plain(rnd::rndInt(3, 1));
    const auto negate = [&d](int i) { d[i] = alg::fracMul(d[i], "-1"); };
    switch (rnd::rndInt(3, 1)) {
        case 1:
            negate(static_cast<int>(rnd::rndInt(3, 1)) - 1);
            break;
        case 2: {
            const int kept = static_cast<int>(rnd::rndInt(3, 1)) - 1;
            for (int i = 0; i < 3; ++i)
                if (i != kept) negate(i);
            break;
        }
        default:
            for (int i = 0; i < 3; ++i) negate(i);
    }
    return repairEigenvalues(d);
}

// First scales column j of P by d[j], then multiplies by Q. The work is done on fraction texts
// because t13Judge also passes typed matrices and their inverses, which needn't be whole.
Matrix3 similarProduct(const Matrix3& P, const Texts3& d, const Matrix3& Q) {
    Matrix3 pd, a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            pd[3 * i + j] = dot([&](int k) { return P[3 * i + k]; }, [&](int k) { return k == j ? d[j] : "0"; });
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a[3 * i + j] = dot([&](int k) { return pd[3 * i + k]; }, [&](int k) { return Q[3 * k + j]; });
    return a;
}

// Draws P until it has a whole inverse Q, then forms A = P D Q. P, Q and A thus hold whole numbers
// only, which the integer conversions of problems 12 and 18 rely on. D is kept through all
// redraws.
Similar drawSimilar(const Texts3& d) {
    Similar s;
    s.d = d;
    for (;;) {
        // A new matrix for each try, because rref works in place and the right half must start
        // without leftovers.
        alg::FracMatrix m = alg::makeFracMatrix(3, 6);
        std::array<long long, 9> p{};
        do {
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 3; ++j) {
                    // Entries run from -3 to 3 and are taken row by row; changing this order
                    // changes the paper a seed gives.
                    p[3 * (i - 1) + j - 1] = rnd::rndInt(7, -3);
                    m[i][j] = plain(p[3 * (i - 1) + j - 1]);
                }
        } while (alg::det3(p) == 0);
        const long long det = alg::det3(p);
        // An integer matrix has an integer inverse exactly when its
        // determinant is 1 or -1: the draws go on without inverting the rest.
        if (det != 1 && det != -1) continue;
        for (int i = 1; i <= 3; ++i) {
            // P is saved before the reduction, which overwrites the left half of m.
            for (int j = 1; j <= 3; ++j) s.P[3 * (i - 1) + j - 1] = m[i][j];
            m[i][3 + i] = "1";
        }
        // Reducing [P | E] leaves [E | P^-1], so the inverse is read from columns 4 to 6.
        alg::rref(m, 3, 6);
        bool integral = true;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                s.Q[3 * (i - 1) + j - 1] = m[i][j + 3];
                integral = integral && m[i][j + 3].find('/') == std::string::npos;
            }
        if (integral) break;
    }
    s.A = similarProduct(s.P, s.d, s.Q);
    return s;
}

// Reads a typed entry as a whole number or ratio text, trying the fraction form first and then a
// number that is exact. Anything else gives nullopt, which the judges treat as a wrong vector or
// matrix.
std::optional<std::string> component(std::string_view typed) {
    const std::string t = ans::boxText(typed);
    if (const auto r = ans::rational(t)) return ratioText(r->num, r->den);
    if (const auto v = ans::number(t); v && v->exact) return ratioText(v->numer, v->denom);
    return std::nullopt;
}

// ------------------------------------------------------------ problem 11

std::array<std::string, 12> t11Key(const Similar& s) {
    std::array<std::string, 12> key;
    for (int k = 0; k < 3; ++k) {
        key[k] = s.d[k];
        // A P = P D makes column k of P an eigenvector for d[k]. The three eigenvalues come first,
        // then the vectors at 3 to 5, 6 to 8 and 9 to 11.
        for (int i = 0; i < 3; ++i) key[3 * (k + 1) + i] = s.P[3 * i + k];
    }
    return key;
}

// Takes typed answers in groups of four, an eigenvalue and then its vector, and checks each vector
// by A x = e x instead of against the key, so any non-zero multiple and any order of the pairs
// counts. A vector is judged only when its eigenvalue is right.
T11Verdict t11Judge(const Matrix3& A, const Texts3& d, const std::array<std::string, 12>& typed) {
    T11Verdict v;
    for (int n = 0; n < 3; ++n) {
        const std::string e = ans::boxText(typed[4 * n]);
        bool repeat = false;
        // Without this, one eigenvalue typed three times would earn the points of three.
        for (int earlier = 0; earlier < n; ++earlier) repeat = repeat || e == ans::boxText(typed[4 * earlier]);
        v.value[n] = !repeat && isEigenvalue(e, d);
        if (!v.value[n]) continue;
        std::array<std::string, 3> x;
        bool readable = true, zero = true;
        for (int r = 0; r < 3; ++r) {
            const auto c = component(typed[4 * n + 1 + r]);
            if (!c) {
                readable = false;
                break;
            }
            x[r] = *c;
            zero = zero && *c == "0";
        }
        // The zero vector satisfies A x = e x for every e, so it has to be excluded explicitly.
        if (!readable || zero) continue;
        bool eigen = true;
        for (int r = 0; r < 3 && eigen; ++r) {
            const std::string left = dot([&](int k) { return A[3 * r + k]; }, [&](int k) { return x[k]; });
            // Entries beyond the exact range give no value on both sides.
            eigen = !alg::isNoValue(left) && left == alg::fracMul(e, x[r]);
        }
        v.vector[n] = eigen;
    }
    // One point for a value and two for its vector: three right values with one right vector give
    // 5, and everything right gives 9.
    for (int n = 0; n < 3; ++n) v.points += v.value[n] + 2 * v.vector[n];
    return v;
}

Similar drawT11() {
    const Texts3 d = drawEigenvalues();
    // A sparse A gives the eigenvalues away.
    Similar s;
    do s = drawSimilar(d);
    while (nonZeroEntries(s.A) < 5);
    return s;
}

void setT11(Paper& p) {
    // s refers to p.t11 after the assignment, not to the temporary that drawT11 returns.
    const Similar& s = p.t11 = drawT11();
    const auto key = t11Key(s);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT21102", k), s.A[k]);
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT11Jd", k), key[k]);
}

int T11score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 12> typed;
    for (int k = 0; k < 12; ++k) typed[k] = ans::answer(a, answerBox(19 + k));
    const T11Verdict v = t11Judge(p.t11.A, p.t11.d, typed);
    for (int n = 0; n < 3; ++n) {
        s.mark(answerBox(19 + 4 * n), v.value[n]);
        // A vector is right or wrong as a whole, so its three boxes share one mark.
        for (int r = 1; r <= 3; ++r) s.mark(answerBox(19 + 4 * n + r), v.vector[n]);
    }
    return v.points;
}

// ------------------------------------------------------------ problem 12

bool t12MinorNonZero(const Matrix3& A, int xAt) {
    // Deletes the row and column of x; what remains is, up to sign, the factor of x in det A. For
    // xAt = 4 these are the four corner entries.
    const int row = xAt / 3, col = xAt % 3;
    long long m[4], n = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != row && j != col) m[n++] = integer(A[3 * i + j]);
    return m[0] * m[3] - m[2] * m[1] != 0;
}

bool t12Unique(const Matrix3& A, int xAt, const Texts3& d, int yAt) {
    // Both polynomials are linear in their letter: the coefficients move by
    // alpha per unit of x and by beta per unit of y. The system has a
    // solution by construction, so it is unique exactly when alpha and beta
    // are independent.
    std::array<long long, 9> a{}, b{};
    for (int k = 0; k < 9; ++k) a[k] = integer(A[k]);
    for (int i = 0; i < 3; ++i) b[4 * i] = integer(d[i]);
    // A step of one unit gives the exact slope because each coefficient is linear in the changed
    // entry.
    const auto shifted = [](std::array<long long, 9> m, int at) {
        const auto c0 = charCoefficients(m);
        m[at] += 1;
        const auto c1 = charCoefficients(m);
        return std::array<long long, 3>{c1[0] - c0[0], c1[1] - c0[1], c1[2] - c0[2]};
    };
    // yAt 9, 10 and 11 map to the diagonal indexes 0, 4 and 8.
    const auto alpha = shifted(a, xAt), beta = shifted(b, 4 * (yAt - 9));
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (alpha[i] * beta[j] != alpha[j] * beta[i]) return true;
    return false;
}

std::array<std::string, 12> t12Shown(const Similar& s, int xAt, int yAt) {
    std::array<std::string, 12> shown;
    for (int k = 0; k < 9; ++k) shown[k] = s.A[k];
    for (int i = 0; i < 3; ++i) shown[9 + i] = s.d[i];
    shown[xAt] = "x";
    shown[yAt] = "y";
    return shown;
}

std::array<std::string, 2> t12Key(const Similar& s, int xAt, int yAt) { return {s.A[xAt], s.d[yAt - 9]}; }

T12Verdict t12Judge(std::string_view x, std::string_view y, const std::array<std::string, 2>& key) {
    T12Verdict v;
    v.x = ans::sameText(x, key[0]);
    v.y = ans::sameText(y, key[1]);
    v.points = 5 * (v.x + v.y);
    // The two letters count 5 each, but the problem is worth 9, so both right is cut from 10 to 9.
    if (v.points == 10) v.points = 9;
    return v;
}

T12Draw drawT12() {
    const Texts3 d = drawEigenvalues();
    // A zero minor leaves det A free of x; a line of solutions (x, y) would
    // leave the key one answer among many: both are drawn again, D kept.
    T12Draw t;
    for (;;) {
        t.s = drawSimilar(d);
        // Leaves 4, 5 or 7 as the place of x.
        do t.xAt = static_cast<int>(rnd::rndInt(4, 4));
        while (t.xAt == 6);
        // Tested before y is drawn, so a rejected matrix uses up no random number for y.
        if (!t12MinorNonZero(t.s.A, t.xAt)) continue;
        t.yAt = static_cast<int>(rnd::rndInt(2, 9));
        if (t12Unique(t.s.A, t.xAt, d, t.yAt)) return t;
    }
}

void setT12(Paper& p) {
    const T12Draw t = drawT12();
    p.t12 = t.s;
    p.t12X = t.xAt;
    p.t12Y = t.yAt;

    const auto shown = t12Shown(p.t12, p.t12X, p.t12Y);
    const auto key = t12Key(p.t12, p.t12X, p.t12Y);
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT21202", k), shown[k]);
    for (int k = 0; k < 2; ++k) p.setCaption(arrayName("LabT12Jd", k), key[k]);
}

int scoreT12(const Paper& p, const Answers& a, Score& s) {
    const T12Verdict v = t12Judge(ans::answer(a, answerBox(31)), ans::answer(a, answerBox(32)), t12Key(p.t12, p.t12X, p.t12Y));
    s.mark(answerBox(31), v.x);
    s.mark(answerBox(32), v.y);
    return v.points;
}

// ------------------------------------------------------------ problem 13

std::array<std::string, 12> t13Key(const Similar& s) {
    // Eigenvalues first and then P by rows, whereas the boxes ask for P first; keyAnswers11to13
    // swaps the two parts.
    std::array<std::string, 12> key;
    for (int k = 0; k < 3; ++k) key[k] = s.d[k];
    for (int k = 0; k < 9; ++k) key[3 + k] = s.P[k];
    return key;
}

T13Verdict t13Judge(const Matrix3& A, const Texts3& d, const std::array<std::string, 12>& typed) {
    T13Verdict v;
    Texts3 b;
    for (int i = 0; i < 3; ++i) {
        b[i] = ans::boxText(typed[9 + i]);
        v.diagonal[i] = isEigenvalue(b[i], d);
        v.points += v.diagonal[i];
    }
    // P is looked at only when all three diagonal entries are eigenvalues. Until it proves right
    // the score stays at one point for each entry.
    if (v.points < 3) return v;

    alg::FracMatrix m = alg::makeFracMatrix(3, 6);
    Matrix3 p;
    for (int k = 0; k < 9; ++k) {
        const auto c = component(typed[k]);
        if (!c) return v;
        // Keeps P in p as well, because the reduction of m destroys its left half.
        p[k] = m[k / 3 + 1][k % 3 + 1] = *c;
    }
    for (int i = 1; i <= 3; ++i) m[i][3 + i] = "1";
    alg::rref(m, 3, 6);
    Matrix3 r;
    for (int k = 0; k < 9; ++k) r[k] = m[k / 3 + 1][k % 3 + 4];
    // A singular P leaves R no inverse, and P B R then has rank below 3
    // while A is invertible; an entry beyond the exact range matches nothing.
    v.P = similarProduct(p, b, r) == A;
    if (v.P) v.points = 9;
    return v;
}

void setT13(Paper& p) {
    p.t13 = drawSimilar(drawEigenvalues());
    const auto key = t13Key(p.t13);
    // This label array starts at 1, unlike LabT21102 of problem 11.
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT21205", k + 1), p.t13.A[k]);
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT13Jd", k), key[k]);
}

int T13score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 12> typed;
    for (int k = 0; k < 12; ++k) typed[k] = ans::answer(a, answerBox(33 + k));
    const T13Verdict v = t13Judge(p.t13.A, p.t13.d, typed);
    for (int k = 0; k < 9; ++k) s.mark(answerBox(33 + k), v.P);
    for (int i = 0; i < 3; ++i) s.mark(answerBox(42 + i), v.diagonal[i]);
    return v.points;
}

// ------------------------------------------------------------ keys

void keyAnswers11to13(const Paper& p, std::map<std::string, std::string>& out) {
    const auto k11 = t11Key(p.t11);
    for (int n = 0; n < 3; ++n) {
        out[answerBox(19 + 4 * n)] = k11[n];
        // The key lists all eigenvalues first while the boxes interleave them with the vectors:
        // for n = 1, box 23 takes k11[1] and boxes 24 to 26 take k11[6] to k11[8].
        for (int r = 0; r < 3; ++r) out[answerBox(20 + 4 * n + r)] = k11[3 * (n + 1) + r];
    }
    const auto k12 = t12Key(p.t12, p.t12X, p.t12Y);
    out[answerBox(31)] = k12[0];
    out[answerBox(32)] = k12[1];
    const auto k13 = t13Key(p.t13);
    for (int k = 0; k < 9; ++k) out[answerBox(33 + k)] = k13[3 + k];
    for (int i = 0; i < 3; ++i) out[answerBox(42 + i)] = k13[i];
}

}  // namespace ch5
