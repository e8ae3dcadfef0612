// Problems 1 to 8 of the chapter-3 paper. Every draw takes a fresh U in the
// order the problem lists it, redraws included, so a seed gives the same paper
// everywhere.
#include <algorithm>

#include "chapter3/paper/ch3paper.h"
#include "platform/core/rng.h"

namespace ch3 {
namespace {

// Choices are numbered from 1, and a number outside the list is clamped to its nearest end, so 0
// in an undrawn paper gives the first text. The result refers into the array passed in, so that
// array must outlive it; the callers below use static ones.
template <std::size_t N>
const std::string& pick(const std::array<std::string, N>& texts, int i) {
    return texts[static_cast<std::size_t>(std::clamp(i, 1, static_cast<int>(N)) - 1)];
}

// The four ways of writing R(A) = R(A,b) that problem 7 accepts.
constexpr std::array<std::string_view, 4> kT7Forms = {"R(A)=R(A,b)", "r(A)=r(A,b)", "r(A,b)=r(A)", "R(A,b)=R(A)"};
// A homogeneous system in n unknowns has a non-zero solution exactly when the rank of A is below
// n. The key text, the box rule and the key answers all use this constant.
constexpr std::string_view kT7Homogeneous = "R(A)<n";


using alg::det3;

}  // namespace

// ------------------------------------------------------------ statements

const std::string& t1ClaimText(int claim) {
    // The position in the list is the number that is drawn and stored, and the key functions test
    // that number. Reordering these texts, or those of the lists below, would leave the keys
    // pointing at the wrong statement.
    static const std::array<std::string, 3> t = {"包括初等行变换和初等列变换", "是指初等行变换", "是指初等列变换"};
    return pick(t, claim);
}
const std::string& t2KindText(int kind) {
    static const std::array<std::string, 2> t = {"任意矩阵", "满秩矩阵"};
    return pick(t, kind);
}
const std::string& t2OpsText(int ops) {
    static const std::array<std::string, 2> t = {"单纯的初等行变换", "初等变换"};
    return pick(t, ops);
}
const std::string& t2FormText(int form) {
    static const std::array<std::string, 3> t = {"行阶梯形矩阵", "行最简形矩阵", "标准形矩阵"};
    return pick(t, form);
}
const std::string& t3KindText(int kind) {
    static const std::array<std::string, 2> t = {"任意矩阵", "可逆矩阵"};
    return pick(t, kind);
}

std::string shapeText(int m, int n) { return plain(m) + "*" + plain(n); }

std::string t5RelationText(int relation, int n) {
    static const std::array<std::string, 3> t = {" = ", " < ", " > "};
    return pick(t, relation) + plain(n);
}

// c2 changes its meaning with `multiply`: a factor in the first text, a second column number in
// the other.
std::string t6ColumnText(bool multiply, int c1, int c2) {
    if (multiply) return "第 " + plain(c1) + " 列乘以 " + plain(c2);
    return "交换第 " + plain(c1) + " 列和第 " + plain(c2) + " 列";
}

std::string t8Relation(bool left) { return left ? "PA = B" : "AP = B"; }

// ------------------------------------------------------------ keys

namespace {
// True/false answers are compared as text, with "1" for true and "0" for false.
std::string truth(bool b) { return b ? "1" : "0"; }
}  // namespace

std::string t1Key(int claim) { return truth(claim == 1); }
// One combination of the twelve is false: row operations alone do not bring an arbitrary matrix to
// standard form. In (1 1; 0 0) they keep both columns equal, so (1 0; 0 0) is out of reach.
std::string t2Key(int kind, int ops, int form) { return truth(!(kind == 1 && ops == 1 && form == 3)); }
std::string t3Key(int kind) { return truth(kind == 2); }
// In a matrix of rank r all minors of order above r are 0, while some minor of order r is not.
// Rank 3 with order 4 therefore gives "1", with order 3 or 2 "0".
std::string t4Key(int rank, int order) { return truth(order > rank); }
// Relation 2 is " < " in t5RelationText. The shape of the matrix plays no part in the key.
std::string t5Key(int relation) { return truth(relation == 2); }
// Elementary row and column operations keep the rank, so the operations shown do not enter the
// key.
std::string t6Key(int rank) { return plain(rank); }

// Without `homogeneous` the result lists all accepted forms, joined by commas. Some forms contain
// a comma themselves, so the text is fit for showing but cannot be split back at commas.
std::string t7Key(bool homogeneous) {
    if (homogeneous) return std::string(kT7Homogeneous);
    std::string key;
    for (std::string_view f : kT7Forms) key += (key.empty() ? "" : ",") + std::string(f);
    return key;
}

// Variant 1 swaps the first two rows or columns, variant 2 the first and third. The default
// subtracts row 3 from row 1 when it multiplies from the left, and column 1 from column 3 when it
// multiplies from the right. Any other number, 0 included, also takes the default.
std::array<int, 9> t8Elementary(int variant) {
    switch (variant) {
        case 1: return {0, 1, 0, 1, 0, 0, 0, 0, 1};
        case 2: return {0, 0, 1, 0, 1, 0, 1, 0, 0};
        default: return {1, 0, -1, 0, 1, 0, 0, 0, 1};
    }
}

// `left` decides the order of the factors, which matters because the product does not commute.
// With variant 3 from the left, rows 1 and 3 of A equal to (5, 2, 1) and (1, 4, 3) give (4, -2,
// -2) as row 1 of B.
std::array<long long, 9> t8B(const std::array<int, 9>& a, int variant, bool left) {
    const std::array<int, 9> e = t8Elementary(variant);
    const std::array<int, 9>& x = left ? e : a;
    const std::array<int, 9>& y = left ? a : e;
    std::array<long long, 9> b{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int t = 0; t < 3; ++t) b[3 * i + j] += static_cast<long long>(x[3 * i + t]) * y[3 * t + j];
    return b;
}

// The side is not a parameter: P is the same matrix in PA = B and AP = B, and only B differs.
std::array<std::string, 9> t8Key(int variant) {
    std::array<std::string, 9> key;
    const std::array<int, 9> e = t8Elementary(variant);
    for (int i = 0; i < 9; ++i) key[i] = plain(e[i]);
    return key;
}

// ------------------------------------------------------------ box rules

bool exactRight(std::string_view typed, std::string_view key) { return ans::sameText(typed, key); }

// An empty answer is refused before any comparison. Otherwise the text must equal one complete
// form; the joined list from t7Key is not itself one of the forms.
bool t7Right(std::string_view typed, bool homogeneous) {
    const std::string a = ans::ysblank(ans::boxText(typed));
    if (a.empty()) return false;
    if (homogeneous) return a == kT7Homogeneous;
    return std::find(kT7Forms.begin(), kT7Forms.end(), a) != kT7Forms.end();
}

// All or nothing: eight right entries out of nine still score 0.
int t8Points(int wrong) { return wrong == 0 ? 5 : 0; }

// ------------------------------------------------------------ true/false

namespace {

// The key of true/false problem k of the paper, from its parameters.
std::string trueFalseKey(const Paper& p, int k) {
    // Scoring and the key answers both come through here, so they cannot disagree about a key. Any
    // k outside 1..4 is treated as problem 5.
    switch (k) {
        case 1: return t1Key(p.t1Claim);
        case 2: return t2Key(p.t2Kind, p.t2Ops, p.t2Form);
        case 3: return t3Key(p.t3Kind);
        case 4: return t4Key(p.t4Rank, p.t4Order);
        default: return t5Key(p.t5Relation);
    }
}

int scoreTrueFalse(int k, const Paper& p, const Answers& a, Score& s) {
    const bool right = exactRight(ans::answer(a, answerBox(k)), trueFalseKey(p, k));
    s.mark(answerBox(k), right);
    return right ? 3 : 0;
}

}  // namespace

void set3T1(Paper& p) {
    p.t1Claim = rnd::rndSmall(3, 1);
    p.setCaption("LabT3102", t1ClaimText(p.t1Claim));
    p.setCaption("LabT1Jd", t1Key(p.t1Claim));
}

void set3T2(Paper& p) {
    p.t2Kind = rnd::rndSmall(2, 1);
    p.t2Ops = rnd::rndSmall(2, 1);
    p.t2Form = rnd::rndSmall(3, 1);
    p.setCaption("LabT3202", t2KindText(p.t2Kind));
    p.setCaption("LabT3204", t2OpsText(p.t2Ops));
    p.setCaption("LabT3206", t2FormText(p.t2Form));
    p.setCaption("LabT2Jd(3)", t2Key(p.t2Kind, p.t2Ops, p.t2Form));
}

void set3T3(Paper& p) {
    p.t3Kind = rnd::rndSmall(2, 1);
    p.setCaption("LabT3302", t3KindText(p.t3Kind));
    p.setCaption("LabT3Jd", t3Key(p.t3Kind));
}

T4Matrix drawT4Matrix() {
    T4Matrix a;
    a.m = rnd::rndSmall(6, 4);
    a.n = rnd::rndSmall(6, 4);
    // The range of the rank depends on the smaller side, so m and n have to be drawn before it.
    a.rank = rnd::rndSmall(std::min(a.m, a.n) - 2, 2);
    return a;
}

T5Draw drawT5() {
    T5Draw d;
    d.m = rnd::rndSmall(8, 2);
    d.n = rnd::rndSmall(8, 2);
    d.relation = rnd::rndSmall(3, 1);
    return d;
}

void set3T4(Paper& p) {
    const T4Matrix a = drawT4Matrix();
    p.t4M = a.m;
    p.t4N = a.n;
    p.t4Rank = a.rank;
    // For U in [0, 1) u runs over 0..999, and the limits split it almost evenly: 333 values give
    // order rank - 1, 335 give the rank itself and 332 give rank + 1. Only the last group makes
    // the key "1", so the statement is true about one time in three.
    const int u = static_cast<int>(1000 * rnd::U());
    p.t4Order = u <= 332 ? p.t4Rank - 1 : u <= 667 ? p.t4Rank : p.t4Rank + 1;
    p.setCaption("LabT3402", shapeText(p.t4M, p.t4N));
    p.setCaption("LabT3405", plain(p.t4Rank));
    p.setCaption("LabT3407", plain(p.t4Order));
    p.setCaption("LabT4Jd", t4Key(p.t4Rank, p.t4Order));
}

void set3T5(Paper& p) {
    const T5Draw d = drawT5();
    p.t5M = d.m;
    p.t5N = d.n;
    p.t5Relation = d.relation;
    p.setCaption("LabT3502", shapeText(p.t5M, p.t5N));
    p.setCaption("LabT3505", t5RelationText(p.t5Relation, p.t5N));
    p.setCaption("LabT5Jd", t5Key(p.t5Relation));
}

int scoreT1(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(1, p, a, s); }
int scoreT2(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(2, p, a, s); }
int scoreT3(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(3, p, a, s); }
int scoreT4(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(4, p, a, s); }
int scoreT5(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(5, p, a, s); }

// ------------------------------------------------------------ problem 6

T6Draw drawT6() {
    // The order of these draws is part of the result: the sign of the factor comes from its own U
    // after the rank, and the kind of column operation comes last. Moving a line would give
    // another problem for the same seed.
    T6Draw d;
    d.from = rnd::rndSmall(9, 1);
    d.factor = rnd::rndSmall(9, 1);
    // Adding a row to itself is no elementary operation (with factor -1 it
    // would zero the row): the target is another row.
    do d.to = rnd::rndSmall(9, 1);
    while (d.to == d.from);
    // Unlike the rows, c1 and c2 may be equal. Swapping a column with itself changes nothing, so
    // the rank and the key still hold.
    d.c1 = rnd::rndSmall(9, 1);
    d.c2 = rnd::rndSmall(9, 1);
    d.rank = rnd::rndSmall(5, 2);
    if (rnd::U() > 0.5) d.factor = -d.factor;
    d.multiply = rnd::U() < 0.5;
    return d;
}

void set3T6(Paper& p) {
    const T6Draw d = drawT6();
    p.t6Rank = d.rank;
    p.t6From = d.from;
    p.t6Factor = d.factor;
    p.t6To = d.to;
    p.t6C1 = d.c1;
    p.t6C2 = d.c2;
    p.t6Multiply = d.multiply;
    // The drawn fields are stored before the captions are written, because scoring and the key
    // answers read the fields and not the labels.
    p.setCaption("LabT3611", plain(p.t6Rank));
    p.setCaption("LabT3602", plain(p.t6From));
    p.setCaption("LabT3604", plain(p.t6Factor));
    p.setCaption("LabT3606", plain(p.t6To));
    p.setCaption("LabT3609", t6ColumnText(p.t6Multiply, p.t6C1, p.t6C2));
    p.setCaption("LabT6Jd(0)", t6Key(p.t6Rank));
}

int scoreT6(const Paper& p, const Answers& a, Score& s) {
    const bool right = exactRight(ans::answer(a, answerBox(6)), t6Key(p.t6Rank));
    s.mark(answerBox(6), right);
    return right ? 5 : 0;
}

// ------------------------------------------------------------ problem 7

bool drawT7Homogeneous() { return rnd::U() < 0.5; }

void set3T7(Paper& p) {
    // This one flag selects the equation, the claim about its solutions and the key, so the three
    // always belong together.
    p.t7Homogeneous = drawT7Homogeneous();
    p.setCaption("LabT3703", p.t7Homogeneous ? "x = 0" : "x = b");
    p.setCaption("LabT3704", p.t7Homogeneous ? "有非零解" : "有解");
    p.setCaption("LabT7Jd", t7Key(p.t7Homogeneous));
}

int scoreT7(const Paper& p, const Answers& a, Score& s) {
    const bool right = t7Right(ans::answer(a, answerBox(7)), p.t7Homogeneous);
    s.mark(answerBox(7), right);
    return right ? 5 : 0;
}

// ------------------------------------------------------------ problem 8

void set3T8(Paper& p) {
    // A singular A leaves P undetermined: draw all nine again until it is not.
    do
        for (int& v : p.t8A) v = rnd::rndSmall(9, 1);
    while (det3(p.t8A) == 0);
    // The side and the variant are drawn after the loop, so they follow however many redraws A
    // needed.
    p.t8Left = rnd::U() < 0.5;
    p.t8Variant = rnd::rndSmall(3, 1);
    p.setCaption("LabT2812", t8Relation(p.t8Left));
    // Index 9 holds the variant, next to the nine entries of P in 0..8.
    p.setCaption("LabT8Jd(9)", plain(p.t8Variant));
    const auto key = t8Key(p.t8Variant);
    for (int i = 0; i < 9; ++i) p.setCaption(arrayName("LabT8Jd", i), key[i]);
    // A is invertible and P solves the shown equation, so P is its only solution: B times the
    // inverse of A, or the inverse of A times B, by the side. The key may therefore be compared
    // entry by entry.
    const auto b = t8B(p.t8A, p.t8Variant, p.t8Left);
    for (int i = 0; i < 9; ++i) {
        p.setCaption(arrayName("LabT2802", i), plain(p.t8A[i]));
        // A occupies indices 0..8 and B follows in 9..17, both by rows.
        p.setCaption(arrayName("LabT2802", 9 + i), plain(b[i]));
    }
}

// Each of the boxes 8..16 is marked on its own, so single right entries show as right even when
// the problem as a whole scores 0.
int scoreT8(const Paper& p, const Answers& a, Score& s) {
    const auto key = t8Key(p.t8Variant);
    int wrong = 0;
    for (int i = 0; i < 9; ++i) {
        const bool right = exactRight(ans::answer(a, answerBox(8 + i)), key[i]);
        s.mark(answerBox(8 + i), right);
        wrong += !right;
    }
    return t8Points(wrong);
}

// ------------------------------------------------------------ keys

void keyAnswers1to8(const Paper& p, std::map<std::string, std::string>& out) {
    // These keys are computed from the stored parameters, not read back from the captions.
    for (int k = 1; k <= 5; ++k) out[answerBox(k)] = trueFalseKey(p, k);
    out[answerBox(6)] = t6Key(p.t6Rank);
    // A single form is given here instead of the joined list, because t7Right compares the box
    // with one form at a time.
    out[answerBox(7)] = p.t7Homogeneous ? std::string(kT7Homogeneous) : std::string(kT7Forms[0]);
    const auto key = t8Key(p.t8Variant);
    for (int i = 0; i < 9; ++i) out[answerBox(8 + i)] = key[i];
}

}  // namespace ch3
