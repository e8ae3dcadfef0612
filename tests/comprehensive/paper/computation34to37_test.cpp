// Bank problems 34 to 37 without the window: the chapter draws they share
// (the random sequence unchanged), the captions and keys on the worked
// examples as scripted draws (36's and 37's redraws included), the bank's
// points (34: 10, 8, 6, 4, 0; 35 all or nothing; 36: 10, 8, 6, 0; 37: 4 + 4,
// -4 when proportional, + 2), the box rules, hostile typing in every kind of
// box, and the input each solution window is handed.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "algebra/equation.h"
#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"

namespace zhcomp34to37 {
namespace {

using namespace zhtest;
using Script = std::vector<double>;

// The worked examples: 34 A with the reduced form (1, 0, 0, 5/7; 0, 1, 0,
// -11/7; 0, 0, 1, -1/7); 35 three free rows, the second zero: rank 2; 36 X =
// (1, 10/3; 0, -8/3; -3, -8/3); 37 x + y - 3z - w = 1, 3x - y - 3z + 4w = 4:
// xi1 = (3/2, 3/2, 1, 0), xi2 = (-3/4, 7/4, 0, 1), eta = (5/4, -1/4, 0, 0).
Paper fixture() {
    Paper p;
    p.zhT34 = {2, -1, 0, 3, 1, 0, -2, 1, 0, 1, 3, -2};
    p.zhT35 = {3, {2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 2, -1, 1, -2, 3, 6, 0, 2, -3, 6}};
    p.zhT36 = {1, 2, 0, 0, 1, -1, 2, 0, 1, 1, -2, 3, 0, -1, 4};
    p.zhT37 = {{{1, 1, -3, -1, 1}, {3, -1, -3, 4, 4}, {7, -5, -3, 14, 10}}};
    return p;
}

const Strings kKey34 = {"1", "0", "0", "5/7", "0", "1", "0", "-11/7", "0", "0", "1", "-1/7"};
const Strings kKey36 = {"1", "10/3", "0", "-8/3", "-3", "-8/3"};
using Vector = std::array<std::string, 4>;
const Vector kXi1 = {"3/2", "3/2", "1", "0"}, kXi2 = {"-3/4", "7/4", "0", "1"}, kEta = {"5/4", "-1/4", "0", "0"};

// The fixture's keys typed into every box of 34 to 37.
ans::Answers keyed() {
    ans::Answers a;
    for (int i = 0; i < 12; ++i) a[box(65 + i)] = kKey34[i];
    a[box(77)] = "2";
    for (int i = 0; i < 6; ++i) a[box(78 + i)] = kKey36[i];
    for (int i = 0; i < 4; ++i) {
        a[box(84 + i)] = kXi1[i];
        a[box(88 + i)] = kXi2[i];
        a[box(92 + i)] = kEta[i];
    }
    return a;
}

// ------------------------------------------------------------ draws

// Each bank problem takes its chapter problem's draw: the same numbers from
// the same seed and the same count of them.
TEST(Comp34to37Draws, TheChapterDrawsOnTheSameSequence) {
    const auto flat = [](const auto& rows) {
        std::vector<long long> out;
        for (const auto& row : rows) out.insert(out.end(), row.begin(), row.end());
        return out;
    };
    const SameDraw<std::vector<long long>> pairs[] = {
        {34, [] { Paper z; zh::bank(34).draw(z); return std::vector<long long>(z.zhT34.begin(), z.zhT34.end()); },
         [] { ch3::Paper c; ch3::set3T11(c); return std::vector<long long>(c.t11.begin(), c.t11.end()); }},
        {35, [] { Paper z; zh::bank(35).draw(z); auto v = std::vector<long long>(z.zhT35.a.begin(), z.zhT35.a.end()); v.push_back(z.zhT35.free); return v; },
         [] { ch3::Paper c; ch3::set3T12(c); auto v = std::vector<long long>(c.t12.begin(), c.t12.end()); v.push_back(c.t12Free); return v; }},
        {36, [] { Paper z; zh::bank(36).draw(z); return std::vector<long long>(z.zhT36.begin(), z.zhT36.end()); },
         [] { ch3::Paper c; ch3::set3T14(c); return std::vector<long long>(c.t14.begin(), c.t14.end()); }},
        {37, [&] { Paper z; zh::bank(37).draw(z); return flat(z.zhT37); },
         [&] { ch3::Paper c; ch3::set3T15(c); return flat(c.t15); }},
    };
    expectTheChapterDraws(pairs);
}

double a34(int v) { return u(v, 7, -3); }
double a36(int v) { return u(v, 11, -5); }
double b36(int v) { return u(v, 13, -6); }
double m37(int v) { return u(v, 6, 1); }
double c37(int v) { return u(v, 5, 1); }

Script each(const std::vector<int>& values, double (*draw)(int)) {
    Script out;
    for (int v : values) out.push_back(draw(v));
    return out;
}

// Rows 1 and 2 of 37 by their magnitudes, then the two columns each negates.
Script rows37(const std::vector<int>& row1, const std::vector<int>& row2, std::array<int, 4> negated) {
    return each(row1, m37) + each(row2, m37) + each({negated[0], negated[1], negated[2], negated[3]}, c37);
}

struct Comp34to37Scripted : scripted::Draws<7> {};

TEST_F(Comp34to37Scripted, Problem34WorkedExamples) {
    const Paper full = run(zh::bank(34).draw, each({2, -1, 0, 3, 1, 0, -2, 1, 0, 1, 3, -2}, a34));
    EXPECT_EQ(captions(full, "LabzhT34", 0, 12), (Strings{"2", "-1", "0", "3", "1", "0", "-2", "1", "0", "1", "3", "-2"}));
    EXPECT_EQ(captions(full, "LabzhT34Jd", 0, 12), kKey34);
    // Rank 2, no pivot in column 2.
    const Paper two = run(zh::bank(34).draw, each({1, 1, 0, -1, 2, 2, 1, 0, 0, 0, 1, 2}, a34));
    EXPECT_EQ(captions(two, "LabzhT34Jd", 0, 12), (Strings{"1", "1", "0", "-1", "0", "0", "1", "2", "0", "0", "0", "0"}));
    const Paper zero = run(zh::bank(34).draw, Script(12, a34(0)));
    EXPECT_EQ(captions(zero, "LabzhT34Jd", 0, 12), Strings(12, "0"));
}

TEST_F(Comp34to37Scripted, Problem35KeepsTheUnnormalisedEchelonForm) {
    const auto entries = [](int k, const std::vector<int>& v) {
        Script d = {u(k, 3, 2)};
        for (int x : v) d.push_back(u(x, 11 - k, k - 7));
        return d;
    };
    const Paper three = run(zh::bank(35).draw, entries(3, {2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 2, -1, 1, -2, 3}));
    EXPECT_EQ(captions(three, "LabzhT35", 15, 5), (Strings{"6", "0", "2", "-3", "6"}));
    EXPECT_EQ(captions(three, "LabzhT35Jd", 0, 21),
              (Strings{"2", "2", "0", "1", "0", "0", "-3", "1", "-3", "3", "0", "0", "0", "0", "0", "0", "0", "0",
                       "0", "0", "2"}));
    // Two free rows: row 3 = row 1 - row 2, row 4 three times row 3.
    const Paper two = run(zh::bank(35).draw, entries(2, {3, -1, 0, 2, -4, 1, 1, 2, -3, 0}));
    EXPECT_EQ(captions(two, "LabzhT35", 10, 10),
              (Strings{"2", "-2", "-2", "5", "-4", "6", "-6", "-6", "15", "-12"}));
    EXPECT_EQ(two.caption("LabzhT35Jd(20)"), "2");
}

TEST_F(Comp34to37Scripted, Problem36WorkedExampleRepairAndRedraw) {
    const Paper p = run(zh::bank(36).draw, each({1, 2, 0, 0, 1, -1, 2, 0, 1}, a36) + each({1, -2, 3, 0, -1, 4}, b36));
    EXPECT_EQ(captions(p, "LabzhT36", 0, 15),
              (Strings{"1", "2", "0", "0", "1", "-1", "2", "0", "1", "1", "-2", "3", "0", "-1", "4"}));
    EXPECT_EQ(captions(p, "LabzhT36Jd", 0, 6), kKey36);
    // Singular: entry 2 turns from 1 to -1; B is drawn after the repair.
    const Paper repaired = run(zh::bank(36).draw, each({1, 1, 2, 2, 2, 4, 0, 3, 1}, a36) + each({5, 6, -5, 0, 0, 1}, b36));
    EXPECT_EQ(captions(repaired, "LabzhT36", 0, 9), (Strings{"1", "-1", "2", "2", "2", "4", "0", "3", "1"}));
    // Z16: still singular after a(9), so all nine are drawn again.
    const Paper redrawn = run(zh::bank(36).draw, each({1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, -3, 0, 0, 0, 5}, a36) +
                                                each({1, 2, 3, 4, 5, 6}, b36));
    EXPECT_EQ(captions(redrawn, "LabzhT36", 0, 9), (Strings{"2", "0", "0", "0", "-3", "0", "0", "0", "5"}));
    EXPECT_EQ(captions(redrawn, "LabzhT36Jd", 0, 6), (Strings{"1/2", "1", "-1", "-4/3", "1", "6/5"}));
}

TEST_F(Comp34to37Scripted, Problem37WorkedExamples) {
    struct Example {
        Script draws;
        Strings equations, key;
    };
    const Example examples[] = {
        {rows37({1, 1, 3, 1, 1}, {3, 1, 3, 4, 4}, {3, 4, 2, 3}),
         {"x+y-3z-w=1", "3x-y-3z+4w=4", "7x-5y-3z+14w=10"},
         {"3/2", "3/2", "1", "0", "-3/4", "7/4", "0", "1", "5/4", "-1/4", "0", "0"}},
        // Row 3 starts with y; row 1's second column equals its first and
        // moves down to 4.
        {rows37({3, 4, 6, 4, 1}, {2, 3, 5, 6, 6}, {5, 5, 4, 5}),
         {"3x+4y+6z-4w=-1", "2x+3y+5z-6w=-6", "y+3z-10w=-16"},
         {"2", "-3", "1", "0", "-12", "10", "0", "1", "21", "-16", "0", "0"}},
        // Pivots in columns 1 and 3.
        {rows37({3, 3, 4, 2, 3}, {4, 4, 4, 4, 4}, {1, 2, 3, 4}),
         {"-3x-3y+4z+2w=3", "4x+4y-4z-4w=4", "18x+18y-20z-16w=6"},
         {"-1", "1", "0", "0", "2", "0", "1", "1", "7", "0", "6", "0"}},
        // A first coefficient -1 keeps its blanks.
        {rows37({1, 2, 3, 1, 4}, {3, 1, 3, 4, 4}, {1, 5, 2, 3}),
         {"-x+2y+3z+w=-4", "3x-y-3z+4w=4", "11x-7y-15z+10w=20"},
         {"3/5", "-6/5", "1", "0", "-9/5", "-7/5", "0", "1", "4/5", "-8/5", "0", "0"}},
    };
    for (const Example& e : examples) {
        const Paper p = run(zh::bank(37).draw, e.draws);
        EXPECT_EQ(captions(p, "LabzhT37", 0, 3), e.equations);
        EXPECT_EQ(captions(p, "LabzhT37Jd", 0, 12), e.key) << e.equations[0];
        Strings matrix;
        for (const auto& row : p.zhT37)
            for (long long v : row) matrix.push_back(std::to_string(v));
        EXPECT_EQ(captions(p, "LabzhT37Jd", 12, 15), matrix);
    }
}

// Z18: rows 1 and 2 with proportional coefficients are drawn again.
TEST_F(Comp34to37Scripted, Problem37RedrawsProportionalRows) {
    const Paper p = run(zh::bank(37).draw, rows37({1, 1, 1, 1, 1}, {2, 2, 2, 2, 5}, {1, 2, 1, 2}) +
                                          rows37({1, 1, 3, 1, 1}, {3, 1, 3, 4, 4}, {3, 4, 2, 3}));
    EXPECT_EQ(captions(p, "LabzhT37", 0, 3), (Strings{"x+y-3z-w=1", "3x-y-3z+4w=4", "7x-5y-3z+14w=10"}));
}

// ------------------------------------------------------------ box rules

// 34 by its wrong boxes: 10, 8, 6, 4, then 0; 36: 10, 8, 6, then 0. The
// wrong boxes red, the others green.
TEST(Comp34to37Rules, PointsByWrongBoxes) {
    const struct {
        int k, first, count;
        std::vector<int> points;
    } grids[] = {{34, 65, 12, {10, 8, 6, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {36, 78, 6, {10, 8, 6, 0, 0, 0, 0}}};
    const Paper p = fixture();
    for (const auto& g : grids)
        for (int wrong = 0; wrong <= g.count; ++wrong) {
            ans::Answers a = keyed();
            for (int i = 0; i < wrong; ++i) a[box(g.first + i)] = "9";
            ans::Score s;
            EXPECT_EQ(scorer(g.k)(p, a, s), g.points[wrong]) << g.k << " with " << wrong << " wrong";
            for (int i = 0; i < g.count; ++i) EXPECT_EQ(s.right(box(g.first + i)), i >= wrong) << g.k << " box " << i;
        }
}

struct OneBox {
    int box;
    std::string typed;
    bool right;
};

// One box changed in the fixture's keys. 34 and 36 take the key's own text,
// trimmed (an empty box wrong, also against "0"); 35 too (Z15: trimmed).
TEST(Comp34to37Rules, ExactTextsTrimmed) {
    const OneBox cases[] = {
        // 34: "5/7" in box 68, "1" in 65, "0" in 66, "-1/7" in 76.
        {68, "5/7", true},   {68, " 5/7\t", true}, {68, "５／７", true}, {68, "10/14", false}, {68, "5 / 7", false},
        {68, "0.714", false}, {68, "+5/7", false}, {65, "+1", false},   {65, "1.0", false},  {65, "01", false},
        {66, "0", true},     {66, "", false},      {66, "-0", false},  {66, "0/5", false},  {76, "-1/7", true},
        {76, "\xE2\x88\x92" "1/7", true},          {76, "1/-7", false}, {76, "-2/14", false}, {76, "- 1/7", false},
        // 35: the rank 2.
        {77, "2", true},     {77, " 2 ", true},    {77, "２", true},   {77, "\xE3\x80\x80" "2", true},
        {77, "2.0", false},  {77, "+2", false},    {77, "02", false},  {77, "R(A) = 2", false}, {77, "", false},
        {77, "3", false},
        // 36: "10/3" in box 79, "0" in 80.
        {79, "10/3", true},  {79, " 10/3", true},  {79, "20/6", false}, {79, "3.33", false}, {79, "10/+3", false},
        {80, "", false},     {80, "0", true},
    };
    const Paper p = fixture();
    for (const OneBox& c : cases) {
        const int k = c.box <= 76 ? 34 : c.box == 77 ? 35 : 36;
        ans::Answers a = keyed();
        a[box(c.box)] = c.typed;
        ans::Score s;
        EXPECT_EQ(scorer(k)(p, a, s), c.right ? 10 : k == 35 ? 0 : 8) << c.box << " <" << c.typed << ">";
        EXPECT_EQ(s.right(box(c.box)), c.right) << c.box << " <" << c.typed << ">";
    }
}

// 37 by substitution: any basis and any particular solution earn; the
// second vector dependent on the first loses its 4 (Z19: a vector counts
// when every entry is a strict rational and it is not zero; exact).
TEST(Comp34to37Rules, Problem37Verdicts) {
    const std::string e18 = "1000000000000000000";
    const Vector empty = {"", "", "", ""};
    const struct {
        const char* what;
        Vector xi1, xi2, eta;
        int points;
        std::array<bool, 3> right;
    } cases[] = {
        {"the key", kXi1, kXi2, kEta, 10, {true, true, true}},
        {"another basis", {"6", "6", "4", "0"}, {"3", "13", "4", "4"}, kEta, 10, {true, true, true}},
        {"the basis swapped", kXi2, kXi1, kEta, 10, {true, true, true}},
        {"another particular solution", kXi1, kXi2, {"2", "3", "1", "1"}, 10, {true, true, true}},
        {"other forms of the values", {"6/4", "-3/-2", "+1", "00"}, {"-6/8", " 7/4 ", "０", "1"}, kEta, 10,
         {true, true, true}},
        {"sums beyond 64 bits, exact", {"1500000000000000000", "1500000000000000000", e18, "0"}, kXi2, kEta, 10,
         {true, true, true}},
        {"off by one in 10^18", {"1500000000000000000", "1500000000000000001", e18, "0"}, kXi2, kEta, 6,
         {false, true, true}},
        {"the same vector twice", kXi1, kXi1, kEta, 6, {true, false, true}},
        {"a multiple of the first", kXi1, {"3", "3", "2", "0"}, kEta, 6, {true, false, true}},
        {"a multiple, no particular solution", kXi1, {"-3/2", "-3/2", "-1", "0"}, empty, 4, {true, false, false}},
        {"the second right alone", {"1", "1", "1", "1"}, kXi2, kEta, 6, {false, true, true}},
        {"the first right alone", kXi1, {"1", "1", "1", "1"}, kEta, 6, {true, false, true}},
        {"the second right alone, no particular solution", empty, kXi2, {"1", "1", "1", "1"}, 4,
         {false, true, false}},
        {"the particular solution alone", empty, empty, kEta, 2, {false, false, true}},
        {"no particular solution", kXi1, kXi2, {"1", "1", "1", "1"}, 8, {true, true, false}},
        {"the zero vector", {"0", "0", "0", "0"}, kXi2, kEta, 6, {false, true, true}},
        {"an empty entry", {"3/2", "3/2", "", "0"}, kXi2, kEta, 6, {false, true, true}},
        {"empty free unknowns of eta", kXi1, kXi2, {"5/4", "-1/4", "", ""}, 8, {true, true, false}},
        {"eta as a basis vector", kEta, kXi2, kEta, 6, {false, true, true}},
        {"decimals", {"1.5", "1.5", "1", "0"}, kXi2, kEta, 6, {false, true, true}},
        {"all empty", empty, empty, empty, 0, {false, false, false}},
    };
    const Paper p = fixture();
    for (const auto& c : cases) {
        ans::Answers a;
        for (int i = 0; i < 4; ++i) {
            a[box(84 + i)] = c.xi1[i];
            a[box(88 + i)] = c.xi2[i];
            a[box(92 + i)] = c.eta[i];
        }
        ans::Score s;
        EXPECT_EQ(zh::bank(37).score(p, a, s), c.points) << c.what;
        for (int i = 84; i <= 95; ++i) EXPECT_EQ(s.right(box(i)), c.right[(i - 84) / 4]) << c.what << " box " << i;
    }
}

// A vector whose entries add up to 0 counts like any other (Z19): the key's
// own (2, -3, 1, 0) earns; one that solves nothing still earns nothing.
TEST(Comp34to37Rules, Problem37AVectorSummingToZeroCounts) {
    Paper p = fixture();
    p.zhT37 = {{{3, 4, 6, -4, -1}, {2, 3, 5, -6, -6}, {0, 1, 3, -10, -16}}};
    const auto key = ch3::t15Key(p.zhT37);
    ans::Answers a;
    for (int i = 0; i < 12; ++i) a[box(84 + i)] = key[i];
    EXPECT_EQ((Strings{key[0], key[1], key[2], key[3]}), (Strings{"2", "-3", "1", "0"}));
    ans::Score s;
    EXPECT_EQ(zh::bank(37).score(p, a, s), 10);
    a[box(88)] = "-1";
    a[box(89)] = "1";
    a[box(90)] = "-1";
    a[box(91)] = "1";  // sums to 0 and solves nothing
    EXPECT_EQ(zh::bank(37).score(p, a, s), 6);
}

// One box of each kind (34's reduced entry "1", 36's trimmed entry "1", the
// rank "2", 37's component "1" of xi1) holds a hostile text, the rest the
// keys: only the full-width forms earn, as their ASCII twins do.
TEST(Comp34to37Rules, HostileTextsEarnNothing) {
    const Strings texts = {"",          "   ",   "abc",   "-",    "5/0",  "0/0",  "1e400",
                           std::string(20, '7'), std::string(10000, '9'), "１", "－3", "\xE3\x80\x80",
                           "\xC2\xA0",  "1abc",  "1/2/3", "0x10", "2.5"};
    const std::map<std::string, std::string> twin = {{"１", "1"}, {"－3", "-3"}};
    const struct {
        int k, box, oneWrong;
    } kinds[] = {{34, 65, 8}, {36, 78, 8}, {35, 77, 0}, {37, 86, 6}};
    const Paper p = fixture();
    for (const auto& kind : kinds)
        for (const std::string& t : texts) {
            ans::Answers a = keyed(), ascii = keyed();
            a[box(kind.box)] = t;
            ascii[box(kind.box)] = twin.count(t) ? twin.at(t) : "";
            ans::Score s, s2;
            const int expected = twin.count(t) ? scorer(kind.k)(p, ascii, s2) : kind.oneWrong;
            EXPECT_EQ(scorer(kind.k)(p, a, s), expected) << kind.k << " <" << t.substr(0, 20) << ">";
        }
}

// On generated papers the keys earn every point of all four, drawn or not;
// 36's A is invertible (Z16) and 37's coefficient rows are not
// proportional (Z18); the key labels are the chapter's keys.
TEST(Comp34to37Rules, KeysOfGeneratedPapersEarnEveryPoint) {
    expectKeysEarnEveryPoint({34, 35, 36, 37}, 10, [](const Paper& p) {
        EXPECT_NE(ch3::t14Det(p.zhT36), 0);
        EXPECT_FALSE(alg::proportionalCoefficients(p.zhT37[0], p.zhT37[1]));
        const auto key34 = ch3::t11Key(p.zhT34);
        EXPECT_EQ(captions(p, "LabzhT34Jd", 0, 12), Strings(key34.begin(), key34.end()));
        EXPECT_EQ(p.caption("LabzhT35Jd(20)"), p.keyAnswers().at(box(77)));
    });
}

// ------------------------------------------------------------ windows

TEST(Comp34to37Inputs, EachWindowGetsItsChaptersTypeWithTheBankNumbers) {
    const Paper p = fixture();
    EXPECT_EQ(std::any_cast<ch3::T11Input>(zh::solutionInput(p, "Frm3T11")).a, p.zhT34);
    EXPECT_EQ(std::any_cast<ch3::T12Input>(zh::solutionInput(p, "Frm3T12")).a, p.zhT35.a);
    EXPECT_EQ(std::any_cast<ch3::T14Input>(zh::solutionInput(p, "Frm3T14")).ab, p.zhT36);
    EXPECT_EQ(std::any_cast<ch3::T15Input>(zh::solutionInput(p, "Frm3T15")).m, p.zhT37);
    for (int k : {33, 38}) EXPECT_FALSE(zh::computation34to37::input(p, k).has_value()) << k;
}

}  // namespace
}  // namespace zhcomp34to37
