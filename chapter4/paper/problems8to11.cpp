// Problems 8 to 11 of the chapter-4 paper. Every draw takes a fresh U in the
// order the problem lists it, the draws of a rejected matrix included, so a
// seed gives the same paper everywhere.
#include <algorithm>
#include <optional>

#include "algebra/algebra.h"
#include "chapter4/paper/ch4paper.h"
#include "algebra/matrix.h"
#include "platform/core/rng.h"

namespace ch4 {

// Tries the text as a fraction first, then as a number held exactly, and gives nothing for the
// rest. The result is reduced, so 2 over 4 becomes "1/2"; t11Verdict compares sums of such values
// as texts and needs one form per value.
std::optional<std::string> exactNumberText(std::string_view typed) {
    const std::string t = ans::boxText(typed);
    if (auto r = ans::rational(t)) return alg::fracReduce(plain(r->num) + "/" + plain(r->den));
    if (auto v = ans::number(t); v && v->exact) return alg::fracReduce(plain(v->numer) + "/" + plain(v->denom));
    return std::nullopt;
}

namespace {

// A column number 1..5 typed whole; 0 for anything else.
int columnNumber(std::string_view typed) {
    const auto v = ans::wholeNumber(ans::boxText(typed));
    return v && *v >= 1 && *v <= 5 ? static_cast<int>(*v) : 0;
}

using Vector4 = std::array<std::string, 4>;

// Rank of the 4-entry columns; -1 where the arithmetic leaves its range.
int rankOf(const std::vector<Vector4>& columns) {
    alg::FracMatrix m = alg::makeFracMatrix(4, static_cast<int>(columns.size()));
    for (std::size_t j = 0; j < columns.size(); ++j)
        for (int i = 0; i < 4; ++i) m[i + 1][j + 1] = columns[j][i];
    return alg::matRank(m, 4, static_cast<int>(columns.size()));
}

alg::FracMatrix matrix45(const std::array<int, 20>& a) {
    alg::FracMatrix m = alg::makeFracMatrix(4, 5);
    for (int k = 0; k < 20; ++k) m[k / 5 + 1][k % 5 + 1] = plain(a[k]);
    return m;
}

}  // namespace

// ------------------------------------------------------------ problem 8

std::array<std::string, 12> t8Key(const std::array<int, 12>& eta) {
    std::array<std::string, 12> key;
    for (int i = 0; i < 4; ++i) {
        // The difference of two solutions of Ax = b solves Ax = 0, so the first two groups are
        // eta1 - eta2 and eta2 - eta3, and eta3 itself serves as the particular solution. First
        // components 3, 1, -2 give 2, 3 and -2.
        key[i] = plain(eta[i] - eta[4 + i]);
        key[4 + i] = plain(eta[4 + i] - eta[8 + i]);
        key[8 + i] = plain(eta[8 + i]);
    }
    return key;
}

// Judges each group of four boxes by what it must satisfy, not by equality with the key, since a
// basis and a particular solution can be chosen in many ways. Where rankOf gives -1, it matches
// none of the ranks asked for and that test fails.
std::array<bool, 3> t8Groups(const std::array<int, 12>& eta, const std::array<std::string, 12>& typed) {
    const auto key = t8Key(eta);
    Vector4 d1, d2, eta3;
    for (int i = 0; i < 4; ++i) {
        d1[i] = key[i];
        d2[i] = key[4 + i];
        eta3[i] = key[8 + i];
    }
    std::array<std::optional<Vector4>, 3> x;
    for (int g = 0; g < 3; ++g) {
        Vector4 v;
        bool numbers = true;
        for (int i = 0; i < 4 && numbers; ++i) {
            const auto t = exactNumberText(typed[4 * g + i]);
            numbers = t.has_value();
            if (t) v[i] = *t;
        }
        if (numbers) x[g] = v;
    }
    // Rank 1 alone rules out the zero vector. Rank 2 together with d1 and d2, which are
    // independent because drawT8 draws independent solutions, means v lies in their span.
    auto solvesHomogeneous = [&](const Vector4& v) { return rankOf({v}) == 1 && rankOf({d1, d2, v}) == 2; };
    std::array<bool, 3> right{};
    right[0] = x[0] && solvesHomogeneous(*x[0]);
    // The second vector is tested against the first only when the first is right, so a bad first
    // group does not cost the second its points. The same right vector typed twice earns points
    // once.
    right[1] = x[1] && solvesHomogeneous(*x[1]) && (!right[0] || rankOf({*x[0], *x[1]}) == 2);
    if (x[2]) {
        Vector4 shift;
        // Subtracting eta3 leaves a vector that must lie in the span of d1 and d2. Typing eta1 is
        // right too, since eta1 - eta3 = d1 + d2, and so is eta3 itself, which leaves zero.
        for (int i = 0; i < 4; ++i) shift[i] = alg::fracAddMul((*x[2])[i], eta3[i], "-1");
        right[2] = rankOf({d1, d2, shift}) == 2;
    }
    return right;
}

int t8Points(const std::array<bool, 3>& groups) { return 2 * groups[0] + 2 * groups[1] + groups[2]; }

std::array<int, 12> drawT8() {
    // Three independent solutions make the system non-homogeneous with a
    // two-dimensional space of homogeneous solutions.
    std::array<int, 12> eta{};
    alg::FracMatrix g = alg::makeFracMatrix(4, 3);
    // Independence also keeps eta1 - eta2 and eta2 - eta3 independent, which t8Groups relies on.
    // One component is drawn for all three solutions before the next, and that order must stay for
    // a seed to give the same paper.
    do {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) {
                eta[4 * j + i] = rnd::rndSmall(9, -4);
                g[i + 1][j + 1] = plain(eta[4 * j + i]);
            }
    } while (alg::matRank(g, 4, 3) != 3);
    return eta;
}

void set4T8(Paper& p) {
    p.t8 = drawT8();
    const auto key = t8Key(p.t8);
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT3501", 46 + k), plain(p.t8[k]));
    for (int k = 0; k < 12; ++k) p.setCaption(arrayName("LabT8Jd", k), key[k]);
}

int T8score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, 12> typed;
    for (int k = 0; k < 12; ++k) typed[k] = ans::answer(a, answerBox(10 + k));
    const auto groups = t8Groups(p.t8, typed);
    for (int k = 0; k < 12; ++k) s.mark(answerBox(10 + k), groups[k / 4]);
    return t8Points(groups);
}

// ------------------------------------------------------------ problems 9, 10

int t9Key(int n, int r) { return n - r; }
int t10Key(int m, int r) { return m - r; }

bool keyTextRight(std::string_view typed, const std::string& keyCaption) { return ans::sameText(typed, keyCaption); }

T9Draw drawT9() {
    T9Draw d;
    d.m = rnd::rndSmall(8, 2);
    d.n = rnd::rndSmall(7, 3);
    // rndSmall takes a count and a lowest value, so m and n must be known first. For a 7x5 matrix
    // the count is 3 and r is 2, 3 or 4, below full rank.
    d.r = rnd::rndSmall(std::min(d.m, d.n) - 2, 2);
    return d;
}

void set4T9(Paper& p) {
    const T9Draw d = drawT9();
    p.t9M = d.m;
    p.t9N = d.n;
    p.t9R = d.r;
    const std::string shape = plain(p.t9M) + "*" + plain(p.t9N);
    p.setCaption("LabT3902", shape);
    p.setCaption("LabT3904", plain(p.t9R));
    p.setCaption("LabT9Jd(0)", blankLed(t9Key(p.t9N, p.t9R)));
}

int scoreT9(const Paper& p, const Answers& a, Score& s) {
    const bool right = keyTextRight(ans::answer(a, answerBox(22)), blankLed(t9Key(p.t9N, p.t9R)));
    s.mark(answerBox(22), right);
    return right ? 5 : 0;
}

void set4T10(Paper& p) {
    p.t10M = rnd::rndSmall(7, 3);
    p.t10N = rnd::rndSmall(7, 3);
    const int smaller = std::min(p.t10M, p.t10N);
    // Both sizes are at least 3, so the count is at least 1 and r stays between 2 and smaller - 1,
    // which keeps m - r at 1 or more.
    p.t10R = rnd::rndSmall(smaller - 2, 2);
    p.setCaption("LabT31002", plain(p.t10M) + "*" + plain(p.t10N));
    p.setCaption("LabT31004", plain(p.t10R));
    p.setCaption("LabT10Jd(0)", blankLed(t10Key(p.t10M, p.t10R)));
}

int scoreT10(const Paper& p, const Answers& a, Score& s) {
    const bool right = keyTextRight(ans::answer(a, answerBox(23)), blankLed(t10Key(p.t10M, p.t10R)));
    s.mark(answerBox(23), right);
    return right ? 5 : 0;
}

// ------------------------------------------------------------ problem 11

T11Key t11Key(const std::array<int, 20>& a) {
    // The matrix is reduced in place, and rank and pivots are read from that form. The first "1"
    // from the left in row t is its leading one, so the break matters: a later "1" in the row is a
    // coefficient, not a pivot.
    alg::FracMatrix m = matrix45(a);
    alg::rref(m, 4, 5);
    T11Key key;
    key.rank = alg::matRank(m, 4, 5);
    for (int t = 1; t <= key.rank; ++t)
        for (int j = 1; j <= 5; ++j)
            if (m[t][j] == "1") {
                key.pivots.push_back(j);
                break;
            }
    for (int k = 0; k < 20; ++k) key.rref[k] = m[k / 5 + 1][k % 5 + 1];
    return key;
}

std::vector<int> t11GreyedForRank(long long rank) {
    using B = T11Boxes;
    std::vector<int> out;
    if (rank < 2 || rank > 4) return out;
    const int r = static_cast<int>(rank);
    auto add = [&](int first, int last) {
        for (int i = first; i <= last; ++i) out.push_back(i);
    };
    // The set's places beyond r; the terms beyond r of the 5 - r expressions
    // a rank-r matrix has, and the other expressions whole.
    if (r < 4) add(B::setPlace(r + 1), B::setPlace(4));
    // Rank 2 keeps all three expressions but greys their terms 3 and 4. Rank 3 greys term 4 of
    // expressions 1 and 2 and the whole of 3. Rank 4 keeps expression 1 complete and greys 2 and
    // 3.
    for (int e = 1; e <= 3; ++e) {
        if (e > 5 - r)
            add(B::expressed(e), B::column(e, 4));
        else if (r < 4)
            add(B::coefficient(e, r + 1), B::column(e, 4));
    }
    return out;
}

std::vector<int> t11GreyedBoxes(std::string_view rankText) {
    return t11GreyedForRank(alg::nearest(alg::val(ans::boxText(rankText)).num));
}

// Scores in stages, each needing the one before: 2 points for the rank, 2 more for the set, then 6
// in all for the expressions. A wrong rank or set returns at once, leaving the boxes not yet
// judged marked wrong.
T11Verdict t11Verdict(const std::array<int, 20>& a, const std::array<std::string, kT11Boxes>& typed) {
    T11Verdict v;
    auto text = [&](int boxIndex) -> const std::string& { return typed[boxIndex - kT11First]; };
    auto mark = [&](int first, int last, BoxMark m) {
        for (int i = first; i <= last; ++i) v.marks[i - kT11First] = m;
    };
    using B = T11Boxes;
    mark(B::kRank, B::kLast, BoxMark::Wrong);

    const int r = t11Key(a).rank;
    const auto typedRank = ans::wholeNumber(ans::boxText(text(B::kRank)));
    if (!typedRank || *typedRank != r) return v;
    v.points = 2;
    mark(B::kRank, B::kRank, BoxMark::Right);

    // The set: r valid, independent columns.
    std::vector<int> set;
    std::vector<Vector4> columns;
    for (int t = 1; t <= r; ++t) {
        const int c = columnNumber(text(B::setPlace(t)));
        if (c == 0) return v;
        set.push_back(c);
        Vector4 col;
        for (int i = 0; i < 4; ++i) col[i] = plain(a[5 * i + c - 1]);
        columns.push_back(col);
    }
    // A column typed twice lowers the rank, so this test also catches duplicates. With r = 0 there
    // would be no columns to rank, hence the check before it.
    if (r < 1 || rankOf(columns) != r) return v;
    v.points = 4;
    mark(B::setPlace(1), B::setPlace(r), BoxMark::Right);
    for (int i : t11GreyedForRank(r)) v.marks[i - kT11First] = BoxMark::Untouched;

    // The expressions: each column outside the set once, over the set's
    // columns, with coefficients that make the combination exact.
    const int worth = r == 2 ? 2 : r == 3 ? 3 : r == 4 ? 6 : 0;
    std::vector<int> expressed;
    // Three expressions at 2 points, two at 3 or one at 6: (5 - r) times worth is 6 for each of
    // the ranks 2, 3 and 4.
    for (int e = 1; worth > 0 && e <= 5 - r; ++e) {
        const int lead = columnNumber(text(B::expressed(e)));
        bool right = lead != 0 && std::ranges::find(set, lead) == set.end() &&
                     std::ranges::find(expressed, lead) == expressed.end();
        std::vector<int> used;
        std::array<std::string, 4> sum{};
        // All r terms must be filled with r different columns of the set, in any order, so a
        // column with coefficient 0 still has to be typed.
        for (int t = 1; right && t <= r; ++t) {
            const int c = columnNumber(text(B::column(e, t)));
            const auto k = exactNumberText(text(B::coefficient(e, t)));
            right = c != 0 && k && std::ranges::find(set, c) != set.end() &&
                    std::ranges::find(used, c) == used.end();
            if (!right) break;
            used.push_back(c);
            for (int i = 0; i < 4; ++i) sum[i] = alg::fracAddMul(sum[i], alg::fracMul(*k, plain(a[5 * i + c - 1])), "1");
        }
        for (int i = 0; right && i < 4; ++i) right = sum[i] == plain(a[5 * i + lead - 1]);
        // Only a right expression blocks its column, so a column expressed wrongly may be tried
        // again on a later line.
        if (right) {
            v.points += worth;
            expressed.push_back(lead);
        }
        mark(B::expressed(e), B::column(e, r), right ? BoxMark::Right : BoxMark::Wrong);
    }
    return v;
}

T11Verdict t11Score(const std::array<int, 20>& a, const std::array<std::string, kT11Boxes>& typed) {
    T11Verdict v = t11Verdict(a, typed);
    // A full 10 becomes 9; lower totals, such as 7 for rank 3 with one expression right, pass
    // unchanged.
    if (v.points == 10) v.points = 9;
    return v;
}

std::array<int, 20> drawT11() {
    // A final rank below 2 would leave the sheet's expression lines without
    // an answer: both steps are drawn again then.
    std::array<int, 20> a{};
    for (;;) {
        alg::FracMatrix m;
        do {
            for (int& x : a) x = rnd::rndSmall(9, -4);
            m = matrix45(a);
        } while (alg::matRank(m, 4, 5) <= 1);
        const int shape = rnd::rndSmall(3, 2);
        auto at = [&](int i, int j) -> int& { return a[5 * (i - 1) + j - 1]; };
        for (int j = 1; j <= 5; ++j) {
            if (shape == 2) {
                // Row 4 uses the new row 3, so row 3 must be written first: 4 and -3 in rows 1 and
                // 2 give 10 and then 17. Both rows depend on rows 1 and 2, so the rank is at most
                // 2. Shape 3 allows at most 3, and shape 4 keeps the matrix as drawn.
                at(3, j) = at(1, j) - 2 * at(2, j);
                at(4, j) = at(1, j) - at(2, j) + at(3, j);
            } else if (shape == 3) {
                at(4, j) = at(1, j) + at(2, j) - 2 * at(3, j);
            }
        }
        // The rank is tested again because the overwritten rows may have carried it: with rows 1
        // and 2 proportional, shape 2 leaves a rank below 2.
        if (t11Key(a).rank >= 2) return a;
    }
}

void set4T11(Paper& p) {
    p.t11 = drawT11();
    const T11Key key = t11Key(p.t11);
    for (int k = 0; k < 20; ++k) p.setCaption(arrayName("LabT21202", k), plain(p.t11[k]));
    p.setCaption("LabTJd(0)", plain(key.rank));
    for (int t = 1; t <= key.rank; ++t) p.setCaption(arrayName("LabTJd", t), plain(key.pivots[t - 1]));
}

int T11score(const Paper& p, const Answers& a, Score& s) {
    std::array<std::string, kT11Boxes> typed;
    for (int k = 0; k < kT11Boxes; ++k) typed[k] = ans::answer(a, answerBox(kT11First + k));
    const T11Verdict v = t11Score(p.t11, typed);
    // Untouched boxes are not reported to s at all, neither as right nor as wrong.
    for (int k = 0; k < kT11Boxes; ++k)
        if (v.marks[k] != BoxMark::Untouched) s.mark(answerBox(kT11First + k), v.marks[k] == BoxMark::Right);
    return v.points;
}

// ------------------------------------------------------------ keys

void keyAnswers8to11(const Paper& p, std::map<std::string, std::string>& out) {
    const auto k8 = t8Key(p.t8);
    for (int k = 0; k < 12; ++k) out[answerBox(10 + k)] = k8[k];
    out[answerBox(22)] = plain(t9Key(p.t9N, p.t9R));
    out[answerBox(23)] = plain(t10Key(p.t10M, p.t10R));

    for (const auto& [i, text] : t11KeyAnswers(p.t11)) out[answerBox(i)] = text;
}

std::vector<std::pair<int, std::string>> t11KeyAnswers(const std::array<int, 20>& a) {
    const T11Key key = t11Key(a);
    const int r = key.rank;
    using B = T11Boxes;
    std::vector<std::pair<int, std::string>> out;
    out.emplace_back(B::kRank, plain(r));
    for (int t = 1; t <= r; ++t) out.emplace_back(B::setPlace(t), plain(key.pivots[t - 1]));
    // The columns outside the set by the set, as the reduced form reads.
    int e = 0;
    // In reduced form a column outside the pivots holds its own coefficients over the pivot
    // columns. With pivots 1 and 3, columns 2, 4 and 5 read theirs from rows 1 and 2 of rref. A
    // coefficient of 0 is written out because t11Verdict wants all r terms.
    for (int q = 1; q <= 5; ++q) {
        if (std::ranges::find(key.pivots, q) != key.pivots.end()) continue;
        if (++e > 3) break;
        out.emplace_back(B::expressed(e), plain(q));
        for (int t = 1; t <= r; ++t) {
            out.emplace_back(B::coefficient(e, t), key.rref[5 * (t - 1) + q - 1]);
            out.emplace_back(B::column(e, t), plain(key.pivots[t - 1]));
        }
    }
    return out;
}

}  // namespace ch4
