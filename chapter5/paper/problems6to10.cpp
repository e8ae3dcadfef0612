// Problems 6 to 10 of the chapter-5 paper. Every draw takes a fresh U in the
// order the problem lists it, redraws included, so a seed gives the same
// paper everywhere.
#include <cstdlib>
#include <optional>

#include "chapter5/paper/ch5paper.h"
#include "algebra/polynomial.h"
#include "algebra/terms.h"
#include "platform/core/rng.h"

namespace ch5 {
namespace {

// Here w is the width of the range and lo its lower bound, so draw(6, 1) gives a number from 1 to
// 6.
int draw(double w, double lo) { return static_cast<int>(rnd::rndInt(w, lo)); }

// Rejects 0 and draws again, so the number of values taken from the generator is not fixed. The
// range must reach a non-zero value or the loop does not end.
int drawNonZero(double w, double lo) {
    int v = 0;
    while (v == 0) v = draw(w, lo);
    return v;
}


// What stands before a letter after other terms: "+3", "-5", "+", "-".
std::string signedCoefficient(long long c) { return alg::coefficient(c, false, true); }

// n / d in lowest terms, the sign in front.
std::string reducedRatio(long long n, long long d) {
    // Moves the sign to the numerator before reducing: 5 over -2 becomes "-5/2". d must not be 0;
    // the eigenvalues passed by t8Key are drawn non-zero.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return alg::fracReduce(plain(n) + "/" + plain(d));
}

}  // namespace

// ------------------------------------------------------------ problem 6

namespace {

// Sum of entry j times entry j + 3: the inner product c t + d.
alg::duoxiangshi innerProduct(const std::array<std::string, 6>& e) {
    // Works on polynomials rather than numbers because one entry is the letter t. With (2, t, 1)
    // and (3, 4, -1) the sum is 6 + 4t - 1 = 4t + 5.
    alg::duoxiangshi s = alg::polyParse("0");
    for (int j = 0; j < 3; ++j)
        s = alg::polyAdd(s, alg::polyMul(alg::polyParse(ans::trim(e[j])), alg::polyParse(ans::trim(e[j + 3]))));
    return s;
}

}  // namespace

std::string t6InnerProduct(const std::array<std::string, 6>& entries) { return alg::polyText(innerProduct(entries)); }

// Solves c t + d = 0 as t = -d · (1/c). For 4t + 5 that is -5 · 1/4 = "-5/4". A term in anything
// but t, such as t² from two letters, gives "".
std::string t6Key(const std::array<std::string, 6>& entries) {
    const alg::duoxiangshi s = innerProduct(entries);
    std::string c, d = "0";
    for (int t = 1; t <= s.nTerm; ++t) {
        // A coefficient of 1 or -1 is stored as a bare sign, which fraction arithmetic needs
        // written out as a number.
        std::string coef = s.coef[t] == "+" ? "1" : s.coef[t] == "-" ? "-1" : s.coef[t];
        if (!coef.empty() && coef[0] == '+') coef.erase(0, 1);
        if (s.mono[t] == "t") c = coef;
        else if (s.mono[t].empty()) d = coef;
        else return "";
    }
    // c stays empty when no term in t was found. Leaving here also keeps 1/c from dividing by
    // zero.
    if (c.empty() || c == "0" || alg::isNoValue(c) || alg::isNoValue(d)) return "";
    return alg::fracMul(alg::fracMul(d, "-1"), alg::fracReduce("1/" + c));
}

bool t6Right(std::string_view typed, const std::string& key) {
    // The typed text is parsed as a fraction first, so its form need not match the key. An empty
    // key never matches.
    const auto f = ans::fraction(ans::boxText(typed));
    return f && !key.empty() && *f == key;
}

void setT6(Paper& p) {
    // Six entries are drawn before the position of t, including the one that t then overwrites.
    // Skipping that draw would shift the later ones for the same seed.
    for (int i = 0; i < 6; ++i) p.t6[i] = plain(draw(11, -5));
    const int w = draw(6, 1);
    p.t6[w - 1] = "t";
    // The entry that multiplies t: never 0, so t is always determined.
    const int paired = (w + 2) % 6;
    // Replaced without a redraw, so problem 6 takes seven draws whatever comes up. The partner
    // lies three places on, wrapping round: w = 5 puts t at index 4 and its partner at index 1.
    if (p.t6[paired] == "0") p.t6[paired] = "6";
    for (int i = 0; i < 6; ++i) p.setCaption(arrayName("LabT2602", i), p.t6[i]);
}

int T6score(const Paper& p, const Answers& a, Score& s) {
    const bool right = t6Right(ans::answer(a, answerBox(6)), t6Key(p.t6));
    s.mark(answerBox(6), right);
    return right ? 5 : 0;
}

// ------------------------------------------------------------ problem 7

std::string t7Shown(const std::array<int, 3>& l) { return plain(l[0]) + "," + plain(l[1]) + "," + plain(l[2]); }

// The determinant of a matrix is the product of its eigenvalues: 2, -3, 4 give "-24".
std::string t7Key(const std::array<int, 3>& l) {
    return plain(static_cast<long long>(l[0]) * l[1] * l[2]);
}

void setT7(Paper& p) {
    for (int& l : p.t7) l = drawNonZero(14, -7);
    p.setCaption("LabT7Jd", t7Key(p.t7));
    p.setCaption("LabT2702", t7Shown(p.t7));
}

int scoreT7(const Paper& p, const Answers& a, Score& s) {
    const bool right = ans::sameText(ans::answer(a, answerBox(7)), t7Key(p.t7));
    s.mark(answerBox(7), right);
    return right ? 5 : 0;
}

// ------------------------------------------------------------ problem 8

T8Params drawT8() {
    T8Params t;
    for (int& l : t.lambda) l = drawNonZero(9, -4);
    t.a = drawNonZero(19, -9);
    t.b = drawNonZero(19, -9);
    t.variant = draw(3, 1);
    // Variant 2 draws a a second time, from 1 to 5. The first a has already been consumed, so this
    // extra draw must stay after the variant.
    if (t.variant == 2) t.a = draw(5, 1);
    return t;
}

std::array<std::string, 4> t8Texts(const T8Params& t) {
    static const char* const kExponent[] = {"3", "-1", "*"};
    const std::string list = plain(t.lambda[0]) + "," + plain(t.lambda[1]) + "," + plain(t.lambda[2]);
    // The variant must be at least 1, since 0 would index before the start of the exponent table.
    return {list, kExponent[(t.variant - 1) % 3], signedCoefficient(t.a), signedCoefficient(t.b)};
}

// Each eigenvalue l of A gives the eigenvalue f(l) of f(A), and the product of the three is the
// determinant. With eigenvalues 1, 2, -1, a = b = 1 and variant 2, the values are 3, 7/2 and -1,
// so k[0] is "-21/2".
std::array<std::string, 4> t8Key(const T8Params& t) {
    std::array<std::string, 4> k;
    const long long det = static_cast<long long>(t.lambda[0]) * t.lambda[1] * t.lambda[2];
    for (int i = 0; i < 3; ++i) {
        const long long l = t.lambda[i];
        const long long linear = t.a * l + t.b;
        switch (t.variant) {
            case 1: k[i + 1] = plain(l * l * l + linear); break;
            // 1/l + a l + b and |A|/l + a l + b over the common denominator l.
            case 2: k[i + 1] = reducedRatio(1 + linear * l, l); break;
            // Variant 3 rests on A* having the eigenvalues |A|/l, which holds here because no
            // eigenvalue is 0.
            default: k[i + 1] = reducedRatio(det + linear * l, l); break;
        }
    }
    k[0] = alg::fracMul(alg::fracMul(k[1], k[2]), k[3]);
    return k;
}

void setT8(Paper& p) {
    p.t8 = drawT8();
    const auto texts = t8Texts(p.t8);
    const auto key = t8Key(p.t8);
    // The four texts go to label indices 0, 1, 2 and 4; index 3 is not written here.
    static constexpr int kLabel[] = {0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabT2802", kLabel[i]), texts[i]);
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabT8Jd", i), key[i]);
}

int scoreT8(const Paper& p, const Answers& a, Score& s) {
    const bool right = ans::sameText(ans::answer(a, answerBox(8)), t8Key(p.t8)[0]);
    s.mark(answerBox(8), right);
    return right ? 5 : 0;
}

// ------------------------------------------------------------ problem 9

std::array<std::string, 6> t9Shown(const std::array<int, 6>& c) {
    std::array<std::string, 6> t;
    for (int i = 0; i < 6; ++i) t[i] = alg::coefficient(c[i], i == 0, true);
    return t;
}

// A mixed term's coefficient is split equally between its two mirrored cells, which keeps the
// matrix symmetric: 3xy puts "3/2" in both the xy and yx cells.
std::array<std::string, 9> t9Key(const std::array<int, 6>& c) {
    const std::string half4 = alg::fracMul(plain(c[3]), "1/2");
    const std::string half5 = alg::fracMul(plain(c[4]), "1/2");
    const std::string half6 = alg::fracMul(plain(c[5]), "1/2");
    return {plain(c[0]), half4, half5, half4, plain(c[1]), half6, half5, half6, plain(c[2])};
}

// The bands are 9 cells for 5 points, 6 to 8 for 4, 2 to 5 for 2, and fewer than 2 for none.
int t9Points(int rightCells) {
    if (rightCells == 9) return 5;
    if (rightCells >= 6) return 4;
    if (rightCells >= 2) return 2;
    return 0;
}

void setT9(Paper& p) {
    for (int& c : p.t9) c = drawNonZero(9, -4);
    // Problem 10 writes its coefficients into the same LabT2902 array at indices 17 to 31, so the
    // two index tables must not overlap.
    static constexpr int kShownAt[] = {0, 3, 6, 9, 11, 13};
    const auto shown = t9Shown(p.t9);
    for (int i = 0; i < 6; ++i) p.setCaption(arrayName("LabT2902", kShownAt[i]), shown[i]);
    const auto key = t9Key(p.t9);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT9Jd", 10 + k), key[k]);
}

int scoreT9(const Paper& p, const Answers& a, Score& s) {
    const auto key = t9Key(p.t9);
    int right = 0;
    for (int k = 0; k < 9; ++k) {
        // Mirrored cells are judged separately, so one wrongly halved coefficient entered in both
        // places costs two cells.
        const bool r = ans::sameText(ans::answer(a, answerBox(9 + k)), key[k]);
        s.mark(answerBox(9 + k), r);
        right += r;
    }
    return t9Points(right);
}

// ------------------------------------------------------------ problem 10

std::array<long long, 9> t10Matrix(const std::array<int, 2>& d) {
    // 3Q is an integer matrix, and 9 Q D Q = (3Q) D (3Q): B is the sum of
    // d_k times the outer square of column k of 3Q.
    static constexpr int kQ3[3][3] = {{1, 2, 2}, {2, 1, -2}, {2, -2, 1}};
    // The third eigenvalue is 0, so k stops at 2 and B has rank 2 when both d are non-zero. For d
    // = (1, 1) the rows are 5, 4, -2; 4, 5, 2; -2, 2, 8.
    std::array<long long, 9> b{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 2; ++k) b[3 * i + j] += static_cast<long long>(d[k]) * kQ3[i][k] * kQ3[j][k];
    return b;
}

// Mixed terms are doubled because the form collects both mirrored entries: b[1] = 4 shows as "+8".
// The z² place shows the letter c in place of b[8], which is the answer.
std::array<std::string, 6> t10Shown(const std::array<long long, 9>& b) {
    return {alg::coefficient(b[0], true, true), signedCoefficient(b[4]), " + c", signedCoefficient(2 * b[1]),
            signedCoefficient(2 * b[2]), signedCoefficient(2 * b[5])};
}

// The upper left 2x2 minor of B equals 9·d1·d2, which is not 0 for drawn values, so b[8] is the
// one c that brings the rank down to 2.
std::string t10Key(const std::array<long long, 9>& b) { return plain(b[8]); }

std::array<int, 2> drawT10() {
    std::array<int, 2> d{};
    bool zeroEntry = true;
    while (zeroEntry) {
        // Both values are redrawn together when an entry vanishes; d = (2, -2), for instance,
        // makes the xy entry 2·2 - 2·2 = 0.
        for (int& x : d) x = drawNonZero(13, -6);
        zeroEntry = false;
        for (long long x : t10Matrix(d)) zeroEntry = zeroEntry || x == 0;
    }
    return d;
}

void setT10(Paper& p) {
    p.t10 = drawT10();
    const std::array<long long, 9> b = t10Matrix(p.t10);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT10Jd", k + 1), plain(b[k]));
    p.setCaption("LabT10Jd(0)", t10Key(b));
    static constexpr int kShownAt[] = {31, 27, 24, 21, 19, 17};
    const auto shown = t10Shown(b);
    for (int i = 0; i < 6; ++i) p.setCaption(arrayName("LabT2902", kShownAt[i]), shown[i]);
}

// For d = (1, 1), row 2 ends as 0, 1, 2 and row 3 as 0, 0, c-8, so the rank is 2 exactly when c =
// 8.
std::array<std::string, 9> t10Echelon(const std::array<std::string, 9>& b) {
    using alg::duoxiangshi;
    const duoxiangshi minusOne = alg::polyParse("-1");
    auto sub = [&](const duoxiangshi& x, const duoxiangshi& y) { return alg::polyAdd(x, alg::polyMul(y, minusOne)); };
    auto unusable = [](const duoxiangshi& x) { return alg::polyIsZero(x) || alg::isNoValue(alg::polyText(x)); };
    duoxiangshi m[3][3];
    // The corner is always the letter c, whatever b[8] holds.
    for (int k = 0; k < 9; ++k) m[k / 3][k % 3] = alg::polyParse(k == 8 ? "c" : ans::trim(b[k]));
    // Every row over its first entry, then row 1 off rows 2 and 3.
    for (auto& row : m) {
        // The pivot is copied because the loop below overwrites row[0] with its first division.
        const duoxiangshi p = row[0];
        if (unusable(p)) return {};
        for (auto& e : row) e = alg::polyDiv(e, p);
    }
    for (int i = 1; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = sub(m[i][j], m[0][j]);
    // Rows 2 and 3 over their second entry, then row 2 off row 3.
    for (int i = 1; i < 3; ++i) {
        const duoxiangshi p = m[i][1];
        if (unusable(p)) return {};
        // Column 0 is already zero in these rows, so the division starts at column 1.
        for (int j = 1; j < 3; ++j) m[i][j] = alg::polyDiv(m[i][j], p);
    }
    for (int j = 1; j < 3; ++j) m[2][j] = sub(m[2][j], m[1][j]);
    // The term in c with coefficient 1.
    std::string lead = m[2][2].coef[1];
    // Terms count from 1 and a unit coefficient is a bare sign, so "-" becomes "-1" before it is
    // parsed as a divisor. In the d = (1, 1) case the corner is 5/18 c - 20/9, and dividing by
    // 5/18 leaves c-8.
    if (lead == "+" || lead == "-") lead += "1";
    if (m[2][2].mono[1] != "c") return {};
    m[2][2] = alg::polyDiv(m[2][2], alg::polyParse(lead[0] == '+' ? lead.substr(1) : lead));
    std::array<std::string, 9> out;
    for (int k = 0; k < 9; ++k) out[k] = alg::polyText(m[k / 3][k % 3]);
    return out;
}

int scoreT10(const Paper& p, const Answers& a, Score& s) {
    // Box 18 follows problem 9's boxes 9 to 17. The key is recomputed from the stored d rather
    // than read back from a caption.
    const bool right = ans::sameText(ans::answer(a, answerBox(18)), t10Key(t10Matrix(p.t10)));
    s.mark(answerBox(18), right);
    return right ? 5 : 0;
}

// ------------------------------------------------------------ keys

void keyAnswers6to10(const Paper& p, std::map<std::string, std::string>& out) {
    // Keys come from the same functions the scoring uses, so the listed answers and the marking
    // stay in step.
    out[answerBox(6)] = t6Key(p.t6);
    out[answerBox(7)] = t7Key(p.t7);
    out[answerBox(8)] = t8Key(p.t8)[0];
    const auto cells = t9Key(p.t9);
    for (int k = 0; k < 9; ++k) out[answerBox(9 + k)] = cells[k];
    out[answerBox(18)] = t10Key(t10Matrix(p.t10));
}

}  // namespace ch5
