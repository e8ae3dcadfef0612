// Chapter-3 problem 18: the scripted draws, the key labels against the proof
// windows' content, the step lists of variants 1 and 2 (near misses and
// hostile texts), variant 3's list and matrix, and the typing warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter3/paper/ch3paper.h"
#include "proof/content/proofcontent.h"
#include "platform/core/rng.h"

namespace {

using ch3::Paper;
namespace t18 = ch3::t18;

// The uniform number that makes rndInt(w, lo) draw k.
double drawOf(int k, int w, int lo) { return (k - lo + 0.5) / w; }

std::vector<double> concat(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// n shuffle draws that keep the steps in their own order (position p shows
// step p - 1).
std::vector<double> inOrder(int n) { return std::vector<double>(n, 0.0); }

// Variant 3's draws after the shuffle: edges u.x, v.x, u.y, v.y, corner x, y,
// target.
std::vector<double> figure(t18::Vec u, t18::Vec v, t18::Vec a, int type) {
    return {drawOf(u.x, 4, 0), drawOf(v.x, 4, 0), drawOf(u.y, 4, 0), drawOf(v.y, 4, 0),
            drawOf(a.x, 8, 1), drawOf(a.y, 8, 1), type == t18::kRectangle ? 0.2 : 0.7};
}

std::string repeated(const std::string& item, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
    return out;
}

class Problem18 : public ::testing::Test {
 protected:
    void TearDown() override { rnd::clearScript(); }

    // A paper of the variant with the steps in their own order.
    static Paper drawn(int variant, const std::vector<double>& more = {}) {
        const double pick[] = {0, 0.1, 0.5, 0.9};
        rnd::script(concat(concat({pick[variant]}, inOrder(t18::steps(variant))), more));
        Paper p;
        ch3::set3T18(p);
        rnd::clearScript();
        return p;
    }
    static int score(const Paper& p, const ans::Answers& a, ans::Score& s) { return ch3::ch3T18score(p, a, s); }
};

// ------------------------------------------------------------ draws

TEST_F(Problem18, OneDrawPicksTheVariant) {
    const struct {
        double r;
        int variant;
    } cases[] = {{0, 1}, {0.3399, 1}, {0.34, 2}, {0.6699, 2}, {0.67, 3}, {0.999, 3}};
    for (const auto& c : cases) {
        rnd::script(concat({c.r}, concat(inOrder(19), figure({1, 0}, {1, 2}, {1, 1}, 1))));
        Paper p;
        ch3::set3T18(p);
        rnd::clearScript();
        EXPECT_EQ(p.T18Variant, c.variant) << c.r;
    }
}

TEST_F(Problem18, ShuffleTakesTheKthOfTheStepsLeftForTheProofWindow) {
    // Variant 3: seven steps; position p takes the k-th step left.
    const std::vector<double> take = {drawOf(3, 7, 1), drawOf(1, 6, 1), drawOf(5, 5, 1), drawOf(4, 4, 1),
                                      drawOf(1, 3, 1), drawOf(2, 2, 1), drawOf(1, 1, 1)};
    rnd::script(concat(concat({0.9}, take), figure({1, 0}, {1, 2}, {1, 1}, 1)));
    Paper p;
    ch3::set3T18(p);
    const std::vector<int> want = {2, 0, 6, 5, 1, 4, 3};
    // The proof window shows its steps in the paper's order.
    proof::ProofInput in = ch3::proofInput(p);
    for (int pos = 1; pos <= 7; ++pos) {
        EXPECT_EQ(p.StepOrder[pos], want[pos - 1]) << pos;
        EXPECT_EQ(in.order[pos], want[pos - 1]) << pos;
    }
    for (int pos = 8; pos <= 25; ++pos) EXPECT_EQ(in.order[pos], 0) << pos;

    // Variant 1 writes all 19 positions, a permutation of 0..18.
    rnd::script(concat({0.1}, std::vector<double>(19, 0.999)));
    ch3::set3T18(p);
    in = ch3::proofInput(p);
    for (int pos = 1; pos <= 19; ++pos) EXPECT_EQ(in.order[pos], 19 - pos) << pos;
    EXPECT_EQ(in.order[20], 0);
}

TEST_F(Problem18, EdgesAreRedrawnUntilTheFigureIsAParallelogramButNoRectangle) {
    // Parallel, zero, perpendicular, then u = (1, 0), v = (1, 2).
    std::vector<double> edges;
    for (auto [u, v] : std::vector<std::pair<t18::Vec, t18::Vec>>{
             {{1, 1}, {2, 2}}, {{0, 0}, {1, 2}}, {{1, 0}, {0, 3}}, {{2, 1}, {1, 0}}})
        for (int k : {u.x, v.x, u.y, v.y}) edges.push_back(drawOf(k, 4, 0));
    // The fourth pair (2,1),(1,0) is fine; script it last of all.
    rnd::script(concat(concat(concat({0.9}, inOrder(7)), edges), {drawOf(8, 8, 1), drawOf(3, 8, 1), 0.7}));
    Paper p;
    ch3::set3T18(p);
    EXPECT_EQ(p.T18U.x, 2);
    EXPECT_EQ(p.T18U.y, 1);
    EXPECT_EQ(p.T18V.x, 1);
    EXPECT_EQ(p.T18V.y, 0);
    // A = (8, 3), B = A + u, C = A + u + v, D = A + v.
    const char* want[] = {"8", "3", "10", "4", "11", "4", "9", "3"};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(p.caption(ans::arrayName("Labch3T18_3", i)), want[i - 1]) << i;
    EXPECT_EQ(p.caption("Labch3T18_3(9)"), "边长为 1 的正方形");
    EXPECT_EQ(p.caption("Labch3T18_3(0)"), "，并在实验七的实验区中验证您的结论。");
    EXPECT_EQ(p.caption("ch3T18_3JD"), "2" + t18::keyCaption(3));
    EXPECT_EQ(p.caption("ch3T18_3JD").substr(0, 16), "2#1,2,3,4,5,6,7#");

    const Paper q = drawn(3, figure({1, 0}, {1, 2}, {1, 1}, t18::kRectangle));
    EXPECT_EQ(q.caption("Labch3T18_3(9)"), "矩形");
    EXPECT_EQ(q.caption("ch3T18_3JD"), "1" + t18::keyCaption(3));
}

// ------------------------------------------------------------ keys

TEST_F(Problem18, KeyLabelsAreTheProofWindowsKeys) {
    const char* design[] = {"#1,2,3,4,5,6,7#1,2,8,9,10,11,12,13,14,7#", "#1,2,3,4,5,6,7#1,8,2,9,10,11,12,13,14,7#",
                            "#1,2,3,4,5,6,7#"};
    for (int v = 1; v <= 3; ++v) {
        const proof::Content* c = proof::content(t18::window(v));
        ASSERT_NE(c, nullptr) << v;
        ASSERT_EQ(c->statements.size(), 1u);
        EXPECT_EQ(static_cast<int>(c->steps.size()), t18::steps(v));
        EXPECT_EQ(t18::keyCaption(v), "#" + proof::keyList(c->statements.front()) + "#");
        EXPECT_EQ(t18::keyCaption(v), design[v - 1]);
        // Every drawn paper shows the same table, whatever variant it drew.
        for (int drawnVariant = 1; drawnVariant <= 3; ++drawnVariant) {
            const Paper p = drawn(drawnVariant, figure({1, 0}, {1, 2}, {1, 1}, t18::kRectangle));
            const std::string shown = p.caption(t18::keyLabel(v));
            EXPECT_EQ(v == 3 && drawnVariant == 3 ? shown.substr(1) : shown, t18::keyCaption(v));
        }
    }
    // The distractors of the two pure proofs stand in no key.
    for (int v = 1; v <= 2; ++v)
        for (const auto& order : t18::keys(v))
            for (int step : order) EXPECT_LE(step, 14) << v;
}

TEST_F(Problem18, KeyAnswersScoreFullMarksOnDrawnPapers) {
    int seen[4] = {};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        rnd::seed(seed);
        Paper p;
        ch3::set3T18(p);
        ++seen[p.T18Variant];
        std::map<std::string, std::string> keys;
        ch3::keyAnswers18(p, keys);
        ans::Answers a(keys.begin(), keys.end());
        ans::Score s;
        EXPECT_EQ(score(p, a, s), 5) << seed;
        for (const auto& [box, right] : s.boxes) EXPECT_TRUE(right) << seed << " " << box;
        EXPECT_EQ(s.boxes.size(), p.T18Variant == 3 ? 5u : 1u) << seed;
    }
    for (int v = 1; v <= 3; ++v) EXPECT_GT(seen[v], 60) << v;
}

TEST_F(Problem18, KeyMatrixMapsEveryDrawableFigureOntoItsTarget) {
    for (int ux = 0; ux < 4; ++ux)
        for (int uy = 0; uy < 4; ++uy)
            for (int vx = 0; vx < 4; ++vx)
                for (int vy = 0; vy < 4; ++vy) {
                    if (ux * vy - vx * uy == 0 || ux * vx + uy * vy == 0) continue;
                    const t18::Vec u{ux, uy}, v{vx, vy};
                    for (int type : {t18::kRectangle, t18::kUnitSquare})
                        EXPECT_TRUE(t18::matrixRight(t18::keyMatrix(u, v, type), u, v, type))
                            << ux << uy << vx << vy << " " << type;
                }
}

// ------------------------------------------------------------ variants 1, 2

TEST_F(Problem18, AListScoresOnlyAsAWholeValidProof) {
    const std::string longText(10000, '1');
    const struct {
        int variant;
        std::string list;
        int points;
    } cases[] = {
        {1, "1,2,3,4,5,6,7", 5},
        {1, "1,2,8,9,10,11,12,13,14,7", 5},
        {2, "1,8,2,9,10,11,12,13,14,7", 5},
        // What is shown of A and of B - C in either order, each before 13.
        {1, "1,2,9,10,11,12,8,13,14,7", 5},
        {1, "9,10,11,12,1,2,8,13,14,7", 5},
        {1, "1,9,2,8,10,11,12,13,14,7", 5},  // step 2 gives its own reason
        {1, "1,2,9,10,11,12,13,8,14,7", 0},  // 13 before 8, which it uses
        // The two inclusions in either order.
        {2, "1,8,2,9,12,13,10,11,14,7", 5},
        {2, "1,8,12,13,2,9,10,11,14,7", 0},  // 13 before 9, which it uses
        {2, "1,2,8,9,10,11,12,13,14,7", 0},  // variant 1's second proof
        {1, "1,2,3,4,5,6", 0},               // last step missing
        {1, "2,3,4,5,6,7", 5},               // step 1 only restates the statement
        {1, "2,3,4,9,5,6,7", 5},             // 9 kept, though nothing uses it
        {1, "2,3,4,5,9,6,7", 0},             // 6 ("即") not right after 5
        {1, "8,9,10,11,12,13,14", 0},        // a piece from inside a proof
        {1, "1,2,3,4,5,6,7,15", 0},          // a distractor added
        {1, "1,2,3,15,4,5,6,7", 0},
        {1, "1,2,3,4,6,5,7", 0},             // two swapped
        {1, "1,2,3,4,5,6,6,7", 0},           // a step twice
        {1, "1,2,3,4,5,6,7,1,2,3,4,5,6,7", 0},
        {1, "", 0},
        {1, "   ", 0},
        {1, "\t", 0},
        {1, "1,2,3,4,5,6,7,", 5},            // a final comma adds no item
        {1, "1,2,3,4,5,6,", 0},
        {1, " 1, 2 ,3 ,4,5 , 6,7 ", 5},
        {2, "１，２，３，４，５，６，７", 5},  // full width
        {1, "01,2,3,4,5,6,7", 5},
        {1, "1,2,3,4,5,6,7,,", 0},
        {1, "1,2,,3,4,5,6,7", 0},
        {1, ",1,2,3,4,5,6,7", 0},
        {1, "1 2,3,4,5,6,7", 0},             // "12" is no step here
        {1, "1;2;3;4;5;6;7", 0},
        {1, "1.5,2,3,4,5,6,7", 0},
        {1, "8,", 0},
        {1, "20", 0},
        {1, "99999,2,3,4,5,6,7", 0},
        {1, "abc", 0},
        {1, "5/0", 0},
        {1, "0/0", 0},
        {1, "1e400", 0},
        {1, longText, 0},
        {1, repeated("1", 30), 0},
        {1, repeated("1,2,3,4,5,6,7", 5000), 0},
    };
    for (const auto& c : cases) {
        const Paper p = drawn(c.variant);
        ans::Answers a{{t18::listBox(c.variant), c.list}};
        ans::Score s;
        EXPECT_EQ(score(p, a, s), c.points) << c.variant << " [" << c.list.substr(0, 40) << "]";
        EXPECT_TRUE(s.scored(t18::listBox(c.variant)));
        EXPECT_EQ(s.right(t18::listBox(c.variant)), c.points == 5) << c.list.substr(0, 40);
        EXPECT_EQ(s.boxes.size(), 1u);
    }
}

TEST_F(Problem18, DisplayNumbersAreMappedThroughTheDrawnOrder) {
    // Reversed order: display position p shows step 20 - p.
    rnd::script(concat({0.5}, std::vector<double>(19, 0.999)));
    Paper p;
    ch3::set3T18(p);
    ASSERT_EQ(p.T18Variant, 2);
    const struct {
        std::string list;
        int points;
    } cases[] = {
        {"19,18,17,16,15,14,13", 5},
        {"19,12,18,11,10,9,8,7,6,13", 5},
        {"1,2,3,4,5,6,7", 0},
    };
    for (const auto& c : cases) {
        ans::Score s;
        EXPECT_EQ(score(p, {{"TxtCh3T18_2", c.list}}, s), c.points) << c.list;
    }
    EXPECT_EQ(ans::displayList(t18::keys(2).front(), p.StepOrder, 19), "19,18,17,16,15,14,13");
}

TEST_F(Problem18, OnlyTheDrawnVariantIsScored) {
    const Paper p = drawn(2);
    ans::Score s;
    EXPECT_EQ(score(p, {{"TxtCh3T18_1", "1,2,3,4,5,6,7"}, {"TxtCh3T18_3(0)", "1,2,3,4,5,6,7"}}, s), 0);
    EXPECT_TRUE(s.scored("TxtCh3T18_2"));
    EXPECT_FALSE(s.scored("TxtCh3T18_1"));
    EXPECT_FALSE(s.scored("TxtCh3T18_3(0)"));

    // A paper without a drawn variant has nothing to score.
    ans::Score none;
    EXPECT_EQ(score(Paper{}, {{"TxtCh3T18_1", "1,2,3,4,5,6,7"}}, none), 0);
    EXPECT_TRUE(none.boxes.empty());
}

// ------------------------------------------------------------ variant 3

// u = (1, 0), v = (1, 2) from corner (1, 1).
Paper variant3(int type) {
    rnd::script(concat(concat({0.9}, inOrder(7)), figure({1, 0}, {1, 2}, {1, 1}, type)));
    Paper p;
    ch3::set3T18(p);
    rnd::clearScript();
    return p;
}

ans::Answers matrix(const std::string& list, const t18::MatrixTexts& m) {
    ans::Answers a{{"TxtCh3T18_3(0)", list}};
    for (int i = 0; i < 4; ++i) a[ans::arrayName("TxtCh3T18_3", i + 1)] = m[i];
    return a;
}

TEST_F(Problem18, Variant3MatrixIsJudgedByWhatItDoesToTheEdges) {
    // Boxes a11, a21, a12, a22.
    const struct {
        int type;
        t18::MatrixTexts a;
        bool right;
    } cases[] = {
        {t18::kUnitSquare, {"1", "0", "-1/2", "1/2"}, true},     // images (1, 0), (0, 1)
        {t18::kUnitSquare, {"1/3", "0", "-1/6", "1/6"}, false},  // the square of side 1/3
        {t18::kRectangle, {"1/3", "0", "-1/6", "1/6"}, true},
        {t18::kRectangle, {"2", "0", "-1", "3"}, true},
        {t18::kRectangle, {"1", "1", "-1", "0"}, true},          // a turned rectangle: (1, 1), (-1, 1)
        {t18::kUnitSquare, {"1", "1", "-1", "0"}, false},
        {t18::kUnitSquare, {"0", "1", "-1/2", "-1/2"}, true},    // a turned unit square: (0, 1), (-1, 0)
        {t18::kUnitSquare, {"2/2", "-0/5", "-2/4", "+1/2"}, true},
        {t18::kUnitSquare, {"－１／－１", "０", "－１／２", "１／２"}, true},
        {t18::kUnitSquare, {" 1 ", "0", " - 1 / 2", "1/2"}, true},
        {t18::kUnitSquare, {"1", "0", "-0.5", "0.5"}, false},    // decimals are no answer here
        {t18::kUnitSquare, {"1", "", "-1/2", "1/2"}, false},     // an empty box is no 0
        {t18::kRectangle, {"1", "0", "0", "0"}, false},          // singular
        {t18::kRectangle, {"1", "0", "0", "1"}, false},          // the parallelogram itself
        {t18::kRectangle, {"", "", "", ""}, false},
        {t18::kUnitSquare, {"", "", "", ""}, false},
        {t18::kRectangle, {"   ", "abc", "5/0", "0/0"}, false},
        {t18::kRectangle, {"2", "0", "-1", "3abc"}, false},
        {t18::kRectangle, {"1e400", "0", "-1", "3"}, false},
        {t18::kRectangle, {"9223372036854775807", "-9223372036854775807", "9223372036854775806", "3"}, false},
        {t18::kRectangle, {std::string(10000, '7'), "0", "-1", "3"}, false},
    };
    for (const auto& c : cases) {
        const Paper p = variant3(c.type);
        ans::Score s;
        const int points = score(p, matrix("1,2,3,4,5,6,7", c.a), s);
        EXPECT_EQ(points, c.right ? 5 : 2) << c.type << " " << c.a[0] << " " << c.a[1] << " " << c.a[2] << " "
                                           << c.a[3].substr(0, 20);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.right(ans::arrayName("TxtCh3T18_3", i)), c.right);
    }
}

TEST_F(Problem18, Variant3ListAndMatrixEarnTheirPartsAndABadItemEndsTheProblem) {
    const t18::MatrixTexts right = {"1", "0", "-1/2", "1/2"}, wrong = {"1", "0", "0", "1"};
    const struct {
        std::string list;
        const t18::MatrixTexts* a;
        int points;
        bool matrixJudged;
    } cases[] = {
        {"1,2,3,4,5,6,7", &right, 5, true},
        {"1,2,3,4,5,6,7", &wrong, 2, true},
        {"1,2,3,4,5,7,6", &right, 3, true},
        {"1,2,3,4,5,6", &right, 3, true},
        {"", &right, 3, true},
        {"   ", &right, 3, true},
        {"1,2,3,4,5,6,7,", &right, 5, true},      // a final comma adds no item
        {repeated("1", 30), &right, 3, true},     // too many items: simply wrong
        {"8", &right, 0, false},                  // no step 8: nothing else is looked at
        {"8,", &right, 0, false},
        {"1,2,,3", &right, 0, false},
        {"0,1,2,3,4,5,6", &right, 0, false},
        {"abc", &right, 0, false},
        {"5/0", &right, 0, false},
        {"0/0", &right, 0, false},
        {"1e400", &right, 0, false},
        {"1,2,3,4,5,6,99999", &right, 0, false},
        {std::string(10000, '3'), &right, 0, false},
    };
    for (const auto& c : cases) {
        const Paper p = variant3(t18::kUnitSquare);
        ans::Score s;
        EXPECT_EQ(score(p, matrix(c.list, *c.a), s), c.points) << c.list.substr(0, 40);
        EXPECT_EQ(s.right("TxtCh3T18_3(0)"), c.points == 5 || c.points == 2) << c.list.substr(0, 40);
        EXPECT_EQ(s.scored("TxtCh3T18_3(1)"), c.matrixJudged) << c.list.substr(0, 40);
    }
}

TEST_F(Problem18, Variant3ReadsTheEdgesFromTheCornersAsShown) {
    Paper p = variant3(t18::kRectangle);
    // The corners say u = (2, 1), v = (0, 1): [1 0; -1 2] maps them to
    // (2, 0) and (0, 2); for the drawn u = (1, 0), v = (1, 2) it does not.
    const char* corners[] = {"2", "2", "4", "3", "4", "4", "2", "3"};
    for (int i = 1; i <= 8; ++i) p.setCaption(ans::arrayName("Labch3T18_3", i), corners[i - 1]);
    ans::Score s;
    EXPECT_EQ(score(p, matrix("1,2,3,4,5,6,7", {"1", "-1", "0", "2"}), s), 5);
}

// ------------------------------------------------------------ typing

TEST_F(Problem18, RangeWarningWhileTyping) {
    const struct {
        std::string typed;
        int steps;
        bool warns;
    } cases[] = {
        {"8,", 7, true},
        {"7,", 7, false},
        {"20,", 19, true},
        {"19,", 19, false},
        {"1,2,", 7, false},
        {"1,2,,", 7, true},   // the empty item between two commas
        {"0,", 7, true},
        {"abc,", 19, true},
        {"８，", 7, true},
        {" 3 , ", 7, false},
        {",", 7, false},      // one character: nothing to read yet
        {"8", 7, false},      // only a list that ends with ","
        {"1,8", 7, false},
        {"99999,", 19, true},
        {repeated("1", 5000) + ",", 19, false},
        {std::string(10000, '9') + ",", 19, true},
    };
    for (const auto& c : cases) EXPECT_EQ(ans::stepRangeWarning(c.typed, c.steps), c.warns) << c.typed.substr(0, 40);
}

}  // namespace
