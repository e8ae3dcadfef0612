// Chapter-5 problem 18: the scripted draws of the five variants, the key
// labels against the proof windows' content, and the step lists: every
// accepted order through a shuffle, the near misses and hostile texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "proof/content/proofcontent.h"
#include "platform/core/rng.h"

namespace {

using ch5::Paper;
namespace t18 = ch5::t18;

// The uniform number that makes rndInt(w, lo) draw k.
double drawOf(int k, int w, int lo) { return (k - lo + 0.5) / w; }

std::vector<double> joined(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Draws that keep a shuffle of n steps in the steps' own order.
std::vector<double> inOrder(int n) { return std::vector<double>(n, 0.0); }

Paper drawnVariant(int variant, const std::vector<double>& draws) {
    rnd::script(joined({drawOf(variant, 5, 1)}, draws));
    Paper p;
    ch5::setT18(p);
    rnd::clearScript();
    return p;
}

int scored(const Paper& p, const std::string& text, ans::Score* out = nullptr) {
    ans::Score s;
    const int points = ch5::T18score(p, {{t18::listBox(p.T18Variant), text}}, s);
    if (out) *out = s;
    return points;
}

// A P whose entries truncate(7u - 3) give the identity: every non-zero
// entry needs u in its unit, 0 the middle of [0, 1) twice as wide.
std::vector<double> identityP() {
    std::vector<double> out;
    for (int i = 0; i < 9; ++i) out.push_back(i % 4 == 0 ? 4.5 / 7 : 3.5 / 7);
    return out;
}

// The shear P with rows (1,1,0), (0,1,1), (0,0,1): determinant 1.
std::vector<double> shearP() {
    const int m[9] = {1, 1, 0, 0, 1, 1, 0, 0, 1};
    std::vector<double> out;
    for (int e : m) out.push_back((e + 3.5) / 7);
    return out;
}

TEST(Ch5Problem18, EachVariantComesWithItsStepCountAndBox) {
    for (int v = 1; v <= 5; ++v) {
        rnd::seed(v);
        Paper p;
        // Variant 3 has no numbers: enough draws for any variant.
        rnd::script({drawOf(v, 5, 1)});
        ch5::setT18(p);
        rnd::clearScript();
        EXPECT_EQ(p.T18Variant, v);
        const int n = t18::steps(v);
        std::multiset<int> shown(p.StepOrder.begin() + 1, p.StepOrder.begin() + 1 + n);
        std::multiset<int> all;
        for (int s = 0; s < n; ++s) all.insert(s);
        EXPECT_EQ(shown, all) << v;
    }
    EXPECT_EQ((std::vector<int>{t18::steps(1), t18::steps(2), t18::steps(3), t18::steps(4), t18::steps(5)}),
              (std::vector<int>{12, 15, 20, 9, 12}));
}

// The paper's StepOrder takes slots 1..N, the slots above stay empty, and
// the proof window is handed it.
TEST(Ch5Problem18, TheShuffleFillsOnlyItsOwnSlotsForTheWindow) {
    rnd::seed(3);  // a, b and w after the shuffle
    rnd::script(joined({drawOf(4, 5, 1)}, joined({0.99, 0.5, 0.0}, inOrder(6))));
    Paper q;
    ch5::setT18(q);
    rnd::clearScript();
    // Position 1 took the last of nine steps, position 2 the middle one of eight.
    const auto order = ch5::proofInput(q).order;
    EXPECT_EQ(order[1], 8);
    EXPECT_EQ(order[2], 4);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(order[d], q.StepOrder[d]);
    for (int d = 10; d <= 25; ++d) EXPECT_EQ(order[d], 0) << d;
}

// Drawn (2, 2, 2) with all signs turned: the repair gives (-2, -1, 4); a
// draw below one half then copies d1 into d2.
TEST(Ch5Problem18, VariantOneRepairsItsEigenvaluesAndMayDoubleOne) {
    const std::vector<double> d222 = {drawOf(2, 3, 1), drawOf(2, 3, 1), drawOf(2, 3, 1), drawOf(3, 3, 1)};
    for (const auto& [u, eigen] : {std::pair{0.7, std::vector<std::string>{"-2", "-1", "4"}},
                                   std::pair{0.2, std::vector<std::string>{"-2", "-2", "4"}}}) {
        const Paper p = drawnVariant(1, joined(joined(inOrder(12), d222), joined({u}, shearP())));
        EXPECT_EQ(p.caption("Lab5T18_1(9)"), eigen[0]);
        EXPECT_EQ(p.caption("Lab5T18_1(10)"), eigen[1]);
        EXPECT_EQ(p.caption("Lab5T18_1(11)"), eigen[2]);
    }
    // (1, 3, 2) with the second negated stays as it is; A = P D P^-1 for the
    // shear P is (1,-4,4; 0,-3,5; 0,0,2).
    const Paper p = drawnVariant(1, joined(joined(inOrder(12), {drawOf(1, 3, 1), drawOf(3, 3, 1), drawOf(2, 3, 1),
                                                         drawOf(1, 3, 1), drawOf(2, 3, 1), 0.9}),
                                    shearP()));
    const std::vector<std::string> a = {"1", "-4", "4", "0", "-3", "5", "0", "0", "2", "1", "-3", "2"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p.caption(ans::arrayName("Lab5T18_1", i)), a[i]) << i;
}

// The identity P gives a diagonal A, 3 non-zero entries: P is drawn again.
// A singular P is drawn again before its inverse is looked at.
TEST(Ch5Problem18, VariantOneRedrawsASparseOrSingularMatrix) {
    const std::vector<double> d = {drawOf(1, 3, 1), drawOf(3, 3, 1), drawOf(2, 3, 1), drawOf(1, 3, 1),
                                   drawOf(2, 3, 1), 0.9};
    const std::vector<double> zero(9, 3.5 / 7);
    const Paper p = drawnVariant(1, joined(joined(inOrder(12), d), joined(joined(identityP(), zero), shearP())));
    EXPECT_EQ(p.caption("Lab5T18_1(1)"), "-4");
    const auto& m = p.T18Matrix;
    EXPECT_GE(std::count_if(m.begin(), m.end(), [](long long e) { return e != 0; }), 5);
}

TEST(Ch5Problem18, VariantTwoBuildsOneOfItsSevenMatrices) {
    // D = (1, 2, 3): A = (21,-6,0; -6,18,-6; 0,-6,15), eigenvalues 9, 18, 27.
    Paper p = drawnVariant(2, joined(inOrder(15), {drawOf(1, 3, 1), drawOf(2, 3, 1), drawOf(3, 3, 1)}));
    const std::vector<std::string> a = {"21", "-6", "0", "-6", "18", "-6", "0", "-6", "15", "9", "18", "27"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p.caption(ans::arrayName("Lab5T18_2", i)), a[i]) << i;
    // (2, 2, 2) draws the third again until it differs: 2, then 3.
    p = drawnVariant(2, joined(inOrder(15), {drawOf(2, 3, 1), drawOf(2, 3, 1), drawOf(2, 3, 1), drawOf(2, 3, 1),
                                      drawOf(3, 3, 1)}));
    EXPECT_EQ(p.caption("Lab5T18_2(11)"), "27");
    EXPECT_EQ(p.caption("Lab5T18_2(0)"), "22");
    // (2, 2, 1) is sorted to (1, 2, 2).
    p = drawnVariant(2, joined(inOrder(15), {drawOf(2, 3, 1), drawOf(2, 3, 1), drawOf(1, 3, 1)}));
    EXPECT_EQ(p.caption("Lab5T18_2(9)") + " " + p.caption("Lab5T18_2(10)") + " " + p.caption("Lab5T18_2(11)"),
              "9 18 18");
}

TEST(Ch5Problem18, VariantsThreeAndFiveDrawTheirStatement) {
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(drawnVariant(3, {drawOf(t, 3, 1)}).T18Statement, t - 1);
    // Variant 5: the statement, then r = truncate(19u - 9) without -1, 0, 1.
    const double r3 = (3 + 9 + 0.5) / 19, rm2 = (-2 + 9 - 0.5) / 19, r0 = 9.5 / 19;
    Paper p = drawnVariant(5, {0.2, r0, r3});
    EXPECT_EQ(p.T18Statement, 0);
    EXPECT_EQ(p.caption("Lab5T18_5(0)") + " " + p.caption("Lab5T18_5(1)") + " " + p.caption("Lab5T18_5(2)"),
              "+6 +8 +3");
    p = drawnVariant(5, {0.8, rm2});
    EXPECT_EQ(p.T18Statement, 1);
    EXPECT_EQ(p.caption("Lab5T18_5(0)") + " " + p.caption("Lab5T18_5(1)") + " " + p.caption("Lab5T18_5(2)"),
              "-4 +3 -2");
}

// a = 2, b = 3 and the three bands of w.
TEST(Ch5Problem18, VariantFourWritesTheCoefficientsAndRoots) {
    const double a2 = 0.5 / 9, b3 = 1.5 / 9;
    const struct {
        double w;
        const char* labels;
    } cases[] = {{0.5, "-5 +6 2 3"}, {0.2, "+5 +6 -2 -3"}, {0.8, "-1 -6 -2 3"}};
    for (const auto& c : cases) {
        const Paper p = drawnVariant(4, joined(inOrder(9), {a2, b3, c.w}));
        std::string got;
        for (int i = 0; i < 4; ++i) got += (i ? " " : "") + p.caption(ans::arrayName("Lab5T18_4", i));
        EXPECT_EQ(got, c.labels) << c.w;
    }
    // b equal to a is drawn again from 1..9.
    const Paper p = drawnVariant(4, joined(inOrder(9), {a2, a2, 0.5 / 9, 0.5}));
    EXPECT_EQ(p.caption("Lab5T18_4(3)"), "1");
}

// The key labels show the proof windows' keys, the design's orders.
TEST(Ch5Problem18, KeyLabelsAreTheWindowsTable) {
    const Paper p = drawnVariant(3, {drawOf(2, 3, 1)});
    const auto content = [](int variant, int statement) {
        proof::Statement s;
        s.keys = t18::keys(variant, statement);
        return "#" + proof::keyList(s) + "#";
    };
    const struct {
        std::string shown;
        int variant, statement;
        const char* design;
    } rows[] = {
        {p.caption("ch5T18_1JD(0)"), 1, 0, "#1,2,3,4#"},
        {p.caption("ch5T18_1JD(1)"), 1, 1, "#1,2,3,5,6,7,8,9#"},
        {p.caption("ch5T18_2JD"), 2, 0, "#1,2,3,4#5,6,7,8,9#"},
        {p.caption("ch5T18_3JD"), 3, 1, "#7,8,9,10,11,12,13,14,15#"},
        {p.caption("ch5T18_4JD"), 4, 0, "#1,2,3,4,5,6,7,8,9#1,2,3,4,5,6,8,7,9#1,2,3,5,4,6,7,8,9#1,2,3,5,4,6,8,7,9#"},
        {t18::keyCaption("ch5T18_3JD", 0), 3, 0, "#1,2,3,4#"},
        {t18::keyCaption("ch5T18_3JD", 2), 3, 2, "#16,17,18,19,7,8,9,10,11,12,13,14,15,20#"},
        {t18::keyCaption("ch5T18_5JD", 0), 5, 0, "#1,2,3,4,5#2,3,1,4,5#"},
        {t18::keyCaption("ch5T18_5JD", 1), 5, 1, "#6,7,8,9,10,11,12#"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.shown, content(r.variant, r.statement)) << r.design;
        EXPECT_EQ(r.shown, r.design);
    }
}

// Every key of every statement, typed in display numbers through a real
// shuffle, earns 5 and a green box; another statement's key earns nothing.
TEST(Ch5Problem18, EveryKeyScoresThroughTheShuffle) {
    int checked = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        rnd::seed(seed);
        Paper p;
        ch5::setT18(p);
        const int v = p.T18Variant;
        const int statements = v == 1 ? 2 : v == 3 ? 3 : v == 5 ? 2 : 1;
        const int own = v == 1 ? t18::eigenvalueCase(p.caption("Lab5T18_1(9)"), p.caption("Lab5T18_1(10)"),
                                                     p.caption("Lab5T18_1(11)"))
                               : p.T18Statement;
        for (int st = 0; st < statements; ++st)
            for (const auto& order : t18::keys(v, st)) {
                const std::string list = ans::displayList(order, p.StepOrder, t18::steps(v));
                const int points = scored(p, list);
                EXPECT_EQ(points, st == own ? 5 : 0) << seed << " " << v << " " << st << " " << list;
                ++checked;
            }
        std::map<std::string, std::string> keys;
        ch5::keyAnswers18(p, keys);
        EXPECT_EQ(scored(p, keys.at(t18::listBox(v))), 5) << seed;
    }
    EXPECT_GT(checked, 400);
}

// Variant 2 in the steps' own order: display number = step number.
TEST(Ch5Problem18, OnlyAWholeProofScores) {
    const Paper p = drawnVariant(2, joined(inOrder(15), {drawOf(1, 3, 1), drawOf(2, 3, 1), drawOf(3, 3, 1)}));
    const struct {
        std::string text;
        int points;
    } cases[] = {
        {"1,2,3,4", 5},
        {"5,6,7,8,9", 5},
        {"  5, 6 ,7,8 ,9  ", 5},     // blanks around items
        {"５，６，７，８，９", 5},   // typed through an input method
        {"5,6,7,8", 0},              // part of a proof
        {"6,7,8,9", 5},              // without step 5, which only announces
        {"2,3,4", 5},
        {"6,7,9", 0},                // a minor missing
        {"2,4", 0},                  // the eigenvalues missing
        {"1,2,3,4,10", 0},           // a distractor added
        {"1,2,3,4,", 0},             // a final comma
        {",1,2,3,4", 0},
        {"1,2,,3,4", 0},             // an empty item
        {"1,2,3,4,4", 0},            // a step twice
        {"1,2,3,16", 0},             // out of range
        {"0,1,2,3,4", 0},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1", 0},  // more items than steps
        {"1,2.5,3,4", 0},            // not whole
        {"1,2,3,4abc", 0},
        {"1;2;3;4", 0},
        {"", 0},
        {"   ", 0},
        {"99999999999999999999,1,2,3", 0},
        {std::string(10000, '1'), 0},
        {std::string(5000, ','), 0},
    };
    for (const auto& c : cases) {
        ans::Score s;
        EXPECT_EQ(scored(p, c.text, &s), c.points) << c.text.substr(0, 40);
        ASSERT_TRUE(s.scored("TxtCh5T18_2"));
        EXPECT_EQ(s.right("TxtCh5T18_2"), c.points == 5) << c.text.substr(0, 40);
    }
}

// Variant 1's key follows the eigenvalues as the sheet shows them.
TEST(Ch5Problem18, VariantOneKeysByItsEigenvalues) {
    const std::vector<double> d = {drawOf(2, 3, 1), drawOf(2, 3, 1), drawOf(2, 3, 1), drawOf(3, 3, 1)};
    const Paper same = drawnVariant(1, joined(joined(inOrder(12), d), joined({0.2}, shearP())));  // -2, -2, 4
    const Paper apart = drawnVariant(1, joined(joined(inOrder(12), d), joined({0.7}, shearP())));  // -2, -1, 4
    EXPECT_EQ(scored(same, "1,2,3,5,6,7,8,9"), 5);
    EXPECT_EQ(scored(same, "1,2,3,4"), 0);
    EXPECT_EQ(scored(apart, "1,2,3,4"), 5);
    EXPECT_EQ(scored(apart, "1,2,3,5,6,7,8,9"), 0);
}

// Variant 3 and 5 take only the proof of the statement shown.
TEST(Ch5Problem18, VariantsThreeAndFiveKeyByStatement) {
    for (int t = 0; t < 3; ++t) {
        const Paper p = drawnVariant(3, joined({drawOf(t + 1, 3, 1)}, inOrder(20)));
        EXPECT_EQ(scored(p, "1,2,3,4"), t == 0 ? 5 : 0) << t;
        EXPECT_EQ(scored(p, "7,8,9,10,11,12,13,14,15"), t == 1 ? 5 : 0) << t;
        EXPECT_EQ(scored(p, "16,17,18,19,7,8,9,10,11,12,13,14,15,20"), t == 2 ? 5 : 0) << t;
        EXPECT_EQ(scored(p, "7,8,9,10"), 0) << t;
    }
    const double r3 = (3 + 9 + 0.5) / 19;
    const Paper s0 = drawnVariant(5, joined({0.2, r3}, inOrder(12)));
    const Paper s1 = drawnVariant(5, joined({0.8, r3}, inOrder(12)));
    EXPECT_EQ(scored(s0, "2,3,1,4,5"), 5);
    EXPECT_EQ(scored(s0, "2,1,3,4,5"), 0);  // step 3 ("于是") no longer after step 2
    EXPECT_EQ(scored(s0, "6,7,8,9,10,11,12"), 0);
    EXPECT_EQ(scored(s1, "6,7,8,9,10,11,12"), 5);
    EXPECT_EQ(scored(s1, "1,2,3,4,5"), 0);
    EXPECT_EQ(scored(s1, "6,7,8,9,1"), 0);
    // Steps 7, 8 with 9, and 10 use only step 6 and may come in any order.
    EXPECT_EQ(scored(s1, "6,8,9,7,10,11,12"), 5);
    EXPECT_EQ(scored(s1, "6,10,7,8,9,11,12"), 5);
    EXPECT_EQ(scored(s1, "6,9,8,7,10,11,12"), 0);  // 9 before 8, which it uses
    EXPECT_EQ(scored(s1, "7,6,8,9,10,11,12"), 0);  // 7 before 6, which it uses
    // Statement 0 of variant 3: step 2 or 3 alone proves the similarity.
    const Paper v3 = drawnVariant(3, joined({drawOf(1, 3, 1)}, inOrder(20)));
    EXPECT_EQ(scored(v3, "1,2,4"), 5);
    EXPECT_EQ(scored(v3, "1,3,4"), 5);
    EXPECT_EQ(scored(v3, "1,3,2,4"), 5);
    EXPECT_EQ(scored(v3, "2,1,4"), 5);  // step 1 only says what similarity means
    EXPECT_EQ(scored(v3, "2,5,4"), 0);  // a distractor between
    EXPECT_EQ(scored(v3, "1,2,3"), 0);
}

TEST(Ch5Problem18, NoPaperScoresNothing) {
    const Paper p;
    ans::Score s;
    EXPECT_EQ(ch5::T18score(p, {{"TxtCh5T18_1", "1,2,3,4"}}, s), 0);
    EXPECT_TRUE(s.boxes.empty());
}

}  // namespace
