// Problems 16 and 17 of the chapter-5 paper: the draws (with the values the
// ends of the uniform range give), the eigenvectors behind the figures of
// problem 16, its reading of an answer as a number or a fraction, and the
// definiteness and semi-axis rules of problem 17.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "platform/core/rng.h"

namespace ch5 {
namespace {

// Loads u as the script for the random generator, lets set draw from it onto a fresh Paper, and
// returns that Paper. The script is shared state: it must be loaded before set draws and cleared
// afterwards, or it would still be in place for later tests.
Paper drawnWith(void (*set)(Paper&), const std::vector<double>& u) {
    rnd::script(u);
    Paper p;
    set(p);
    rnd::clearScript();
    return p;
}

std::vector<std::string> labels17(const Paper& p) {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) out.push_back(p.caption(arrayName("Labch5T17", i)));
    return out;
}

// The rows fit draws in the order a, d, c, kind, with 4u-2 and 6u-3 cut toward zero. In the third
// row 0.2 gives a = -1; 0.3 gives d = -1, equal to a, so 0.1 replaces it with -2; 0.6 gives c = 0,
// so 0.8 replaces it with 1; 0.99 gives kind 4. A changed draw order would put values on the wrong
// entries.
TEST(Ch5Problems16to17, DrawsOfProblem16) {
    struct Case {
        std::vector<double> u;
        int a, c, d, kind;
    } cases[] = {
        // u = 0 everywhere: the bottom of each range.
        {{0, 0, 0, 0}, -2, -2, -3, 1},
        // a = 0 and d = 0 or d = a are drawn again.
        {{0.5, 0.75, 0.5, 0.7, 0.9, 0.1, 0.3}, 1, -1, 2, 2},
        {{0.2, 0.3, 0.1, 0.6, 0.8, 0.99}, -1, 1, -2, 4},
        {{0.9, 0.2, 0.8, 0.5}, 1, 1, -1, 3},
    };
    for (const Case& k : cases) {
        const Paper p = drawnWith(setT16, k.u);
        // The matrix is upper triangular, so its eigenvalues are the diagonal entries a and d, and
        // c matters only to the eigenvectors.
        EXPECT_EQ(p.T16Matrix, (std::array<std::array<int, 2>, 2>{{{k.a, k.c}, {0, k.d}}})) << k.u[0];
        EXPECT_EQ(p.T16Kind, k.kind) << k.u[0];
        EXPECT_EQ(p.caption("T16Matrix(0)"), plain(k.a));
        EXPECT_EQ(p.caption("T16Matrix(1)"), plain(k.c));
        EXPECT_EQ(p.caption("T16Matrix(2)"), "0");
        EXPECT_EQ(p.caption("T16Matrix(3)"), plain(k.d));
        EXPECT_EQ(p.caption("T16Kind"), plain(k.kind));
    }
}

// lambda1 is the larger diagonal entry in these rows, and w1 belongs to it. The vector for a is
// (1, 0); the one for d is (c, d-a) scaled to length 1 with a positive first part. For a = 1, c =
// 1, d = -1 that is (1, -2)/sqrt(5) = (0.4472, -0.8944).
TEST(Ch5Problems16to17, EigenvectorsOfTheWorkedExamples) {
    struct Case {
        int a, c, d;
        double l1, l2;
        std::array<double, 2> w1, w2;
    } cases[] = {
        {1, -1, 2, 2, 1, {0.7071, -0.7071}, {1, 0}},
        {-1, 1, -2, -1, -2, {1, 0}, {0.7071, -0.7071}},
        {1, 1, -1, 1, -1, {1, 0}, {0.4472, -0.8944}},
    };
    for (const Case& k : cases) {
        const t16::Eigen e = t16::eigen({{{k.a, k.c}, {0, k.d}}});
        EXPECT_DOUBLE_EQ(e.lambda1, k.l1);
        EXPECT_DOUBLE_EQ(e.lambda2, k.l2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(e.w1[i], k.w1[i], 1e-4) << k.a << k.c << k.d;
            EXPECT_NEAR(e.w2[i], k.w2[i], 1e-4) << k.a << k.c << k.d;
        }
    }
}

// The sign kinds want -1, 0 or 1 and not the value itself: a = -1 and d = -2 have trace -3, so
// "-1" is right and "-3" is wrong. c is not an argument, because it changes neither the
// eigenvalues nor their sum or product.
TEST(Ch5Problems16to17, Problem16ReadsANumberOrAFraction) {
    using t16::Kind;
    struct Case {
        int a, d, kind;
        const char* typed;
        bool right;
    } cases[] = {
        // Either eigenvalue, in any form of the number.
        {1, 2, Kind::Eigenvalue, "2", true},
        {1, 2, Kind::Eigenvalue, "1", true},
        {1, 2, Kind::Eigenvalue, "+2", true},
        {1, 2, Kind::Eigenvalue, "2.0", true},
        {1, 2, Kind::Eigenvalue, " 2 ", true},
        {1, 2, Kind::Eigenvalue, "4/2", true},
        {1, 2, Kind::Eigenvalue, "２", true},
        {-1, 2, Kind::Eigenvalue, "－1", true},
        {1, 2, Kind::Eigenvalue, "2/3", false},
        {1, 2, Kind::Eigenvalue, "2.5", false},
        {1, 2, Kind::Eigenvalue, "3", false},
        {1, 2, Kind::Eigenvalue, "2abc", false},
        {1, 2, Kind::Eigenvalue, "5/0", false},
        {1, 2, Kind::Eigenvalue, "0.3/5", false},
        // The sum is 0 when d = -a: "0" is right, nothing else reads as 0.
        {1, -1, Kind::SignOfSum, "0", true},
        {1, -1, Kind::SignOfSum, "-0", true},
        {1, -1, Kind::SignOfSum, "", false},
        {1, -1, Kind::SignOfSum, "   ", false},
        {1, -1, Kind::SignOfSum, "abc", false},
        {1, -1, Kind::SignOfSum, "-", false},
        {1, -1, Kind::SignOfSum, "0/0", false},
        {1, -1, Kind::SignOfTrace, "0", true},
        {1, -1, Kind::SignOfTrace, "1", false},
        {-1, -2, Kind::SignOfTrace, "-1", true},
        {-1, -2, Kind::SignOfTrace, "-3", false},
        {-1, -2, Kind::SignOfSum, "-1.0", true},
        // The product is never 0: an empty box is no answer.
        {1, -1, Kind::SignOfProduct, "-1", true},
        {1, -1, Kind::SignOfProduct, "", false},
        {1, -1, Kind::SignOfProduct, "0", false},
        {-1, -2, Kind::SignOfProduct, "1", true},
        {-1, -2, Kind::SignOfProduct, "2/2", true},
    };
    for (const Case& k : cases) EXPECT_EQ(t16::right(k.a, k.d, k.kind, k.typed), k.right) << k.kind << " " << k.typed;
}

// The rows fit l1 = int(5u)+1 and m = int(6u)+2, with a low third value making l2 negative. The
// entries are (l1+l2)/2 on the diagonal and (l1-l2)/2 off it, so 3 and -5 give -1 and 4. With m =
// l1 the unnegated matrix would have zeros off the diagonal.
TEST(Ch5Problems16to17, DrawsOfProblem17AndTheirEntries) {
    struct Case {
        std::vector<double> u;
        int l1, l2;
        std::vector<std::string> labels;
    } cases[] = {
        // u = 0: l1 = 1, m = 2, negated.
        {{0, 0, 0}, 1, -2, {"-.5", "1.5", "1.5", "-.5"}},
        {{0, 0, 0.7}, 1, 2, {"1.5", "-.5", "-.5", "1.5"}},
        {{0.45, 0.55, 0.2}, 3, -5, {"-1", "4", "4", "-1"}},
        // m = l1 is drawn again.
        {{0.25, 0, 0.99, 0.5}, 2, 7, {"4.5", "-2.5", "-2.5", "4.5"}},
        {{0.99, 0.4, 0.6}, 5, 4, {"4.5", ".5", ".5", "4.5"}},
    };
    for (const Case& k : cases) {
        const Paper p = drawnWith(setT17, k.u);
        EXPECT_EQ(p.T17Eig1, k.l1);
        EXPECT_EQ(p.T17Eig2, k.l2);
        EXPECT_EQ(labels17(p), k.labels);
    }
}

// A semi-axis is 1/sqrt(|l|) to three decimals without trailing zeros: 6 gives 0.40825, shown as
// 0.408, and 4 gives 0.5. Slot 0 of the table is filler, so that l indexes it directly.
TEST(Ch5Problems16to17, SemiAxesRoundHalfUpToThreeDecimals) {
    const char* expected[] = {"", "1", "0.707", "0.577", "0.5", "0.447", "0.408", "0.378"};
    for (int l = 1; l <= 7; ++l) {
        EXPECT_EQ(t17::semiAxisText(l), expected[l]) << l;
        EXPECT_EQ(t17::semiAxisText(-l), expected[l]) << l;
    }
    // The code is 1 when both eigenvalues are positive and 3 when their signs differ.
    EXPECT_EQ(t17::code(3, 2), 1);
    EXPECT_EQ(t17::code(3, -5), 3);
}

// The first box takes the code and earns 3; the other two take the semi-axes in either order and
// earn 1 each. They are compared as numbers against the three-decimal value, so ".707" and
// "0.7070" count while "0.7071" does not.
TEST(Ch5Problems16to17, Problem17EarnsThreeAndOneAndOne) {
    struct Case {
        int l1, l2;
        std::array<std::string, 3> typed;
        std::array<bool, 3> right;
    } cases[] = {
        {1, 2, {"1", "1", "0.707"}, {true, true, true}},
        {1, 2, {"1.0", ".707", "1"}, {true, true, true}},
        {1, 2, {" 1 ", "0.7070", "1.000"}, {true, true, true}},
        {1, 2, {"1", "0.7071", "0.71"}, {true, false, false}},
        {1, 2, {"1", "0.707abc", "1x"}, {true, false, false}},
        // The same value twice earns once, in the first box.
        {1, 2, {"3", "0.707", ".707"}, {false, true, false}},
        // A right second value earns beside a wrong first one.
        {3, -5, {"3", "abc", "0.447"}, {true, false, true}},
        {3, -5, {"3", "", "0.577"}, {true, false, true}},
        {3, -5, {"1", "0.577", "0.447"}, {false, true, true}},
        {3, -5, {"2", "1e400", "5/0"}, {false, false, false}},
        {3, -5, {"abc", "0.3/5", "0.577/1"}, {false, false, false}},
        {3, -5, {"3.5", "-0.577", "99999999999999999999"}, {false, false, false}},
    };
    for (const Case& k : cases) {
        std::array<bool, 3> right{};
        const int points = t17::points(k.l1, k.l2, k.typed, right);
        EXPECT_EQ(right, k.right) << k.typed[0] << "|" << k.typed[1] << "|" << k.typed[2];
        // Rebuilds the total from the marks, a true bool adding 1, so points and marks cannot
        // disagree: {true, false, true} must come with 4.
        EXPECT_EQ(points, (right[0] ? 3 : 0) + right[1] + right[2]);
    }
}

// Over many papers: the keys earn every point and no hostile text earns any.
TEST(Ch5Problems16to17, KeysEarnAndHostileTextsDoNot) {
    const std::vector<std::string> hostile = {"",    "   ", "abc", "-",  "5/0", "0/0", "1e400", "12345678901234567890",
                                              std::string(10000, '7'), "0.3/5"};
    const std::vector<std::string> boxes = {"Txtch5T16", "Txtch5T17(0)", "Txtch5T17(1)", "Txtch5T17(2)"};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rnd::seed(seed);
        const Paper p = generate();
        const auto keys = p.keyAnswers();
        Answers a;
        // at throws when a box has no key, so a forgotten key cannot pass as an empty answer.
        for (const std::string& b : boxes) a[b] = keys.at(b);
        Score s;
        ASSERT_EQ(T16score(p, a, s), 5) << seed;
        ASSERT_EQ(T17score(p, a, s), 5) << seed;
        for (const std::string& b : boxes) EXPECT_TRUE(s.right(b)) << seed << b;
        for (const std::string& h : hostile) {
            Answers bad;
            for (const std::string& b : boxes) bad[b] = h;
            Score t;
            // Also where the key is 0.
            EXPECT_EQ(T16score(p, bad, t), 0) << seed << " " << h.substr(0, 20);
            EXPECT_EQ(T17score(p, bad, t), 0) << seed << " " << h.substr(0, 20);
            // A wrong box must still be marked as scored; checking only that it is not right would
            // also pass if the scorer had skipped it.
            for (const std::string& b : boxes) EXPECT_TRUE(t.scored(b) && !t.right(b)) << b;
        }
    }
}

}  // namespace
}  // namespace ch5
