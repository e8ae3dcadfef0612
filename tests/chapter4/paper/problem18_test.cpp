// Chapter-4 problem 18: the scripted draws of the seven variants, the key
// labels against the proof windows' content, and the step lists: every key
// through a shuffle, further valid proofs, the near misses and hostile texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "algebra/matrix.h"
#include "chapter4/paper/ch4paper.h"
#include "proof/content/proofcontent.h"
#include "platform/core/rng.h"

namespace {

using ch4::Paper;
namespace t18 = ch4::t18;

// The uniform number that makes rndInt(w, lo) draw k.
double drawOf(int k, int w, int lo) { return (k - lo + 0.5) / w; }

std::vector<double> joined(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A paper of the variant whose shuffle keeps the steps in their own order
// (position p shows step p - 1), then the variant's own draws.
Paper drawnVariant(int variant, const std::vector<double>& more = {}) {
    rnd::script(joined(joined({drawOf(variant, 7, 1)}, std::vector<double>(t18::steps(variant), 0.0)), more));
    Paper p;
    ch4::set4T18(p);
    rnd::clearScript();
    return p;
}

// Variant 1's nine entries as draws (truncation toward zero: -3 comes from
// the values in (-4, -3]).
std::vector<double> entryDraws(const std::vector<int>& m) {
    std::vector<double> out;
    for (int e : m) out.push_back((e + (e < 0 ? -0.5 : 0.5) + 9) / 18);
    return out;
}

std::string joined(const std::vector<int>& steps) {
    std::string out;
    for (int s : steps) out += (out.empty() ? "" : ",") + std::to_string(s);
    return out;
}

int scored(const Paper& p, const std::string& text, ans::Score* out = nullptr) {
    ans::Score s;
    const int points = ch4::T18score(p, {{t18::listBox(p.T18Variant), text}}, s);
    if (out) *out = s;
    return points;
}

class Ch4Problem18 : public ::testing::Test {
 protected:
    void TearDown() override { rnd::clearScript(); }
};

// ------------------------------------------------------------ draws

TEST_F(Ch4Problem18, EachVariantDrawsItsStepOrderForItsWindow) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        rnd::seed(seed);
        Paper p;
        ch4::set4T18(p);
        const int n = t18::steps(p.T18Variant);
        std::vector<int> shown(p.StepOrder.begin() + 1, p.StepOrder.begin() + 1 + n);
        std::sort(shown.begin(), shown.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(shown[i], i) << seed;
        for (int k = n + 1; k <= 25; ++k) EXPECT_EQ(p.StepOrder[k], 0) << seed;
        EXPECT_EQ(ch4::proofInput(p).order, p.StepOrder) << seed;
    }
}

TEST_F(Ch4Problem18, VariantOneShowsSignedEntriesAndNeverASingularOrSymmetricMatrix) {
    // +0 is shown with its sign.
    Paper p = drawnVariant(1, entryDraws({3, -5, 0, 1, 2, 4, -2, 7, 6}));
    const char* want[] = {"+3", "-5", "+0", "+1", "+2", "+4", "-2", "+7", "+6"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.caption(ans::arrayName("Lab4T18_1", i)), want[i]) << i;
    // Singular: a11 = 5 is lowered once, which mends it here.
    p = drawnVariant(1, entryDraws({5, 1, 2, 5, 1, 2, 0, 3, 1}));
    EXPECT_EQ(p.caption("Lab4T18_1(0)"), "+4");
    EXPECT_NE(alg::det3(p.T18Matrix), 0);
    // Still singular after the a11 step (a whole row of zeros), then
    // symmetric: both are drawn again.
    p = drawnVariant(1, joined(joined(entryDraws({1, 2, 3, 0, 0, 0, 4, 5, 6}), entryDraws({2, 1, 0, 1, 3, 1, 0, 1, 4})),
                        entryDraws({2, 1, 0, 0, 3, 1, 5, 1, 4})));
    EXPECT_EQ(p.T18Matrix, (std::array<long long, 9>{2, 1, 0, 0, 3, 1, 5, 1, 4}));
    EXPECT_EQ(p.caption("Lab4T18_1(6)"), "+5");
}

TEST_F(Ch4Problem18, VariantFourWritesTheCaseTheOtherIndexesAndTheParticularOne) {
    const struct {
        int kase, particular;
        const char* labels[5];
    } rows[] = {{1, 3, {"2", "1", "3", "1", "3"}}, {2, 2, {"1", "2", "3", "2", "2"}}, {3, 1, {"1", "3", "2", "3", "1"}}};
    for (const auto& r : rows) {
        const Paper p = drawnVariant(4, {drawOf(r.kase, 3, 1), drawOf(r.particular, 3, 1)});
        EXPECT_EQ(p.T18Case, r.kase);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p.caption(ans::arrayName("Labch4T18_3", i)), r.labels[i]) << r.kase;
    }
}

TEST_F(Ch4Problem18, VariantsFiveToSevenShowTheConditionWithMinusAb) {
    const struct {
        int variant, a, b;
        double sign;
        const char* labels[4];
    } rows[] = {
        {5, 3, 5, 0.2, {"-8", "+15", "3", "-5"}},  // A^2 - 8A + 15E = O: (3E - A)(-5E + A)
        {6, 2, 7, 0.7, {"+5", "-14", "2", "7"}},
        {7, 8, 9, 0.1, {"-17", "+72", "8", "-9"}},
    };
    for (const auto& r : rows) {
        const Paper p = drawnVariant(r.variant, {drawOf(r.a, 9, 1), drawOf(r.b, 9, 1), r.sign});
        EXPECT_EQ(p.T18Variant, r.variant);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(p.caption(ans::arrayName("Labch4T18_5", i)), r.labels[i]) << r.variant;
    }
    // b = a is drawn again; b = -a cannot come out, as a + b = 0 would make
    // the claim false.
    const Paper p = drawnVariant(5, {drawOf(4, 9, 1), drawOf(4, 9, 1), drawOf(6, 9, 1), 0.9});
    EXPECT_EQ(p.T18A, 4);
    EXPECT_EQ(p.T18B, 6);
}

// ------------------------------------------------------------ keys

// Each key label is its proof's keys in the window's content, the orders of
// the design.
TEST_F(Ch4Problem18, KeyLabelsAreTheProofWindowsTable) {
    const Paper p = drawnVariant(3);
    const struct {
        const char* label;
        int variant, kase;
        const char* design;
    } rows[] = {
        {"ch4T18_1JD", 1, 1, "#1,2,3,4,5,6,7,8#1,2,3,4,5,7,6,8#9,4,10,11,12,8#9,4,10,13,8#"},
        {"ch4T18_3JD", 3, 1, "#1,2,3,4,5,6,7,8#9,10,11,12,13,14#"},
        {"ch4T18_4JD(0)", 4, 1, "#1,2,3,4,5,6,7#1,2,3,4,8,9,10,11,14,15,18#"},
        {"ch4T18_4JD(1)", 4, 2, "#1,2,3,4,5,6,19#1,2,3,4,8,9,10,12,14,16,18#"},
        {"ch4T18_4JD(2)", 4, 3, "#1,2,3,4,5,6,20#1,2,3,4,8,9,10,13,14,17,18#"},
        {"ch4T18_5JD", 5, 1, "#1,2,3,4,5#"},
        {"ch4T18_6JD", 6, 1, "#6,7,8,9,10,11#"},
        {"ch4T18_7JD", 7, 1, "#12,13,14,15,16,17,18,19#"},
    };
    for (const auto& r : rows) {
        proof::Statement s;
        s.keys = t18::keys(r.variant, r.kase);
        EXPECT_EQ(p.caption(r.label), "#" + proof::keyList(s) + "#") << r.label;
        EXPECT_EQ(p.caption(r.label), r.design) << r.label;
    }
    // Variant 2: four forms of the first claim, six of the second, as the
    // design lists them.
    const std::string x[] = {"10,3", "11,12", "11,3"};
    const std::string y[] = {"15,17,19", "15,18,19", "16,17,19", "16,18,19", "16,18,20"};
    std::vector<std::string> seqs = {"1,2,3,4,5,6"};
    for (const auto& a : x)
        for (const auto& b : y) seqs.push_back("7,8,9," + a + ",14," + b + ",6");
    for (const auto& a : x)
        for (const auto& b : y) seqs.push_back("14," + b + ",6,7,8,9," + a);
    for (const auto& b : y) seqs.push_back("1,2,3,14," + b + ",6");
    for (const auto& b : y) seqs.push_back("14," + b + ",6,1,2,3");
    for (const auto& a : x) seqs.push_back("7,8,9," + a + ",4,5,6");
    std::string key;
    for (const auto& q : seqs) key += (key.empty() ? "" : "#") + q;
    EXPECT_EQ(key.size(), 1023u);
    EXPECT_EQ(p.caption("ch4T18_2JD"), key);
    proof::Statement s2;
    s2.keys = t18::keys(2);
    EXPECT_EQ(p.caption("ch4T18_2JD"), proof::keyList(s2));
}

// ------------------------------------------------------------ step lists

// Every key of every variant (variant 4 in each case) scores 5 through a
// shuffle; the last step left out, the order reversed, a step twice, a
// distractor added each score 0.
TEST_F(Ch4Problem18, EveryKeyScoresThroughTheShuffleAndNoNearMissDoes) {
    for (int variant = 1; variant <= 7; ++variant) {
        for (int kase = 1; kase <= (variant == 4 ? 3 : 1); ++kase) {
            rnd::seed(100 + variant);
            rnd::script({drawOf(variant, 7, 1)});
            Paper p;
            ch4::set4T18(p);
            if (variant == 4) p.setCaption("Labch4T18_3(1)", std::to_string(kase));
            const int n = t18::steps(variant);
            const auto& orders = t18::keys(variant, kase);
            ASSERT_FALSE(orders.empty()) << variant;
            std::set<int> used;
            for (const auto& o : orders) used.insert(o.begin(), o.end());
            const auto shown = [&p, n](std::vector<int> steps) {
                return ans::displayList(steps, p.StepOrder, n);
            };
            for (const auto& o : orders) {
                EXPECT_EQ(scored(p, shown(o)), 5) << variant << " " << joined(o);
                std::vector<int> less(o.begin(), o.end() - 1), reversed(o.rbegin(), o.rend()), twice = o, more = o;
                twice.push_back(o.front());
                for (int s = 1; s <= n; ++s)
                    if (!used.count(s)) {
                        more.push_back(s);
                        break;
                    }
                for (const auto& wrong : {less, reversed, twice, more})
                    EXPECT_EQ(scored(p, shown(wrong)), 0) << variant << " " << joined(wrong);
            }
        }
    }
}

// Orders beyond the design's that are valid proofs earn the points; their
// near misses, where a step stands before what it uses or a "所以" step away
// from its reason, earn nothing.
TEST_F(Ch4Problem18, FurtherValidOrdersScoreAndTheirNearMissesDoNot) {
    const struct {
        int variant;
        const char* steps;  // display numbers, which here are the steps
        int points;
    } rows[] = {
        {1, "4,9,10,11,12,8", 5},              // the determinant before B = AK
        {1, "9,10,4,11,12,8", 0},              // 10 before 4, which it uses
        {2, "7,9,8,10,3,4,5,6", 5},            // the two ranks in either order
        {2, "14,18,16,20,6,7,9,8,11,12", 5},
        {2, "14,15,7,8,9,10,3,17,19,6", 5},    // the two systems interleaved
        {2, "7,8,9,10,3,14,15,17,19", 0},      // the second claim not concluded
        {2, "7,8,9,10,3,14,15,19,17,6", 0},    // 19 before 17, which it uses
        {3, "1,2,3,6,7,4,5,8", 5},             // the two inclusions in either order
        {3, "1,4,5,2,3,6,7,8", 5},
        {3, "1,9,10,11,12,13,14", 5},          // with step 1, which step 10 uses
        {3, "9,1,10,11,12,13,14", 5},
        {3, "9,10,1,11,12,13,14", 5},          // step 1 only restates the statement
        {3, "1,6,7,2,3,4,5,8", 0},             // 7 before 3, which it uses
        {3, "1,4,2,3,5,6,7,8", 0},             // 5 ("所以") not right after 4
        {4, "2,3,1,4,5,6,7", 5},               // 1 and 2, 3 in either order
        {4, "2,1,3,4,5,6,7", 0},               // "所以" of step 3 not after step 2
        {5, "4,1,2,3,5", 5},                   // the two inequalities in either order
        {5, "1,4,2,3,5", 0},
        {6, "6,8,7,9,10,11", 5},               // dimension and columns in either order
        {6, "8,6,7,9,10,11", 0},               // step 6 announces the system
    };
    for (const auto& r : rows) {
        const Paper p = r.variant == 4 ? drawnVariant(4, {drawOf(1, 3, 1), drawOf(1, 3, 1)}) : drawnVariant(r.variant);
        EXPECT_EQ(scored(p, r.steps), r.points) << r.variant << " " << r.steps;
    }
}

TEST_F(Ch4Problem18, ARunInsideAnAcceptedOrderOrAcrossTwoEarnsNothing) {
    const Paper p = drawnVariant(1);  // display number p shows step p
    const struct {
        const char* text;
        int points;
    } rows[] = {
        {"1,2,3,4,5,6,7,8", 5}, {" 1, 2 ,3,4,5,6,7,8 ", 5}, {"１，２，3,4,5,6,7,8", 5},
        {"2,3,4,5,6", 0},       // a run inside an order
        {"1,2,3,4,5,6,7,8,9", 0},  // two orders run together
        {"8,7,6,5,4", 0},
    };
    for (const auto& r : rows) EXPECT_EQ(scored(p, r.text), r.points) << r.text;
    const Paper v2 = drawnVariant(2);
    EXPECT_EQ(scored(v2, "4,15,17,19,6,7"), 0);  // a run of "14,15,17,19,6,7,8,9,10,3"
    EXPECT_EQ(scored(v2, "14,15,17,19,6,7,8,9,10,3"), 5);
}

TEST_F(Ch4Problem18, VariantFourTakesTheKeyOfTheCaseShown) {
    Paper p = drawnVariant(4, {drawOf(2, 3, 1), drawOf(1, 3, 1)});
    EXPECT_EQ(scored(p, "1,2,3,4,5,6,19"), 5);
    for (const char* kase : {"1", "3", "", "2.5", "x"}) {
        p.setCaption("Labch4T18_3(1)", kase);
        EXPECT_EQ(scored(p, "1,2,3,4,5,6,19"), 0) << kase;
    }
}

TEST_F(Ch4Problem18, HostileListsEarnNothingAndTurnTheBoxRed) {
    const Paper p = drawnVariant(5);
    std::string many;
    for (int i = 0; i < 26; ++i) many += "1,";
    const std::string rows[] = {"", " ", "abc", "1,2,3,4,", "1,2,3,4,5,", "1,,2,3,4,5", ",1,2,3,4,5",
                                "1,2,3,4,5.0x", "1,2,3,4,4.5", "1,2,3,4,5.5", "1,2,3,4,1e400",
                                "1,2,3,4,99999999999999999999", "1,2,3,4,20", "1,2,3,4,0", "1,2,3,4,-5",
                                "1 2,3,4,5", many + "1", std::string(10000, '1'), "5/0"};
    for (const std::string& text : rows) {
        ans::Score s;
        EXPECT_EQ(scored(p, text, &s), 0) << text.substr(0, 40);
        EXPECT_TRUE(s.scored("TxtCh4T18_5"));
        EXPECT_FALSE(s.right("TxtCh4T18_5"));
    }
    ans::Score s;
    EXPECT_EQ(scored(p, "1,2,3,4,5", &s), 5);
    EXPECT_TRUE(s.right("TxtCh4T18_5"));
    // Only the shown variant's box is read.
    ans::Score other;
    EXPECT_EQ(ch4::T18score(p, {{"TxtCh4T18_6", "6,7,8,9,10,11"}}, other), 0);
    EXPECT_FALSE(other.scored("TxtCh4T18_6"));
    EXPECT_EQ(ch4::T18score(Paper{}, {}, other), 0);  // no paper drawn
}

TEST_F(Ch4Problem18, TheKeyAnswerIsTheFirstKeyInDisplayNumbers) {
    rnd::seed(7);
    for (int i = 0; i < 30; ++i) {
        Paper p;
        ch4::set4T18(p);
        const auto keys = p.keyAnswers();
        const std::string box = t18::listBox(p.T18Variant);
        ASSERT_TRUE(keys.count(box)) << p.T18Variant;
        EXPECT_EQ(scored(p, keys.at(box)), 5) << p.T18Variant;
    }
}

}  // namespace
