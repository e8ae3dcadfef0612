// Chapter-4 problems 8 to 11 without the window: the draws, the captions and
// keys, the rules of the basis and general solution, of the two counts and
// of rank / independent set / expressions with their partial credit, the
// boxes a typed rank greys, and hostile typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "algebra/matrix.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch4::Answers;
using ch4::BoxMark;
using ch4::Paper;
using ch4::arrayName;

using namespace scripted;  // u, run, captions, box

struct Ch4Problems8to11Draws : scripted::Draws<5> {};

Paper drawn(std::uint64_t seed) {
    rnd::seed(seed);
    return ch4::generate();
}

// ------------------------------------------------------------ problem 8

// Entry i of eta j at 4(j - 1) + i - 1: eta1 = e1, eta2 = e2, eta3 = e3.
const std::array<int, 12> kUnitEtas = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

TEST_F(Ch4Problems8to11Draws, Problem8RedrawsDependentSolutions) {
    // Row by row: G(i, j) is eta j's entry i. First three equal columns, then
    // a draw whose columns are independent.
    std::vector<double> dependent, good;
    const int rows[4][3] = {{1, 0, 2}, {0, 1, -3}, {4, 0, 0}, {-1, 2, 1}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            // The value depends on the row alone, so each column is (1, 2, 3, 4).
            dependent.push_back(u(i + 1, 9, -4));
            good.push_back(u(rows[i][j], 9, -4));
        }
    Paper p = run(ch4::set4T8, dependent + good);
    EXPECT_EQ(captions(p, "LabT3501", 46, 12),
              (std::vector<std::string>{"1", "0", "4", "-1", "0", "1", "0", "2", "2", "-3", "0", "1"}));
    // The key is eta1 - eta2, eta2 - eta3 and then eta3 itself. The first group is (1 - 0, 0 - 1,
    // 4 - 0, -1 - 2) = (1, -1, 4, -3).
    EXPECT_EQ(captions(p, "LabT8Jd", 0, 12),
              (std::vector<std::string>{"1", "-1", "4", "-3", "-2", "4", "0", "1", "2", "-3", "0", "1"}));
    const auto eta = inputOf<ch4::T8Input>(p, "Frm4T8").eta;
    // Index 4 is the first entry of eta2. Stored row by row, the array would hold 1 there, so this
    // pins the order.
    EXPECT_EQ(eta[4], 0);
    const auto key = ch4::t8Key(eta);
    EXPECT_EQ(std::vector<std::string>(key.begin(), key.end()), captions(p, "LabT8Jd", 0, 12));
}

struct T8Case {
    const char* what;
    // Entries 0 to 3 are xi1, 4 to 7 are xi2 and 8 to 11 are eta; right has one flag for each
    // group.
    std::array<std::string, 12> typed;
    std::array<bool, 3> right;
};

// With unit vectors as solutions the rule can be checked by eye. A xi needs a fourth entry of 0
// and first three entries that add up to 0 without all being 0; eta needs a fourth entry of 0 and
// a sum of 1. xi2 must also be independent of a right xi1. So (1, 1, -1, 0) is a valid eta and (1,
// -1, 0, 0) is not.
TEST(Ch4Problem8Rule, GroupsBySpanAndIndependence) {
    // d1 = eta1 - eta2 = (1, -1, 0, 0), d2 = eta2 - eta3 = (0, 1, -1, 0).
    const T8Case cases[] = {
        {"the key", {"1", "-1", "0", "0", "0", "1", "-1", "0", "0", "0", "1", "0"}, {true, true, true}},
        {"eta1 - eta3 and a multiple of d2",
         {"1", "0", "-1", "0", "0", "-2", "2", "0", "1", "0", "0", "0"},
         {true, true, true}},
        {"fractions and decimals", {"1/2", "-0.5", "0", "0", "0", "2/4", "-1/2", "0", "0", "1", "0", "0"}, {true, true, true}},
        {"the same difference twice", {"1", "-1", "0", "0", "-1", "1", "0", "0", "", "", "", ""}, {true, false, false}},
        {"xi2 right when xi1 is wrong", {"1", "0", "0", "0", "1", "-1", "0", "0", "1", "1", "-1", "0"}, {false, true, true}},
        {"the zero vector", {"0", "0", "0", "0", "0", "0", "0", "0", "1", "-1", "0", "0"}, {false, false, false}},
        {"blanks where the key has 0", {"1", "-1", "", "", "0", "1", "-1", " ", "", "0", "1", "0"}, {false, false, false}},
        {"a vector outside the span", {"1", "1", "0", "0", "0", "0", "0", "1", "0", "0", "0", "1"}, {false, false, false}},
        {"eta a difference", {"1", "-1", "0", "0", "0", "1", "-1", "0", "1", "-1", "0", "0"}, {true, true, false}},
        {"blanks around, full-width digits",
         {" 1 ", "－1", "0", "0", "0", "１", "-1", "0", "0", "0", "1", "0"},
         {true, true, true}},
        {"numbers followed by words", {"1a", "-1", "0", "0", "0", "1", "-1", "0x0", "0", "0", "1/1/1", "0"}, {false, false, false}},
    };
    for (const T8Case& c : cases) EXPECT_EQ(ch4::t8Groups(kUnitEtas, c.typed), c.right) << c.what;
    EXPECT_EQ(ch4::t8Points({true, true, true}), 5);
    // The second group alone is worth 2 points, the first and third together 3.
    EXPECT_EQ(ch4::t8Points({true, false, true}), 3);
    EXPECT_EQ(ch4::t8Points({false, true, false}), 2);
}

TEST(Ch4Problem8Rule, HostileEntriesEarnNothing) {
    std::array<std::string, 12> typed = {"1", "-1", "0", "0", "0", "1", "-1", "0", "0", "0", "1", "0"};
    for (const std::string& bad : hostile::notNumbers()) {
        for (int k : {0, 5, 11}) {
            auto t = typed;
            // The rest of the answer is right, so the one bad text must cost its own group; k / 4
            // turns entries 0, 5 and 11 into groups 0, 1 and 2.
            t[k] = bad;
            const auto right = ch4::t8Groups(kUnitEtas, t);
            EXPECT_FALSE(right[k / 4]) << bad.substr(0, 12) << " in entry " << k;
        }
    }
}

TEST(Ch4Problem8Rule, ScorerColoursEachGroup) {
    Paper p;
    p.t8 = kUnitEtas;
    Answers a;
    // The second group is the zero vector, which solves Ax = 0 but is dependent on anything, so 2
    // of the 5 points are lost.
    const char* typed[] = {"1", "-1", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0"};
    for (int k = 0; k < 12; ++k) a[box(10 + k)] = typed[k];
    ans::Score s;
    EXPECT_EQ(ch4::T8score(p, a, s), 3);
    for (int k = 0; k < 12; ++k) {
        EXPECT_TRUE(s.scored(box(10 + k)));
        EXPECT_EQ(s.right(box(10 + k)), k < 4 || k >= 8) << k;
    }
}

// ------------------------------------------------------------ problems 9, 10

TEST_F(Ch4Problems8to11Draws, Problem9ShapeRankAndKey) {
    // m is drawn from 2 to 9, n from 3 to 9, and the rank from 2 up to one below the smaller of
    // the two, here 2 to 4. The key is n - r = 5 - 4 = 1.
    Paper p = run(ch4::set4T9, {u(7, 8, 2), u(5, 7, 3), u(4, 3, 2)});
    EXPECT_EQ(p.caption("LabT3902"), "7*5");
    EXPECT_EQ(p.caption("LabT3904"), "4");
    EXPECT_EQ(p.caption("LabT9Jd(0)"), " 1");
    const auto rank = inputOf<ch4::RankInput>(p, "Frm4T9");
    EXPECT_EQ(std::make_tuple(rank.m, rank.n, rank.r), std::make_tuple(7, 5, 4));
    EXPECT_EQ(ch4::t9Key(rank.n, rank.r), 1);
    // m = 2 leaves the rank 2, the draw taken all the same.
    p = run(ch4::set4T9, {u(2, 8, 2), u(9, 7, 3), 0.99});
    EXPECT_EQ(p.caption("LabT3904"), "2");
    EXPECT_EQ(p.caption("LabT9Jd(0)"), " 7");
}

TEST_F(Ch4Problems8to11Draws, Problem10ShapeRankAndKey) {
    // Here the key is m - r, not n - r: 9 - 2 = 7. With n = 3 the rank can only be 2, even for a
    // draw as high as 0.99.
    Paper p = run(ch4::set4T10, {u(9, 7, 3), u(3, 7, 3), 0.99});
    EXPECT_EQ(p.caption("LabT31002"), "9*3");
    EXPECT_EQ(p.caption("LabT31004"), "2");
    EXPECT_EQ(p.caption("LabT10Jd(0)"), " 7");
    p = run(ch4::set4T10, {u(6, 7, 3), u(8, 7, 3), u(5, 4, 2)});
    EXPECT_EQ(p.caption("LabT31002"), "6*8");
    EXPECT_EQ(p.caption("LabT10Jd(0)"), " 1");
}

TEST(Ch4Problems9And10Rule, ExactTextOfTheKey) {
    const std::pair<const char*, bool> cases[] = {{"3", true},  {" 3 ", true},  {"３", true},  {"\t3", true},
                                                  {"3.0", false}, {"+3", false}, {"03", false}, {"6/2", false},
                                                  {"", false},  {"  ", false},  {"3abc", false}};
    // The text is compared, not the number: 3.0 and 6/2 fail here, although fractions of equal
    // value pass in problem 8. Surrounding blanks, a tab and full-width digits make no difference.
    for (const auto& [typed, right] : cases) EXPECT_EQ(ch4::keyTextRight(typed, " 3"), right) << typed;
    Paper p;
    // These numbers make the keys 8 - 3 = 5 and 4 - 2 = 2, so the 3 typed for problem 10 is wrong.
    p.t9N = 8, p.t9R = 3, p.t10M = 4, p.t10R = 2;
    Answers a{{box(22), "5"}, {box(23), "3"}};
    ans::Score s;
    EXPECT_EQ(ch4::scoreT9(p, a, s), 5);
    EXPECT_EQ(ch4::scoreT10(p, a, s), 0);
    EXPECT_TRUE(s.right(box(22)));
    EXPECT_FALSE(s.right(box(23)));
    EXPECT_TRUE(s.scored(box(23)));
}

// ------------------------------------------------------------ problem 11

// Rank 3, pivot columns 1, 2, 5: a3 = a1 + a2, a4 = 2a1 - a2.
const std::array<int, 20> kRank3 = {1, 0, 1, 2, 0, 0, 1, 1, -1, 0, 0, 0, 0, 0, 1, 2, 1, 3, 3, 0};
// Rank 2, pivots 1, 2: a3 = a1/2 + a2/2, a4 = a1 - a2, a5 = 0.
const std::array<int, 20> kRank2 = {2, 0, 1, 2, 0, 0, 2, 1, -2, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0};

using Typed = std::array<std::string, ch4::kT11Boxes>;

// Box texts by box number.
Typed typedBoxes(std::initializer_list<std::pair<int, const char*>> boxes) {
    // Boxes that are not listed stay empty strings. Box numbers are shifted by kT11First to array
    // places, with no range check.
    Typed t{};
    for (const auto& [i, text] : boxes) t[i - ch4::kT11First] = text;
    return t;
}

TEST(Ch4Problem11Key, RankAndPivotColumns) {
    const ch4::T11Key k = ch4::t11Key(kRank3);
    EXPECT_EQ(k.rank, 3);
    EXPECT_EQ(k.pivots, (std::vector<int>{1, 2, 5}));
    // rref is stored row by row, five to a row: place 2 is row 1, column 3, and place 8 is row 2,
    // column 4, the -1 in a4 = 2a1 - a2.
    EXPECT_EQ(k.rref[2], "1");
    EXPECT_EQ(k.rref[8], "-1");
    const ch4::T11Key k2 = ch4::t11Key(kRank2);
    EXPECT_EQ(k2.rank, 2);
    EXPECT_EQ(k2.rref[2], "1/2");
}

struct T11Case {
    const char* what;
    const std::array<int, 20>* a;
    Typed typed;
    int points;
};

TEST(Ch4Problem11Rule, PartialCredit) {
    // Expression 1 of kRank3: a3 = 1 a1 + 1 a2 + 0 a5; expression 2: a4 = 2 a1 - 1 a2 + 0 a5.
    auto rank3 = [](std::initializer_list<std::pair<int, const char*>> changed) {
        // Box 24 is the rank, 25 to 28 the independent set, and the expressions start at 29, 38
        // and 47: first the column expressed, then pairs of coefficient and column. Rank 3 uses
        // three pairs, so boxes 36 and 37 stay empty.
        Typed t = typedBoxes({{24, "3"}, {25, "1"}, {26, "2"}, {27, "5"},
                              {29, "3"}, {30, "1"}, {31, "1"}, {32, "1"}, {33, "2"}, {34, "0"}, {35, "5"},
                              {38, "4"}, {39, "2"}, {40, "1"}, {41, "-1"}, {42, "2"}, {43, "0"}, {44, "5"}});
        for (const auto& [i, text] : changed) t[i - ch4::kT11First] = text;
        return t;
    };
    auto rank2 = [](std::initializer_list<std::pair<int, const char*>> changed) {
        Typed t = typedBoxes({{24, "2"}, {25, "1"}, {26, "2"},
                              {29, "3"}, {30, "1/2"}, {31, "1"}, {32, "1/2"}, {33, "2"},
                              {38, "4"}, {39, "1"}, {40, "1"}, {41, "-1"}, {42, "2"},
                              {47, "5"}, {48, "0"}, {49, "1"}, {50, "0"}, {51, "2"}});
        for (const auto& [i, text] : changed) t[i - ch4::kT11First] = text;
        return t;
    };
    // The rank is worth 2 points, a right set 2 more, and the expressions share 6: 3 each for the
    // two of rank 3, 2 each for the three of rank 2. Nothing counts after a wrong rank, and no
    // expression counts after a wrong set. An expression must give a column outside the chosen set
    // in terms of the columns in it, and a column expressed twice counts once; a1 = 1·a1 earns
    // nothing.
    const T11Case cases[] = {
        {"everything right: 10 made 9", &kRank3, rank3({}), 9},
        {"rank typed 3.0", &kRank3, rank3({{24, "3.0"}}), 9},
        {"rank typed 2.5", &kRank3, rank3({{24, "2.5"}}), 0},
        {"wrong rank", &kRank3, rank3({{24, "4"}}), 0},
        {"another independent set, no expression for it", &kRank3, rank3({{26, "3"}}), 4},
        {"a set column twice", &kRank3, rank3({{26, "1"}}), 2},
        {"a set column 2.5", &kRank3, rank3({{26, "2.5"}}), 2},
        {"a set column 6", &kRank3, rank3({{27, "6"}}), 2},
        {"a set column empty", &kRank3, rank3({{27, ""}}), 2},
        {"terms in another order", &kRank3, rank3({{30, "0"}, {31, "5"}, {34, "1"}, {35, "1"}}), 9},
        {"one expression only", &kRank3, rank3({{39, "1"}}), 7},
        {"the same column expressed twice", &kRank3, rank3({{38, "3"}, {39, "1"}, {41, "1"}, {43, "0"}}), 7},
        {"a set column as itself", &kRank3,
         rank3({{29, "1"}, {30, "1"}, {32, "0"}, {34, "0"}, {38, "2"}, {39, "0"}, {41, "1"}, {43, "0"}}), 4},
        {"a term over a column outside the set", &kRank3, rank3({{31, "3"}, {30, "0"}}), 7},
        {"a term column twice", &kRank3, rank3({{33, "1"}}), 7},
        {"an empty coefficient where 0 is meant", &kRank3, rank3({{34, ""}}), 7},
        {"rank 2, all three", &kRank2, rank2({}), 9},
        {"rank 2, 2/4 for 1/2", &kRank2, rank2({{30, "2/4"}, {32, "0.5"}}), 9},
        {"rank 2, two expressions", &kRank2, rank2({{48, ""}}), 8},
        {"rank 2, one expression", &kRank2, rank2({{48, "1"}, {41, "1"}}), 6},
        {"rank 2, 5/0 as a coefficient", &kRank2, rank2({{30, "5/0"}, {48, "x"}, {39, "1e400"}}), 4},
    };
    for (const T11Case& c : cases) EXPECT_EQ(ch4::t11Score(*c.a, c.typed).points, c.points) << c.what;
}

TEST(Ch4Problem11Rule, ColoursByStage) {
    auto marks = [](const Typed& t) { return ch4::t11Score(kRank3, t).marks; };
    auto at = [](const auto& m, int box) { return m[box - ch4::kT11First]; };
    // A wrong rank leaves every box red, greyed ones included.
    auto m = marks(typedBoxes({{24, "2"}}));
    for (int i = 24; i <= 55; ++i) EXPECT_EQ(at(m, i), BoxMark::Wrong) << i;
    // A wrong set: the rank green, the rest red.
    m = marks(typedBoxes({{24, "3"}, {25, "1"}, {26, "1"}, {27, "5"}}));
    EXPECT_EQ(at(m, 24), BoxMark::Right);
    for (int i = 25; i <= 55; ++i) EXPECT_EQ(at(m, i), BoxMark::Wrong) << i;
    // A right set: the boxes rank 3 greys keep their grey; the expressions
    // are coloured over their seven boxes.
    m = marks(typedBoxes({{24, "3"}, {25, "1"}, {26, "2"}, {27, "5"}, {29, "3"}, {30, "1"}, {31, "1"},
                          {32, "1"}, {33, "2"}, {34, "0"}, {35, "5"}}));
    for (int i = 24; i <= 27; ++i) EXPECT_EQ(at(m, i), BoxMark::Right) << i;
    for (int i = 29; i <= 35; ++i) EXPECT_EQ(at(m, i), BoxMark::Right) << i;
    // The second expression was left empty although rank 3 asks for it, so it is red, while the
    // boxes this rank does not use stay untouched.
    for (int i = 38; i <= 44; ++i) EXPECT_EQ(at(m, i), BoxMark::Wrong) << i;
    for (int i : {28, 36, 37, 45, 46, 47, 51, 55}) EXPECT_EQ(at(m, i), BoxMark::Untouched) << i;
}

TEST(Ch4Problem11Rule, HostileBoxesEarnNothing) {
    for (const std::string& bad : hostile::notNumbers()) {
        for (int i : {24, 25, 29, 30, 31}) {
            Typed t = typedBoxes({{24, "3"}, {25, "1"}, {26, "2"}, {27, "5"}, {29, "3"}, {30, "1"}, {31, "1"},
                                  {32, "1"}, {33, "2"}, {34, "0"}, {35, "5"}});
            t[i - ch4::kT11First] = bad;
            const int points = ch4::t11Score(kRank3, t).points;
            // Two points remain when the set fails and four when only the first expression does.
            // The second expression is empty in this answer, so 4 is the sum for rank and set
            // alone.
            EXPECT_EQ(points, i == 24 ? 0 : i == 25 ? 2 : 4) << bad.substr(0, 12) << " in " << i;
        }
    }
}

TEST(Ch4Problem11Greying, BoxesByTypedRank) {
    auto range = [](std::initializer_list<std::pair<int, int>> spans) {
        std::vector<int> out;
        for (const auto& [a, b] : spans)
            for (int i = a; i <= b; ++i) out.push_back(i);
        return out;
    };
    // A rank r leaves r set boxes and 5 - r expressions with r pairs in each. For 2 that greys the
    // last two set boxes and the last two pairs of all three expressions; for 4 only the first
    // expression remains, boxes 29 to 37.
    const std::vector<int> two = range({{27, 28}, {34, 37}, {43, 46}, {52, 55}});
    const std::vector<int> three = range({{28, 28}, {36, 37}, {45, 46}, {47, 55}});
    const std::vector<int> four = range({{38, 55}});
    // Halves go to the even neighbour, so 2.5 acts as 2 and 3.5 as 4, and 2abc is read as its
    // leading 2. 65538 is 65536 + 2 and must not wrap round to 2 in a 16-bit number.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"2", two},     {"3", three},  {"4", four},   {"2.5", two},  {"3.5", four}, {" 3 ", three},
        {"３", three},  {"2abc", two}, {"5", {}},     {"1", {}},     {"abc", {}},   {"", {}},
        {"70000", {}},  {"1e400", {}}, {"-3", {}},    {"65538", {}}};
    for (const auto& [typed, greyed] : cases) EXPECT_EQ(ch4::t11GreyedBoxes(typed), greyed) << typed;
}

TEST_F(Ch4Problems8to11Draws, Problem11RedrawsAFinalRankBelowTwo) {
    // First draw: rows 1 and 2 equal, rows 3 and 4 making the draw rank 3;
    // shape 2 rebuilds rows 3 and 4 from rows 1 and 2, rank 1: drawn again.
    std::vector<double> first;
    // The rows are (1, 1, 1, 1, 1) twice, then (1, 0, 0, 0, 0) and (0, 1, 0, 0, 0). A rank test
    // made before shape 2 rewrites the last two rows would let this paper pass, so it has to come
    // after the rewriting.
    const int low[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    for (int v : low) first.push_back(u(v, 9, -4));
    std::vector<double> second;
    for (int v : kRank3) second.push_back(u(v, 9, -4));
    // The shape is drawn after the twenty entries, from 2 to 4, and is drawn again with them.
    // Shape 4 leaves the rows as drawn, so kRank3 appears unchanged.
    Paper p = run(ch4::set4T11, first + std::vector<double>{u(2, 3, 2)} + second + std::vector<double>{u(4, 3, 2)});
    for (int k = 0; k < 20; ++k) EXPECT_EQ(p.caption(arrayName("LabT21202", k)), std::to_string(kRank3[k])) << k;
    EXPECT_EQ(captions(p, "LabTJd", 0, 4), (std::vector<std::string>{"3", "1", "2", "5"}));
    const auto a = inputOf<ch4::T11Input>(p, "Frm4T11").a;
    EXPECT_EQ(a[3], 2);
    EXPECT_EQ(ch4::t11Key(a).pivots, (std::vector<int>{1, 2, 5}));
}

TEST_F(Ch4Problems8to11Draws, Problem11ShapesBuildTheirRows) {
    std::vector<double> draws;
    const int rows[20] = {1, 2, 0, -1, 3, 0, 1, 4, 2, -2, 3, 0, 0, 1, 1, 2, 2, 2, 2, 2};
    for (int v : rows) draws.push_back(u(v, 9, -4));
    // The 2s drawn for row 4 are overwritten: its first entry becomes 1 + 0 - 2·3 = -5.
    Paper p = run(ch4::set4T11, draws + std::vector<double>{u(3, 3, 2)});
    // Row 4 := row 1 + row 2 - 2 row 3.
    EXPECT_EQ(captions(p, "LabT21202", 15, 5), (std::vector<std::string>{"-5", "3", "4", "-1", "-1"}));
    // Row 4 uses row 3 after it was rebuilt, so the order matters: its first entry is 1 - 0 + 1 =
    // 2, where the drawn row 3 would give 1 - 0 + 3 = 4.
    p = run(ch4::set4T11, draws + std::vector<double>{u(2, 3, 2)});
    // Row 3 := row 1 - 2 row 2, row 4 := row 1 - row 2 + row 3.
    EXPECT_EQ(captions(p, "LabT21202", 10, 10),
              (std::vector<std::string>{"1", "0", "-8", "-5", "7", "2", "1", "-12", "-8", "12"}));
    EXPECT_EQ(p.caption("LabTJd(0)"), "2");
}

// ------------------------------------------------------------ whole papers

TEST(Ch4Problems8to11Papers, KeysEarnFullPointsAndEmptyBoxesNothing) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        const Paper p = drawn(seed);
        const int rank = ch4::t11Key(p.t11).rank;
        // A rank below 2 must have been drawn again, and four rows cannot give more than 4. The
        // boxes are laid out for these three ranks.
        ASSERT_GE(rank, 2) << seed;
        ASSERT_LE(rank, 4) << seed;
        EXPECT_EQ(p.caption("LabTJd(0)"), std::to_string(rank));
        const auto keys = p.keyAnswers();
        Answers a(keys.begin(), keys.end());
        ans::Score s;
        EXPECT_EQ(ch4::T8score(p, a, s), 5) << seed;
        EXPECT_EQ(ch4::scoreT9(p, a, s), 5) << seed;
        EXPECT_EQ(ch4::scoreT10(p, a, s), 5) << seed;
        EXPECT_EQ(ch4::T11score(p, a, s), 9) << seed;
        // The greyed boxes are the ones the key leaves empty.
        for (int i : ch4::t11GreyedForRank(rank)) {
            EXPECT_FALSE(keys.contains(box(i))) << seed << " " << i;
            EXPECT_FALSE(s.scored(box(i))) << seed << " " << i;
        }
        ans::Score none;
        EXPECT_EQ(ch4::T8score(p, {}, none) + ch4::scoreT9(p, {}, none) + ch4::scoreT10(p, {}, none) +
                      ch4::T11score(p, {}, none),
                  0);
    }
}

}  // namespace
