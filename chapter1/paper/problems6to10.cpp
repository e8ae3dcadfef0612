// Problems 6 to 10 of the chapter-1 paper. Every draw takes a fresh U in the
// order the problem lists it, redraws included, so a seed gives the same paper
// everywhere.
#include <algorithm>

#include "chapter1/paper/ch1paper.h"
#include "platform/core/rng.h"

namespace ch1 {
namespace {

// A one-box fill-in problem: 5 points or none.
int scoreFillIn(const char* box, bool right, Score& s) {
    s.mark(box, right);
    return right ? 5 : 0;
}

}  // namespace

// ------------------------------------------------------------ keys

int t6Key(const std::array<int, 10>& perm, int n) { return inversions(perm, 1, n); }

long long t7Key(int n) {
    long long f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

std::string t8Key(const std::array<int, 4>& columns) { return inversions(columns, 1, 3) % 2 == 0 ? "+" : "-"; }

long long t9Key(const std::array<std::array<int, 3>, 3>& mat, int r, int s) {
    // A row or column outside 1..3, which no paper draws, keeps the first two
    // rows or columns.
    long long m[2][2] = {};
    for (int i = 0, a = 0; a < 3 && i < 2; ++a) {
        if (a == r - 1) continue;
        for (int j = 0, b = 0; b < 3 && j < 2; ++b) {
            if (b == s - 1) continue;
            m[i][j++] = mat[a][b];
        }
        ++i;
    }
    const long long minor = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return (r + s) % 2 == 0 ? minor : -minor;
}

long long t10Key(int offDiagonal, int diagonal) {
    const long long a = offDiagonal, b = diagonal;
    return (b - a) * (b - a) * (b + 2 * a);
}

// ------------------------------------------------------------ draws

T6Draw drawT6() {
    T6Draw d;
    d.n = static_cast<int>(rnd::rndInt(4, 5));
    for (int slot = 1; slot <= d.n; ++slot) {
        for (;;) {
            const int r = static_cast<int>(rnd::rndInt(10, 0));
            // Slot 9 always holds 0, so a drawn 0 is never taken.
            if (r <= d.n && std::find(d.perm.begin() + 1, d.perm.end(), r) == d.perm.end()) {
                d.perm[slot] = r;
                break;
            }
        }
    }
    return d;
}

std::array<int, 4> drawT8() {
    std::array<int, 4> q{};
    q[1] = static_cast<int>(rnd::rndInt(3, 1));
    do q[2] = static_cast<int>(rnd::rndInt(3, 1));
    while (q[2] == q[1]);
    do q[3] = static_cast<int>(rnd::rndInt(3, 1));
    while (q[3] == q[1] || q[3] == q[2]);
    return q;
}

T10Draw drawT10() {
    T10Draw d;
    d.offDiagonal = static_cast<int>(rnd::rndInt(8, 1));
    d.diagonal = static_cast<int>(rnd::rndInt(8, 1));
    if (d.diagonal == d.offDiagonal) d.diagonal = 9;
    return d;
}

// ------------------------------------------------------------ generators

void setT6(Paper& p) {
    const T6Draw d = drawT6();
    p.t6N = d.n;
    p.t6Perm = d.perm;
    std::string text;
    for (int i = 1; i <= p.t6N; ++i) text += blankLed(p.t6Perm[i]);
    p.setCaption("Label9", text);
}

void setT7(Paper& p) {
    p.t7N = static_cast<int>(rnd::rndInt(8, 2));
    p.setCaption("Label62", blankLed(p.t7N));
}

void setT8(Paper& p) {
    p.t8Perm = drawT8();
    const auto& q = p.t8Perm;
    p.setCaption("Label66", "1" + plain(q[1]));
    p.setCaption("Label69", "2" + plain(q[2]));
    p.setCaption("Label71", "3" + plain(q[3]));
}

void setT9(Paper& p) {
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) p.t9Mat[a][b] = static_cast<int>(rnd::rndInt(19, -9));
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) p.setCaption(arrayName("Label78", 3 * a + b), plain(p.t9Mat[a][b]));
    p.t9R = static_cast<int>(rnd::rndInt(3, 1));
    p.t9S = static_cast<int>(rnd::rndInt(3, 1));
    p.setCaption("Label80", plain(p.t9R) + plain(p.t9S));
    p.setCaption("Label83", p.caption("Label80"));
}

void setT10(Paper& p) {
    const T10Draw d = drawT10();
    p.t10A = d.offDiagonal;
    p.t10B = d.diagonal;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            p.setCaption(arrayName("Label78", 9 + 3 * (i - 1) + (j - 1)), blankLed(i == j ? p.t10B : p.t10A));
    p.setCaption("Lab10Jd", plain(t10Key(p.t10A, p.t10B)));
}

// ------------------------------------------------------------ scoring

// A number key is matched by whole values only (ans::isWhole).
int scoreT6(const Paper& p, const Answers& a, Score& s) {
    return scoreFillIn("Text5", ans::isWhole(ans::answer(a, "Text5"), t6Key(p.t6Perm, p.t6N)), s);
}

// n! also as the text "n!" with the order as shown.
int scoreT7(const Paper& p, const Answers& a, Score& s) {
    const std::string t = ans::answer(a, "Text11");
    return scoreFillIn("Text11", ans::isWhole(t, t7Key(p.t7N)) || t == ans::trim(p.caption("Label62")) + "!", s);
}

int scoreT8(const Paper& p, const Answers& a, Score& s) {
    return scoreFillIn("Text12", ans::answer(a, "Text12") == t8Key(p.t8Perm), s);
}

int scoreT9(const Paper& p, const Answers& a, Score& s) {
    return scoreFillIn("Text13", ans::isWhole(ans::answer(a, "Text13"), t9Key(p.t9Mat, p.t9R, p.t9S)), s);
}

// The key the sheet keeps in its hidden label, as text.
int scoreT10(const Paper& p, const Answers& a, Score& s) {
    return scoreFillIn("Text19", ans::sameText(ans::answer(a, "Text19"), p.caption("Lab10Jd")), s);
}

void keyAnswers6to10(const Paper& p, std::map<std::string, std::string>& out) {
    out["Text5"] = plain(t6Key(p.t6Perm, p.t6N));
    out["Text11"] = plain(t7Key(p.t7N));
    out["Text12"] = t8Key(p.t8Perm);
    out["Text13"] = plain(t9Key(p.t9Mat, p.t9R, p.t9S));
    out["Text19"] = p.caption("Lab10Jd");
}

}  // namespace ch1
