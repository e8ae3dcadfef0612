/*
 * Draws, marks and gives the keys for two problems on the eigenvalues of 2x2 matrices: one asks
 * for an eigenvalue or a sign, the other for the type of a quadratic curve and its semi-axes. Each
 * setter stores its draw in the Paper and writes captions; scoring and keys then read the stored
 * fields, not the captions. A zero T16Kind or T17Eig2 means nothing was drawn, which earns no
 * points and yields no key. Typed numbers are compared as exact fractions, so no tolerance is
 * involved.
 */
#include "chapter5/paper/problems16to17.h"

#include <cmath>
#include <optional>

#include "chapter5/paper/ch5paper.h"
#include "platform/core/rng.h"

namespace ch5 {

namespace {

// The exact value of a typed number ("0.7070" is 707/1000); none for an empty
// or non-numeric text, or one no 64-bit fraction holds.
std::optional<ans::Rational> exactNumber(std::string_view typed) {
    const auto v = ans::number(ans::boxText(typed));
    if (!v || !v->exact) return std::nullopt;
    return ans::Rational{v->numer, v->denom};
}

bool equalsWhole(const std::optional<ans::Rational>& r, long long n) { return r && r->den == 1 && r->num == n; }

bool equalsThousandths(const std::optional<ans::Rational>& r, long long t) {
    // Compares by cross-multiplying, in 128 bits because a 64-bit numerator times 1000 can
    // overflow. "0.707" matches 707, while "0.71" gives 71000 against 70700 and fails.
    return r && static_cast<__int128>(r->num) * 1000 == static_cast<__int128>(t) * r->den;
}

const std::string kBox16 = "Txtch5T16";
std::string box17(int i) { return arrayName("Txtch5T17", i); }

}  // namespace

// ------------------------------------------------------------ problem 16
namespace t16 {

int sign(long long n) { return n < 0 ? -1 : n > 0 ? 1 : 0; }

// The matrix is triangular, so a and d are its eigenvalues, a * d its determinant and a + d its
// trace. For Eigenvalue this returns only a, but right() accepts d as well.
int key(int a, int d, int kind) {
    switch (kind) {
        case Eigenvalue: return a;
        case SignOfProduct: return sign(static_cast<long long>(a) * d);
        default: return sign(static_cast<long long>(a) + d);
    }
}

bool right(int a, int d, int kind, std::string_view typed) {
    const std::string t = ans::boxText(typed);
    std::optional<ans::Rational> value = exactNumber(t);
    if (!value) value = ans::rational(t);
    if (kind == Eigenvalue) return equalsWhole(value, a) || equalsWhole(value, d);
    return equalsWhole(value, key(a, d, kind));
}

Eigen eigen(const std::array<std::array<int, 2>, 2>& m) {
    const double a11 = m[0][0], a12 = m[0][1], a21 = m[1][0], a22 = m[1][1];
    const double disc = (a11 - a22) * (a11 - a22) + 4 * a21 * a12;
    Eigen e;
    // A repeated or complex pair, or a zero a12 that unit() would divide by, returns the default
    // Eigen.
    if (disc <= 0 || a12 == 0) return e;
    e.lambda1 = ((a11 + a22) + std::sqrt(disc)) / 2;
    e.lambda2 = ((a11 + a22) - std::sqrt(disc)) / 2;
    // From the first row of A - lambda E.
    const auto unit = [&](double lambda) {
        // With x = 1 the row gives y = (lambda - a11) / a12. For rows (1, 2), (0, 3) and lambda 3,
        // y is 1 and both components scale to about 0.707.
        const double x = 1, y = -(a11 - lambda) / a12, n = std::hypot(x, y);
        return std::array<double, 2>{x / n, y / n};
    };
    e.w1 = unit(e.lambda1);
    e.w2 = unit(e.lambda2);
    return e;
}

}  // namespace t16

void setT16(Paper& p) {
    int a = 0, d = 0, c = 0;
    do a = static_cast<int>(rnd::rndInt(4, -2));
    while (a == 0);
    // Keeping d apart from a makes the eigenvalues distinct, and c is non-zero, so t16::eigen
    // always has two vectors for a drawn matrix.
    do d = static_cast<int>(rnd::rndInt(6, -3));
    while (d == 0 || d == a);
    do c = static_cast<int>(rnd::rndInt(4, -2));
    while (c == 0);
    p.T16Matrix = {{{a, c}, {0, d}}};
    p.T16Kind = static_cast<int>(rnd::rndInt(4, 1));
    // For the oracle only: the sheet shows the matrix as figures, not as text.
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("T16Matrix", i), plain(p.T16Matrix[i / 2][i % 2]));
    p.setCaption("T16Kind", plain(p.T16Kind));
}

int T16score(const Paper& p, const Answers& a, Score& s) {
    const bool ok = p.T16Kind != 0 && t16::right(p.T16Matrix[0][0], p.T16Matrix[1][1], p.T16Kind, ans::answer(a, kBox16));
    s.mark(kBox16, ok);
    return ok ? 5 : 0;
}

// ------------------------------------------------------------ problem 17
namespace t17 {

int code(int l1, int l2) { return l1 > 0 && l2 > 0 ? 1 : l1 < 0 && l2 < 0 ? 2 : 3; }

long long semiAxisThousandths(int l) {
    // 1 / sqrt(|l|) rounded to three decimals: 2 gives 707 and 7 gives 378. l must not be 0.
    return static_cast<long long>(std::trunc(1000 / std::sqrt(std::abs(static_cast<double>(l))) + 0.5));
}

std::string semiAxisText(int l) { return ans::numberText(static_cast<double>(semiAxisThousandths(l)) / 1000); }

std::string entryText(int twice) { return ans::trim(ans::paddedNumberText(twice / 2.0)); }

int points(int l1, int l2, const std::array<std::string, 3>& typed, std::array<bool, 3>& right) {
    right[0] = equalsWhole(exactNumber(typed[0]), code(l1, l2));
    const long long s1 = semiAxisThousandths(l1), s2 = semiAxisThousandths(l2);
    const auto r1 = exactNumber(typed[1]), r2 = exactNumber(typed[2]);
    // The two semi-axes may be typed in either order.
    const auto axis = [&](const std::optional<ans::Rational>& r) {
        return equalsThousandths(r, s1) || equalsThousandths(r, s2);
    };
    right[1] = axis(r1);
    // The same value twice earns once.
    right[2] = axis(r2) && r2 != r1;
    return (right[0] ? 3 : 0) + (right[1] ? 1 : 0) + (right[2] ? 1 : 0);
}

}  // namespace t17

void setT17(Paper& p) {
    const int l1 = static_cast<int>(rnd::rndInt(5, 1));
    int m = 0;
    do m = static_cast<int>(rnd::rndInt(6, 2));
    while (m == l1);
    // The sign comes after the loop, so the two sizes always differ and the semi-axes stay
    // distinct.
    if (rnd::U() < 0.5) m = -m;
    p.T17Eig1 = l1;
    p.T17Eig2 = m;
    // Equal diagonal entries p and equal off-diagonal entries q have eigenvalues p + q and p - q.
    // For 3 and -2 the entries are 0.5 and 2.5, which give back 3 and -2.
    const std::string diagonal = t17::entryText(l1 + m), offDiagonal = t17::entryText(l1 - m);
    p.setCaption(arrayName("Labch5T17", 0), diagonal);
    p.setCaption(arrayName("Labch5T17", 1), offDiagonal);
    p.setCaption(arrayName("Labch5T17", 2), offDiagonal);
    p.setCaption(arrayName("Labch5T17", 3), diagonal);
}

int T17score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 3> typed;
    for (int i = 0; i < 3; ++i) typed[i] = ans::answer(a, box17(i));
    std::array<bool, 3> right{};
    const int points = p.T17Eig2 == 0 ? 0 : t17::points(p.T17Eig1, p.T17Eig2, typed, right);
    for (int i = 0; i < 3; ++i) s.mark(box17(i), right[i]);
    return points;
}

void keyAnswers16to17(const Paper& p, std::map<std::string, std::string>& out) {
    if (p.T16Kind != 0) out[kBox16] = plain(t16::key(p.T16Matrix[0][0], p.T16Matrix[1][1], p.T16Kind));
    if (p.T17Eig2 != 0) {
        out[box17(0)] = plain(t17::code(p.T17Eig1, p.T17Eig2));
        out[box17(1)] = t17::semiAxisText(p.T17Eig1);
        out[box17(2)] = t17::semiAxisText(p.T17Eig2);
    }
}

}  // namespace ch5
