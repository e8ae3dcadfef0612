// Chapter-2 problems 12 to 15: scripted draws for the repairs and edge cases,
// the scoring rules as tables (partial credit included), and hostile answers
// that must earn nothing without harm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch2::Paper;
using scripted::inputOf;  // what a paper hands a solution window

// The uniform number that makes rndInt(13, -6) give v (-6..6).
double u13(int v) { return v >= 0 ? (v + 6.5) / 13 : (v + 5.5) / 13; }
// ... rndInt(12, 1) give v (1..12), rndInt(3, lo) give v.
double u12(int v) { return (v - 0.5) / 12; }
// The half puts the number in the middle of the third that belongs to v, away from rounding at its
// edges: u3(4, 2) = 2.5/3, and 3 * 2.5/3 + 2 = 4.5, which is cut to 4. v must lie in lo..lo+2.
double u3(int v, int lo) { return (v - lo + 0.5) / 3; }

// Gives one uniform number per value, in the order the generator will ask for them. It serves -5
// to 6 only: u13(-6) would be -0.5/13, below zero, so a test that wants -6 scripts a plain 0
// instead.
std::vector<double> entries13(std::initializer_list<int> values) {
    std::vector<double> u;
    for (int v : values) u.push_back(u13(v));
    return u;
}

// The script is state shared by the whole process. Clearing it after each test, also after a
// failed one, keeps leftover numbers from steering the draws of the next test.
class Scripted12to15 : public ::testing::Test {
 protected:
    void TearDown() override { rnd::clearScript(); }
};

// Reads the labels base(first) to base(first+count-1). The start matters: problem 12 numbers its
// matrix labels from 0, problem 13 from 1.
std::vector<std::string> captions(const Paper& p, const char* base, int first, int count) {
    std::vector<std::string> out;
    for (int k = 0; k < count; ++k) out.push_back(p.caption(ans::arrayName(base, first + k)));
    return out;
}

// ------------------------------------------------------------ generators

TEST_F(Scripted12to15, Problem12DiscardsZerosAndRepairsASingularDraw) {
    // A zero is drawn again; rows (2,1,1), (2,1,1), (1,1,1) are singular and
    // the second entry's repair (1 -> -1) makes them regular.
    std::vector<double> u = entries13({2, 0, 1, 1, 2, 1, 1, 1, 1, 1});
    // Ten numbers are scripted for nine entries, because the zero in second place is used up
    // without filling an entry.
    rnd::script(u);
    Paper p;
    ch2::setT12(p);
    // Labels run row by row. Positive entries carry a leading blank, so that they are as wide as
    // the negative ones; the inverse's labels below carry none.
    EXPECT_EQ(captions(p, "LabT21202", 0, 9),
              (std::vector<std::string>{" 2", "-1", " 1", " 2", " 1", " 1", " 1", " 1", " 1"}));
    // det = 2(0) + 1(1) + 1(1) = 2; A^-1 = adj / 2.
    EXPECT_EQ(captions(p, "LabT12Jd", 0, 9),
              (std::vector<std::string>{"0", "1", "-1", "-1/2", "1/2", "0", "1/2", "-3/2", "2"}));
    // The solution window receives the repaired matrix as plain integers, with the -1 in second
    // place, and not the matrix first drawn.
    EXPECT_EQ(inputOf<ch2::T12Input>(p, "Frm2T12").a, (ch2::Matrix3{2, -1, 1, 2, 1, 1, 1, 1, 1}));
}

// Shows the way out when no single repair works: the old entries are dropped and nine fresh
// numbers are read, with the repair itself using up none of the script.
TEST_F(Scripted12to15, Problem12RedrawsWhenTheRepairCannotHelp) {
    // Rows (1,2,2), (2,2,2), (3,3,3) stay singular through entries 2..9;
    // the whole matrix is then drawn again.
    std::vector<double> u = entries13({1, 2, 2, 2, 2, 2, 3, 3, 3});
    const std::vector<double> second = entries13({2, 1, 1, 1, 3, 1, 1, 1, 4});
    // The second matrix must follow the first nine numbers directly. If the repair attempts drew
    // numbers of their own, the captions checked below would be shifted.
    u.insert(u.end(), second.begin(), second.end());
    rnd::script(u);
    Paper p;
    ch2::setT12(p);
    EXPECT_EQ(captions(p, "LabT21202", 0, 9),
              (std::vector<std::string>{" 2", " 1", " 1", " 1", " 3", " 1", " 1", " 1", " 4"}));
    // Rows (2,1,1), (1,3,1), (1,1,4) give 2(12-1) - 1(4-1) + 1(1-3) = 22 - 3 - 2 = 17. The first
    // entry of the inverse is the cofactor 3*4 - 1*1 = 11 over 17, a fraction that cannot be
    // reduced.
    EXPECT_EQ(ch2::det3(p.t12A), 17);
    EXPECT_EQ(p.caption("LabT12Jd(0)"), "11/17");
}

// The key is E + (B-E)^-1. Here B-E = [[2,1,0],[0,-1,1],[1,0,1]] has determinant -1 and its
// inverse starts with the row (1,1,-1); adding E makes that row (2,1,-1), the first three keys.
// Zeros among the drawn entries are kept, unlike in problem 12.
TEST_F(Scripted12to15, Problem13KeyOfTheWorkedExample) {
    rnd::script(entries13({3, 1, 0, 0, 0, 1, 1, 0, 2}));
    Paper p;
    ch2::setT13(p);
    EXPECT_EQ(captions(p, "LabT21205", 1, 9),
              (std::vector<std::string>{" 3", " 1", " 0", " 0", " 0", " 1", " 1", " 0", " 2"}));
    EXPECT_EQ(captions(p, "LabT13Jd", 0, 9),
              (std::vector<std::string>{"2", "1", "-1", "-1", "-1", "2", "-1", "-1", "3"}));
    const auto b = inputOf<ch2::T13Input>(p, "Frm2T13").b;
    EXPECT_EQ(b, (ch2::Matrix3{3, 1, 0, 0, 0, 1, 1, 0, 2}));
    // Working the key out from the window's own input must give the same nine texts as the labels,
    // so that sheet and window cannot disagree.
    EXPECT_EQ(ch2::t13Key(b), (std::array<std::string, 9>{"2", "1", "-1", "-1", "-1", "2", "-1", "-1", "3"}));
}

TEST_F(Scripted12to15, Problem13RepairsASingularBMinusE) {
    // B = E: B - E is zero; entries 2..7 change in turn (the fifth, a 1,
    // to -1) until B - E = [[0,1,1],[1,-2,1],[1,0,0]] is regular.
    rnd::script(entries13({1, 0, 0, 0, 1, 0, 0, 0, 1}));
    Paper p;
    ch2::setT13(p);
    EXPECT_EQ(captions(p, "LabT21205", 1, 9),
              (std::vector<std::string>{" 1", " 1", " 1", " 1", "-1", " 1", " 1", " 0", " 1"}));
    // B-E now has determinant 3 and the first row of its inverse is (0,0,1); adding E gives
    // (1,0,1). The first row is enough to show that the key comes from the repaired matrix.
    EXPECT_EQ(captions(p, "LabT13Jd", 0, 3), (std::vector<std::string>{"1", "0", "1"}));
}

// The identity behind the problem is (A + p1 E)(A + p2 E) = p3 E, so the relation reads A^2 +
// (p1+p2)A + (p1 p2 - p3)E = O and the inverse of A + p1 E is (A + p2 E)/p3. The draw j picks
// which of p1, p2, p3 turns negative.
TEST_F(Scripted12to15, Problem14Draws) {
    struct Case {
        // These are the numbers as drawn, before any sign change or repair; the values that result
        // stand in params. In the first case 2, 1, 5 with j = 3 become 2, 3, -5, hence +5A and 6 +
        // 5 = 11.
        int p1, p2, p3, j;
        std::string relation, matrix, params, inverse;
    } cases[] = {
        // p2 = 1 becomes 3.
        {2, 1, 5, 3, "+5A+11E = O", "A+2E", "2#3#-5", "-(A+3E)/5"},
        // p1 + p2 = 0 negates p2; the constant term 4 - 4 = 0 is left out.
        {2, 2, 4, 1, "-4A = O", "A-2E", "-2#-2#4", "(A-2E)/4"},
        // |p3| = 1 without a fraction; coefficient texts "+" and "-".
        {1, 3, 1, 2, "-2A-4E = O", "A+E", "1#-3#1", "A-3E"},
        {12, 12, 1, 3, "+24A+145E = O", "A+12E", "12#12#-1", "-A-12E"},
    };
    for (const Case& c : cases) {
        // The order is that in which setT14 asks for its numbers: p1, p2, p3, then j.
        rnd::script({u12(c.p1), u12(c.p2), u12(c.p3), u3(c.j, 1)});
        Paper p;
        ch2::setT14(p);
        EXPECT_EQ(p.caption("LabT21403"), c.relation) << c.params;
        EXPECT_EQ(p.caption("LabT21405"), c.matrix) << c.params;
        EXPECT_EQ(p.caption("LabT21408"), c.params);
        EXPECT_EQ(p.caption("LabT14Jd(1)"), c.inverse) << c.params;
        EXPECT_EQ(p.caption("LabT14Jd(0)"), "1");
        // The solution window, handed p1, p2, p3, derives the same identity.
        const auto in = inputOf<ch2::T14Input>(p, "Frm2T14");
        EXPECT_EQ(ch2::t14Params(in.p1, in.p2, in.p3), c.params);
        // The cast comes before the multiplication, so the product is formed in long long and not
        // in int. For 2, 3, -5 the arguments are 5 and 6 + 5 = 11.
        EXPECT_EQ(ch2::t14Relation(in.p1 + in.p2, static_cast<long long>(in.p1) * in.p2 - in.p3), c.relation);
    }
}

// The shown matrix is 4 by 4 with C at the upper left and D at the lower right, and its labels
// count row by row: C takes 0, 1, 4, 5 and D takes 10, 11, 14, 15. The key is (det C * det D)^k.
TEST_F(Scripted12to15, Problem15RepairsTheBlocksAndKeepsTheLargestKeyExact) {
    // C = [[2, 4], [1, 2]]: c2 -> 1 gives det 3; D = [[1, 1], [1, 1]]: d2 -> -1 gives det 2.
    std::vector<double> u = entries13({2, 4, 1, 2, 1, 1, 1, 1});
    u.push_back(u3(4, 2));
    rnd::script(u);
    Paper p;
    ch2::setT15(p);
    EXPECT_EQ(captions(p, "LabT21502", 0, 2), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(p.caption("LabT21502(11)"), "-1");
    EXPECT_EQ(p.caption("LabT21504"), "4");
    // The repaired blocks have determinants 3 and 2, and k is 4: (3 * 2)^4 = 6^4 = 1296.
    EXPECT_EQ(p.caption("LabT15Jd"), "1296");
    EXPECT_EQ(p.caption("LabT21502(2)"), "");  // the fixed zeros are the sheet's

    // |det C| = |det D| = 72 and k = 4: 15 digits, exactly.
    std::vector<double> big = {0, u13(6), u13(6), u13(6), 0, u13(6), u13(6), u13(6), u3(4, 2)};
    // The plain zeros stand for -6, the end of the range. Each block is then [[-6,6],[6,6]] with
    // determinant -72, and (72 * 72)^4 = 5184^4 = 722204136308736.
    rnd::script(big);
    Paper q;
    ch2::setT15(q);
    EXPECT_EQ(q.caption("LabT21502(0)"), "-6");
    EXPECT_EQ(q.caption("LabT15Jd"), "722204136308736");
    ans::Score s;
    EXPECT_EQ(ch2::scoreT15(q, {{"TxtT2(60)", "722204136308736"}}, s), 9);
    // One unit off in the last of 15 digits must already fail, so the comparison may not pass
    // through a rounded value. The next line shows that an exponent spelling of the right number
    // is refused as well.
    EXPECT_EQ(ch2::scoreT15(q, {{"TxtT2(60)", "722204136308737"}}, s), 0);
    EXPECT_EQ(ch2::scoreT15(q, {{"TxtT2(60)", "7.22204136308736e14"}}, s), 0);
}

// ------------------------------------------------------------ scoring 12, 13

// A paper whose problem-12 matrix is diag(2, 1, 1): keys 1/2, 0 and 1.
Paper diagonalPaper() {
    // Only the shown entries are set, neither the key labels nor t12A. Scoring therefore has to
    // work the inverse out from the captions.
    Paper p;
    const char* a[] = {" 2", " 0", " 0", " 0", " 1", " 0", " 0", " 0", " 1"};
    for (int k = 0; k < 9; ++k) p.setCaption(ans::arrayName("LabT21202", k), a[k]);
    return p;
}

// One text goes into three boxes with different keys. Fractions count by value, so 2/4 and -1/-2
// pass for 1/2 and 2/2 passes for 1, but a whole number must be spelled plainly: 01, +1, 1.0 and
// -0 fail, and so do decimals.
TEST(Problem12Scoring, FractionBoxesTable) {
    const Paper p = diagonalPaper();
    struct Row {
        std::string text;
        // At most one of the three can be true in a row, since the keys differ and a text has one
        // value.
        bool half, zero, one;  // verdict where the key is 1/2, 0, 1
    } rows[] = {
        {"", false, false, false},
        {"   ", false, false, false},
        {"\xE3\x80\x80", false, false, false},
        {"abc", false, false, false},
        {"5/0", false, false, false},
        {"1e400", false, false, false},
        {"0.5", false, false, false},
        {"2.5", false, false, false},
        {"0.3/5", false, false, false},
        {"1/2/3", false, false, false},
        {"1abc", false, false, false},
        {"0x10", false, false, false},
        {std::string(10000, '1'), false, false, false},
        {"99999999999999999999999/2", false, false, false},
        {"1/2", true, false, false},
        {" 1/2 ", true, false, false},
        {"2/4", true, false, false},
        {"-1/-2", true, false, false},
        {"1 / 2", true, false, false},
        {"\xEF\xBC\x91\xEF\xBC\x8F\xEF\xBC\x92", true, false, false},  // full-width 1/2
        {"0", false, true, false},
        {"0/7", false, true, false},
        {"00", false, false, false},
        {"-0", false, false, false},
        {"1", false, false, true},
        {"\xEF\xBC\x91", false, false, true},
        {"2/2", false, false, true},
        {"+1", false, false, false},
        {"1.0", false, false, false},
        {"01", false, false, false},
    };
    for (const Row& r : rows) {
        ans::Score s;
        // Boxes run row by row from 40, so 40 and 44 lie on the diagonal (keys 1/2 and 1) and 41
        // beside it (key 0).
        ch2::scoreT12(p, {{"TxtT2(40)", r.text}, {"TxtT2(41)", r.text}, {"TxtT2(44)", r.text}}, s);
        // Cutting the text to 20 characters keeps the 10,000-digit row from flooding the failure
        // message.
        EXPECT_EQ(s.right("TxtT2(40)"), r.half) << r.text.substr(0, 20);
        EXPECT_EQ(s.right("TxtT2(41)"), r.zero) << r.text.substr(0, 20);
        EXPECT_EQ(s.right("TxtT2(44)"), r.one) << r.text.substr(0, 20);
    }
}

// Each right box earns one point, whatever its neighbours hold. The wrong boxes are filled from
// the front with 7, which is none of the keys.
TEST(Problem12Scoring, PointsByWrongBoxes) {
    const Paper p = diagonalPaper();
    const std::string keys[] = {"1/2", "0", "0", "0", "1", "0", "0", "0", "1"};
    for (int wrong = 0; wrong <= 9; ++wrong) {
        ans::Answers a;
        for (int k = 0; k < 9; ++k) a[ans::arrayName("TxtT2", 40 + k)] = k < wrong ? "7" : keys[k];
        ans::Score s;
        EXPECT_EQ(ch2::scoreT12(p, a, s), wrong == 9 ? 0 : 9 - wrong) << wrong;
        // A wrong box must still be recorded, otherwise the sheet could not mark it.
        EXPECT_EQ(s.boxes.size(), 9u);
    }
}

TEST(Problem13Scoring, KeysFromTheShownMatrixAndPartialCredit) {
    Paper p;
    const char* b[] = {" 3", " 1", " 0", " 0", " 0", " 1", " 1", " 0", " 2"};
    for (int k = 0; k < 9; ++k) p.setCaption(ans::arrayName("LabT21205", k + 1), b[k]);
    // Unreduced and sign-moved spellings of 2, 1, -1, ...; one box empty.
    const char* typed[] = {"4/2", "1", "1/-1", "-1", "-2/2", "2", "-1", "-1", ""};
    ans::Answers a;
    for (int k = 0; k < 9; ++k) a[ans::arrayName("TxtT2", 49 + k)] = typed[k];
    ans::Score s;
    // Eight of the nine are right: 4/2 equals 2, while 1/-1 and -2/2 both equal -1. Only the last
    // box, whose key is 3, is lost.
    EXPECT_EQ(ch2::scoreT13(p, a, s), 8);
    EXPECT_TRUE(s.right("TxtT2(49)"));
    EXPECT_FALSE(s.right("TxtT2(57)"));
    // An empty box counts as judged and wrong, which is different from not being judged at all.
    EXPECT_TRUE(s.scored("TxtT2(57)"));
}

// ------------------------------------------------------------ scoring 14

Paper paper14(int p1, int p2, int p3) {
    // Scoring takes its three numbers from this one caption, written as p1#p2#p3; paper14(2, 3, 5)
    // shows 2#3#5.
    Paper p;
    p.setCaption("LabT21408", ch2::t14Params(p1, p2, p3));
    return p;
}

// Inverses are compared by their coefficients of A and E, not by spelling: for p2 = 3 and p3 = 5
// these are 1/5 and 3/5, so (2A+6E)/10 and 1/5A+3/5E both pass. Letters must be capitals.
TEST(Problem14Scoring, InverseExpressions) {
    struct Row {
        int p2, p3;
        std::string text;
        bool right;
    } rows[] = {
        {3, 5, "(A+3E)/5", true},
        {3, 5, " ( A + 3 E ) / 5 ", true},
        {3, 5, "(2A+6E)/10", true},
        {3, 5, "(3E+A)/5", true},
        {3, 5, "1/5A+3/5E", true},
        {3, 5, "A/5+3E/5", true},
        {3, 5, "-(-A-3E)/5", true},
        {3, 5, "\xEF\xBC\x88\xEF\xBC\xA1\xEF\xBC\x8B\xEF\xBC\x93\xEF\xBC\xA5\xEF\xBC\x89\xEF\xBC\x8F\xEF\xBC\x95",
         true},  // full-width (Ａ＋３Ｅ)／５
        {3, 5, "A+3E/5", true},   // the whole body over 5, as the sheet always read it
        {3, 5, "3E+A/5", true},
        {3, 5, "A+2E/5", false},
        {-3, -1, "2A+3E", false},  // not the sheet's older misreading (-A+3E)
        {-3, -1, "-A+3E", true},
        {3, 5, "(a+3e)/5", false},
        {3, 5, "(A+3E)/5.0", false},
        {3, 5, "(A+3E)/0", false},
        {3, 5, "(A+3E)/-5", false},
        {3, 5, "(A+3E)*5", false},
        {3, 5, "A", false},
        {3, 5, "", false},
        {3, 5, "abc", false},
        {3, 5, "5/0", false},
        {3, 5, "1e400", false},
        {3, 5, std::string(10000, '('), false},
        {-3, -5, "-(A-3E)/5", true},
        {-3, -5, "(-A+3E)/5", true},
        {-3, -5, "(A-3E)/(-5)", true},
        {-3, -5, "(A-3E)/5", false},
        {3, 1, "A+3E", true},
        {3, 1, "A + 3E", true},
        {3, 1, "3E+A", true},
        {3, 1, "3E + A", true},
        {3, 1, "+A+3E", true},
        {3, 1, "A+3e", false},
        {3, -1, "-A-3E", true},
        {3, -1, "-(A+3E)", true},
        {3, -1, "A+3E", false},
        {1, 3, "(A+E)/3", true},
        {-1, 3, "(A-E)/3", true},
    };
    for (const Row& r : rows) {
        // p1 can stay at 2 in each row because it does not enter the inverse (A + p2 E)/p3.
        const Paper p = paper14(2, r.p2, r.p3);
        ans::Score s;
        const int points = ch2::scoreT14(p, {{"TxtT2(58)", "是"}, {"TxtT2(59)", r.text}}, s);
        // The invertible box is right in each row and brings 2 points, so the inverse accounts for
        // the other 7.
        EXPECT_EQ(points, r.right ? 9 : 2) << r.p2 << "/" << r.p3 << " " << r.text.substr(0, 20);
        EXPECT_EQ(s.right("TxtT2(59)"), r.right);
    }
}

// The two boxes are judged apart: a right inverse keeps its 7 points beside a wrong or empty first
// box. That box takes 是 or 1, with blanks around it or full-width, but not 1.0 or a longer word.
TEST(Problem14Scoring, InvertibleBoxAndPartialCredit) {
    const Paper p = paper14(-3, 5, 7);
    struct Row {
        std::string invertible, inverse;
        int points;
    } rows[] = {
        {"是", "(A+5E)/7", 9},  {"是 ", "", 2},        {" 1 ", "A", 2},     {"\xEF\xBC\x91", "", 2},
        {"否", "(A+5E)/7", 7},  {"", "(A+5E)/7", 7},   {"0", "", 0},        {"1.0", "", 0},
        {"是的", "", 0},        {"", "", 0},           {"abc", "abc", 0},   {"5/0", "5/0", 0},
        {"1e400", "1e400", 0},
    };
    for (const Row& r : rows) {
        ans::Score s;
        EXPECT_EQ(ch2::scoreT14(p, {{"TxtT2(58)", r.invertible}, {"TxtT2(59)", r.inverse}}, s), r.points)
            << r.invertible << " | " << r.inverse;
        EXPECT_TRUE(s.scored("TxtT2(58)"));
        EXPECT_TRUE(s.scored("TxtT2(59)"));
    }
}

TEST(Problem14Texts, KeysAndCoefficients) {
    EXPECT_EQ(ch2::t14Inverse(3, 5), "(A+3E)/5");
    // A negative divisor is written as a minus in front of the brackets. With a divisor of 1 or -1
    // there is no fraction, and the sign moves into both terms, as in -A-3E below.
    EXPECT_EQ(ch2::t14Inverse(-3, -5), "-(A-3E)/5");
    EXPECT_EQ(ch2::t14Inverse(3, 1), "A+3E");
    EXPECT_EQ(ch2::t14Inverse(3, -1), "-A-3E");
    EXPECT_EQ(ch2::t14Relation(1, -1), "+A-E = O");
    EXPECT_EQ(ch2::t14Relation(-4, 0), "-4A = O");
    EXPECT_EQ(ch2::t14Matrix(-1), "A-E");
    const ch2::T14Params t = ch2::readT14Params(" -3#5#7 ");
    EXPECT_EQ(t.p1, -3);
    EXPECT_EQ(t.p2, 5);
    EXPECT_EQ(t.p3, 7);
    // Every key the generator can write reads back as the inverse.
    for (int p2 = -12; p2 <= 12; ++p2)
        for (int p3 = -12; p3 <= 12; ++p3)
            if (p2 != 0 && p3 != 0) {
                // Covers 24 * 24 = 576 pairs, the drawn sizes 1 to 12 with either sign, so that no
                // key the sheet shows can be refused when it is typed in.
                EXPECT_TRUE(ch2::t14InverseRight(ch2::t14Inverse(p2, p3), p2, p3)) << p2 << " " << p3;
            }
}

// ------------------------------------------------------------ scoring 15

TEST(Problem15Scoring, TheKeyTypedCanonically) {
    // Only the two blocks and k get captions; the labels of the fixed zeros stay unset, so scoring
    // has to do without them.
    Paper p;
    // C = [[6, 0], [0, 1]], D = [[1, 0], [0, 1]], k = 4: 1296.
    const std::pair<int, const char*> shown[] = {{0, "6"}, {1, "0"}, {4, "0"}, {5, "1"},
                                                 {10, "1"}, {11, "0"}, {14, "0"}, {15, "1"}};
    for (const auto& [k, v] : shown) p.setCaption(ans::arrayName("LabT21502", k), v);
    p.setCaption("LabT21504", "4");
    struct Row {
        std::string text;
        bool right;
    } rows[] = {
        {"1296", true},          {" 1296 ", true},   {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x99\xEF\xBC\x96", true},
        {"+1296", false},        {"1,296", false},   {"01296", false},
        {"1296.0", false},       {"2.5", false},     {"1e400", false},
        {"", false},             {"   ", false},     {"abc", false},
        {"5/0", false},          {"2592/2", false},  {std::string(10000, '9'), false},
    };
    for (const Row& r : rows) {
        ans::Score s;
        // Only the plain spelling earns the 9 points. Even 2592/2, which equals 1296, is refused
        // here, whereas problem 12 would take such a fraction.
        EXPECT_EQ(ch2::scoreT15(p, {{"TxtT2(60)", r.text}}, s), r.right ? 9 : 0) << r.text.substr(0, 20);
        EXPECT_EQ(s.right("TxtT2(60)"), r.right);
    }
}

// ------------------------------------------------------------ a whole paper

TEST(Problems12to15, KeyAnswersScoreFullMarksOnDrawnPapers) {
    for (std::uint64_t seed : {1u, 2u, 77u, 4096u}) {
        // Both calls must come before generate, so that the paper drawn is the one belonging to
        // the seed printed on failure.
        rnd::setNextSeed(seed);
        rnd::randomize();
        const Paper p = ch2::generate();
        const auto keys = p.keyAnswers();
        ans::Answers a(keys.begin(), keys.end());
        ans::Score s;
        EXPECT_EQ(ch2::scoreT12(p, a, s) + ch2::scoreT13(p, a, s) + ch2::scoreT14(p, a, s) + ch2::scoreT15(p, a, s),
                  36)
            << seed;
        // The solution windows, handed the drawn numbers, show what the sheet shows.
        const auto t12 = inputOf<ch2::T12Input>(p, "Frm2T12").a;
        const auto b = inputOf<ch2::T13Input>(p, "Frm2T13").b;
        const auto inverse = ch2::inverseKey(t12);
        const auto t13 = ch2::t13Key(b);
        // Both keys are optional values, empty when there is no inverse; stopping here keeps the
        // loop below from dereferencing an empty one.
        ASSERT_TRUE(inverse && t13);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(ans::blankLed(t12[k]), p.caption(ans::arrayName("LabT21202", k)));
            EXPECT_EQ((*inverse)[k], p.caption(ans::arrayName("LabT12Jd", k)));
            // Problem 13 numbers these labels from 1, hence k + 1, while its key labels start at
            // 0.
            EXPECT_EQ(ans::blankLed(b[k]), p.caption(ans::arrayName("LabT21205", k + 1)));
            EXPECT_EQ((*t13)[k], p.caption(ans::arrayName("LabT13Jd", k)));
        }
        const auto t14 = inputOf<ch2::T14Input>(p, "Frm2T14");
        EXPECT_EQ(ch2::t14Params(t14.p1, t14.p2, t14.p3), p.caption("LabT21408"));
        EXPECT_EQ(ch2::t14Relation(t14.p1 + t14.p2, static_cast<long long>(t14.p1) * t14.p2 - t14.p3),
                  p.caption("LabT21403"));
        const auto t15 = inputOf<ch2::T15Input>(p, "Frm2T15");
        EXPECT_EQ(ans::plain(t15.k), p.caption("LabT21504"));
        EXPECT_EQ(ans::plain(ch2::t15Key(t15.c, t15.d, t15.k)), p.caption("LabT15Jd"));
        ans::Score empty;
        EXPECT_EQ(ch2::scoreT12(p, {}, empty) + ch2::scoreT13(p, {}, empty) + ch2::scoreT14(p, {}, empty) +
                      ch2::scoreT15(p, {}, empty),
                  0);
        // The four calls share one Score, and their boxes add up without overlap: 9 + 9 + 2 + 1 =
        // 21. An unanswered paper thus earns nothing but has each of its boxes judged.
        EXPECT_EQ(empty.boxes.size(), 21u);
    }
}

}  // namespace
