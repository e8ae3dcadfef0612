// Chapter-2 problems 16 to 18: the draws (scripted), the figure rule of
// problems 16 and 17, the step list and the line of problem 18, and hostile
// answers, each as a table of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter2/paper/ch2paper.h"
#include "proof/content/proofcontent.h"
#include "platform/core/rng.h"

namespace {

using ch2::Mat2;
using ch2::Paper;
using ch2::arrayName;

// The uniform number that makes rndInt(19, -9) draw v.
double drawOf(int v) { return (v + 9 + (v >= 0 ? 0.5 : -0.5)) / 19.0; }

// Flattens the matrices into four draws each, in the order given. Entries must lie in -8..9,
// because drawOf(-9) would be -0.5/19, below zero.
std::vector<double> matrixDraws(std::initializer_list<Mat2> ms) {
    std::vector<double> out;
    for (const Mat2& m : ms)
        for (long long v : m) out.push_back(drawOf(static_cast<int>(v)));
    return out;
}

// The first list is taken by value and extended, so the caller's own list stays as it was.
std::vector<double> concat(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Reads a matrix back from what the sheet shows. std::stoll skips the leading blank of a positive
// entry and throws on an empty caption, so a missing label fails the test.
Mat2 captionMat(const Paper& p, const char* base) {
    Mat2 m;
    for (int i = 0; i < 4; ++i) m[i] = std::stoll(p.caption(arrayName(base, i)));
    return m;
}

// Clears the scripted numbers after each test, since the script would otherwise reach into
// whatever test runs next.
class Draws : public ::testing::Test {
 protected:
    void TearDown() override { rnd::clearScript(); }
};

// ------------------------------------------------------------ draws

TEST_F(Draws, ShuffleTakesTheKthOfTheStepsLeft) {
    // Each number picks from the steps still left. In the last case 0.2 * 7 = 1.4 takes step 1 out
    // of 0..6; then 0.9 * 6 = 5.4 takes the entry at index 5 of 0,2,3,4,5,6, which is step 6; then
    // 0.4 * 5 = 2 takes step 3.
    const struct {
        std::vector<double> u;
        // Index 0 is unused and stays 0; places 1 to 7 hold the steps, counted from 0.
        std::array<int, 8> order;
    } cases[] = {
        {{0.5, 0, 0, 0, 0, 0, 0}, {0, 3, 0, 1, 2, 4, 5, 6}},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 2, 3, 4, 5, 6}},
        {{0.999, 0.999, 0.999, 0.999, 0.999, 0.999, 0.999}, {0, 6, 5, 4, 3, 2, 1, 0}},
        {{0.2, 0.9, 0.4, 0.0, 0.7, 0.6, 0.1}, {0, 1, 6, 3, 0, 5, 4, 2}},
    };
    for (const auto& c : cases) {
        // setT18 draws its matrix right after the seven shuffle numbers. This one has determinant
        // 2*2 - 4*1 = 0, so it is kept at once and no further draws are needed.
        rnd::script(concat(c.u, matrixDraws({{2, 4, 1, 2}})));
        Paper p;
        ch2::setT18(p);
        EXPECT_EQ(p.StepOrder, c.order);
        // The proof window shows its steps in the paper's order.
        const proof::ProofInput in = ch2::proofInput(p);
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(in.order[i], c.order[i]) << i;
        // The window's order has room for longer proofs; the places beyond this proof's seven
        // steps must be 0.
        for (int i = 8; i <= 25; ++i) EXPECT_EQ(in.order[i], 0) << i;
    }
}

// Problem 18 needs a singular A, whose columns span a line. Regular draws are passed over: the
// determinants 1 and 5 in the second case lead on to (3,-2,0,0). The zero matrix spans no line, so
// its first entry becomes 2.
TEST_F(Draws, SingularMatrixIsRedrawnAndTheZeroMatrixMended) {
    const struct {
        std::vector<Mat2> draws;
        Mat2 shown;
        const char* line;
    } cases[] = {
        {{{2, 4, 1, 2}}, {2, 4, 1, 2}, "y=2x"},
        {{{1, 0, 0, 1}, {5, 5, 3, 4}, {3, -2, 0, 0}}, {3, -2, 0, 0}, "y=-0.667x"},
        {{{0, 0, 0, 0}}, {2, 0, 0, 0}, "y=0"},
        {{{0, 5, 0, -3}}, {0, 5, 0, -3}, "x=0"},
    };
    for (const auto& c : cases) {
        // Seven zeros feed the shuffle, whose outcome does not matter here.
        std::vector<double> u(7, 0.0);
        for (const Mat2& m : c.draws) u = concat(u, matrixDraws({m}));
        u.push_back(0.125);  // the next problem's first draw
        rnd::script(u);
        Paper p;
        ch2::setT18(p);
        EXPECT_EQ(p.T18A, c.shown);
        EXPECT_EQ(captionMat(p, "LabCh2T18"), c.shown);
        EXPECT_EQ(ch2::t18::expectedLine(captionMat(p, "LabCh2T18")), c.line);
        // If setT18 read one matrix too many or too few, the number waiting next would not be the
        // 0.125 placed behind them.
        EXPECT_EQ(rnd::U(), 0.125) << "draws exactly the matrices it needs";
    }
}

TEST_F(Draws, LabelsAreBlankLedByColumnsAndTheKeyIsTheProofsTable) {
    // The script is read in the order of the calls below: the shuffle, then problem 18's singular
    // matrix, then problem 17's P. P must be regular, so problem 17 discards a singular draw where
    // problem 18 would keep it.
    rnd::script(concat(std::vector<double>(7, 0.0), matrixDraws({{-6, 3, 0, 0}, {1, 2, 2, 4}, {0, 9, -1, -4}})));
    Paper p;
    ch2::setT18(p);
    ch2::setT16_17(p);
    const char* want[][2] = {{"LabCh2T18(0)", "-6"}, {"LabCh2T18(1)", " 3"}, {"LabCh2T18(2)", " 0"},
                             {"LabCh2T18(3)", " 0"}, {"LabCh2T17(0)", " 0"}, {"LabCh2T17(1)", " 9"},
                             {"LabCh2T17(2)", "-1"}, {"LabCh2T17(3)", "-4"}};
    for (const auto& [label, text] : want) EXPECT_EQ(p.caption(label), text) << label;
    EXPECT_EQ(p.T17P, (Mat2{0, 9, -1, -4}));  // the singular {1, 2, 2, 4} was redrawn
    const proof::Content* c = proof::content("Frmch2t18");
    // The pointer is dereferenced two lines down, so the test has to stop here when the proof is
    // not found.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(p.caption("ch2T18JD"), proof::keyList(c->statements.front()));
    // The two orders of the design.
    EXPECT_EQ(p.caption("ch2T18JD"), "1,2,3,4,5,6,7#2,3,4,5,1,6,7");
}

TEST(Paper16to18, KeyAnswersEarnFullMarksOnDrawnPapers) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Seeding inside the loop makes each paper depend on its own seed alone, so a failing one
        // can be drawn again by itself.
        rnd::seed(seed);
        Paper p;
        ch2::setT18(p);
        ch2::setT16_17(p);
        std::map<std::string, std::string> k;
        ch2::keyAnswers16to18(p, k);
        ans::Answers a(k.begin(), k.end());
        ans::Score s;
        EXPECT_EQ(ch2::ch2T16_17score(p, a, s), 10) << seed;
        EXPECT_EQ(ch2::ch2T18score(p, a, s), 5) << seed;
        // Eight coordinates, four matrix entries, the area, the step list and the line make 15
        // boxes.
        EXPECT_EQ(s.boxes.size(), 15u);
    }
}

// ------------------------------------------------------------ problems 16, 17

std::array<std::string, 8> figure(std::initializer_list<std::string> texts) {
    // Takes at most eight texts, in the order x1, y1, x2, y2 and so on; with fewer, the remaining
    // boxes stay empty.
    std::array<std::string, 8> out;
    std::copy(texts.begin(), texts.end(), out.begin());
    return out;
}

// The vertices must go round the figure, so opposite ones have equal sums: (1,1) + (4,4) = (3,2) +
// (2,3) = (5,5). Coordinates must be whole numbers, no vertex may be the origin, no edge may run
// along an axis, and neither a rectangle nor a flat figure counts.
TEST(Problem16, FigureRule) {
    const struct {
        std::array<std::string, 8> vertices;
        bool right;
        const char* why;
    } cases[] = {
        {figure({"1", "1", "3", "2", "4", "4", "2", "3"}), true, "a parallelogram"},
        {figure({"-1", "-1", "-3", "-2", "-4", "-4", "-2", "-3"}), true, "in the third quadrant"},
        {figure({" 1", "1 ", "3.0", "2", "4", "4", "2", "3"}), true, "blanks, 3.0"},
        {figure({"１", "1", "3", "2", "4", "4", "2", "3"}), true, "a full-width digit"},
        {figure({"1", "1", "3", "2", "2", "3", "4", "4"}), false, "vertices out of order"},
        {figure({"1", "1", "3", "2", "4", "5", "2", "3"}), false, "the law fails in y only"},
        {figure({"1", "1", "3", "2", "5", "4", "2", "3"}), false, "the law fails in x only"},
        {figure({"1", "1", "2", "2", "4", "4", "3", "3"}), false, "four collinear vertices"},
        {figure({"1", "1", "3", "1", "4", "3", "2", "3"}), false, "an edge along the x axis"},
        {figure({"1", "1", "1", "3", "3", "4", "3", "2"}), false, "an edge along the y axis"},
        {figure({"1", "1", "3", "2", "2", "4", "0", "3"}), false, "a rectangle"},
        {figure({"0", "0", "2", "1", "3", "3", "1", "2"}), false, "a vertex at the origin"},
        {figure({"", "", "2", "1", "3", "3", "1", "2"}), false, "an empty vertex"},
        {figure({"1", "1", "3", "2", "4", "4", "2", ""}), false, "one empty box"},
        {figure({"1.5", "1", "3.5", "2", "4.5", "4", "2.5", "3"}), false, "half coordinates"},
        {figure({"1abc", "1", "3", "2", "4", "4", "2", "3"}), false, "1abc"},
        {figure({"5/0", "1", "3", "2", "4", "4", "2", "3"}), false, "5/0"},
        {figure({"1e400", "1", "3", "2", "4", "4", "2", "3"}), false, "1e400"},
        {figure({"1", "1", "1", "1", "1", "1", "1", "1"}), false, "one point"},
        {figure({"1000000000000001", "1", "1000000000000003", "2", "1000000000000004", "4", "1000000000000002", "3"}),
         true, "far from the origin"},
        {figure({"-4000000000000000000", "-4000000000000000000", "4000000000000000000", "-3000000000000000000",
                 "5000000000000000000", "5000000000000000000", "-3000000000000000000", "4000000000000000000"}),
         true, "64-bit coordinates, exact"},
        {figure({"-9000000000000000000", "-9000000000000000000", "9000000000000000000", "-8999999999999999999",
                 "9000000000000000001", "9000000000000000001", "-8999999999999999999", "9000000000000000000"}),
         false, "a cross product beyond 128 bits"},
        {figure({"99999999999999999999", "1", "3", "2", "4", "4", "2", "3"}), false, "beyond 64 bits"},
    };
    for (const auto& c : cases) {
        std::array<std::string, 8> boxes;
        // The rule works on box texts as the scoring reads them, so each typed string goes through
        // boxText first.
        for (int i = 0; i < 8; ++i) boxes[i] = ans::boxText(c.vertices[i]);
        EXPECT_EQ(ch2::t16::parallelogram(boxes).has_value(), c.right) << c.why;
    }
}

// P with |det P| = 7, and the figure (1,1), (3,2), (4,4), (2,3) of |det B| = 3.
Paper geometryPaper() {
    // Only P's entries are shown, by columns: (1,2) and (-1,5) give 1*5 - 2*(-1) = 7. The figure's
    // edges from (1,1) are (2,1) and (1,2), with determinant 3.
    Paper p;
    const char* pc[] = {" 1", " 2", "-1", " 5"};
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabCh2T17", i), pc[i]);
    return p;
}

struct GeometryCase {
    // The first four texts are the matrix B by columns, the fifth is the area.
    std::array<std::string, 5> t17;
    int points;
    const char* why;
};

// B may be built at any of the four vertices, with the two edges leaving it as columns in either
// order. At vertex 2, the point (3,2), the edges lead to (1,1) and (4,4), which gives (-2,-1) and
// (1,2). The area is |det P| * |det B| = 7 * 3 = 21.
TEST(Problem17, MatrixAndAreaOfTheStudentsOwnFigure) {
    const GeometryCase cases[] = {
        {{"2", "1", "1", "2", "21"}, 10, "B at vertex 1"},
        {{"1", "2", "2", "1", "21"}, 10, "its columns swapped"},
        {{"-2", "-1", "1", "2", "21"}, 10, "at vertex 2"},
        {{"-1", "-2", "-2", "-1", "21"}, 10, "at vertex 3"},
        {{"-1", "-2", "2", "1", "21"}, 10, "at vertex 4"},
        {{"2", "-1", "1", "2", "21"}, 5, "a sign lost: not admissible"},
        {{"2", "1", "1", "1", "21"}, 5, "a wrong last entry"},
        {{"2", "1", "1", "", "21"}, 5, "an empty entry"},
        {{"2.5", "1", "1", "2", "21"}, 5, "a fraction in B"},
        {{"2", "1", "1", "2", "21.5"}, 8, "21.5 is no area of 21"},
        {{"2", "1", "1", "2", "20.99999"}, 8, "close is not equal"},
        {{"2", "1", "1", "2", "21.0"}, 10, "21.0"},
        {{" 2 ", "1", "1", "2", " 21 "}, 10, "blanks"},
        {{"2", "1", "1", "2", "２１"}, 10, "full-width digits"},
        {{"2", "1", "1", "2", "-21"}, 8, "a signed area"},
        {{"2", "1", "1", "2", ""}, 8, "no area"},
        {{"2", "1", "1", "2", "5/0"}, 8, "5/0"},
        {{"2", "1", "1", "2", "1e400"}, 8, "1e400"},
        {{"2", "1", "1", "2", "abc"}, 8, "abc"},
        {{"2", "1", "1", "2", "3"}, 8, "|det B| without P"},
        {{"", "", "", "", ""}, 5, "problem 17 left empty"},
    };
    const Paper p = geometryPaper();
    for (const auto& c : cases) {
        ans::Answers a;
        const char* v[] = {"1", "1", "3", "2", "4", "4", "2", "3"};
        for (int i = 0; i < 8; ++i) a[arrayName("TxtCh2T16", i)] = v[i];
        for (int i = 0; i < 5; ++i) a[arrayName("TxtCh2T17", i)] = c.t17[i];
        ans::Score s;
        // The figure brings 5 points, the matrix 3 and the area 2. The area counts only beside a
        // right matrix, which is why 21 typed next to a wrong B still leaves 5.
        EXPECT_EQ(ch2::ch2T16_17score(p, a, s), c.points) << c.why;
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(s.right(arrayName("TxtCh2T16", i))) << c.why;
        // The four entries are judged as one: a single wrong or empty entry turns all of them red.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.right(arrayName("TxtCh2T17", i)), c.points >= 8) << c.why;
        EXPECT_EQ(s.right(arrayName("TxtCh2T17", 4)), c.points == 10) << c.why;
        EXPECT_EQ(s.boxes.size(), 13u);
    }
}

TEST(Problem17, ARejectedFigureTurnsAllThirteenBoxesRed) {
    const Paper p = geometryPaper();
    ans::Answers a;
    // A rectangle, with the matrix and area that would belong to it.
    const char* v[] = {"1", "1", "3", "2", "2", "4", "0", "3"};
    // These would fit the rectangle: edges (2,1) and (-1,2) have determinant 5, and 5 * 7 = 35.
    // They earn nothing, because problem 17 builds on a figure that was accepted.
    const char* t[] = {"2", "1", "-1", "2", "35"};
    for (int i = 0; i < 8; ++i) a[arrayName("TxtCh2T16", i)] = v[i];
    for (int i = 0; i < 5; ++i) a[arrayName("TxtCh2T17", i)] = t[i];
    ans::Score s;
    EXPECT_EQ(ch2::ch2T16_17score(p, a, s), 0);
    // The size is checked first because the loop below would pass without testing anything if no
    // box had been recorded.
    ASSERT_EQ(s.boxes.size(), 13u);
    for (const auto& [box, right] : s.boxes) EXPECT_FALSE(right) << box;
}

TEST(Problem17, AreaIsExactAndNeverWraps) {
    // |det B| = 3 * 10^36 does not fit 64 bits: no typed area is right.
    EXPECT_EQ(ch2::t16::imageArea({2000000000000000000, 0, 0, 1500000000000000000}, {1, 0, 0, 1}), std::nullopt);
    // |det B| = 3 and |det P| = |0*(-4) - 9*(-1)| = 9 give 27.
    EXPECT_EQ(ch2::t16::imageArea({2, 1, 1, 2}, {0, 9, -1, -4}), 27);
    // 3037000499 is the largest whole number whose square still fits a signed 64-bit integer, so
    // this area lies just inside the limit and must come out exactly.
    EXPECT_EQ(ch2::t16::imageArea({3037000499, 0, 0, 3037000499}, {1, 0, 0, 1}), 9223372030926249001LL);
}

// ------------------------------------------------------------ problem 18

// StepOrder (3, 0, 1, 2, 4, 5, 6) and A with columns (2, 4), (1, 2).
Paper proofPaper(Mat2 a = {2, 4, 1, 2}) {
    Paper p;
    // Display number i stands for step StepOrder[i] + 1, and index 0 is unused. Display 2 is step
    // 1, 3 is step 2, 4 is step 3 and 1 is step 4; the last three keep their numbers.
    p.StepOrder = {0, 3, 0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 4; ++i) p.setCaption(arrayName("LabCh2T18", i), ans::blankLed(a[i]));
    return p;
}

// Fills both boxes of the problem and returns the points. The Score belongs to the caller, who can
// then look at each box.
int score18(const Paper& p, const std::string& list, const std::string& line, ans::Score& s) {
    ans::Answers a;
    a["TxtCh2T18(0)"] = list;
    a["TxtCh2T18(1)"] = line;
    return ch2::ch2T18score(p, a, s);
}

// Commas go between the items only, so a caller that wants a final comma has to add it.
std::string repeated(const std::string& item, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
    return out;
}

TEST(Problem18, StepListIsMappedThroughTheOrderAndMatchedExactly) {
    const struct {
        std::string list;
        int points;  // with the right line typed
        // False when an item is not a whole number from 1 to 7: the problem then ends at 0 points
        // and the line box is not recorded, although the right line was typed.
        bool lineJudged;
    } cases[] = {
        {"2,3,4,1,5,6,7", 5, true},     // maps to 1,2,3,4,5,6,7
        {"3,4,1,5,2,6,7", 5, true},     // maps to 2,3,4,5,1,6,7
        {"3,2,4,1,5,6,7", 5, true},     // maps to 2,1,3,4,5,6,7: step 1 anywhere before 6
        {" 2, 3 ,4,1,5,6,7 ", 5, true},
        {"２，３，４，１，５，６，７", 5, true},
        {"1,2,3,4,5,6,7", 2, true},     // the display numbers are not the steps
        {"2,3,4,1,5,6", 2, true},       // the last step missing
        {"2,3,4,1,5,6,", 2, true},      // six items and a final comma
        {"2,3,4,1,5,6,7,", 2, true},    // a final comma is an empty item
        {"2,3,4,1,5,6,7,7", 2, true},   // a step twice
        {"2,3,4,1,5,7,6", 2, true},     // two swapped
        {"3,4,1,5,6,2,7", 2, true},     // step 1 after step 6, which uses it
        {"2,3,,4,1,5,6,7", 2, true},    // an empty item inside
        {",2,3,4,1,5,6,7", 2, true},
        {"", 2, true},
        {"   ", 2, true},
        {repeated("2", 30), 2, true},   // 30 items
        {repeated("1", 5000), 2, true}, // 10,000 characters
        {"2,3,4,1,5,6,8", 0, false},    // an item outside 1..7 costs the problem
        {"0,2,3,4,1,5,6", 0, false},
        {"99999", 0, false},
        {"2,3,4,1,5,6,99999", 0, false},
        {"abc", 0, false},
        {"2.5,3,4,1,5,6,7", 0, false},
        {"5/0", 0, false},
        {"1e400", 0, false},
        {"2a,3,4,1,5,6,7", 0, false},
        {"-2,3,4,1,5,6,7", 0, false},
        {std::string(10000, '1'), 0, false},
    };
    const Paper p = proofPaper();
    for (const auto& c : cases) {
        ans::Score s;
        // The line y=2x is right in each case and worth 2 points; the list adds 3 when it maps to
        // an accepted order.
        EXPECT_EQ(score18(p, c.list, "y=2x", s), c.points) << c.list.substr(0, 40);
        EXPECT_EQ(s.right("TxtCh2T18(0)"), c.points == 5) << c.list.substr(0, 40);
        EXPECT_TRUE(s.scored("TxtCh2T18(0)"));
        EXPECT_EQ(s.scored("TxtCh2T18(1)"), c.lineJudged) << c.list.substr(0, 40);
    }
}

// The slope is y/x of a nonzero column, rounded to three decimals with trailing zeros dropped:
// -2/3 gives -0.667 and 9/7 gives 1.286. If the first column is zero the second serves, as in
// (0,0,3,2). Slopes 1 and -1 are written without a figure, and a vertical line is x=0.
TEST(Problem18, ExpectedLineRoundsTheSlopeToThreeDecimals) {
    const struct {
        Mat2 a;
        const char* line;
    } cases[] = {
        {{2, 4, 1, 2}, "y=2x"},       {{3, -2, 0, 0}, "y=-0.667x"}, {{-6, 3, 0, 0}, "y=-0.5x"},
        {{2, 2, 0, 0}, "y=x"},        {{2, -2, 0, 0}, "y=-x"},      {{0, 5, 0, -3}, "x=0"},
        {{4, 0, -2, 0}, "y=0"},       {{2, 0, 0, 0}, "y=0"},        {{3, 4, 0, 0}, "y=1.333x"},
        {{2, -9, 0, 0}, "y=-4.5x"},   {{0, 0, 3, 2}, "y=0.667x"},   {{-9, 1, 0, 0}, "y=-0.111x"},
        {{7, 9, 0, 0}, "y=1.286x"},   {{8, 1, -8, -1}, "y=0.125x"},
    };
    for (const auto& c : cases) EXPECT_EQ(ch2::t18::expectedLine(c.a), c.line);
}

// A typed line counts when it is the same line through the origin, whether written as y=... or as
// an equation with 0 on the right, and multiples such as -4x+2y=0 pass. For the slope 2/3 both 2/3
// and the rounded 0.667 pass, but 0.6667 is neither and fails.
TEST(Problem18, LineIsRightWhenItIsTheColumnSpace) {
    const struct {
        Mat2 a;
        std::string typed;
        bool right;
    } cases[] = {
        {{2, 4, 1, 2}, "y=2x", true},
        {{2, 4, 1, 2}, " y = 2 x ", true},
        {{2, 4, 1, 2}, "y= 2x", true},
        {{2, 4, 1, 2}, "ｙ＝２ｘ", true},
        {{2, 4, 1, 2}, "y=2.000x", true},  // a decimal equal to the slope
        {{2, 4, 1, 2}, "y=4/2x", true},
        {{2, 4, 1, 2}, "2x-y=0", true},
        {{2, 4, 1, 2}, "y-2x=0", true},
        {{2, 4, 1, 2}, "-4x+2y=0", true},
        {{2, 4, 1, 2}, "Y=2x", false},
        {{2, 4, 1, 2}, "y=-2x", false},
        {{2, 4, 1, 2}, "y=2x+1", false},
        {{2, 4, 1, 2}, "y=2", false},
        {{2, 4, 1, 2}, "y=2xx", false},
        {{2, 4, 1, 2}, "y==2x", false},
        {{2, 4, 1, 2}, "y=2*x", false},
        {{2, 4, 1, 2}, "y=x", false},
        {{2, 4, 1, 2}, "x=0", false},
        {{2, 4, 1, 2}, "y=0", false},
        {{2, 4, 1, 2}, "0=0", false},
        {{2, 4, 1, 2}, "0x+0y=0", false},
        {{2, 4, 1, 2}, "", false},
        {{2, 4, 1, 2}, "abc", false},
        {{2, 4, 1, 2}, "5/0", false},
        {{2, 4, 1, 2}, "y=2/0x", false},
        {{2, 4, 1, 2}, "y=1e400x", false},
        {{2, 4, 1, 2}, "y=99999999999999999999999999x", false},
        {{2, 4, 1, 2}, std::string(10000, 'y'), false},
        {{3, 2, 0, 0}, "y=2/3x", true},
        {{3, 2, 0, 0}, "2x-3y=0", true},
        {{3, 2, 0, 0}, "y=0.667x", true},  // the rounded slope as the problem writes it
        {{3, 2, 0, 0}, "y=0.6667x", false},
        {{3, 2, 0, 0}, "y=.667x", false},
        {{3, 2, 0, 0}, "y=3/2x", false},
        {{3, -2, 0, 0}, "y=-2/3x", true},
        {{3, -2, 0, 0}, "y=-0.667x", true},
        {{3, -2, 0, 0}, "2x+3y=0", true},
        {{-6, 3, 0, 0}, "y=-0.5x", true},
        {{-6, 3, 0, 0}, "y=-1/2x", true},
        {{2, 2, 0, 0}, "y=x", true},
        {{2, 2, 0, 0}, "y=1x", true},
        {{2, 2, 0, 0}, "x-y=0", true},
        {{0, 5, 0, -3}, "x=0", true},
        {{0, 5, 0, -3}, "2x=0", true},
        {{0, 5, 0, -3}, "y=0", false},
        {{4, 0, -2, 0}, "y=0", true},
        {{4, 0, -2, 0}, "x=0", false},
        {{4, 0, -2, 0}, "y=0x", true},
    };
    for (const auto& c : cases) {
        // The paper is built anew for each case, because scoring reads A from its captions.
        const Paper p = proofPaper(c.a);
        ans::Score s;
        // The step list is right here and brings 3 points, so the result shows the line's 2 points
        // alone.
        EXPECT_EQ(score18(p, "2,3,4,1,5,6,7", c.typed, s), c.right ? 5 : 3) << c.typed.substr(0, 40);
        EXPECT_EQ(s.right("TxtCh2T18(1)"), c.right) << c.typed.substr(0, 40);
    }
}

// The check waits for a final comma: 1,9 raises nothing while 9 may still be in the making, but
// 1,9, does. Earlier items are looked at too, and an empty one between commas counts as out of
// range, although a lone comma does not.
TEST(Problem18, TheTypingCheckFindsItemsOutOfRange) {
    const struct {
        const char* list;
        bool outOfRange;
    } cases[] = {
        {"1,2,3,", false}, {"1,,2,", true}, {",", false}, {"7,", false}, {"8,", true},
        {"0,", true},      {"a,", true},    {"1,9,", true}, {"99999,", true}, {"5a,", true}, {"1,9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ans::stepRangeWarning(c.list, ch2::t18::steps()), c.outOfRange) << c.list;
    // The warning concerns the range of the items, not their number: thirty valid sevens pass it,
    // even though such a list could not score.
    EXPECT_FALSE(ans::stepRangeWarning(repeated("7", 30) + ",", ch2::t18::steps()));
}

}  // namespace
