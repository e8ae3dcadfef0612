// Bank problems 38, 39, 40 and 46 without the window: the chapter-4 draws
// they take (the same numbers from the same seed), the captions and keys on
// scripted draws (38's final rank, 39's proportional rows and equation texts,
// 40's singular basis, 46's corrections and the worked examples), the box
// rules at the bank's points (38 and 39 pay 10 where chapter 4 pays 9),
// hostile typing in every kind of box, and the input each solution window
// is handed.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "algebra/equation.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"

namespace zhcomp38to46 {
namespace {

using namespace zhtest;

// ------------------------------------------------------------ fixtures

// 38: rank 3, pivots 1, 2, 5; alpha3 = alpha1 + alpha2, alpha4 = 2 alpha1 - alpha2.
constexpr std::array<int, 20> kRank3 = {1, 0, 1, 2, 0, 0, 1, 1, -1, 0, 0, 0, 0, 0, 1, 2, 1, 3, 3, 0};
// Rank 2, pivots 1, 2: alpha3 = 2 alpha1 + alpha2, alpha4 = alpha1 - alpha2,
// alpha5 = 3 alpha1 + 2 alpha2.
constexpr std::array<int, 20> kRank2 = {1, 0, 2, 1, 3, 0, 1, 1, -1, 2, 1, -2, 0, 3, -1, 2, -3, 1, 5, 0};
// Rank 4: alpha5 = alpha1 + 2 alpha2 + 3 alpha3 + 4 alpha4.
constexpr std::array<int, 20> kRank4 = {1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 0, 0, 1, 0, 3, 0, 0, 0, 1, 4};

// 39: row 3 = 3 row 2 - 2 row 1; xi1 = (-1/5, 3/5, 1, 0), xi2 = (1, -1, 0,
// 1), eta = (1, 1, 0, 0).
constexpr ch4::Augmented kSystem = {{{1, 2, -1, 1, 3}, {2, -1, 1, -3, 1}, {4, -7, 5, -11, -3}}};

// 40: the basis by rows (2 0 1; 0 1 0; 0 0 1), beta (-2, 0, 1): (-3/2, 0, 1).
const ch4::T13Draw kBasis = {{2, 0, 1, 0, 1, 0, 0, 0, 1}, {-2, 0, 1}};

// 46: alpha1 (1, 2, 1), alpha2 (2, 1, 3), alpha3 (a, 3, 2), beta (1, b, 2):
// det A = 5a - 9, u = 9/5, v = -1.
const ch4::t15::Entries kExample = {{{"1", "2", "a", "1"}, {"2", "1", "3", "b"}, {"1", "3", "2", "2"}}};
// The same with det A = a - 2: u = 2, v = 1.
const ch4::t15::Entries kTwo = {{{"1", "1", "a", "1"}, {"1", "2", "1", "b"}, {"1", "3", "0", "1"}}};

Paper fixture() {
    Paper p;
    p.zhT38 = kRank3;
    p.zhT39 = kSystem;
    p.zhT40 = kBasis;
    p.zhT46 = kExample;
    return p;
}

// ------------------------------------------------------------ draws

// Each bank problem takes chapter 4's draw: the same numbers from the same
// seed and the same count of them.
TEST(Comp38to46Draws, ChapterFoursDrawsOnTheSameSequence) {
    using Drawn = std::vector<std::string>;
    // The entries drawn, row after row, as text.
    const auto flat = [](const auto&... rows) {
        Drawn out;
        const auto add = [&out](const auto& r) {
            for (const auto& row : r)
                for (const auto& x : row) {
                    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(x)>>)
                        out.push_back(std::to_string(x));
                    else
                        out.push_back(x);
                }
        };
        (add(rows), ...);
        return out;
    };
    const auto one = [](const auto& row) { return std::array<std::decay_t<decltype(row)>, 1>{row}; };
    const SameDraw<Drawn> pairs[] = {
        {38, [&] { Paper z; zh::bank(38).draw(z); return flat(one(z.zhT38)); },
         [&] { ch4::Paper c; ch4::set4T11(c); return flat(one(c.t11)); }},
        {39, [&] { Paper z; zh::bank(39).draw(z); return flat(z.zhT39); },
         [&] { ch4::Paper c; ch4::set4T12(c); return flat(c.t12); }},
        {40, [&] { Paper z; zh::bank(40).draw(z); return flat(one(z.zhT40.a), one(z.zhT40.beta)); },
         [&] { ch4::Paper c; ch4::set4T13(c); return flat(one(c.t13A), one(c.t13Beta)); }},
        {46, [&] { Paper z; zh::bank(46).draw(z); return flat(z.zhT46); },
         [&] { ch4::Paper c; ch4::set4T15(c); return flat(c.T15); }},
    };
    expectTheChapterDraws(pairs);
}

using Comp38to46Scripted = scripted::Draws<11>;

std::vector<double> entries(std::initializer_list<int> values, double w, double lo) {
    std::vector<double> out;
    for (int v : values) out.push_back(u(v, w, lo));
    return out;
}

// 38 (Z20): a draw whose final rank is 1 is drawn again, both steps.
TEST_F(Comp38to46Scripted, Problem38RedrawsAFinalRankBelowTwo) {
    const auto low = entries({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 9, -4);
    std::vector<double> second;
    for (int v : kRank4) second.push_back(u(v, 9, -4));
    const Paper p = run(zh::bank(38).draw, low + std::vector<double>{u(2, 3, 2)} + second + std::vector<double>{u(4, 3, 2)});
    Strings shown;
    for (int v : kRank4) shown.push_back(std::to_string(v));
    EXPECT_EQ(captions(p, "LabzhT38", 0, 20), shown);
    EXPECT_EQ(captions(p, "LabzhT38Jd", 0, 5), (Strings{"4", "1", "2", "3", "4"}));
    // A rank-3 shape: row 4 := row 1 + row 2 - 2 row 3.
    const Paper three = run(zh::bank(38).draw, entries({1, 0, 1, 2, 0, 0, 1, 1, -1, 0, 0, 0, 0, 0, 1, 4, 4, 4, 4, 4}, 9, -4) +
                                              std::vector<double>{u(3, 3, 2)});
    EXPECT_EQ(captions(three, "LabzhT38", 15, 5), (Strings{"1", "1", "2", "1", "-2"}));
    EXPECT_EQ(captions(three, "LabzhT38Jd", 0, 4), (Strings{"3", "1", "2", "5"}));
    EXPECT_EQ(three.caption("LabzhT38Jd(4)"), "");
}

// 39 (Z18): proportional coefficient rows are drawn again; the equation
// texts as the Part writes them, a zero coefficient of row 3 a blank.
TEST_F(Comp38to46Scripted, Problem39RedrawsProportionalRowsAndWritesTheEquations) {
    const auto proportional = entries({1, 1, 1, 1, 1, 2, 2, 2, 2, 2}, 6, 1) + entries({1, 2, 1, 2}, 5, 1);
    const auto drawn = entries({3, 2, 1, 4, 5, 2, 1, 1, 3, 4}, 6, 1) + entries({2, 4, 3, 3}, 5, 1);
    const Paper p = run(zh::bank(39).draw, proportional + drawn);
    EXPECT_EQ(captions(p, "LabzhT39", 0, 3), (Strings{"3x-2y+z-4w=5", "2x+y-z-3w=4", "7y-5z-w=2"}));
    EXPECT_EQ(captions(p, "LabzhT39Jd", 0, 16),
              (Strings{"2", "3", "-2", "1", "-4", "5", "2", "1", "-1", "-3", "4", "0", "7", "-5", "-1", "2"}));
    EXPECT_EQ(captions(p, "LabzhT39Jd", 16, 8), (Strings{"1/7", "5/7", "1", "0", "10/7", "1/7", "0", "1"}));
    EXPECT_EQ(captions(p, "LabzhT39Jd", 24, 4), (Strings{"", "", "", ""}));
    EXPECT_EQ(captions(p, "LabzhT39Jd", 28, 4), (Strings{"13/7", "2/7", "0", "0"}));
    // The Part's examples of the text form.
    EXPECT_EQ(alg::equationText({2, 1, -1, 3, 5}), "2x+y-z+3w=5");
    EXPECT_EQ(alg::equationText({1, -2, 0, -1, -4}), "x-2y-w=-4");
}

// 40: a singular basis is drawn again; the basis by columns, then beta.
TEST_F(Comp38to46Scripted, Problem40RedrawsASingularBasis) {
    const auto singular = entries({1, 1, 1, 1, 1, 1, 1, 1, 1}, 7, -3);
    const auto basis = entries({2, 0, 1, 0, 1, 0, 0, 0, 1}, 7, -3);
    const Paper p = run(zh::bank(40).draw, singular + basis + entries({-2, 0, 1}, 9, -4));
    EXPECT_EQ(captions(p, "LabzhT40", 0, 12), (Strings{"2", "0", "0", "0", "1", "0", "1", "0", "1", "-2", "0", "1"}));
    EXPECT_EQ(captions(p, "LabzhT40Jd", 0, 3), (Strings{"-3/2", "0", "1"}));
}

// 46 (Z24): the Part's example; a zero draw is drawn again; a correction
// that makes m13 zero again draws all twelve again; m12 = 0 with a11 = 1
// sets a11 to -1.
TEST_F(Comp38to46Scripted, Problem46KeepsItsMinorsNonZero) {
    const auto example = entries({1, 2, 1, 1, 2, 1, 3, 1, 1, 3, 2, 2}, 7, -3);
    const auto undone = entries({1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1}, 7, -3);
    const Paper p = run(zh::bank(46).draw, undone + std::vector<double>{u(0, 7, -3)} + example);
    EXPECT_EQ(captions(p, "LabzhT46", 0, 12), (Strings{"1", "2", "1", "2", "1", "3", "a", "3", "2", "1", "b", "2"}));
    EXPECT_EQ(captions(p, "LabzhT46Jd", 0, 2), (Strings{"9/5", "-1"}));
    const auto keys = p.keyAnswers();
    EXPECT_EQ(keys.at(box(184)), "a=9/5 and b<>-1");
    EXPECT_EQ(keys.at(box(185)), "a<>9/5");
    EXPECT_EQ(keys.at(box(186)), "a=9/5 and b=-1");

    const Paper corrected = run(zh::bank(46).draw, entries({1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1}, 7, -3));
    EXPECT_EQ(captions(corrected, "LabzhT46", 0, 12),
              (Strings{"-1", "1", "1", "2", "2", "1", "a", "1", "1", "1", "b", "1"}));
}

// The solution window's worked examples: a whole and a fractional second
// pivot. Its last row is chapter 4's, not scaled back by that pivot.
TEST(Comp38to46Keys, Problem46WorkedExamples) {
    const struct {
        ch4::t15::Entries e;
        const char *u, *v;
        std::array<std::string, 4> second, last;
    } examples[] = {
        {kExample, "9/5", "-1", {"0", "-3", "-2a+3", "b-2"}, {"0", "0", "-5/3a+3", "1/3b+1/3"}},
        {{{{"2", "-1", "a", "3"}, {"1", "2", "-2", "b"}, {"3", "1", "1", "-1"}}}, "3", "-4",
         {"0", "5/2", "-1/2a-2", "b-3/2"}, {"0", "0", "-a+3", "-b-4"}},
    };
    for (const auto& x : examples) {
        const auto k = ch4::t15::key(x.e);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->u, x.u);
        EXPECT_EQ(k->v, x.v);
        const auto after = ch4::t15::eliminate(x.e).after;
        EXPECT_EQ(after[1], x.second);
        EXPECT_EQ(after[2], x.last);
    }
}

// ------------------------------------------------------------ 38

struct Row38 {
    const char* what;
    const std::array<int, 20>* a;
    Boxes typed;
    int points;
};

// Typed answers of 38: the rank, the set, then expression lines from box 101
// on, each the column, then (coefficient, column) pairs.
Boxes typed38(const char* rank, Strings set, std::vector<Strings> lines) {
    Boxes t{{96, rank}};
    for (std::size_t i = 0; i < set.size(); ++i) t[97 + static_cast<int>(i)] = set[i];
    for (std::size_t e = 0; e < lines.size(); ++e)
        for (std::size_t k = 0; k < lines[e].size(); ++k) t[101 + 9 * static_cast<int>(e) + static_cast<int>(k)] = lines[e][k];
    return t;
}

TEST(Comp38to46Rules, Problem38PaysTwoTwoAndSix) {
    const Strings set = {"1", "2", "5"};
    const Strings a3 = {"3", "1", "1", "1", "2", "0", "5"}, a4 = {"4", "2", "1", "-1", "2", "0", "5"};
    const Row38 rows[] = {
        {"the key: 10, not 9", &kRank3, typed38("3", set, {a3, a4}), 10},
        {"another set, typed in another order", &kRank3,
         typed38("3", {"5", "3", "1"}, {{"2", "-1", "1", "1", "3", "0", "5"}, {"4", "3", "1", "-1", "3", "0", "5"}}), 10},
        {"the rank as 3.0", &kRank3, typed38("3.0", set, {a3, a4}), 10},
        {"the rank as 2.5", &kRank3, typed38("2.5", set, {a3, a4}), 0},
        {"a wrong rank", &kRank3, typed38("2", set, {a3, a4}), 0},
        {"a set column twice", &kRank3, typed38("3", {"1", "1", "5"}, {a3, a4}), 2},
        {"a dependent set", &kRank3, typed38("3", {"1", "2", "3"}, {a3, a4}), 2},
        {"a set column 2.5 (Z20)", &kRank3, typed38("3", {"1", "2.5", "5"}, {a3, a4}), 2},
        {"a set column 6", &kRank3, typed38("3", {"1", "2", "6"}, {a3, a4}), 2},
        {"a set place empty", &kRank3, typed38("3", {"1", "2", ""}, {a3, a4}), 2},
        {"one line of two", &kRank3, typed38("3", set, {a3, {"4", "2", "1", "1", "2", "0", "5"}}), 7},
        {"a set column as itself earns nothing (Z20)", &kRank3,
         typed38("3", set, {{"1", "1", "1", "0", "2", "0", "5"}, a4}), 7},
        {"the same column twice", &kRank3, typed38("3", set, {a3, a3}), 7},
        {"the column expressed 2.5", &kRank3, typed38("3", set, {{"2.5", "1", "1", "1", "2", "0", "5"}, a4}), 7},
        {"coefficients as 2/2 and 0.0", &kRank3, typed38("3", set, {{"3", "2/2", "1", "1.0", "2", "0.0", "5"}, a4}), 10},
        {"rank 2, three lines", &kRank2,
         typed38("2", {"1", "2"}, {{"3", "2", "1", "1", "2"}, {"4", "1", "1", "-1", "2"}, {"5", "3", "1", "2", "2"}}), 10},
        {"rank 2, two lines", &kRank2,
         typed38("2", {"1", "2"}, {{"3", "2", "1", "1", "2"}, {"4", "1", "1", "-1", "2"}, {"5", "3", "1", "1", "2"}}), 8},
        {"rank 2, one line, 4/2 for 2", &kRank2, typed38("2", {"2", "1"}, {{"3", "1", "2", "4/2", "1"}}), 6},
        {"rank 4, its one line", &kRank4, typed38("4", {"1", "2", "3", "4"}, {{"5", "1", "1", "2", "2", "3", "3", "4", "4"}}), 10},
        {"rank 4, a wrong line", &kRank4, typed38("4", {"1", "2", "3", "4"}, {{"5", "1", "1", "2", "2", "3", "3", "5", "4"}}), 4},
        {"nothing", &kRank3, {}, 0},
    };
    for (const Row38& r : rows) {
        Paper p = fixture();
        p.zhT38 = *r.a;
        ans::Score s;
        EXPECT_EQ(zh::bank(38).score(p, answers(r.typed), s), r.points) << r.what;
    }
    // Chapter 4 keeps its 9 for the same answers.
    std::array<std::string, ch4::kT11Boxes> chapter;
    for (const auto& [i, text] : typed38("3", set, {a3, a4})) chapter[static_cast<std::size_t>(i - 96)] = text;
    EXPECT_EQ(ch4::t11Score(kRank3, chapter).points, 9);
}

// The colours by stage: a wrong rank reds all 32 boxes; a wrong set all but
// the rank; after a right set the boxes the rank greys are not scored.
TEST(Comp38to46Rules, Problem38ColoursByStage) {
    const Paper p = fixture();
    ans::Score wrongRank;
    zh::bank(38).score(p, answers(typed38("2", {"1", "2", "5"}, {})), wrongRank);
    for (int i = 96; i <= 127; ++i) EXPECT_TRUE(wrongRank.scored(box(i)) && !wrongRank.right(box(i))) << i;
    ans::Score wrongSet;
    zh::bank(38).score(p, answers(typed38("3", {"1", "1", "5"}, {})), wrongSet);
    EXPECT_TRUE(wrongSet.right(box(96)));
    for (int i = 97; i <= 127; ++i) EXPECT_TRUE(wrongSet.scored(box(i)) && !wrongSet.right(box(i))) << i;
    ans::Score oneLine;
    zh::bank(38).score(p, answers(typed38("3", {"1", "2", "5"}, {{"3", "1", "1", "1", "2", "0", "5"}})), oneLine);
    for (int i : {96, 97, 98, 99, 101, 102, 103, 104, 105, 106, 107}) EXPECT_TRUE(oneLine.right(box(i))) << i;
    for (int i = 110; i <= 116; ++i) EXPECT_TRUE(oneLine.scored(box(i)) && !oneLine.right(box(i))) << i;
    for (int i : {100, 108, 109, 117, 118, 119, 123, 127}) EXPECT_FALSE(oneLine.scored(box(i))) << i;
}

// ------------------------------------------------------------ 39

TEST(Comp38to46Rules, Problem39PaysFourAndTwoTwoTwo) {
    using V = Strings;
    const V xi1 = {"-1/5", "3/5", "1", "0"}, xi2 = {"1", "-1", "0", "1"}, eta = {"1", "1", "0", "0"};
    const V zero = {"0", "0", "0", "0"}, empty = {"", "", "", ""};
    const struct {
        const char* what;
        const char* count;
        V first, second, particular;
        int points;
    } rows[] = {
        {"the key: 10, not 9", "2", xi1, xi2, eta, 10},
        {"another basis and solution", "2", {"-1", "3", "5", "0"}, {"4/5", "-2/5", "1", "1"}, {"2", "0", "0", "1"}, 10},
        {"exact decimals, the count 2.0", "2.0", {"-0.2", "0.6", "1", "0"}, {" 1", "-1 ", "0", "1"}, eta, 10},
        {"the count 2.5", "2.5", xi1, xi2, eta, 6},
        {"the count 3", "3", xi1, xi2, eta, 6},
        {"a second dependent on the credited first", "2", xi1, {"-1", "3", "5", "0"}, eta, 8},
        {"a zero first (Z19), the second credited", "2", zero, xi2, eta, 8},
        {"0.0 is zero too", "2", {"0.0", "0", "0/3", "0"}, xi2, eta, 8},
        {"both zero", "2", zero, zero, eta, 6},
        {"an empty first, the second credited", "2", empty, xi2, eta, 8},
        {"a first that is no solution", "2", {"1", "1", "1", "1"}, xi2, eta, 8},
        {"a homogeneous solution for the particular one", "2", xi1, xi2, xi2, 8},
        {"nothing", "", empty, empty, empty, 0},
    };
    for (const auto& r : rows) {
        Boxes t{{128, r.count}};
        for (int c = 0; c < 4; ++c) {
            t[129 + c] = r.first[static_cast<std::size_t>(c)];
            t[133 + c] = r.second[static_cast<std::size_t>(c)];
            t[141 + c] = r.particular[static_cast<std::size_t>(c)];
        }
        // The third slot is never read.
        for (int i = 137; i <= 140; ++i) t[i] = "x";
        ans::Score s;
        EXPECT_EQ(zh::bank(39).score(fixture(), answers(t), s), r.points) << r.what;
        for (int i = 137; i <= 140; ++i) EXPECT_FALSE(s.scored(box(i))) << r.what;
    }
}

// ------------------------------------------------------------ 40

TEST(Comp38to46Rules, Problem40KeepsItsWeights) {
    const int points[8] = {0, 4, 4, 8, 4, 6, 6, 10};  // by right[0] + 2 right[1] + 4 right[2]
    for (int m = 0; m < 8; ++m) {
        const std::array<bool, 3> right = {(m & 1) != 0, (m & 2) != 0, (m & 4) != 0};
        EXPECT_EQ(zh::zhT40Points(right), points[m]) << m;
        const Boxes t = {{145, right[0] ? "-3/2" : "x"}, {146, right[1] ? "0" : "x"}, {147, right[2] ? "1" : "x"}};
        ans::Score s;
        EXPECT_EQ(zh::bank(40).score(fixture(), answers(t), s), points[m]) << m;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.right(box(145 + i)), right[static_cast<std::size_t>(i)]) << m;
    }
    // Each coordinate as its exact text, trimmed.
    const std::pair<int, const char*> cases[] = {
        {145, "-3/2"}, {145, " -3/2 "}, {145, "－3/2"}, {145, "-1.5"}, {145, "-6/4"}, {145, "3/-2"}, {145, ""},
        {146, "0"},    {146, "-0"},     {146, "0/1"},  {146, "0.0"},  {147, "1"},    {147, "+1"},  {147, "1/1"},
        {147, "01"}};
    const std::set<std::string> right = {"-3/2", " -3/2 ", "－3/2", "0", "1"};
    for (const auto& [i, typed] : cases) {
        ans::Score s;
        zh::bank(40).score(fixture(), answers({{i, typed}}), s);
        EXPECT_EQ(s.right(box(i)), right.count(typed) == 1) << i << " <" << typed << ">";
    }
}

// ------------------------------------------------------------ 46

// Z24: chapter 4's reading, at 4 / 2 / 4. u = 9/5, v = -1.
TEST(Comp38to46Rules, Problem46ReadsTheConditionsAsChapterFour) {
    const struct {
        int part;
        const char* typed;
        bool right;
    } cases[] = {
        {1, "a=9/5 and b<>-1", true},  {1, "a = 9/5 and b <> -1", true}, {1, "b<>-1 且 a=9/5", true},
        {1, "a=9/5且b<>-1", true},     {1, "ａ＝9/5 and b<>-1", true},   {1, "a=9/5 or b<>-1", false},
        {1, "a=9/5 AND b<>-1", false}, {1, "a=9/5 and b≠-1", false},     {1, "a=9/5", false},
        {1, "a=18/10 and b<>-1", false}, {1, "A=9/5 and b<>-1", false},  {1, "a=9/5,b<>-1", false},
        {1, "a=9/5 and b<>-1 and a=9/5", false}, {1, "a=9/5 and b<>-10", false},
        {2, "a<>9/5", true},           {2, " a <> 9/5 ", true},          {2, "a≠9/5", false},
        {2, "a<>9/5 and a=9/5", false}, {2, "a<>9/5 and b<>-1", false},  {2, "a<>1.8", false},
        {3, "a=9/5 and b=-1", true},   {3, "b=-1 and a=9/5", true},      {3, "a=9/5 and b<>-1", false},
        {3, "a=9/5 or b=-1", false},
    };
    const int points[4] = {0, 4, 2, 4};
    for (const auto& c : cases) {
        const int b = 183 + c.part;
        ans::Score s;
        EXPECT_EQ(zh::bank(46).score(fixture(), answers({{b, c.typed}}), s), c.right ? points[c.part] : 0)
            << c.part << " <" << c.typed << ">";
        EXPECT_EQ(s.right(box(b)), c.right) << c.typed;
    }
    const struct {
        Boxes typed;
        int points;
    } totals[] = {{{{184, "a=9/5 and b<>-1"}, {185, "a<>9/5"}, {186, "a=9/5 and b=-1"}}, 10},
                  {{{185, "a<>9/5"}}, 2},
                  {{{184, "a=9/5 and b<>-1"}, {186, "b=-1 且 a=9/5"}}, 8},
                  {{}, 0}};
    for (const auto& t : totals) {
        ans::Score s;
        EXPECT_EQ(zh::bank(46).score(fixture(), answers(t.typed), s), t.points);
        for (int i = 184; i <= 186; ++i) EXPECT_TRUE(s.scored(box(i)));
    }
}

// Against u = 2 a condition on 2/3 is another condition, not one that
// contains "a=2".
TEST(Comp38to46Rules, Problem46TakesNoConditionInsideAnother) {
    Paper p = fixture();
    p.zhT46 = kTwo;
    const auto k = ch4::t15::key(kTwo);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->u, "2");
    EXPECT_EQ(k->v, "1");
    const std::pair<int, const char*> cases[] = {{1, "a=2/3 and b<>1"}, {2, "a<>2/3"}, {3, "a=2/3 and b=1"},
                                                 {1, "a=2 and b<>10"},  {2, "a<>20"},  {3, "a=2 and b=1/3"}};
    for (const auto& [part, typed] : cases) {
        ans::Score s;
        EXPECT_EQ(zh::bank(46).score(p, answers({{183 + part, typed}}), s), 0) << typed;
    }
}

// ------------------------------------------------------------ hostile texts

// Every kind of box (38's rank and column subscripts, 39's count and vector
// components, 46's conditions) takes none of these. A full-width "１" or
// "－3" reads as its ASCII text, and a vector component reads "2.5" as 5/2
// (chapter 4's reader): the same verdict then.
TEST(Comp38to46Rules, HostileTextsEarnNothing) {
    const Strings texts = {"",          "   ",      "abc",  "-",     "5/0",   "0/0",        "1e400",
                           std::string(20, '7'),    std::string(10000, '9'), "１", "－3", "\xE3\x80\x80",
                           "\xC2\xA0",  "1abc",     "1/2/3", "0x10", "2.5",  "a=2/3",      "a=9/5 or b<>-1",
                           "a<>9/5 and a=9/5"};
    const std::map<std::string, std::string> sameAs = {{"１", "1"}, {"－3", "-3"}};
    struct Kind {
        const char* what;
        int k;
        int box;
    };
    const Kind kinds[] = {{"38's rank", 38, 96},           {"38's set subscript", 38, 97},
                          {"38's line subscript", 38, 101},  {"39's count", 39, 128},
                          {"39's vector component", 39, 129}, {"39's particular solution", 39, 141},
                          {"46's condition (1)", 46, 184},   {"46's condition (2)", 46, 185}};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const Paper p = zhtest::paperOf(seed);
        for (const Kind& kind : kinds) {
            const Scorer score = scorer(kind.k);
            // The rest of the key without the box: less than full marks.
            ans::Answers emptied = keysTyped(p);
            emptied[box(kind.box)] = "";
            ans::Score se;
            const int without = score(p, emptied, se);
            EXPECT_LT(without, 10) << kind.what;
            for (const std::string& t : texts) {
                ans::Answers a = keysTyped(p), ascii = a;
                a[box(kind.box)] = t;
                ascii[box(kind.box)] = sameAs.count(t) ? sameAs.at(t) : t == "2.5" && kind.k == 39 ? "5/2" : "";
                ans::Score s, s2;
                const int expected = ascii[box(kind.box)].empty() ? without : score(p, ascii, s2);
                EXPECT_EQ(score(p, a, s), expected)
                    << "seed " << seed << " " << kind.what << " <" << t.substr(0, 20) << ">";
            }
        }
    }
}

// ------------------------------------------------------------ whole papers

// The keys the paper lists earn every point of all four, drawn or not; the
// key labels agree with them.
TEST(Comp38to46Papers, KeyAnswersEarnEveryPoint) {
    expectKeysEarnEveryPoint({38, 39, 40, 46}, 10, [](const Paper& p) {
        const auto keys = p.keyAnswers();
        EXPECT_EQ(keys.at(box(96)), p.caption("LabzhT38Jd(0)"));
        EXPECT_EQ(keys.at(box(128)), "2");
        EXPECT_EQ(keys.at(box(185)), "a<>" + p.caption("LabzhT46Jd(0)"));
    });
}

// ------------------------------------------------------------ windows

TEST(Comp38to46Inputs, EachWindowGetsChapterFoursTypeWithTheBankNumbers) {
    const Paper p = fixture();
    EXPECT_EQ(std::any_cast<ch4::T11Input>(zh::solutionInput(p, "Frm4T11")).a, kRank3);
    EXPECT_EQ(std::any_cast<ch4::T12Input>(zh::solutionInput(p, "Frm4T12")).m, kSystem);
    const auto t13 = std::any_cast<ch4::T13Input>(zh::solutionInput(p, "Frm4T13"));
    EXPECT_EQ(t13.a, kBasis.a);
    EXPECT_EQ(t13.beta, kBasis.beta);
    EXPECT_EQ(std::any_cast<ch4::T15Input>(zh::solutionInput(p, "Frmzht46")).e, kExample);
    for (int k : {37, 41, 45}) EXPECT_FALSE(zh::computation38to46::input(p, k).has_value()) << k;
}

}  // namespace
}  // namespace zhcomp38to46
