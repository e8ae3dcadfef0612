// Chapter-2 problems 16 to 18. The geometry rules and the line work in
// exact integers (128 bits with checked operations): a typed coordinate may
// be any 64-bit number, and a text beyond what the arithmetic can hold earns
// nothing instead of wrapping round.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "chapter2/paper/ch2paper.h"
#include "proof/content/proofcontent.h"
#include "proof/model/variants.h"
#include "platform/core/rng.h"

namespace ch2 {
namespace {

using Wide = __int128;

// mul, add and sub give nothing on overflow. add and sub also pass on an operand that is already
// empty, so a chain of steps needs only one check at its end.
std::optional<Wide> mul(Wide a, Wide b) {
    Wide r;
    if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
    return r;
}
std::optional<Wide> add(std::optional<Wide> a, std::optional<Wide> b) {
    Wide r;
    if (!a || !b || __builtin_add_overflow(*a, *b, &r)) return std::nullopt;
    return r;
}
std::optional<Wide> sub(std::optional<Wide> a, std::optional<Wide> b) {
    Wide r;
    if (!a || !b || __builtin_sub_overflow(*a, *b, &r)) return std::nullopt;
    return r;
}
Wide absWide(Wide a) { return a < 0 ? -a : a; }

// Unchecked 64-bit arithmetic, fit for small entries like the drawn ones; a typed matrix goes
// through mul and sub in imageArea() instead.
long long det(const Mat2& m) { return m[0] * m[3] - m[2] * m[1]; }

// Four draws rndInt(19, -9), in the order of the labels.
Mat2 drawMatrix() {
    Mat2 m;
    for (long long& v : m) v = rnd::rndInt(19, -9);
    return m;
}

// A parameter as the sheet shows it (blank-led whole numbers).
long long captionNumber(const Paper& p, const std::string& name) {
    // A caption that holds no whole number counts as 0.
    return ans::wholeNumber(ans::trim(p.caption(name))).value_or(0);
}
Mat2 captionMatrix(const Paper& p, const char* base) {
    Mat2 m;
    for (int i = 0; i < 4; ++i) m[i] = captionNumber(p, arrayName(base, i));
    return m;
}

void writeMatrix(Paper& p, const char* base, const Mat2& m) {
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName(base, i), blankLed(m[i]));
}

}  // namespace

// ================================================================ problem 18

void setT18(Paper& p) {
    // Only the first StepOrder.size() entries are kept, so drawOrder must return at least that
    // many.
    const auto order = proof::drawOrder(t18::steps());
    std::copy_n(order.begin(), p.StepOrder.size(), p.StepOrder.begin());
    p.setCaption("ch2T18JD", t18::key());

    // Drawing repeats until the determinant is 0: the columns are then parallel and the image of
    // the plane is a line. Making the first entry of a zero matrix 2 keeps the determinant at 2*0
    // - 0*0 = 0 and gives the line y=0.
    do p.T18A = drawMatrix();
    while (det(p.T18A) != 0);
    // The zero matrix maps everything to the origin, which is no line.
    if (std::all_of(p.T18A.begin(), p.T18A.end(), [](long long v) { return v == 0; })) p.T18A[0] = 2;
    writeMatrix(p, "LabCh2T18", p.T18A);
}

int ch2T18score(const Paper& p, const Answers& a, Score& s) {
    const std::string listBox = arrayName("TxtCh2T18", 0), lineBox = arrayName("TxtCh2T18", 1);
    const t18::StepList list = t18::judgeSteps(ans::answer(a, listBox), p.StepOrder);
    if (list == t18::StepList::Invalid) {
        // The line is then left unjudged.
        s.mark(listBox, false);
        return 0;
    }
    s.mark(listBox, list == t18::StepList::Right);
    const bool line = t18::lineRight(ans::answer(a, lineBox), captionMatrix(p, "LabCh2T18"));
    s.mark(lineBox, line);
    return (list == t18::StepList::Right ? 3 : 0) + (line ? 2 : 0);
}

namespace t18 {

int steps() { return proof::steps(proof::variant(2, 1).window); }

const std::vector<std::vector<int>>& keys() {
    const proof::Variant& v = proof::variant(2, 1);
    return proof::keys(v.window, v.statement);
}

// Only the keys of the statement are filled in before it is handed to keyList.
std::string key() {
    proof::Statement s;
    s.keys = keys();
    return proof::keyList(s);
}

bool outOfRange(std::string_view item, int steps) { return !item.empty() && ans::stepNumber(item, steps) == 0; }

// Invalid and Wrong differ in effect: after Wrong the scorer still judges the line, after Invalid
// it does not. An empty box is Wrong. An empty item is only remembered, so that an out-of-range
// item later in the list still makes the whole list Invalid.
StepList judgeSteps(std::string_view list, const std::array<int, 8>& order) {
    const std::string t = ans::boxText(list);
    if (t.empty()) return StepList::Wrong;
    const int count = t18::steps();
    std::vector<int> steps;
    bool emptyItem = false;
    for (const std::string& item : ans::items(t)) {
        if (outOfRange(item, count)) return StepList::Invalid;
        if (item.empty()) {
            // Not an item: a final comma or ",," leaves the list wrong.
            emptyItem = true;
            continue;
        }
        steps.push_back(order[*ans::wholeNumber(item)] + 1);
    }
    if (emptyItem) return StepList::Wrong;
    const proof::Variant& v = proof::variant(2, 1);
    return proof::proves(v.window, v.statement, steps) ? StepList::Right : StepList::Wrong;
}

namespace {

// The direction of the column space of a non-zero singular A: its first
// non-zero column.
std::array<long long, 2> direction(const Mat2& a) {
    // Entries 0 and 1 are the x and y of the first column, 2 and 3 those of the second. In a
    // singular matrix the columns are parallel, so either non-zero one gives the same line.
    if (a[0] != 0 || a[1] != 0) return {a[0], a[1]};
    return {a[2], a[3]};
}

struct Fraction {
    Wide num = 0, den = 1;
};

// A coefficient as typed: an integer, a decimal "0.5" or a fraction "2/3",
// digits only; read exactly by the answer library.
std::optional<Fraction> coefficient(std::string_view t) {
    const auto digits = [](std::string_view d) {
        return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (const auto slash = t.find('/'); slash != std::string_view::npos) {
        // Both parts are checked for bare digits before parsing, so a sign inside the fraction, as
        // in "2/-3", is refused; side() has already consumed the sign of the term.
        if (!digits(t.substr(0, slash)) || !digits(t.substr(slash + 1))) return std::nullopt;
        const auto r = ans::rational(t);
        if (!r) return std::nullopt;
        return Fraction{r->num, r->den};
    }
    const auto point = t.find('.');
    // Digits are required on both sides of a point, so ".5" and "5." are refused. Without a point,
    // substr(0, npos) checks the whole text.
    if (!digits(t.substr(0, point)) || (point != std::string_view::npos && !digits(t.substr(point + 1))))
        return std::nullopt;
    const auto v = ans::number(t);
    if (!v || !v->exact) return std::nullopt;
    return Fraction{v->numer, v->denom};
}

// One side of an equation: "0", or terms [sign][coefficient]x|y. Adds
// sign * coefficient to the coefficient of its letter; a letter twice, a
// term without a letter or anything else makes it no side.
bool side(std::string_view t, int sign, std::array<std::optional<Fraction>, 2>& coef) {
    // A lone "0" adds no term, which lets "x=0" or "2x-y=0" through; other constants fail below
    // for want of a letter.
    if (t == "0") return true;
    if (t.empty()) return false;
    std::size_t i = 0;
    while (i < t.size()) {
        int termSign = sign;
        if (t[i] == '+' || t[i] == '-') {
            if (t[i] == '-') termSign = -sign;
            ++i;
        } else if (i > 0) {
            // Only the first term may go without a sign, so "2x3y" is refused.
            return false;
        }
        const std::size_t letter = t.find_first_of("xy", i);
        if (letter == std::string_view::npos) return false;
        const std::string_view c = t.substr(i, letter - i);
        std::optional<Fraction> f = c.empty() ? Fraction{1, 1} : coefficient(c);
        const int v = t[letter] == 'x' ? 0 : 1;
        // Both sides of the equation fill the same coef array, so a letter repeated across the
        // equals sign, as in "y=y", fails here too.
        if (!f || coef[v]) return false;
        f->num *= termSign;
        coef[v] = f;
        i = letter + 1;
    }
    return true;
}

}  // namespace

std::string expectedLine(const Mat2& a) {
    if (a[0] == 0 && a[2] == 0) return "x=0";
    // The slope, taken from the second column where it has an x part.
    long long num = a[1], den = a[0];
    // The columns are parallel, so the second gives the same slope whenever its x part is not 0.
    // The test above ensures that at least one x part is non-zero, so den cannot be 0.
    if (a[2] != 0) num = a[3], den = a[2];
    if (den < 0) num = -num, den = -den;
    if (num == 0) return "y=0";
    // Rounded to three decimals, halves away from zero.
    const long long thousandths = (2000 * std::llabs(num) + den) / (2 * den);
    if (thousandths == 1000) return num < 0 ? "y=-x" : "y=x";
    std::string k = std::to_string(thousandths / 1000);
    // Adding 1000 and dropping the leading 1 keeps the zeros after the point: a remainder of 50
    // becomes "050", then "05" once trailing zeros go.
    std::string frac = std::to_string(1000 + thousandths % 1000).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) k += "." + frac;
    return std::string("y=") + (num < 0 ? "-" : "") + k + "x";
}

bool lineRight(std::string_view typed, const Mat2& a) {
    const std::string t = ans::ysblank(ans::boxText(typed));
    if (t.empty()) return false;
    // The rounded text has to be accepted before the exact test: "y=0.667x" is not exactly the
    // line of slope 2/3 and would fail below.
    if (t == expectedLine(a)) return true;
    const auto eq = t.find('=');
    if (eq == std::string::npos || t.find('=', eq + 1) != std::string::npos) return false;
    std::array<std::optional<Fraction>, 2> coef;
    // The right side is read with sign -1, which moves all terms to the left: "y=2x" becomes -2
    // for x and 1 for y.
    if (!side(std::string_view(t).substr(0, eq), 1, coef) || !side(std::string_view(t).substr(eq + 1), -1, coef))
        return false;
    const Fraction cx = coef[0].value_or(Fraction{0, 1}), cy = coef[1].value_or(Fraction{0, 1});
    // With both coefficients 0, as in "0=0", the equation holds for every point and would pass the
    // test below.
    if (cx.num == 0 && cy.num == 0) return false;
    // cx * dx + cy * dy = 0, over the common denominator.
    const auto d = direction(a);
    const auto term = [](Wide num, Wide otherDen, long long dir) -> std::optional<Wide> {
        const auto v = mul(num, otherDen);
        return v ? mul(*v, dir) : std::nullopt;
    };
    // The line passes through the origin, so it is the right one exactly when the direction
    // satisfies it. With direction (1, 2), "y=2x" gives -2*1 + 1*2 = 0. A product that overflows
    // leaves lhs empty and the answer wrong.
    const auto lhs = add(term(cx.num, cy.den, d[0]), term(cy.num, cx.den, d[1]));
    return lhs && *lhs == 0;
}

}  // namespace t18

// ================================================================ problems 16, 17

void setT16_17(Paper& p) {
    // A singular matrix is drawn again, so a figure with non-zero area keeps a non-zero area under
    // P.
    do p.T17P = drawMatrix();
    while (det(p.T17P) == 0);
    writeMatrix(p, "LabCh2T17", p.T17P);
}

int ch2T16_17score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 8> vertices;
    std::array<std::string, 5> t17;
    for (int i = 0; i < 8; ++i) vertices[i] = ans::answer(a, arrayName("TxtCh2T16", i));
    for (int i = 0; i < 5; ++i) t17[i] = ans::answer(a, arrayName("TxtCh2T17", i));
    // Problems 16 and 17 are judged together because the matrix and area of 17 depend on the
    // figure typed in 16. The eight vertex boxes share one mark, and so do the four matrix boxes.
    const t16::Verdict v = t16::judge(vertices, t17, captionMatrix(p, "LabCh2T17"));
    for (int i = 0; i < 8; ++i) s.mark(arrayName("TxtCh2T16", i), v.figure);
    for (int i = 0; i < 4; ++i) s.mark(arrayName("TxtCh2T17", i), v.matrix);
    s.mark(arrayName("TxtCh2T17", 4), v.matrix && v.area);
    return v.points();
}

namespace t16 {

std::optional<Figure> parallelogram(const std::array<std::string, 8>& texts) {
    Figure f;
    for (int k = 0; k < 4; ++k) {
        // All eight coordinates must be whole numbers, and a vertex at the origin is refused.
        const auto x = ans::wholeNumber(texts[2 * k]), y = ans::wholeNumber(texts[2 * k + 1]);
        if (!x || !y || (*x == 0 && *y == 0)) return std::nullopt;
        f[k] = {*x, *y};
    }
    // Coordinates are widened before subtracting, since the difference of two 64-bit numbers may
    // not fit in 64 bits.
    const auto vec = [&f](int to) { return std::array<Wide, 2>{Wide(f[to].x) - f[0].x, Wide(f[to].y) - f[0].y}; };
    const auto u = vec(1), w = vec(2), z = vec(3);
    if (u[0] == 0 || u[1] == 0 || z[0] == 0 || z[1] == 0) return std::nullopt;  // an edge along an axis
    // Vertex 3 must lie opposite vertex 1, so the vertices have to be typed in order around the
    // figure; the same points in crossed order fail.
    if (w[0] != u[0] + z[0] || w[1] != u[1] + z[1]) return std::nullopt;       // no parallelogram
    // These products can exceed even 128 bits for extreme coordinates, and an overflow rejects the
    // figure. For the sample figure u = (2, 1) and z = (1, 2), so dot is 4 and cross is 3.
    const auto dot = add(mul(u[0], z[0]), mul(u[1], z[1]));
    const auto cross = sub(mul(u[0], z[1]), mul(u[1], z[0]));
    if (!dot || *dot == 0 || !cross || *cross == 0) return std::nullopt;  // a rectangle, or a segment
    return f;
}

bool edgeMatrix(const Figure& f, const Mat2& b) {
    // Each vertex with its two neighbours.
    static constexpr int kCorners[4][3] = {{0, 1, 3}, {1, 0, 2}, {2, 1, 3}, {3, 0, 2}};
    // Each edge fills two consecutive entries of b, and the two edges may come in either order.
    // Taken together, the four corners allow both signs of each edge.
    for (const auto& [v, n1, n2] : kCorners) {
        const Wide ax = Wide(f[n1].x) - f[v].x, ay = Wide(f[n1].y) - f[v].y;
        const Wide bx = Wide(f[n2].x) - f[v].x, by = Wide(f[n2].y) - f[v].y;
        if ((b[0] == ax && b[1] == ay && b[2] == bx && b[3] == by) ||
            (b[0] == bx && b[1] == by && b[2] == ax && b[3] == ay))
            return true;
    }
    return false;
}

std::optional<long long> imageArea(const Mat2& b, const Mat2& p) {
    // The area is |det B| times |det P|: with determinants 3 and -5 it is 15. A result beyond 64
    // bits gives nothing, because no typed whole number could match it.
    const auto detB = sub(mul(b[0], b[3]), mul(b[2], b[1]));
    const auto area = detB ? mul(absWide(*detB), absWide(Wide(det(p)))) : std::nullopt;
    if (!area || *area > std::numeric_limits<long long>::max()) return std::nullopt;
    return static_cast<long long>(*area);
}

// The checks run in order, figure, matrix, area, and the first failure returns with the later
// flags still false. The area is computed from the student's own matrix, so any accepted figure
// can earn full points.
Verdict judge(const std::array<std::string, 8>& vertexTexts, const std::array<std::string, 5>& t17Texts,
              const Mat2& p) {
    Verdict v;
    const auto figure = parallelogram(vertexTexts);
    if (!figure) return v;
    v.figure = true;
    Mat2 b;
    for (int i = 0; i < 4; ++i) {
        const auto n = ans::wholeNumber(t17Texts[i]);
        if (!n) return v;
        b[i] = *n;
    }
    v.matrix = edgeMatrix(*figure, b);
    if (!v.matrix) return v;
    const auto area = imageArea(b, p);
    const auto typed = ans::wholeNumber(t17Texts[4]);
    v.area = area && typed && *area == *typed;
    return v;
}

const Figure& sampleFigure() {
    // It satisfies each condition of parallelogram(), which the key answers rely on; a replacement
    // must do so too.
    static const Figure f = {{{1, 1}, {3, 2}, {4, 4}, {2, 3}}};
    return f;
}

}  // namespace t16

// ================================================================ keys

void keyAnswers16to18(const Paper& p, std::map<std::string, std::string>& out) {
    const t16::Figure& f = t16::sampleFigure();
    for (int k = 0; k < 4; ++k) {
        out[arrayName("TxtCh2T16", 2 * k)] = plain(f[k].x);
        out[arrayName("TxtCh2T16", 2 * k + 1)] = plain(f[k].y);
    }
    // The sides at vertex 1, to vertices 2 and 4.
    const Mat2 b = {f[1].x - f[0].x, f[1].y - f[0].y, f[3].x - f[0].x, f[3].y - f[0].y};
    for (int i = 0; i < 4; ++i) out[arrayName("TxtCh2T17", i)] = plain(b[i]);
    // For the sample sides (2, 1) and (1, 2) the determinant is 3, so this key is 3 times |det P|
    // of the matrix on the sheet.
    out[arrayName("TxtCh2T17", 4)] = plain(t16::imageArea(b, captionMatrix(p, "LabCh2T17")).value_or(0));
    // front() needs a non-empty list, so without keys the box gets no entry. The key is translated
    // through StepOrder into the numbering of this paper.
    if (!t18::keys().empty())
        out[arrayName("TxtCh2T18", 0)] = ans::displayList(t18::keys().front(), p.StepOrder, t18::steps());
    out[arrayName("TxtCh2T18", 1)] = t18::expectedLine(captionMatrix(p, "LabCh2T18"));
}

proof::ProofInput proofInput(const Paper& p) {
    proof::ProofInput in;
    // in.order must have room for all entries of StepOrder, as std::copy does not check.
    std::copy(p.StepOrder.begin(), p.StepOrder.end(), in.order.begin());
    const proof::Variant& v = proof::variant(2, 1);
    in.statement = v.statement;
    in.answerBox = v.answerBox;
    in.captions = p;
    return in;
}

}  // namespace ch2
