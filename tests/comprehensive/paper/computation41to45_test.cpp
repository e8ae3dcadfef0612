// Bank problems 41 to 45 without the window: the chapter-5 draws they take
// (the same numbers from the same seed), the captions and keys on the
// worked examples as scripted draws (with the redraws of a sparse A, a line
// of (x, y), a zero entry of B), the verdicts at the bank's points (41: 1 per
// eigenvalue + 2 per vector, 9 paid as 10; 42: 5 + 5; 43: m + 7; 44 and 45
// all or nothing), other right answers, hostile typing in every kind of box,
// and the input each solution window is handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"

namespace zhcomp41to45 {
namespace {

using namespace zhtest;

// Whether a generator wrote the label at all.
bool written(const Paper& p, const std::string& name) {
    for (const auto& [label, text] : p.labels())
        if (label == name) return true;
    return false;
}

// ------------------------------------------------------------ draws

// The nine entries of P (or of 45's A), row by row: trunc(7u - 3).
std::vector<double> matrixDraws(const std::vector<int>& entries) {
    std::vector<double> s;
    for (int v : entries) s.push_back(u(v, 7, -3));
    return s;
}

// b1, b2, b3 (1..3), the sign pattern and, for patterns 1 and 2, its index.
std::vector<double> eigenvalueDraws(std::array<int, 3> b, int pattern, int at = 0) {
    std::vector<double> s;
    for (int v : b) s.push_back(u(v, 3, 1));
    s.push_back(u(pattern, 3, 1));
    if (pattern < 3) s.push_back(u(at, 3, 1));
    return s;
}

// The worked example: b = (-2, 1, 3) (pattern 1 negates b1) and P with rows
// (1, 2, 0), (0, 1, -1), (1, 0, 1), inverse (-1, 2, 2), (1, -1, -1),
// (1, -2, -1): A = (4, -6, -6; -2, 5, 2; 5, -10, -7).
const std::vector<double> kExampleEigen = eigenvalueDraws({2, 1, 3}, 1, 1);
const std::vector<int> kExampleP = {1, 2, 0, 0, 1, -1, 1, 0, 1};
const std::vector<int> kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const Strings kExampleA = {"4", "-6", "-6", "-2", "5", "2", "5", "-10", "-7"};

ch5::Similar exampleSimilar() {
    ch5::Similar s;
    s.d = {"-2", "1", "3"};
    s.P = {"1", "2", "0", "0", "1", "-1", "1", "0", "1"};
    s.Q = {"-1", "2", "2", "1", "-1", "-1", "1", "-2", "-1"};
    s.A = ch5::similarProduct(s.P, s.d, s.Q);
    return s;
}

// The worked examples as a paper: 41 and 43 the example similarity, 42 with
// x at A(2,3) and y at b2, 44 variant 1 with b = (1, -2, 3), 45 the form of
// B = (2, 1, 1; 1, 2, 1; 1, 1, 2).
Paper fixture() {
    Paper p;
    p.zhT41 = p.zhT43 = exampleSimilar();
    p.zhT42 = {exampleSimilar(), 5, 10};
    p.zhT44 = {1, {9, -18, 27}};
    p.zhT45 = {2, 1, 1, 1, 2, 1, 1, 1, 2};
    return p;
}

// Each bank problem takes its chapter problem's draw: the same numbers from
// the same seed and the same count of them.
TEST(Comp41to45Draws, TheChapterDrawsOnTheSameSequence) {
    using Drawn = std::vector<std::string>;
    const auto cat = [](Drawn a, const Drawn& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto similar = [](const ch5::Similar& s) {
        Drawn out(s.d.begin(), s.d.end());
        out.insert(out.end(), s.P.begin(), s.P.end());
        out.insert(out.end(), s.A.begin(), s.A.end());
        return out;
    };
    const auto numbers = [](auto values) {
        Drawn out;
        for (auto v : values) out.push_back(std::to_string(v));
        return out;
    };
    const SameDraw<Drawn> pairs[] = {
        {41, [&] { Paper z; zh::bank(41).draw(z); return similar(z.zhT41); },
         [&] { ch5::Paper c; ch5::setT11(c); return similar(c.t11); }},
        {42, [&] { Paper z; zh::bank(42).draw(z); return cat(similar(z.zhT42.s), numbers(std::array{z.zhT42.xAt, z.zhT42.yAt})); },
         [&] { ch5::Paper c; ch5::setT12(c); return cat(similar(c.t12), numbers(std::array{c.t12X, c.t12Y})); }},
        {43, [&] { Paper z; zh::bank(43).draw(z); return similar(z.zhT43); },
         [&] { ch5::Paper c; ch5::setT13(c); return similar(c.t13); }},
        {44, [&] { Paper z; zh::bank(44).draw(z); return cat(numbers(std::array{z.zhT44.variant}), numbers(z.zhT44.eigen)); },
         [&] { ch5::Paper c; ch5::setT14(c); return cat(numbers(std::array{c.t14Variant}), numbers(c.t14Eigen)); }},
        {45, [&] { Paper z; zh::bank(45).draw(z); return numbers(z.zhT45); },
         [&] { ch5::Paper c; ch5::setT15(c); return numbers(c.t15M); }},
    };
    expectTheChapterDraws(pairs);
}

using Comp41to45Scripted = scripted::Draws<41>;

// 41: P = E leaves A = D with three non-zero entries, so P is drawn again
// with D kept; the key holds D and the columns of P.
TEST_F(Comp41to45Scripted, Problem41RedrawsASparseAAndKeysTheColumnsOfP) {
    const Paper p = run(zh::bank(41).draw, kExampleEigen + matrixDraws(kIdentity) + matrixDraws(kExampleP));
    EXPECT_EQ(captions(p, "LabzhT41", 0, 9), kExampleA);
    EXPECT_EQ(captions(p, "LabzhT41Jd", 0, 12),
              (Strings{"-2", "1", "3", "1", "0", "1", "2", "1", "0", "0", "-1", "1"}));
}

// 42, the worked example after a draw with a line of solutions (Z21): with
// A = D, x at A(2,2) and y at b2 only x - y is fixed, so P, x and y are drawn
// again; then r = 6 is skipped, x stands at A(2,3) and y at b2.
TEST_F(Comp41to45Scripted, Problem42TheWorkedExampleAfterALineOfSolutions) {
    const Paper p = run(zh::bank(42).draw, kExampleEigen + matrixDraws(kIdentity) + std::vector<double>{u(4, 4, 4), u(10, 2, 9)} +
                                          matrixDraws(kExampleP) +
                                          std::vector<double>{u(6, 4, 4), u(5, 4, 4), u(10, 2, 9)});
    EXPECT_EQ(captions(p, "LabzhT42", 0, 12),
              (Strings{"4", "-6", "-6", "-2", "5", "x", "5", "-10", "-7", "-2", "y", "3"}));
    EXPECT_EQ(captions(p, "LabzhT42Jd", 0, 2), (Strings{"2", "1"}));
    for (int i = 2; i <= 8; ++i) EXPECT_FALSE(written(p, ans::arrayName("LabzhT42Jd", i))) << i;
}

// 42: a zero minor of x's entry draws P and x again (det A would not hold x).
TEST_F(Comp41to45Scripted, Problem42RedrawsAZeroMinor) {
    // A = D: the minor of A(2,3) is 0.
    const Paper p = run(zh::bank(42).draw, kExampleEigen + matrixDraws(kIdentity) + std::vector<double>{u(5, 4, 4)} +
                                          matrixDraws(kExampleP) + std::vector<double>{u(7, 4, 4), u(9, 2, 9)});
    EXPECT_EQ(captions(p, "LabzhT42", 0, 12),
              (Strings{"4", "-6", "-6", "-2", "5", "2", "5", "x", "-7", "y", "1", "3"}));
    EXPECT_EQ(captions(p, "LabzhT42Jd", 0, 2), (Strings{"-10", "-2"}));
}

TEST_F(Comp41to45Scripted, Problem43TheWorkedExample) {
    const Paper p = run(zh::bank(43).draw, kExampleEigen + matrixDraws(kExampleP));
    EXPECT_EQ(captions(p, "LabzhT43", 0, 9), kExampleA);
    EXPECT_EQ(captions(p, "LabzhT43Jd", 0, 12),
              (Strings{"-2", "1", "3", "1", "2", "0", "0", "1", "-1", "1", "0", "1"}));
}

// 44: the worked example; three equal values mended to (b, b, 0); choice 3
// shows p1 = (5, 0, 0).
TEST_F(Comp41to45Scripted, Problem44TheWorkedExampleAndTheMendedDraw) {
    const Paper p = run(zh::bank(44).draw, std::vector<double>{u(1, 3, 1)} + eigenvalueDraws({1, 2, 3}, 1, 2));
    EXPECT_EQ(captions(p, "LabzhT44", 0, 9), (Strings{"9", "-18", "27", "1", "2", "2", "2", "1", "-2"}));
    EXPECT_EQ(captions(p, "LabzhT44Jd", 0, 12),
              (Strings{"9", "-18", "27", "1/3", "2/3", "2/3", "2/3", "1/3", "-2/3", "2/3", "-2/3", "1/3"}));
    EXPECT_EQ(captions(p, "LabzhT44Jd", 12, 9), (Strings{"5", "-14", "16", "-14", "14", "2", "16", "2", "-1"}));

    const Paper mended = run(zh::bank(44).draw, std::vector<double>{u(1, 3, 1)} + eigenvalueDraws({2, 2, 2}, 3));
    EXPECT_EQ(captions(mended, "LabzhT44", 0, 3), (Strings{"-18", "-18", "0"}));
    // Two equal values stay as drawn.
    const Paper twice = run(zh::bank(44).draw, std::vector<double>{u(3, 3, 1)} + eigenvalueDraws({2, 2, 3}, 1, 3));
    EXPECT_EQ(captions(twice, "LabzhT44", 0, 9), (Strings{"50", "50", "-75", "5", "0", "0", "0", "3", "4"}));
}

// 45: a singular A and an A whose B has a zero entry are drawn again; the
// worked example (B = (2, 1, 1; 1, 2, 1; 1, 1, 2)) keys -1<a<2; b11 = 1
// leaves the x² label empty.
TEST_F(Comp41to45Scripted, Problem45RedrawsAndShowsTheCoefficients) {
    const Paper p = run(zh::bank(45).draw, matrixDraws({1, 1, 0, 1, 1, 0, 0, 0, 1}) + matrixDraws(kIdentity) +
                                          matrixDraws({1, 1, 0, 1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(p.caption("LabzhT45(0)"), "2");
    EXPECT_EQ(captions(p, "LabzhT45", 1, 2), (Strings{"+2", "+2"}));
    EXPECT_FALSE(written(p, "LabzhT45(3)"));  // the fixed "+ 2a"
    EXPECT_EQ(captions(p, "LabzhT45", 4, 2), (Strings{"+2", "+2"}));
    EXPECT_EQ(captions(p, "LabzhT45Jd", 0, 9), (Strings{"2", "a", "1", "a", "2", "1", "1", "1", "2"}));
    EXPECT_FALSE(written(p, "LabzhT45Jd(9)"));
    EXPECT_EQ(p.keyAnswers().at(box(183)), "-1<a<2");

    // A = (1, 0, 0; -2, -2, -1; -2, 2, -1): B = (1, -2, -2; -2, 9, 1; -2, 1, 9),
    // det = -9a² - 4a + 44 with roots -22/9 and 2 inside |a| < 3.
    const Paper unit = run(zh::bank(45).draw, matrixDraws({1, 0, 0, -2, -2, -1, -2, 2, -1}));
    EXPECT_EQ(captions(unit, "LabzhT45", 0, 3), (Strings{"", "+9", "+9"}));
    EXPECT_EQ(captions(unit, "LabzhT45", 4, 2), (Strings{"-4", "+2"}));
    EXPECT_EQ(unit.keyAnswers().at(box(183)), "-22/9<a<2");
}

// ------------------------------------------------------------ verdicts

// A verdict row: what is typed into problem k's boxes, the points, and the
// boxes that turn green (every other box of k red).
struct Row {
    const char* what;
    int k;
    Boxes typed;
    int points;
    std::vector<int> green;
};

void expectRows(const std::vector<Row>& rows) {
    const Paper p = fixture();
    for (const Row& r : rows) {
        ans::Score s;
        EXPECT_EQ(scorer(r.k)(p, answers(r.typed), s), r.points) << r.k << ": " << r.what;
        for (int i = zh::bank(r.k).firstBox; i <= zh::bank(r.k).lastBox; ++i) {
            const bool green = std::find(r.green.begin(), r.green.end(), i) != r.green.end();
            EXPECT_TRUE(s.scored(box(i))) << r.what << " box " << i;
            EXPECT_EQ(s.right(box(i)), green) << r.k << ": " << r.what << " box " << i;
        }
    }
}

// 41's groups: eigenvalue e and vector v into group g (148 + 4g ..).
Boxes group41(int g, const std::string& e, const Strings& v) {
    const int first = 148 + 4 * g;
    return {{first, e}, {first + 1, v[0]}, {first + 2, v[1]}, {first + 3, v[2]}};
}
Boxes operator|(Boxes a, const Boxes& b) {
    a.insert(b.begin(), b.end());
    return a;
}
std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

// Eigenvectors of the example: (1, 0, 1) for -2, (2, 1, 0) for 1, (0, -1, 1)
// for 3.
TEST(Comp41to45Rules, Problem41PaysEachEigenvalueAndVerifiedVector) {
    const Strings v1 = {"1", "0", "1"}, v2 = {"2", "1", "0"}, v3 = {"0", "-1", "1"};
    const Boxes keys = group41(0, "-2", v1) | group41(1, "1", v2) | group41(2, "3", v3);
    expectRows({
        {"the key", 41, keys, 10, range(148, 159)},
        {"another order and basis (Z19: exact decimals)", 41,
         group41(0, "3", {"0", "2", "-2"}) | group41(1, "-2", {"-1/2", "0", "-0.5"}) | group41(2, " 1 ", {"4", "2", "0"}),
         10, range(148, 159)},
        {"three eigenvalues, no vectors", 41, {{148, "-2"}, {152, "1"}, {156, "3"}}, 3, {148, 152, 156}},
        {"two groups and a third eigenvalue", 41, group41(0, "-2", v1) | group41(1, "1", v2) | group41(2, "3", v1), 7,
         {148, 149, 150, 151, 152, 153, 154, 155, 156}},
        {"a right eigenvalue with another's vector", 41, group41(0, "-2", v2), 1, {148}},
        {"a vector under a wrong eigenvalue", 41, group41(0, "2", v1), 0, {}},
        {"the same eigenvalue twice: the second not tested", 41, group41(0, "-2", v1) | group41(1, "-2", v1), 3,
         {148, 149, 150, 151}},
        {"a repeat of a wrong text counts too", 41, group41(0, "5", v1) | group41(1, "5", v1) | group41(2, "-2", v1), 3,
         {156, 157, 158, 159}},
        {"an empty component", 41, group41(0, "-2", {"1", "", "1"}), 1, {148}},
        {"the zero vector, also as decimals (Z19)", 41, group41(0, "-2", {"0", "0", "0"}) | group41(1, "1", {"0.0", "-0", "0/5"}),
         2, {148, 152}},
        {"trimmed eigenvalues (Z15), exact texts", 41, group41(0, " -2", v1) | group41(1, "+1", v2) | group41(2, "3.0", v3), 3,
         {148, 149, 150, 151}},
        {"nothing", 41, {}, 0, {}},
    });
}

TEST(Comp41to45Rules, Problem42PaysFiveForEachOfXAndY) {
    expectRows({
        {"both", 42, {{160, "2"}, {161, "1"}}, 10, {160, 161}},
        {"x only", 42, {{160, "2"}, {161, "3"}}, 5, {160}},
        {"y only", 42, {{160, "-2"}, {161, "1"}}, 5, {161}},
        {"trimmed (Z15), full width", 42, {{160, " 2 "}, {161, "１"}}, 10, {160, 161}},
        {"exact texts", 42, {{160, "+2"}, {161, "1.0"}}, 0, {}},
        {"fractions of the key", 42, {{160, "4/2"}, {161, "01"}}, 0, {}},
        {"empty", 42, {}, 0, {}},
    });
}

// 43's boxes: P by rows, then B's diagonal.
Boxes typed43(const Strings& P, const Strings& b) {
    Boxes out;
    for (int k = 0; k < 9; ++k) out[162 + k] = P[static_cast<std::size_t>(k)];
    for (int i = 0; i < 3; ++i) out[171 + i] = b[static_cast<std::size_t>(i)];
    return out;
}

TEST(Comp41to45Rules, Problem43PaysTheDiagonalThenSeventForP) {
    const Strings P = {"1", "2", "0", "0", "1", "-1", "1", "0", "1"}, b = {"-2", "1", "3"};
    const std::vector<int> all = range(162, 173);
    expectRows({
        {"the key", 43, typed43(P, b), 10, all},
        // The Part's two other right answers.
        {"columns in the order 3, 1, 2", 43, typed43({"0", "1", "2", "-1", "0", "1", "1", "1", "0"}, {"3", "-2", "1"}), 10,
         all},
        {"columns times -1 and 1/4", 43, typed43({"-1", "1/2", "0", "0", "1/4", "-1", "-1", "0", "1"}, b), 10, all},
        {"columns times -1, 2 and 1/3, decimals", 43,
         typed43({"-1", "4", "0", "0", "2", "-1/3", "-1", "0.0", "1/3"}, b), 10, all},
        {"a trimmed diagonal (Z15)", 43, typed43(P, {" -2", "1 ", "３"}), 10, all},
        {"P for another diagonal order", 43, typed43(P, {"1", "-2", "3"}), 3, {171, 172, 173}},
        {"one P box empty", 43, typed43({"1", "2", "0", "0", "1", "-1", "1", "0", ""}, b), 3, {171, 172, 173}},
        {"a singular P", 43, typed43({"1", "2", "0", "1", "2", "0", "1", "0", "1"}, b), 3, {171, 172, 173}},
        {"a repeated eigenvalue counts twice, P fails (Z22)", 43, typed43(P, {"-2", "-2", "3"}), 3, {171, 172, 173}},
        {"two eigenvalues: P not tested", 43, typed43(P, {"-2", "1", "4"}), 2, {171, 172}},
        {"one eigenvalue", 43, typed43(P, {"", "", "3"}), 1, {173}},
        {"no diagonal", 43, typed43(P, {"", "", ""}), 0, {}},
        {"exact texts on the diagonal", 43, typed43(P, {"+3", "-2.0", "2/2"}), 0, {}},
    });
}

// 44's boxes: A by rows.
Boxes typed44(const Strings& a) {
    Boxes out;
    for (int k = 0; k < 9; ++k) out[174 + k] = a[static_cast<std::size_t>(k)];
    return out;
}

TEST(Comp41to45Rules, Problem44IsAllOrNothing) {
    const Strings key = {"5", "-14", "16", "-14", "14", "2", "16", "2", "-1"};
    Strings eight = key, blanks = key, plus = key, fraction = key;
    eight[8] = "1";
    blanks[0] = " 5 ";
    plus[0] = "+5";
    fraction[0] = "10/2";
    expectRows({
        {"the key", 44, typed44(key), 10, range(174, 182)},
        {"trimmed (Z15)", 44, typed44(blanks), 10, range(174, 182)},
        {"eight right, one wrong", 44, typed44(eight), 0, {}},
        {"a plus sign", 44, typed44(plus), 0, {}},
        {"an unreduced fraction", 44, typed44(fraction), 0, {}},
        {"empty", 44, {}, 0, {}},
    });
}

// 45 against -1<a<2 (Z23): every blank goes, the rest is exact.
TEST(Comp41to45Rules, Problem45ComparesTheRangeWithoutBlanks) {
    const std::pair<const char*, bool> cases[] = {
        {"-1<a<2", true},       {"-1 < a < 2", true},   {"-1 <  a < 2", true}, {" -1<a<2 ", true},
        {"－1＜a＜2", true},     {"-1\xE3\x80\x80<a<2", true},
        {"2>a>-1", false},      {"-1<a<2.0", false},    {"-2/2<a<2", false},   {"-1<x<2", false},
        {"-1<=a<2", false},     {"-1<a<2,", false},     {"-1<A<2", false},     {"", false},
        {"   ", false},
    };
    for (const auto& [typed, right] : cases)
        expectRows({{typed, 45, {{183, typed}}, right ? 10 : 0, right ? std::vector<int>{183} : std::vector<int>{}}});
}

// Every kind of box (trimmed entry, vector or matrix component, range)
// takes none of these; "１", "－3" and "2.5" read as "1", "-3" and 5/2: the
// same verdict.
TEST(Comp41to45Rules, HostileTextsEarnNothing) {
    const Strings texts = {"",   "   ", "abc", "-", "5/0", "0/0", "1e400", std::string(20, '7'),
                           std::string(10000, '9'), "１", "－3", "\xE3\x80\x80", "\xC2\xA0", "1abc", "1/2/3",
                           "0x10", "2.5", "-1 <  a < 2", "2>a>-1"};
    const std::map<std::string, std::string> sameAs = {{"１", "1"}, {"－3", "-3"}, {"2.5", "5/2"}};
    expectHostileTextsEarnNothing(41, 45, texts, [&](int, const std::string& t) {
        return sameAs.count(t) ? sameAs.at(t) : "";
    });
    // The same texts beside right answers: a component that is no number
    // spoils its vector, a range text its box.
    const Paper p = fixture();
    for (const std::string& t : texts) {
        if (sameAs.count(t)) continue;
        const std::string shown = t.substr(0, 20);
        ans::Score s;
        EXPECT_EQ(zh::bank(41).score(p, answers(group41(0, "-2", {"1", t, "1"}) | group41(1, t, {"2", "1", "0"})), s), 1)
            << shown;
        EXPECT_EQ(zh::bank(42).score(p, answers({{160, t}, {161, "1"}}), s), 5) << shown;
        const Strings P = {"1", "2", "0", "0", "1", "-1", "1", "0", "1"};
        Strings spoilt = P;
        spoilt[4] = t;
        EXPECT_EQ(zh::bank(43).score(p, answers(typed43(spoilt, {"-2", "1", "3"})), s), 3) << shown;
        EXPECT_EQ(zh::bank(43).score(p, answers(typed43(P, {"-2", "1", t})), s), 2) << shown;
        EXPECT_EQ(zh::bank(44).score(p, answers(typed44({t, "-14", "16", "-14", "14", "2", "16", "2", "-1"})), s), 0)
            << shown;
        EXPECT_EQ(zh::bank(45).score(p, answers({{183, t}}), s), t == "-1 <  a < 2" ? 10 : 0) << shown;
    }
}

// The keys the paper lists earn every point of all five, drawn or not, and
// equal the hidden key labels.
TEST(Comp41to45Rules, KeyAnswersEarnEveryPoint) {
    expectKeysEarnEveryPoint({41, 42, 43, 44, 45}, 10, [](const Paper& p) {
        const auto keys = p.keyAnswers();
        for (int g = 0; g < 3; ++g) EXPECT_EQ(keys.at(box(148 + 4 * g)), p.caption(ans::arrayName("LabzhT41Jd", g)));
        EXPECT_EQ(keys.at(box(160)), p.caption("LabzhT42Jd(0)"));
        EXPECT_EQ(keys.at(box(161)), p.caption("LabzhT42Jd(1)"));
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(keys.at(box(162 + k)), p.caption(ans::arrayName("LabzhT43Jd", 3 + k)));
            EXPECT_EQ(keys.at(box(174 + k)), p.caption(ans::arrayName("LabzhT44Jd", 12 + k)));
        }
    });
}

// ------------------------------------------------------------ windows

TEST(Comp41to45Inputs, EachWindowGetsItsChaptersTypeWithTheBankNumbers) {
    const Paper p = fixture();
    EXPECT_EQ(std::any_cast<ch5::SimilarInput>(zh::solutionInput(p, "Frm5T11")).s.A, p.zhT41.A);
    const auto t12 = std::any_cast<ch5::T12Input>(zh::solutionInput(p, "Frm5T12"));
    EXPECT_EQ(t12.s.A, p.zhT42.s.A);
    EXPECT_EQ((std::array<int, 2>{t12.xAt, t12.yAt}), (std::array<int, 2>{5, 10}));
    EXPECT_EQ(std::any_cast<ch5::SimilarInput>(zh::solutionInput(p, "Frm5T13")).s.P, p.zhT43.P);
    const auto t14 = std::any_cast<ch5::T14Input>(zh::solutionInput(p, "Frm5T14"));
    EXPECT_EQ(t14.variant, 1);
    EXPECT_EQ(t14.eigen, (std::array<long long, 3>{9, -18, 27}));
    // Frm5T15 keys its input as the scorer does.
    const auto t15 = std::any_cast<ch5::T15Input>(zh::solutionInput(p, "Frm5T15"));
    EXPECT_EQ(ch5::t15Key(ch5::t15KeyLabels(t15.m)), "-1<a<2");
    for (int k : {40, 46}) EXPECT_FALSE(zh::computation41to45::input(p, k).has_value()) << k;
}

}  // namespace
}  // namespace zhcomp41to45
