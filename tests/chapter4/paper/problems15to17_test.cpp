// Problems 15 to 17 of the chapter-4 paper: draws, the elimination key of
// problem 15, its condition answers, and the 0/1 keys of the two pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chapter4/paper/ch4paper.h"
#include "platform/core/rng.h"

namespace ch4 {
namespace {

// The uniform draw that trunc(7U - 3) turns into v (v in -2..3, not 0).
double entryDraw(int v) { return (v + 3 + (v > 0 ? 0.5 : -0.5)) / 7; }
// rndInt(w, 1) returns k for this uniform draw.
double drawFor(int k, int w) { return (k - 1 + 0.5) / w; }

// The grid counts from 0, and the subscripts are unchecked, so r must hold at least three rows of
// four texts; a shorter one would be read past its end.
t15::Entries rows(std::vector<std::vector<std::string>> r) {
    t15::Entries e;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) e[i][j] = r[i][j];
    return e;
}

// set4T15 on twelve scripted entries, row by row (more for redraws).
Paper drawn15(const std::vector<int>& values) {
    std::vector<double> u;
    // One uniform goes in per value, in the order listed. 0 works too: entryDraw(0) is 2.5/7, so
    // 7U - 3 is -0.5 and truncates to 0, which scripts an entry that has to be drawn again.
    for (int v : values) u.push_back(entryDraw(v));
    rnd::script(u);
    Paper p;
    set4T15(p);
    rnd::clearScript();
    return p;
}

std::string shown(const Paper& p, int i, int j) { return p.caption(arrayName("LabT3501", t15::labelIndex(i, j))); }

// The multipliers belong to added rows: row 2 + m[0]·row 1, row 3 + m[1]·row 1, then row 3 +
// m[2]·row 2. In the first case the last row goes from (1, -1, 2, 1) to (0, -3, -a+2, -2) and,
// less the new row 2, to (0, 0, a+1, -b+4). Its two roots are u = -1 and v = 4.
TEST(Ch4Problem15, EliminationWithFixedPivots) {
    struct Case {
        t15::Entries e;
        std::array<std::string, 3> m;
        t15::Entries after;
        std::string u, v;
    } cases[] = {
        {rows({{"1", "2", "a", "3"}, {"2", "1", "1", "b"}, {"1", "-1", "2", "1"}}),
         {"-2", "-1", "-1"},
         rows({{"1", "2", "a", "3"}, {"0", "-3", "-2a+1", "b-6"}, {"0", "0", "a+1", "-b+4"}}),
         "-1", "4"},
        // A fractional second pivot.
        {rows({{"2", "1", "a", "1"}, {"3", "2", "1", "b"}, {"1", "3", "1", "2"}}),
         {"-3/2", "-1/2", "-5"},
         rows({{"2", "1", "a", "1"}, {"0", "1/2", "-3/2a+1", "b-3/2"}, {"0", "0", "7a-4", "-5b+9"}}),
         "4/7", "9/5"},
    };
    for (const Case& c : cases) {
        const t15::Elimination el = t15::eliminate(c.e);
        EXPECT_EQ(el.m, c.m);
        EXPECT_EQ(el.after, c.after);
        const auto k = t15::key(c.e);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->u, c.u);
        EXPECT_EQ(k->v, c.v);
    }
    const t15::Key k{"-1", "4"};
    // With the last row read as (a+1)x = -b+4, the texts come in the order contradiction (0 =
    // nonzero), exactly one x, and 0 = 0.
    EXPECT_EQ(t15::conditionTexts(k),
              (std::array<std::string, 3>{"a = -1 且 b ≠ 4", "a ≠ -1", "a = -1 且 b = 4"}));
}

TEST(Ch4Problem15, Xishuby) {
    const struct {
        const char* t;
        char letter;
        const char* want;
    } cases[] = {{"-12a-24", 'a', "a+2"}, {"a+1", 'a', "a+1"},      {"-a+2", 'a', "a-2"}, {"-3/2a+1", 'a', "a-2/3"},
                 {"1/2a+3", 'a', "a+6"},  {"-5b+9", 'b', "b-9/5"}, {"-12a", 'a', "a"}};
    // The result is the text divided by the coefficient of its letter, so the root can be read off
    // the constant: -3/2a+1 over -3/2 is a-2/3. -12a has no constant and leaves the bare letter.
    for (const auto& c : cases) EXPECT_EQ(t15::xishuby(c.t, c.letter), c.want) << c.t;
}

// In the first matrix, clearing column 1 already gives the last row (0, 0, -2a+1, -1), so the
// multiple of row 2, the row that holds b, is 0. In the second, the last row is (0, -1, -a+2, 0),
// and subtracting (0, -1, -a+1, b-1) leaves (0, 0, 1, -b+1).
TEST(Ch4Problem15, TheKeyRefusesALastRowWithoutAOrB) {
    // Rows 1-3 minor 0: b never reaches the last row.
    EXPECT_FALSE(t15::key(rows({{"1", "2", "a", "1"}, {"1", "1", "1", "b"}, {"2", "4", "1", "1"}})).has_value());
    // Rows 2-3 minor 0: a drops out of the last row.
    EXPECT_FALSE(t15::key(rows({{"1", "2", "a", "1"}, {"1", "1", "1", "b"}, {"1", "1", "2", "1"}})).has_value());
}

// Changing one entry clears a zero minor of the first two columns. In the first case 1·2 - 2·1 = 0
// becomes -1·2 - 2·1 = -4. In the third, rows 1 and 3 give 1·2 - 1·2 = 0 and, with 5 in place of
// the upper 1, 1·2 - 5·2 = -8.
TEST(Ch4Problem15, Adjustments) {
    struct Case {
        std::vector<int> draw;  // row by row; a second paper after a redraw
        int at[2];              // the entry that was adjusted
        const char* becomes;
    } cases[] = {
        {{1, 2, 1, 1, 1, 2, 1, 1, 3, 1, 1, 1}, {1, 1}, "-1"},
        {{2, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1}, {1, 1}, "1"},
        // Rows 1-3 minor 0: the first component of alpha2 becomes 5.
        {{1, 1, 1, 1, 2, 3, 1, 1, 2, 2, 1, 1}, {1, 2}, "5"},
        // Rows 2-3 minor 0: the third component of alpha2 becomes 4.
        {{1, 3, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1}, {3, 2}, "4"},
    };
    for (const Case& c : cases) {
        const Paper p = drawn15(c.draw);
        EXPECT_EQ(shown(p, c.at[0], c.at[1]), c.becomes) << c.at[0] << c.at[1];
        EXPECT_EQ(shown(p, 1, 3), "a");
        EXPECT_EQ(shown(p, 2, 4), "b");
    }
}

TEST(Ch4Problem15, ADrawThatAdjustmentCLeavesDegenerateIsDrawnAgain) {
    // E11 = 1, E12 = 2, E21 = 1, E22 = 1, E31 = 2, E32 drawn 2 and set to 4:
    // the rows 1-3 minor is 0 again. The second draw is the first example.
    const Paper p = drawn15({1, 2, 3, 3, 1, 1, 1, 1, 2, 2, 2, 1,  //
                             1, 2, 1, 3, 2, 1, 1, 1, 1, -1, 2, 1});
    const char* want[3][4] = {{"1", "2", "a", "3"}, {"2", "1", "1", "b"}, {"1", "-1", "2", "1"}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(shown(p, i, j), want[i - 1][j - 1]);
    // Zeros are drawn again; 0 never shows.
    const Paper q = drawn15({0, 1, 2, 1, 3, 2, 1, 1, 1, 1, -1, 2, 1});
    // Only the rejected entry is repeated: the 0 is dropped, the next value becomes entry (1, 1),
    // and the later ones move up by one, so the thirteenth value lands in entry (3, 4).
    EXPECT_EQ(shown(q, 1, 1), "1");
    EXPECT_EQ(shown(q, 3, 4), "1");
}

TEST(Ch4Problem15, Conditions) {
    static const std::string huge(10000, 'a');
    const t15::Key k{"-1", "4"};
    const t15::Key f{"4/7", "9/5"};
    const struct {
        const t15::Key* k;
        int part;
        const char* typed;
        bool right;
    } cases[] = {
        {&k, 1, "a=-1 and b<>4", true},
        {&k, 1, "a = -1 and b <> 4", true},
        {&k, 1, "b<>4 and a=-1", true},
        {&k, 1, "a=-1且b<>4", true},
        {&k, 1, "　a＝－1　且　b＜＞4 ", true},
        {&k, 1, "a=-1 or b<>4", false},
        {&k, 1, "a=-1,b<>4", false},
        {&k, 1, "A=-1 and b<>4", false},
        {&k, 1, "a=-1 AND b<>4", false},
        {&k, 1, "a=-1 and b<>45", false},
        {&k, 1, "a=-1 and b<>4 and", false},
        {&k, 1, "a=-1 and a=-1", false},
        {&k, 1, "a=-1", false},
        {&k, 2, "a<>-1", true},
        {&k, 2, " a <> -1 ", true},
        {&k, 2, "a<>-1 and b<>4", false},
        {&k, 2, "a<>-1.0", false},
        {&k, 2, "a<>-2/2", false},
        {&k, 3, "a=-1且b=4", true},
        {&k, 3, "b=4 and a=-1", true},
        {&k, 3, "a=-1 and b<>4", false},
        {&k, 3, "a=-1 and b=4 and b=4", false},
        {&f, 1, "a=4/7 and b<>9/5", true},
        {&f, 2, "a<>0.571", false},
        {&f, 2, "a<>8/14", false},
        {&k, 1, "", false},
        {&k, 2, "   ", false},
        {&k, 3, huge.c_str(), false},
    };
    // judge compares text, not value: once blanks and full-width forms are evened out, -2/2 or
    // 8/14 still fails though it equals the key. Parts 1 and 3 need both conditions, once each, in
    // either order, joined by a lower-case "and" or by 且; a comma does not join them.
    for (const auto& c : cases) EXPECT_EQ(t15::judge(c.part, c.typed, *c.k), c.right) << c.part << " '" << c.typed << "'";
}

TEST(Ch4Problem15, ScoreThreeEach) {
    const Paper p = drawn15({1, 2, 1, 3, 2, 1, 1, 1, 1, -1, 2, 1});  // u = -1, v = 4
    ans::Score s;
    const int points = T15score(p, {{"TxtT2(85)", "a=-1 and b<>4"}, {"TxtT2(86)", "a<>-1 and b<>4"}, {"TxtT2(87)", "a=-1且b=4"}}, s);
    EXPECT_EQ(points, 6);
    EXPECT_TRUE(s.right("TxtT2(85)"));
    EXPECT_TRUE(s.scored("TxtT2(86)"));
    EXPECT_FALSE(s.right("TxtT2(86)"));
    EXPECT_TRUE(s.right("TxtT2(87)"));
    ans::Score none;
    EXPECT_EQ(T15score(p, {}, none), 0);
    EXPECT_TRUE(none.scored("TxtT2(85)") && none.scored("TxtT2(87)"));
}

Paper pictures(int p16, int q, int p17) {
    // The draws must stand in the order the setters take them: the picture of problem 16, its
    // number q, the picture of problem 17. drawFor(3, 8) is 2.5/8, the middle of the third of
    // eight equal steps.
    rnd::script({drawFor(p16, 8), drawFor(q, 3), drawFor(p17, 8)});
    Paper p;
    set4T16(p);
    set4T17(p);
    rnd::clearScript();
    return p;
}

int score16(const Paper& p, const std::string& a, const std::string& b, ans::Score& s) {
    return T16score(p, {{"Txtch4T16(0)", a}, {"Txtch4T16(1)", b}}, s);
}
int score17(const Paper& p, const std::string& a, const std::string& b, ans::Score& s) {
    return T17score(p, {{"Txtch4T17(0)", a}, {"Txtch4T17(1)", b}}, s);
}

TEST(Ch4Problems16to17, TheTables) {
    const char* rowsWanted[8] = {"1111", "0000", "1011", "1111", "0000", "0000", "1110", "1101"};
    for (int p = 0; p < 8; ++p)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t16::key(p + 1, c), rowsWanted[p][c] - '0') << p << c;
    const int q1[9] = {-1, 0, 1, 1, 0, 0, 1, 1, 0}, q2[9] = {-1, 0, 1, 0, 0, 0, 1, 0, 0};
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(t17::key(p, 1), q1[p]);
        EXPECT_EQ(t17::key(p, 2), q2[p]);
    }
}

// The first box is worth 2 points and the second 3. Here 1.0, 01 and +1 count as the number 1,
// while 1/1, 1.5 and 1abc earn nothing.
TEST(Ch4Problems16to17, PartialCredit) {
    struct Case {
        int p16, q, p17;
        const char *a16, *b16, *a17, *b17;
        int points16, points17;
    } cases[] = {
        {3, 1, 7, "1", "0", "1", "0", 5, 5},     {3, 1, 2, "1", "1", "1", "1", 2, 5},
        {3, 1, 4, "0", "0", "0", "0", 3, 5},     {7, 3, 4, "1", "0", "1", "0", 5, 3},
        {2, 2, 1, "", "", "", "", 0, 0},         {2, 2, 1, " ", "0", "0", "   ", 3, 2},
        {1, 2, 6, "1.0", "01", "+1", " 1 ", 5, 5}, {1, 2, 6, "1abc", "1.5", "１", "1/1", 0, 2},
    };
    for (const Case& c : cases) {
        const Paper p = pictures(c.p16, c.q, c.p17);
        ASSERT_EQ(p.T16Picture, c.p16);
        ASSERT_EQ(p.caption("Labch4T16"), std::to_string(c.q));
        ASSERT_EQ(p.T17Picture, c.p17);
        ans::Score s;
        EXPECT_EQ(score16(p, c.a16, c.b16, s), c.points16) << c.p16 << " '" << c.a16 << "' '" << c.b16 << "'";
        EXPECT_EQ(score17(p, c.a17, c.b17, s), c.points17) << c.p17 << " '" << c.a17 << "' '" << c.b17 << "'";
        for (const char* b : {"Txtch4T16(0)", "Txtch4T16(1)", "Txtch4T17(0)", "Txtch4T17(1)"}) EXPECT_TRUE(s.scored(b));
    }
    // Before a draw nothing is right.
    ans::Score s;
    // The typed zeros would match a picture whose key is 0 and 0; a Paper that was never drawn
    // must not be taken for one.
    EXPECT_EQ(score16(Paper{}, "0", "0", s) + score17(Paper{}, "0", "0", s), 0);
}

TEST(Ch4Problems15to17, KeysOfWholePapersScoreFull) {
    std::set<int> seen16, seen17;
    for (unsigned long long seed = 1; seed <= 300; ++seed) {
        rnd::setNextSeed(seed);
        rnd::randomize();
        const Paper p = generate();
        const auto m = t15::minors(p.T15);
        // The three minors must be nonzero on a finished paper; otherwise a or b could drop out of
        // the last row and problem 15 would have no key.
        EXPECT_TRUE(m[0] && m[1] && m[2]) << seed;
        seen16.insert(p.T16Picture);
        seen17.insert(p.T17Picture);
        const auto keys = p.keyAnswers();
        ans::Answers a(keys.begin(), keys.end());
        ans::Score s;
        EXPECT_EQ(T15score(p, a, s), 9) << seed;
        EXPECT_EQ(T16score(p, a, s), 5) << seed;
        EXPECT_EQ(T17score(p, a, s), 5) << seed;
    }
    EXPECT_EQ(seen16.size(), 8u);
    EXPECT_EQ(seen17.size(), 8u);
}

}  // namespace
}  // namespace ch4
