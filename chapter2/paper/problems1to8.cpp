// Chapter-2 problems 1 to 8: five true/false statements about shapes,
// products, determinants and inverses, and three fill-in problems (equal
// matrices, the determinant of k A^-1 or k A*, a linear combination).
//
// The boxes are read as the student typed them, normalised and trimmed; a key
// is matched only by its own text, so "4/2" is no answer where the key is "2"
// and "+3" or "03" none where it is "3".
#include <cstdlib>
#include <utility>

#include "algebra/terms.h"
#include "chapter2/paper/ch2paper.h"
#include "platform/core/rng.h"

namespace ch2 {
namespace {

using rnd::rndInt;

const std::string kTxt = "TxtT2";

std::string boxName(int i) { return arrayName(kTxt, i); }

std::string flag(bool holds) { return holds ? "1" : "0"; }

long long power(long long base, long long exponent) {
    long long v = 1;
    for (long long i = 0; i < exponent; ++i) v *= base;
    return v;
}

// A true/false problem worth 3 points: one box against its key.
int trueFalse(int problem, const std::string& key, const Answers& a, Score& s) {
    const bool right = exactRight(ans::answer(a, boxName(problem)), key);
    s.mark(boxName(problem), right);
    return right ? 3 : 0;
}

int draw2to8() { return static_cast<int>(rndInt(7, 2)); }

}  // namespace

// ---------------------------------------------------------------- keys

std::string t1Key(const std::array<int, 4>& shape, bool sum) {
    const auto [m, n, p, q] = shape;
    return flag(sum ? (p == m && q == n) : p == n);
}

std::string t2Key(const std::array<long long, 4>& a) { return flag(a[0] * a[3] - a[1] * a[2] != 0); }

std::string t3Key(bool bFirst) { return flag(bFirst); }

std::string t4Key(const std::array<int, 4>& d) { return flag(d[0] == d[1] && d[1] == d[2] && d[2] == d[3]); }

std::string t5Key(long long order) { return flag(order % 2 != 0); }

std::array<std::string, 2> t6Key(const std::array<int, 6>& a, int x, int y) {
    return {plain(a[static_cast<std::size_t>(x)]), plain(a[static_cast<std::size_t>(y)])};
}

std::string t7Key(long long n, long long det, long long k, bool inverse) {
    const long long v = power(k, n);
    if (inverse) {
        const std::string sign = (det < 0) != (v < 0) ? "-" : "";
        return alg::fracReduce(sign + plain(std::llabs(v)) + "/" + plain(std::llabs(det)));
    }
    return plain(power(det, n - 1) * v);
}

std::array<std::string, 4> t8Key(const std::array<int, 8>& e, int a, int b, bool minus) {
    std::array<std::string, 4> key;
    for (std::size_t i = 0; i < 4; ++i) {
        const long long bb = static_cast<long long>(b) * e[i + 4];
        key[i] = plain(static_cast<long long>(a) * e[i] + (minus ? -bb : bb));
    }
    return key;
}

std::string t1ShapeText(int rows, int cols) { return ans::trim(blankLed(rows) + " *" + blankLed(cols)); }

std::string t1OperationText(bool sum) { return sum ? "A + B" : "A B"; }

std::string t4ShapeText(int rows, int cols) { return plain(rows) + "*" + plain(cols); }

std::array<std::string, 12> t6Shown(const std::array<int, 6>& a, int x, int y) {
    std::array<std::string, 12> shown;
    for (int i = 0; i < 12; ++i) {
        const int entry = i % 6;
        shown[static_cast<std::size_t>(i)] = plain(a[static_cast<std::size_t>(entry)]);
        if (i < 6 && entry == x) shown[static_cast<std::size_t>(i)] = "x";
        if (i >= 6 && entry == y) shown[static_cast<std::size_t>(i)] = "y";
    }
    return shown;
}

std::string t7FactorText(long long k) {
    if (k == 1) return "";
    if (k == -1) return "-";
    return plain(k);
}

std::string t7SuperscriptText(bool inverse) { return inverse ? "-1" : "*"; }

std::string t8CombinationText(int a, int b, bool minus) {
    return alg::combination({{plain(a), "A"}, {plain(minus ? -b : b), "B"}}, {.spaced = true});
}

// ---------------------------------------------------------------- generators

// Is A + B or AB defined? Half of the papers make the shapes fit.
void setT1(Paper& p) {
    const bool sum = rnd::U() > 0.5;
    int m = 0, n = 0, r = 0, q = 0;
    if (rnd::U() > 0.5) {
        m = draw2to8();
        n = draw2to8();
        if (sum) {
            r = m;
            q = n;
        } else {
            r = n;
            q = draw2to8();
        }
    } else {
        m = draw2to8();
        n = draw2to8();
        r = draw2to8();
        q = draw2to8();
    }
    p.t1Shape = {m, n, r, q};
    p.t1Sum = sum;
    p.setCaption("LabT2102", t1ShapeText(m, n));
    p.setCaption("LabT2105", t1ShapeText(r, q));
    p.setCaption("LabT2107", t1OperationText(sum));
    p.setCaption("LabT1Jd", t1Key(p.t1Shape, sum));
}

// AB = O implies B = O? Half of the invertible draws are made singular.
void SetT2(Paper& p) {
    std::array<long long, 4> a{};
    for (auto& x : a) x = rndInt(18, -9);
    const double r = rnd::U();
    if (a[0] * a[3] - a[1] * a[2] != 0 && r > 0.5) {
        // The second row twice the first.
        const long long a1 = a[0], a2 = a[1];
        a = {a1 - a2, a2, 2 * a1 - 2 * a2, 2 * a2};
    }
    p.t2A = a;
    const char* const labels[] = {"LabT2202", "LabT2203", "LabT2204", "LabT2205"};
    for (std::size_t i = 0; i < 4; ++i) p.setCaption(labels[i], plain(a[i]));
    p.setCaption("LabT2Jd", t2Key(a));
}

T3Draw drawT3() {
    T3Draw d;
    d.sup = rnd::U() > 0.5 ? "-1" : "T";
    d.bFirst = !(rnd::U() > 0.5);
    return d;
}

std::array<int, 4> drawT4Shape() {
    std::array<int, 4> d{};
    for (auto& x : d) x = draw2to8();
    d[1] = d[2];
    d[3] = d[0];
    if (rnd::U() > 0.5) d[1] = d[2] = d[3] = d[0];
    return d;
}

// The order law of the inverse or the transpose of a product.
void SetT3(Paper& p) {
    const T3Draw d = drawT3();
    p.t3Sup = d.sup;
    p.t3BFirst = d.bFirst;
    for (const char* label : {"LabT2303", "LabT2306", "LabT2308"}) p.setCaption(label, p.t3Sup);
    p.setCaption("LabT2305", p.t3BFirst ? "B" : "A");
    p.setCaption("LabT2307", p.t3BFirst ? "A" : "B");
    p.setCaption("LabT3Jd", t3Key(p.t3BFirst));
}

// |AB| = |A||B|? A is d1 x d3 and B d3 x d1, square of one order on half of
// the papers.
void SetT4(Paper& p) {
    const std::array<int, 4> d = drawT4Shape();
    p.t4Shape = d;
    p.setCaption("LabT2402", t4ShapeText(d[0], d[1]));
    p.setCaption("LabT2405", t4ShapeText(d[2], d[3]));
    p.setCaption("LabT4Jd", t4Key(d));
}

// An antisymmetric matrix of order n has |A| = 0?
void SetT5(Paper& p) {
    p.t5Order = static_cast<int>(rndInt(77, 2));
    p.setCaption("LabT2502", blankLed(p.t5Order));
    p.setCaption("LabT5Jd", t5Key(p.t5Order));
}

// Two equal 2x3 matrices, x in one and y in the other, never in one row or
// one column.
void setT6(Paper& p) {
    for (auto& x : p.t6A) x = static_cast<int>(rndInt(19, -9));
    const bool xFirstRow = rnd::U() > 0.5;
    const int cx = static_cast<int>(rndInt(3, 1));
    int cy = 0;
    do cy = static_cast<int>(rndInt(3, 1));
    while (cy == cx);
    p.t6X = 3 * (xFirstRow ? 0 : 1) + cx - 1;
    p.t6Y = 3 * (xFirstRow ? 1 : 0) + cy - 1;
    const auto shown = t6Shown(p.t6A, p.t6X, p.t6Y);
    for (int i = 0; i < 12; ++i) p.setCaption(arrayName("LabT2602", i), shown[static_cast<std::size_t>(i)]);
    const auto key = t6Key(p.t6A, p.t6X, p.t6Y);
    p.setCaption("LabT6Jd(0)", key[0]);
    p.setCaption("LabT6Jd(1)", key[1]);
}

T7Draw drawT7() {
    T7Draw d;
    d.n = static_cast<int>(rndInt(3, 2));
    do d.det = static_cast<int>(rndInt(19, -9));
    while (d.det == 0);
    do d.k = static_cast<int>(rndInt(7, -3));
    while (d.k == 0);
    d.inverse = rnd::U() > 0.5;
    return d;
}

// |k A^-1| or |k A*| for A of order n with a given |A|.
void setT7(Paper& p) {
    const T7Draw d = drawT7();
    p.t7N = d.n;
    p.t7Det = d.det;
    p.t7K = d.k;
    p.t7Inverse = d.inverse;
    p.setCaption("LabT2702", plain(p.t7N));
    p.setCaption("LabT2704", plain(p.t7Det));
    p.setCaption("LabT2706", t7FactorText(p.t7K));
    p.setCaption("LabT2708", t7SuperscriptText(p.t7Inverse));
    p.setCaption("LabT7Jd", t7Key(p.t7N, p.t7Det, p.t7K, p.t7Inverse));
}

// a A - b B or a A + b B of two 2x2 matrices.
void setT8(Paper& p) {
    for (std::size_t i = 0; i < 8; ++i) {
        p.t8E[i] = static_cast<int>(rndInt(19, -9));
        p.setCaption(arrayName("LabT2802", static_cast<int>(i)), plain(p.t8E[i]));
    }
    p.t8A = static_cast<int>(rndInt(4, 2));
    p.t8B = static_cast<int>(rndInt(4, 2));
    p.t8Minus = rnd::U() > 0.5;
    p.setCaption("LabT2812", t8CombinationText(p.t8A, p.t8B, p.t8Minus));
    const auto key = t8Key(p.t8E, p.t8A, p.t8B, p.t8Minus);
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabT8Jd", i), key[static_cast<std::size_t>(i)]);
}

// ---------------------------------------------------------------- scoring

bool exactRight(std::string_view boxText, std::string_view key) { return ans::sameText(boxText, key); }

int t6Points(bool xRight, bool yRight) {
    if (xRight && yRight) return 5;
    return xRight || yRight ? 3 : 0;
}

int t8Points(int wrong) { return ans::pointsByWrong(wrong, {5, 4, 3, 2, 0}); }

int scoreT1(const Paper& p, const Answers& a, Score& s) { return trueFalse(1, t1Key(p.t1Shape, p.t1Sum), a, s); }
int scoreT2(const Paper& p, const Answers& a, Score& s) { return trueFalse(2, t2Key(p.t2A), a, s); }
int scoreT3(const Paper& p, const Answers& a, Score& s) { return trueFalse(3, t3Key(p.t3BFirst), a, s); }
int scoreT4(const Paper& p, const Answers& a, Score& s) { return trueFalse(4, t4Key(p.t4Shape), a, s); }
int scoreT5(const Paper& p, const Answers& a, Score& s) { return trueFalse(5, t5Key(p.t5Order), a, s); }

int scoreT6(const Paper& p, const Answers& a, Score& s) {
    const auto key = t6Key(p.t6A, p.t6X, p.t6Y);
    const bool x = exactRight(ans::answer(a, boxName(6)), key[0]);
    const bool y = exactRight(ans::answer(a, boxName(7)), key[1]);
    s.mark(boxName(6), x);
    s.mark(boxName(7), y);
    return t6Points(x, y);
}

int scoreT7(const Paper& p, const Answers& a, Score& s) {
    const bool right = exactRight(ans::answer(a, boxName(8)), t7Key(p.t7N, p.t7Det, p.t7K, p.t7Inverse));
    s.mark(boxName(8), right);
    return right ? 5 : 0;
}

int scoreT8(const Paper& p, const Answers& a, Score& s) {
    const auto key = t8Key(p.t8E, p.t8A, p.t8B, p.t8Minus);
    int wrong = 0;
    for (int i = 0; i < 4; ++i) {
        const bool right = exactRight(ans::answer(a, boxName(9 + i)), key[static_cast<std::size_t>(i)]);
        s.mark(boxName(9 + i), right);
        wrong += right ? 0 : 1;
    }
    return t8Points(wrong);
}

void keyAnswers1to8(const Paper& p, std::map<std::string, std::string>& out) {
    out[boxName(1)] = t1Key(p.t1Shape, p.t1Sum);
    out[boxName(2)] = t2Key(p.t2A);
    out[boxName(3)] = t3Key(p.t3BFirst);
    out[boxName(4)] = t4Key(p.t4Shape);
    out[boxName(5)] = t5Key(p.t5Order);
    const auto six = t6Key(p.t6A, p.t6X, p.t6Y);
    out[boxName(6)] = six[0];
    out[boxName(7)] = six[1];
    out[boxName(8)] = t7Key(p.t7N, p.t7Det, p.t7K, p.t7Inverse);
    const auto eight = t8Key(p.t8E, p.t8A, p.t8B, p.t8Minus);
    for (int i = 0; i < 4; ++i) out[boxName(9 + i)] = eight[static_cast<std::size_t>(i)];
}

}  // namespace ch2
