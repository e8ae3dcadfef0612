// Problems 12 to 15 of the chapter-2 paper: two inverses through the
// adjugate, an inverse read from a matrix identity and the determinant of a
// power of a block-diagonal matrix.
#include <cstdlib>

#include "algebra/algebra.h"
#include "chapter2/paper/ch2paper.h"
#include "answers/linear_expression.h"
#include "platform/core/rng.h"

namespace ch2 {
namespace {

constexpr int kBoxes12 = 40;  // TxtT2(40..48)
constexpr int kBoxes13 = 49;  // TxtT2(49..57)

std::string frac(long long n, long long d) {
    if (n == 0) return "0";
    return alg::fracReduce(plain(n) + "/" + plain(d));
}

// adj(i, j) = (-1)^(i+j) times the minor of m without row j and column i.
Matrix3 adjugate(const Matrix3& m) {
    Matrix3 adj{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int r0 = j == 0 ? 1 : 0, r1 = j == 2 ? 1 : 2;
            const int c0 = i == 0 ? 1 : 0, c1 = i == 2 ? 1 : 2;
            const long long minor = m[3 * r0 + c0] * m[3 * r1 + c1] - m[3 * r0 + c1] * m[3 * r1 + c0];
            adj[3 * i + j] = (i + j) % 2 == 0 ? minor : -minor;
        }
    return adj;
}

// Entries 2..9 in turn become 1 (or -1 where they are 1) while `singular`
// holds; true when that made the matrix regular.
template <class Singular>
bool repair(Matrix3& m, Singular singular) {
    for (int k = 1; k < 9 && singular(m); ++k) m[k] = m[k] == 1 ? -1 : 1;
    return !singular(m);
}

Matrix3 captionMatrix(const Paper& p, const char* base, int first) {
    std::array<std::string, 9> c;
    for (int k = 0; k < 9; ++k) c[k] = p.caption(arrayName(base, first + k));
    return matrixOf(c);
}

long long captionInt(const std::string& c) { return alg::nearest(alg::val(c).num); }

std::array<long long, 4> blockOf(const Paper& p, std::initializer_list<int> at) {
    std::array<long long, 4> b{};
    int i = 0;
    for (int k : at) b[i++] = captionInt(p.caption(arrayName("LabT21502", k)));
    return b;
}

long long t15KeyOfCaptions(const Paper& p) {
    return t15Key(blockOf(p, {0, 1, 4, 5}), blockOf(p, {10, 11, 14, 15}),
                  static_cast<int>(captionInt(p.caption("LabT21504"))));
}

}  // namespace

// ------------------------------------------------------------ keys

Matrix3 minusE(Matrix3 b) {
    for (int i = 0; i < 3; ++i) b[4 * i] -= 1;
    return b;
}

std::optional<std::array<std::string, 9>> inverseKey(const Matrix3& a) {
    long long d = det3(a);
    if (d == 0) return std::nullopt;
    Matrix3 adj = adjugate(a);
    if (d < 0) {
        for (long long& x : adj) x = -x;
        d = -d;
    }
    std::array<std::string, 9> key;
    for (int k = 0; k < 9; ++k) key[k] = frac(adj[k], d);
    return key;
}

std::optional<std::array<std::string, 9>> t13Key(const Matrix3& b) {
    auto key = inverseKey(minusE(b));
    if (!key) return std::nullopt;
    for (int i = 0; i < 3; ++i) (*key)[4 * i] = alg::fracAddMul((*key)[4 * i], "1", "1");
    return key;
}

Matrix3 matrixOf(const std::array<std::string, 9>& captions) {
    Matrix3 m{};
    for (int k = 0; k < 9; ++k) m[k] = captionInt(captions[k]);
    return m;
}

std::string t14Relation(long long s, long long t) {
    return alg::term(s, "A", false) + alg::term(t, "E", false) + " = O";
}

std::string t14Matrix(long long p1) { return "A" + alg::term(p1, "E", false); }

std::string t14Params(long long p1, long long p2, long long p3) {
    return plain(p1) + "#" + plain(p2) + "#" + plain(p3);
}

std::string t14Inverse(long long p2, long long p3) {
    auto withSign = [](long long v) { return v >= 0 ? "+" + plain(v) : plain(v); };
    if (p3 == 1) return "A" + withSign(p2) + "E";
    if (p3 == -1) return "-A" + withSign(-p2) + "E";
    return (p3 < 0 ? "-(A" : "(A") + withSign(p2) + "E)/" + plain(std::llabs(p3));
}

T14Params readT14Params(const std::string& list) {
    const std::vector<std::string> parts = ans::items(list, '#');
    T14Params t;
    if (parts.size() > 0) t.p1 = captionInt(parts[0]);
    if (parts.size() > 1) t.p2 = captionInt(parts[1]);
    if (parts.size() > 2) t.p3 = captionInt(parts[2]);
    return t;
}

long long t15Key(const std::array<long long, 4>& c, const std::array<long long, 4>& d, int k) {
    const long long base = (c[0] * c[3] - c[1] * c[2]) * (d[0] * d[3] - d[1] * d[2]);
    long long v = 1;
    for (int i = 0; i < k; ++i) v *= base;
    return v;
}

// ------------------------------------------------------------ box rules

bool fractionBoxRight(const std::string& t, const std::string& key) {
    if (t.empty()) return false;
    // Without "/" the integer must be written as the key writes it ("+3",
    // "3.0", "03" are not); a fraction may be any equivalent one.
    if (t.find('/') == std::string::npos) return t == key;
    const auto r = ans::rational(t);
    if (!r) return false;
    return (r->den == 1 ? plain(r->num) : plain(r->num) + "/" + plain(r->den)) == key;
}

int wrongInGrid(const std::optional<std::array<std::string, 9>>& key, int first, const Answers& a, Score& s) {
    int wrong = 0;
    for (int k = 0; k < 9; ++k) {
        const std::string box = arrayName("TxtT2", first + k);
        const bool right = key && fractionBoxRight(ans::answer(a, box), (*key)[k]);
        s.mark(box, right);
        if (!right) ++wrong;
    }
    return wrong;
}

int gridPoints(int wrong) { return wrong >= 9 ? 0 : 9 - wrong; }

bool t14InvertibleRight(const std::string& t) { return t == "是" || t == "1"; }

namespace {

// The sheet's older reading of box 59: a body of +-A and a multiple of E,
// either term first, maybe inside "-(...)", and an optional "/d" that divides
// the whole body ("A+3E/5" reads (A+3E)/5). Kept so that what students were
// taught to type stays right; taken only where the body's A coefficient is
// really written as 1 or -1, so a misread ("2A+3E" as -A+3E) earns nothing.
bool t14BodyOverDenominator(const std::string& t, long long p2, long long p3) {
    if (t.size() <= 1 || t.size() > 200) return false;
    const auto slash = t.find('/');
    std::string body = t.substr(0, slash);
    const std::string d = slash == std::string::npos ? "1" : ans::trim(t.substr(slash + 1));
    if (!ans::wholeNumber(d) || *ans::wholeNumber(d) == 0) return false;
    bool negated = false;
    if (const auto open = body.find('('); open != std::string::npos) {
        negated = body[0] == '-';
        if (body.back() != ')') return false;
        body = body.substr(open + 1, body.size() - open - 2);
    }
    body = ans::trim(body);
    const auto a = body.find('A'), e = body.find('E');
    if (a == std::string::npos || e == std::string::npos || body.empty()) return false;
    std::string kA, kE;
    if (a < e) {
        if (a == 0) kA = "1";
        else if (a == 1 && body[0] == '-') kA = "-1";
        else return false;
        if (e != body.size() - 1) return false;
        kE = ans::trim(body.substr(a + 1, e - a - 1));
    } else {
        if (a != body.size() - 1) return false;
        const std::string sign = ans::trim(body.substr(e + 1, a - e - 1));
        if (sign != "+" && sign != "-") return false;
        kA = sign == "+" ? "1" : "-1";
        kE = ans::trim(body.substr(0, e));
    }
    if (kE == "+" || kE == "-" || kE.empty()) kE += "1";
    const auto coefficient = ans::rational(kE);
    const auto den = ans::rational(d);
    if (!coefficient || !den) return false;
    ans::Rational ra{kA == "1" ? 1 : -1, 1};
    ans::Rational re = *coefficient;
    const auto expectA = ans::rational("1/" + plain(p3)), expectE = ans::rational(plain(p2) + "/" + plain(p3));
    if (!expectA || !expectE) return false;
    // kA / d == 1/p3 and kE / d == p2/p3, compared crosswise in exact terms.
    constexpr long long kLimit = 1000000000;  // keeps the products below in range
    if (den->num > kLimit || den->num < -kLimit || re.den > kLimit || re.num > kLimit || re.num < -kLimit)
        return false;
    const auto sameOver = [&](const ans::Rational& k, const ans::Rational& expect) {
        const ans::Rational shown = negated ? ans::Rational{-k.num, k.den} : k;
        return ans::rational(plain(shown.num) + "/" + plain(shown.den * den->num)) == expect;
    };
    return sameOver(ra, *expectA) && sameOver(re, *expectE);
}

}  // namespace

bool t14InverseRight(const std::string& t, long long p2, long long p3) {
    if (p3 == 0) return false;
    const auto a = ans::rational("1/" + plain(p3)), e = ans::rational(plain(p2) + "/" + plain(p3));
    if (!a || !e) return false;
    if (const auto c = ans::linearExpression(t, "AE"); c && (*c)[0] == *a && (*c)[1] == *e) return true;
    return t14BodyOverDenominator(t, p2, p3);
}

bool t15Right(const std::string& t, long long key) { return !t.empty() && t == plain(key); }

// ------------------------------------------------------------ generators

Matrix3 drawT12() {
    Matrix3 a{};
    // A first entry of 1 or -1 can leave the repaired matrix singular
    // (rows (1,2,2), (2,2,2), (3,3,3)); such a draw is drawn again whole.
    do {
        for (long long& x : a) {
            long long v = 0;
            while (v == 0) v = rnd::rndInt(13, -6);
            x = v;
        }
    } while (!repair(a, [](const Matrix3& m) { return det3(m) == 0; }));
    return a;
}

Matrix3 drawT13() {
    Matrix3 b{};
    // The repair cannot fail (entry 9's cofactor in B - E is odd by then);
    // a fresh draw keeps the key sound all the same.
    do {
        for (long long& x : b) x = rnd::rndInt(13, -6);
    } while (!repair(b, [](const Matrix3& m) { return det3(minusE(m)) == 0; }));
    return b;
}

void setT12(Paper& p) {
    const Matrix3& a = p.t12A = drawT12();
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT21202", k), blankLed(a[k]));
    const auto key = inverseKey(a);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT12Jd", k), (*key)[k]);
}

void setT13(Paper& p) {
    const Matrix3& b = p.t13B = drawT13();
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT21205", k + 1), blankLed(b[k]));
    const auto key = t13Key(b);
    for (int k = 0; k < 9; ++k) p.setCaption(arrayName("LabT13Jd", k), (*key)[k]);
}

void setT14(Paper& p) {
    long long q[4] = {0, rnd::rndInt(12, 1), 0, 0};
    q[2] = rnd::rndInt(12, 1);
    q[3] = rnd::rndInt(12, 1);
    if (q[2] == 1) q[2] = 3;
    q[rnd::rndInt(3, 1)] *= -1;
    if (q[1] + q[2] == 0) q[2] = -q[2];
    const long long s = q[1] + q[2], t = q[1] * q[2] - q[3];
    p.t14P1 = static_cast<int>(q[1]);
    p.t14P2 = static_cast<int>(q[2]);
    p.t14P3 = static_cast<int>(q[3]);
    p.setCaption("LabT21403", t14Relation(s, t));
    p.setCaption("LabT21408", t14Params(q[1], q[2], q[3]));
    p.setCaption("LabT21405", t14Matrix(q[1]));
    p.setCaption("LabT14Jd(1)", t14Inverse(q[2], q[3]));
    p.setCaption("LabT14Jd(0)", "1");
}

void setT15(Paper& p) {
    auto draw = [](std::array<long long, 4>& m) {
        for (long long& x : m) x = rnd::rndInt(13, -6);
    };
    auto det = [](const std::array<long long, 4>& m) { return m[0] * m[3] - m[1] * m[2]; };
    // Entries 2, 3, 4 in turn become 1 (or -1) while the block is singular;
    // that always succeeds, the loop only guards the key.
    auto regular = [&](std::array<long long, 4>& m) {
        for (int k = 1; k < 4 && det(m) == 0; ++k) m[k] = m[k] == 1 ? -1 : 1;
        return det(m) != 0;
    };
    auto& c = p.t15C;
    auto& d = p.t15D;
    draw(c);
    draw(d);
    while (!regular(c)) draw(c);
    while (!regular(d)) draw(d);
    const int cAt[] = {0, 1, 4, 5}, dAt[] = {10, 11, 14, 15};
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabT21502", cAt[i]), plain(c[i]));
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabT21502", dAt[i]), plain(d[i]));
    p.t15K = static_cast<int>(rnd::rndInt(3, 2));
    p.setCaption("LabT21504", plain(p.t15K));
    p.setCaption("LabT15Jd", plain(t15Key(c, d, p.t15K)));
}

// ------------------------------------------------------------ scoring

int scoreT12(const Paper& p, const Answers& a, Score& s) {
    return gridPoints(wrongInGrid(inverseKey(captionMatrix(p, "LabT21202", 0)), kBoxes12, a, s));
}

int scoreT13(const Paper& p, const Answers& a, Score& s) {
    return gridPoints(wrongInGrid(t13Key(captionMatrix(p, "LabT21205", 1)), kBoxes13, a, s));
}

int scoreT14(const Paper& p, const Answers& a, Score& s) {
    int points = 0;
    const bool invertible = t14InvertibleRight(ans::answer(a, "TxtT2(58)"));
    s.mark("TxtT2(58)", invertible);
    if (invertible) points += 2;
    const T14Params t = readT14Params(p.caption("LabT21408"));
    const bool inverse = t14InverseRight(ans::answer(a, "TxtT2(59)"), t.p2, t.p3);
    s.mark("TxtT2(59)", inverse);
    if (inverse) points += 7;
    return points;
}

int scoreT15(const Paper& p, const Answers& a, Score& s) {
    const bool right = t15Right(ans::answer(a, "TxtT2(60)"), t15KeyOfCaptions(p));
    s.mark("TxtT2(60)", right);
    return right ? 9 : 0;
}

void keyAnswers12to15(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 0; k < 9; ++k) {
        out[arrayName("TxtT2", kBoxes12 + k)] = p.caption(arrayName("LabT12Jd", k));
        out[arrayName("TxtT2", kBoxes13 + k)] = p.caption(arrayName("LabT13Jd", k));
    }
    out["TxtT2(58)"] = "是";
    out["TxtT2(59)"] = p.caption("LabT14Jd(1)");
    out["TxtT2(60)"] = p.caption("LabT15Jd");
}

}  // namespace ch2
