/*
 * Draws, solves and scores three questions on linear systems: one with the letters a and b in it,
 * and two asked about a numbered picture. For the first, the drawn entries are stored in the
 * paper, eliminated to a triangular form whose last row gives the critical values of a and b, and
 * typed conditions are compared with those values. The picture questions need no calculation:
 * their keys are looked up by the picture number kept in the paper. The set functions must run
 * before scoring, because the score and key functions derive everything from those stored values.
 */
#include "chapter4/paper/problems15to17.h"

#include <algorithm>
#include <vector>

#include "algebra/algebra.h"
#include "chapter4/paper/ch4paper.h"
#include "platform/core/rng.h"

namespace ch4 {

// ------------------------------------------------------------ problem 15
namespace t15 {

// Row and column count from 1 and the labels run down each column: row 2, column 3 is 109 + 6 + 1
// = 116.
int labelIndex(int row, int col) { return 109 + 3 * (col - 1) + (row - 1); }

Entries fromCaptions(const std::array<std::string, 12>& captions) {
    Entries e;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 3; ++i) e[i - 1][j - 1] = ans::trim(captions[labelIndex(i, j) - 109]);
    return e;
}

namespace {

// Text that does not fit a whole number counts as 0. The minors use only columns 1 and 2, while
// draw puts the letters in columns 3 and 4.
long long entry(const Entries& e, int i, int j) {
    const alg::Value v = alg::val(e[i - 1][j - 1]);
    return v.fits ? v.integer : 0;
}

// 1/s of a FracStr.
std::string reciprocal(const std::string& s) {
    // Swaps denominator and numerator, so "3/2" gives "2/3". The caller must rule out 0 first.
    return alg::fracReduce(ans::plain(alg::fracDen(s)) + "/" + ans::plain(alg::fracNum(s)));
}

using PolyRows = std::array<std::array<alg::duoxiangshi, 4>, 3>;

// Row r (0-based) plus m times row p, columns from..3.
void addRow(PolyRows& m, int r, int p, const std::string& k, int from) {
    const alg::duoxiangshi factor = alg::polyParse(k);
    // Columns left of from are not touched; the caller starts at the column being cleared.
    for (int j = from; j < 4; ++j) m[r][j] = alg::polyAdd(m[r][j], alg::polyMul(m[p][j], factor));
}

}  // namespace

// The 2x2 minors of the first two columns for rows 1 and 2, 1 and 3, 2 and 3. Once elimination is
// complete, a's coefficient in the last row is the third minor over the first, and b's is minus
// the second over the first, so draw needs all three non-zero.
std::array<long long, 3> minors(const Entries& e) {
    auto minor = [&e](int r1, int r2) {
        return entry(e, r1, 1) * entry(e, r2, 2) - entry(e, r2, 1) * entry(e, r1, 2);
    };
    return {minor(1, 2), minor(1, 3), minor(2, 3)};
}

Elimination eliminate(const Entries& e) {
    PolyRows m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = alg::polyParse(e[i][j]);
    Elimination out;
    // Steps A, B, C: (row, pivot row, first column).
    static constexpr int kSteps[3][3] = {{1, 0, 0}, {2, 0, 0}, {2, 1, 1}};
    for (int k = 0; k < 3; ++k) {
        const auto [r, p, from] = kSteps[k];
        // Read from the current m, not from e: step C needs row 2 as step A left it, so the steps
        // cannot be reordered.
        const std::string t = alg::polyText(m[r][from]), s = alg::polyText(m[p][from]);
        // A zero entry needs no clearing, and a zero pivot cannot be divided by. In the second
        // case the entry stays and key rejects the result.
        if (alg::fracNum(t) == 0 || alg::fracNum(s) == 0) continue;
        // The multiplier is minus entry over pivot: entry 3 over pivot 2 gives -3/2.
        out.m[k] = alg::fracMul(alg::fracMul(t, reciprocal(s)), "-1");
        addRow(m, r, p, out.m[k], from);
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) out.after[i][j] = alg::polyText(m[i][j]);
    return out;
}

// Scales a linear polynomial until the letter has coefficient 1. For "-3a+6" the sign is set
// aside, "3" is read before the letter, the product with 1/3 is "-a+2", and the last sign change
// gives "a-2".
std::string xishuby(const std::string& t, char letter) {
    std::string v = t;
    if (!v.empty() && v[0] == '-') v = ans::trim(v.substr(1));
    const std::size_t p = v.find(letter);
    std::string c = p != std::string::npos && p > 0 ? v.substr(0, p) : "";
    if (c == "-") c = "-1";
    if (c.empty()) c = "1";
    std::string r = c;
    // A fractional coefficient is turned over, so "3/2" gives the factor "2/3"; a whole one above
    // 1 becomes "1/c". For 1 the factor stays 1.
    if (c.find('/') != std::string::npos)
        r = ans::plain(alg::fracDen(c)) + "/" + ans::plain(alg::fracNum(c));
    else if (alg::val(c).num > 1)
        r = "1/" + ans::trim(c);
    std::string out = alg::polyText(alg::polyMul(alg::polyParse(t), alg::polyParse(r)));
    if (!out.empty() && out[0] == '-') out = alg::polyText(alg::polyMul(alg::polyParse(out), alg::polyParse("-1")));
    return out;
}

namespace {

// Whether the polynomial has a term of the letter to the first power
// (terms that cancel are dropped, so such a term is not 0).
bool hasTerm(const alg::duoxiangshi& p, char letter) {
    for (int t = 1; t <= p.nTerm; ++t)
        if (p.mono[t] == std::string(1, letter)) return true;
    return false;
}

// The root of the letter's linear polynomial in its xishuby form "a+2":
// the constant after the letter, negated.
std::string root(const std::string& poly, char letter) {
    const std::string x = ans::trim(xishuby(ans::trim(poly), letter));
    // Drops the letter and negates the rest: "a+2" leaves "+2" and gives "-2". The min keeps
    // substr within an empty text, where position 1 would throw.
    return ans::trim(alg::fracMul(x.substr(std::min<std::size_t>(1, x.size())), "-1"));
}

}  // namespace

// Reads the critical values from the last row. With "2a+4" in column 3 and "-3b+6" on the right, u
// is -2 and v is 2. Given non-zero pivots above, a other than u means one solution; at a = u there
// are none unless b = v, and then infinitely many.
std::optional<Key> key(const Entries& e) {
    const Elimination el = eliminate(e);
    const alg::duoxiangshi a = alg::polyParse(el.after[2][2]), b = alg::polyParse(el.after[2][3]);
    // The last row must be k a + c and h b + d with k, h not 0, and nothing else.
    const auto onlyIn = [](const alg::duoxiangshi& p, char letter) {
        for (int t = 1; t <= p.nTerm; ++t)
            if (!p.mono[t].empty() && p.mono[t] != std::string(1, letter)) return false;
        return true;
    };
    if (!hasTerm(a, 'a') || !hasTerm(b, 'b') || !onlyIn(a, 'a') || !onlyIn(b, 'b') ||
        alg::isNoValue(el.after[2][2]) || alg::isNoValue(el.after[2][3]))
        return std::nullopt;
    // The last row stands for one unknown only if everything below the diagonal has been cleared,
    // which a skipped zero pivot prevents.
    for (int i = 1; i < 3; ++i)
        for (int j = 0; j < i; ++j)
            if (el.after[i][j] != "0") return std::nullopt;
    return Key{root(el.after[2][2], 'a'), root(el.after[2][3], 'b')};
}

// The parts are in the order judge expects: no solution, one solution, infinitely many.
std::array<std::string, 3> keyTexts(const Key& k) {
    return {"a=" + k.u + " and b<>" + k.v, "a<>" + k.u, "a=" + k.u + " and b=" + k.v};
}

std::array<std::string, 3> conditionTexts(const Key& k) {
    return {"a = " + k.u + " 且 b ≠ " + k.v, "a ≠ " + k.u, "a = " + k.u + " 且 b = " + k.v};
}

namespace {

// The conditions of a typed answer: split at every "且" and "and".
std::vector<std::string> conditions(std::string t) {
    std::vector<std::string> out;
    for (;;) {
        const std::size_t q = t.find("且"), n = t.find("and");
        // npos is the largest size, so min picks the earlier separator and also works when one or
        // both are absent.
        const std::size_t at = std::min(q, n);
        if (at == std::string::npos) break;
        out.push_back(t.substr(0, at));
        // The Chinese separator is measured in bytes, as find and erase count them. "a=1andb=2"
        // becomes "a=1" and "b=2"; a separator at the end leaves an empty condition, which matches
        // nothing wanted.
        t.erase(0, at + (at == q ? std::string("且").size() : 3));
    }
    out.push_back(t);
    return out;
}

}  // namespace

bool judge(int part, std::string_view typed, const Key& k) {
    const std::string t = ans::ysblank(ans::boxText(typed));
    if (t.empty() || part < 1 || part > 3) return false;
    std::vector<std::string> want;
    if (part == 1) want = {"a=" + k.u, "b<>" + k.v};
    if (part == 2) want = {"a<>" + k.u};
    if (part == 3) want = {"a=" + k.u, "b=" + k.v};
    std::vector<std::string> got = conditions(t);
    // Sorting both lists makes the order of the conditions irrelevant, while a missing, additional
    // or repeated condition still fails the comparison.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    return got == want;
}

}  // namespace t15

// ------------------------------------------------------------ problems 16, 17
namespace t16 {

namespace {
// Picture p: question 1, then question 2 for q = 1, 2, 3.
constexpr int kKeys[kPictures][4] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 1, 1},
                                     {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}};
}  // namespace

// Question 0 is the first question and 1..3 pick the case of the second. Anything out of range,
// such as picture 0, gives -1.
int key(int picture, int question) {
    if (picture < 1 || picture > kPictures || question < 0 || question > 3) return -1;
    return kKeys[picture - 1][question];
}

}  // namespace t16

namespace t17 {

int key(int picture, int question) {
    if (picture < 1 || picture > t16::kPictures) return -1;
    // One common point: 2, 6; one common line: 3, 7; no common point else.
    const bool solvable = picture == 2 || picture == 3 || picture == 6 || picture == 7;
    const bool unique = picture == 2 || picture == 6;
    // The truth values become 1 or 0: picture 3 gives 1 for question 1 and 0 for question 2, as a
    // common line means more than one solution.
    return question == 1 ? solvable : question == 2 ? unique : -1;
}

}  // namespace t17

// A negative key means there is no question, so even a typed -1 earns nothing.
bool rightBit(std::string_view typed, int key) { return key >= 0 && ans::isWhole(ans::boxText(typed), key); }

// ------------------------------------------------------------ the paper

namespace {

std::string box15(int part) { return arrayName("TxtT2", 84 + part); }
std::string box16(int i) { return arrayName("Txtch4T16", i); }
std::string box17(int i) { return arrayName("Txtch4T17", i); }

long long drawNonZero() {
    for (;;)
        if (const long long x = rnd::rndInt(7, -3); x != 0) return x;
}

}  // namespace

t15::Entries t15::draw() {
    std::array<std::array<long long, 4>, 3> x{};
    t15::Entries e;
    for (;;) {
        for (auto& row : x)
            for (long long& v : row) v = drawNonZero();
        // The other factors are non-zero, so changing this one entry moves a zero minor off zero.
        // The same holds for the next two lines, whose 5 and 4 lie outside the drawn range.
        if (x[0][0] * x[1][1] - x[1][0] * x[0][1] == 0) x[0][0] = x[0][0] == 1 ? -1 : 1;
        if (x[0][0] * x[2][1] - x[2][0] * x[0][1] == 0) x[0][1] = 5;
        if (x[1][0] * x[2][1] - x[2][0] * x[1][1] == 0) x[2][1] = 4;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) e[i][j] = plain(x[i][j]);
        // The last adjustment can undo the second: b then drops out of the
        // last row and the question has no answer of the asked form.
        const auto m = t15::minors(e);
        // For example, with 1 and 2 in row 1 and 2 at the start of row 3, setting the last entry
        // to 4 makes the second minor 4 - 4 = 0. All twelve numbers are then drawn again.
        if (m[0] != 0 && m[1] != 0 && m[2] != 0) break;
    }
    // The letters replace numbers already drawn, so these two places use up draws as well.
    e[0][2] = "a";
    e[1][3] = "b";
    return e;
}

void set4T15(Paper& p) {
    const t15::Entries& e = p.T15 = t15::draw();
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 3; ++i) p.setCaption(arrayName("LabT3501", t15::labelIndex(i, j)), e[i - 1][j - 1]);
}

void set4T16(Paper& p) {
    p.T16Picture = static_cast<int>(rnd::rndInt(8, 1));
    p.setCaption("T16Picture", plain(p.T16Picture));
    // Drawn after the picture; it selects which column of the key table question 2 uses.
    p.T16Vector = static_cast<int>(rnd::rndInt(3, 1));
    p.setCaption("Labch4T16", plain(p.T16Vector));
}

void set4T17(Paper& p) {
    p.T17Picture = static_cast<int>(rnd::rndInt(8, 1));
    p.setCaption("T17Picture", plain(p.T17Picture));
}

int T15score(const Paper& p, const Answers& a, Score& s) {
    const std::optional<t15::Key> k = t15::key(p.T15);
    int points = 0;
    for (int part = 1; part <= 3; ++part) {
        // Without a key no part can be right, yet the boxes are still marked.
        const bool right = k && t15::judge(part, ans::answer(a, box15(part)), *k);
        s.mark(box15(part), right);
        points += right ? 3 : 0;
    }
    return points;
}

int T16score(const Paper& p, const Answers& a, Score& s) {
    const bool first = rightBit(ans::answer(a, box16(0)), t16::key(p.T16Picture, 0));
    // The drawn vector number serves as the question index, so it must lie in 1..3.
    const bool second = rightBit(ans::answer(a, box16(1)), t16::key(p.T16Picture, p.T16Vector));
    s.mark(box16(0), first);
    s.mark(box16(1), second);
    return (first ? 2 : 0) + (second ? 3 : 0);
}

int T17score(const Paper& p, const Answers& a, Score& s) {
    const bool first = rightBit(ans::answer(a, box17(0)), t17::key(p.T17Picture, 1));
    const bool second = rightBit(ans::answer(a, box17(1)), t17::key(p.T17Picture, 2));
    s.mark(box17(0), first);
    s.mark(box17(1), second);
    return (first ? 2 : 0) + (second ? 3 : 0);
}

void keyAnswers15to17(const Paper& p, std::map<std::string, std::string>& out) {
    if (const auto k = t15::key(p.T15)) {
        const auto texts = t15::keyTexts(*k);
        for (int part = 1; part <= 3; ++part) out[box15(part)] = texts[part - 1];
    }
    // Picture 0 means nothing was drawn; without the test the key -1 would be written out as an
    // answer.
    if (p.T16Picture != 0) {
        out[box16(0)] = plain(t16::key(p.T16Picture, 0));
        out[box16(1)] = plain(t16::key(p.T16Picture, p.T16Vector));
    }
    if (p.T17Picture != 0) {
        out[box17(0)] = plain(t17::key(p.T17Picture, 1));
        out[box17(1)] = plain(t17::key(p.T17Picture, 2));
    }
}

}  // namespace ch4
