// Chapter-4 problems 1 to 7 without the window: the draws the problems name
// (the redraw of problem 7 included), the captions, keys and shared record
// they give, the box rules and hostile typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch4::Answers;
using ch4::Paper;

using namespace scripted;  // u, run, captions, box

// These steer the choice made in problems 3 and 5: above a half the last vector is built from the
// ones before it, below a half its entries are drawn freely like the others.
constexpr double kBelowHalf = 0.25, kAboveHalf = 0.75;

// The statement the solution window of `window` is handed.
int statementOf(const Paper& p, const char* window) { return inputOf<ch4::StatementInput>(p, window).statement; }

struct Ch4Problems1to7 : scripted::Draws<7> {};

// One uniform per value, in order, for a draw among w values starting at lo: 17 and -8 cover -8 to
// 8. The values passed must lie in that range.
std::vector<double> draws(const std::vector<int>& values, double w, double lo) {
    std::vector<double> out;
    for (int v : values) out.push_back(u(v, w, lo));
    return out;
}

// ------------------------------------------------------------ problems 1, 2, 4

TEST_F(Ch4Problems1to7, Problem1StatementsAndKeys) {
    const char* texts[] = {
        "线性相关，则 A 中至少有一个向量能由其余向量线性表示", "线性相关，则 A 中任意一个向量能由其余向量线性表示",
        "线性相关，则 A 中所有向量都不能由其余向量线性表示", "线性无关，则 A 中任意一个向量都不能由其余向量线性表示",
        "线性无关，则 A 中有一个向量能由其余向量线性表示",   "线性无关，则 A 中一定含有一个零向量",
        "线性无关，则 A 中一定不含零向量",                   "线性相关，则 A 中一定含有一个零向量",
        "线性相关，则 A 中一定不含零向量"};
    for (int s = 1; s <= 9; ++s) {
        Paper p = run(ch4::set4T1, {u(s, 9, 1)});
        // The true statements are listed by hand, independent of t1Key. A dependent set has at
        // least one vector that is a combination of the rest, but not necessarily each of them, so
        // 1 is true and 2 is false. An independent set can hold no zero vector, so 7 is true and 6
        // is false.
        const std::string key = s == 1 || s == 4 || s == 7 ? "1" : "0";
        EXPECT_EQ(p.caption("LabT3102(0)"), texts[s - 1]);
        EXPECT_EQ(p.caption("LabT1Jd"), key) << s;
        // The key is computed again from the number handed to the solution window, so a window
        // that disagrees with the caption is noticed.
        EXPECT_EQ(ch4::t1Key(statementOf(p, "Frm4T1")), key);
    }
}

TEST_F(Ch4Problems1to7, Problem2StatementsAndKeys) {
    // Each statement is one sentence cut to fit two labels, at times inside a word, so both parts
    // have to be changed together.
    const std::pair<const char*, const char*> texts[] = {
        {"A 中任何 r 个向量的线性无关", "部分组与 A 可互相线性表示"}, {"A 中所有由 r 个向量构成的部", "分组线性无关"},
        {"A 中所有由 r + 1 个向量构成", "的部分组线性无关"},         {"A 中至少有一个 r 个向量的部", "分组线性无关"},
        {"A 中所有由 r + 1 个向量构成", "的部分组线性相关"},         {"当 r = m 时，向量组 A 线性", "无关"},
        {"当 r = m 时，向量组 A 线性", "相关"},                      {"当 r < m 时，向量组 A 线性", "无关"},
        {"当 r < m 时，向量组 A 线性", "相关"},                      {"当 m > n 时，向量组 A 一定", "线性无关"},
        {"当 m > n 时，向量组 A 一定", "线性相关"}};
    for (int s = 1; s <= 11; ++s) {
        Paper p = run(ch4::set4T2, {u(s, 11, 1)});
        const bool truth = s == 1 || s == 4 || s == 5 || s == 6 || s == 9 || s == 11;
        EXPECT_EQ(p.caption("LabT3202(2)"), texts[s - 1].first);
        EXPECT_EQ(p.caption("LabT3202(3)"), texts[s - 1].second);
        EXPECT_EQ(p.caption("LabT2Jd(0)"), truth ? "1" : "0") << s;
        EXPECT_EQ(ch4::t2Key(statementOf(p, "Frm4T2")), truth ? "1" : "0");
    }
}

TEST_F(Ch4Problems1to7, Problem4StatementsAndKeys) {
    const std::pair<const char*, const char*> texts[] = {
        {"Ax = 0 只有零解时，", "Ax = b 有惟一解"},
        {"Ax = b 有惟一解时，", "Ax = 0 有非零解"},
        {"Ax = b 有惟一解时，", "Ax = 0 无非零解"},
        {"Ax = 0 有非零解时，", "Ax = b 有无穷多个解"},
        {"Ax = b 有无穷多个解", "时，Ax = 0 有非零解"},
        {"Ax = b 有无穷多个解", "时，Ax = 0 无非零解"},
        {"Ax = 0 有非零解时，", "Ax = b 可能有解也可能无解"},
        {"u 是 Ax = 0 的通解，", "v 是 Ax = b 的特解，u + v 是 Ax = b 的通解"},
        {"u , v 是 Ax = b 的解时，", "u - v 是 Ax = 0 的解"}};
    for (int s = 1; s <= 9; ++s) {
        Paper p = run(ch4::set4T4, {u(s, 9, 1)});
        // Statement 1 is false because Ax = b may have no solution at all even when Ax = 0 has
        // only the zero one. Statement 4 fails for the same reason, and 7 is its correct form.
        const bool truth = s == 3 || s == 5 || s == 7 || s == 8 || s == 9;
        EXPECT_EQ(p.caption("LabT3401(1)"), texts[s - 1].first);
        EXPECT_EQ(p.caption("LabT3401(2)"), texts[s - 1].second);
        EXPECT_EQ(p.caption("LabT4Jd"), truth ? "1" : "0") << s;
        EXPECT_EQ(ch4::t4Key(statementOf(p, "Frm4T4")), truth ? "1" : "0");
    }
}

// ------------------------------------------------------------ problem 3

TEST_F(Ch4Problems1to7, Problem3KeyIsTheIndependenceOfTheTwoSolutions) {
    struct Case {
        int m;
        // The draws that follow the one for m: the choice of a half, then either four entries and
        // a factor from 2 to 6, or eight free entries.
        std::vector<double> rest;
        std::vector<std::string> shown;
        const char* key;
    };
    const Case cases[] = {
        // The second solution is three times the first.
        {5, std::vector<double>{kAboveHalf} + draws({1, -2, 0, 3}, 17, -8) + draws({3}, 5, 2),
         {"1", "-2", "0", "3", "3", "-6", "0", "9"}, "0"},
        // A zero first solution: both zero.
        {2, std::vector<double>{kAboveHalf} + draws({0, 0, 0, 0}, 17, -8) + draws({6}, 5, 2),
         {"0", "0", "0", "0", "0", "0", "0", "0"}, "0"},
        {9, std::vector<double>{kBelowHalf} + draws({1, 0, 2, -1, 0, 1, 1, 8}, 17, -8),
         {"1", "0", "2", "-1", "0", "1", "1", "8"}, "1"},
        // Drawn freely and proportional by chance.
        {3, std::vector<double>{kBelowHalf} + draws({-2, 0, 4, 6, 1, 0, -2, -3}, 17, -8),
         {"-2", "0", "4", "6", "1", "0", "-2", "-3"}, "0"},
        {4, std::vector<double>{kBelowHalf} + draws({0, 0, 0, 0, 1, 2, 3, 4}, 17, -8),
         {"0", "0", "0", "0", "1", "2", "3", "4"}, "0"},
    };
    for (const Case& c : cases) {
        Paper p = run(ch4::set4T3, std::vector<double>{u(c.m, 8, 2)} + c.rest);
        EXPECT_EQ(p.caption("LabT3302(1)"), std::to_string(c.m) + "*4");
        // Labels 3 to 6 show the first solution and 7 to 10 the second.
        EXPECT_EQ(captions(p, "LabT3302", 3, 8), c.shown);
        // The key follows from the numbers, not from how they were drawn: (-2, 0, 4, 6) is -2
        // times (1, 0, -2, -3), so these two free solutions still give 0.
        EXPECT_EQ(p.caption("LabT3Jd"), c.key) << c.m;
    }
}

// ------------------------------------------------------------ problem 5

TEST_F(Ch4Problems1to7, Problem5KeyIsTheRankOfTheThreeVectors) {
    struct Case {
        std::vector<double> draws;
        std::vector<std::string> shown;
        const char* key;
    };
    // In the dependent case two factors from 1 to 3 follow the six entries: 2·(1, 2, -3) - 3·(0,
    // -1, 4) = (2, 7, -18). The built entries may leave the drawn range of -4 to 4, so the
    // captions must take larger numbers.
    const Case cases[] = {
        // v3 = 2 v1 - 3 v2.
        {std::vector<double>{kAboveHalf} + draws({1, 2, -3, 0, -1, 4}, 9, -4) + draws({2, 3}, 3, 1),
         {"1", "2", "-3", "0", "-1", "4", "2", "7", "-18"}, "0"},
        {std::vector<double>{kBelowHalf} + draws({1, 0, 0, 0, 1, 0, 0, 0, 1}, 9, -4),
         {"1", "0", "0", "0", "1", "0", "0", "0", "1"}, "1"},
        {std::vector<double>{kBelowHalf} + draws({1, 2, 3, 2, 4, 4, -3, 0, 4}, 9, -4),
         {"1", "2", "3", "2", "4", "4", "-3", "0", "4"}, "1"},
        // Singular by chance: v2 = 2 v1.
        {std::vector<double>{kBelowHalf} + draws({1, 2, -1, 2, 4, -2, 0, 1, 4}, 9, -4),
         {"1", "2", "-1", "2", "4", "-2", "0", "1", "4"}, "0"},
    };
    for (const Case& c : cases) {
        Paper p = run(ch4::set4T5, c.draws);
        EXPECT_EQ(captions(p, "LabT3501", 1, 9), c.shown);
        EXPECT_EQ(p.caption("LabT5Jd"), c.key);
        std::vector<std::string> handed;
        // The window gets numbers rather than captions; turned back into text they must match
        // entry by entry, one vector after another.
        for (long long v : inputOf<ch4::T5Input>(p, "Frm4T5").v) handed.push_back(ans::plain(v));
        EXPECT_EQ(handed, c.shown);
    }
}

// ------------------------------------------------------------ problem 6

TEST_F(Ch4Problems1to7, Problem6SignsAndTheCombination) {
    const std::vector<double> vectors = draws({1, -2, 3, 0, 3, -1, 2, 2, 0}, 8, -4);
    struct Case {
        // Position, from 1 to 3, of the one coefficient that is made negative. It is the last
        // draw, after the nine entries and three sizes from 2 to 7.
        int negative;
        // The second and third texts carry a plus sign when positive because they follow another
        // term; the first does not.
        std::vector<std::string> coefficients;
        std::vector<std::string> key;
    };
    const Case cases[] = {
        {1, {"-2", "+5", "+7"}, {"12", "33", "-11"}},
        {2, {"2", "-5", "+7"}, {"16", "-5", "11"}},
        {3, {"2", "+5", "-7"}, {"-12", "-3", "1"}},
    };
    for (const Case& c : cases) {
        Paper p = run(ch4::set4T6, vectors + draws({2, 5, 7}, 6, 2) + draws({c.negative}, 3, 1));
        EXPECT_EQ(captions(p, "LabT3501", 16, 9),
                  (std::vector<std::string>{"1", "-2", "3", "0", "3", "-1", "2", "2", "0"}));
        EXPECT_EQ(captions(p, "LabT3501", 27, 3), c.coefficients);
        // The first case is -2·(1, -2, 3) + 5·(0, 3, -1) + 7·(2, 2, 0) = (12, 33, -11).
        EXPECT_EQ(captions(p, "LabT6Jd", 0, 3), c.key) << c.negative;
    }
}

TEST_F(Ch4Problems1to7, Problem6AZeroComponentIsZero) {
    // 2(1,0,0) - 2(1,0,0) + 2(0,0,0).
    Paper p = run(ch4::set4T6, draws({1, 0, 0, 1, 0, 0, 0, 0, 0}, 8, -4) + draws({2, 2, 2}, 6, 2) + draws({2}, 3, 1));
    // The middle coefficient is the negative one, so the first components cancel as 2 - 2 + 0, and
    // the text must be a plain 0.
    EXPECT_EQ(captions(p, "LabT6Jd", 0, 3), (std::vector<std::string>{"0", "0", "0"}));
}

// ------------------------------------------------------------ problem 7

TEST_F(Ch4Problems1to7, Problem7RedrawsAZeroMinorAndKeysTheRoot) {
    // First draw: columns (1,2,4) and (1,2,4) give the minor 2·4 - 2·4 = 0.
    const std::vector<double> rejected = draws({1, 2, 4, 1, 2, 4}, 8, 1) + draws({1, 2}, 2, 1);
    // Then (2,1,3), (1,4,2) with k1 = 2, k2 = 1: column 3 = (3, -2, 4).
    const std::vector<double> kept = draws({2, 1, 3, 1, 4, 2}, 8, 1) + draws({2, 1}, 2, 1);
    // Both drawings lie end to end in one script, eight draws each. The redraw replaces the two
    // factors as well as the six entries; with the old factors 1 and 2 the third column would be
    // (0, -7, -1).
    Paper p = run(ch4::set4T7, rejected + kept);
    // The vectors are the columns, a on top of the third.
    EXPECT_EQ(captions(p, "LabT3501", 32, 9),
              (std::vector<std::string>{"2", "1", "3", "1", "4", "2", "a", "-2", "4"}));
    EXPECT_EQ(p.caption("LabT7Jd"), "3");
    // det = (a - 3)(1·2 - 4·3).
    EXPECT_EQ(p.caption("LabT7det"), "-10a+30");
    // The solution window, handed the drawn numbers, shows the same.
    const auto n = inputOf<ch4::T7Input>(p, "Frm4T7").n;
    // Rows and columns count from 1 in both arrays, so index 0 of either dimension is not read
    // here.
    std::array<std::array<alg::duoxiangshi, 4>, 4> mat{};
    std::array<std::array<std::string, 4>, 4> text{};
    ch4::t7PolyMatrix(n, mat, text);
    std::vector<std::string> columns;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) columns.push_back(text[i][j]);
    EXPECT_EQ(columns, captions(p, "LabT3501", 32, 9));
    EXPECT_EQ(ch4::t7Key(n), "3");
    EXPECT_EQ(ch4::t7Determinant(mat, text), "-10a+30");
    EXPECT_EQ(text[1][3], "a");
    EXPECT_EQ(text[2][3], "-2");
    EXPECT_EQ(alg::polyText(mat[1][3]), "a");
    EXPECT_EQ(alg::polyText(mat[3][1]), "3");
}

TEST_F(Ch4Problems1to7, Problem7KeyZeroLeavesNoConstantTerm) {
    // k1 = k2 = 1 and equal top entries: a = 0, det = -9a.
    Paper p = run(ch4::set4T7, draws({3, 1, 2, 3, 5, 1}, 8, 1) + draws({1, 1}, 2, 1));
    // The top entries give 3 - 3 = 0 as the root, and the minor 1·1 - 2·5 = -9 is the factor of a.
    // No +0 may trail the determinant.
    EXPECT_EQ(p.caption("LabT7Jd"), "0");
    EXPECT_EQ(p.caption("LabT7det"), "-9a");
}

// ------------------------------------------------------------ scoring

Paper seeded(std::uint64_t seed) {
    rnd::seed(seed);
    return ch4::generate();
}

TEST(Ch4Problems1to7Score, KeyAnswersEarnEverythingAndEmptyBoxesNothing) {
    for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u}) {
        const Paper p = seeded(seed);
        const auto keys = p.keyAnswers();
        Answers right(keys.begin(), keys.end());
        ans::Score s = ch4::score(p, right);
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.TScore[k], ch4::problem(k).points) << "seed " << seed << " problem " << k;
        // Boxes 1 to 5 belong to problems 1 to 5 in turn, 6 to 8 to problem 6 and 9 to problem 7.
        for (int i = 1; i <= 9; ++i) EXPECT_TRUE(s.right(box(i))) << box(i);
        EXPECT_EQ(keys.at(box(9)), p.caption("LabT7Jd"));
        for (int j = 0; j < 3; ++j) EXPECT_EQ(keys.at(box(6 + j)), p.caption(ch4::arrayName("LabT6Jd", j)));

        s = ch4::score(p, Answers{});
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.TScore[k], 0);
        for (int i = 1; i <= 9; ++i) {
            // An empty box is marked wrong, not left unmarked: scored is true while right is
            // false.
            EXPECT_TRUE(s.scored(box(i)));
            EXPECT_FALSE(s.right(box(i)));
        }
    }
}

TEST(Ch4Problems1to7Score, TrueFalseBoxes) {
    const Paper p = seeded(11);
    const auto keys = p.keyAnswers();
    for (int k = 1; k <= 5; ++k) {
        const bool truth = keys.at(box(k)) == "1";
        // The opposite verdict, and the key typed in full width between blanks.
        EXPECT_EQ(ch4::score(p, Answers{{box(k), truth ? "0" : "1"}}).TScore[k], 0) << k;
        const std::string wide = truth ? "\xEF\xBC\x91" : "\xEF\xBC\x90";
        EXPECT_EQ(ch4::score(p, Answers{{box(k), "\xE3\x80\x80" + wide + " "}}).TScore[k], 3) << k;
    }
}

TEST(Ch4Problems1to7Score, ProblemSixIsAllOrNothingAndAllRed) {
    const Paper p = seeded(5);
    const auto keys = p.keyAnswers();
    for (int wrong = 6; wrong <= 8; ++wrong) {
        Answers a(keys.begin(), keys.end());
        // Adding 1 keeps the text a well-formed integer, so it is the value alone that is wrong.
        a[box(wrong)] = std::to_string(std::stoll(a[box(wrong)]) + 1);
        ans::Score s;
        EXPECT_EQ(ch4::scoreT6(p, a, s), 0);
        for (int i = 6; i <= 8; ++i) {
            EXPECT_TRUE(s.scored(box(i)));
            // One wrong component turns all three boxes red, the two that match their key
            // included.
            EXPECT_FALSE(s.right(box(i))) << "wrong " << wrong << ", box " << i;
        }
    }
    // Blanks and a typographic or full-width minus do not change a right component.
    Answers typed(keys.begin(), keys.end());
    for (int i = 6; i <= 8; ++i) {
        std::string& t = typed[box(i)];
        // The minus is replaced before the blanks are added, since t[0] would be a blank
        // afterwards. Box 6 gets the typographic minus and the other two the full-width one; a key
        // without a sign only gets the blanks.
        if (t[0] == '-') t = (i == 6 ? "\xE2\x88\x92" : "\xEF\xBC\x8D") + t.substr(1);
        t = " " + t + "\xE3\x80\x80";
    }
    ans::Score s;
    EXPECT_EQ(ch4::scoreT6(p, typed, s), 5);
}

TEST(Ch4Problems1to7Score, ProblemSevenIsTheExactText) {
    const Paper p = seeded(23);
    const std::string key = p.caption("LabT7Jd");
    const long long a = std::stoll(key);
    struct Case {
        std::string typed;
        int points;
    };
    // Equal value is not enough: for a key of 3, the texts 3.0, 3/1 and 03 fail. With a key of 0
    // the last case becomes 00, and with a negative key it also loses the sign, so it is wrong
    // either way.
    const Case cases[] = {{key, 5},
                          {"  " + key + " ", 5},
                          {key + ".0", 0},
                          {key + "/1", 0},
                          {std::to_string(a + 1), 0},
                          {"a=" + key, 0},
                          {"0" + std::to_string(std::llabs(a)), 0}};
    for (const Case& c : cases) {
        ans::Score s;
        EXPECT_EQ(ch4::scoreT7(p, Answers{{box(9), c.typed}}, s), c.points) << "<" << c.typed << "> key " << key;
        EXPECT_EQ(s.right(box(9)), c.points > 0);
    }
}

TEST(Ch4Problems1to7Score, HostileTextsInEveryBoxEarnNothing) {
    const std::vector<std::string> never =
        hostile::join({hostile::notNumbers(), hostile::looseIntegers(), {"1,", "0,1", "1 0", "１ ０"}});
    for (std::uint64_t seed : {4u, 8u, 15u, 16u, 23u, 42u}) {
        const Paper p = seeded(seed);
        for (const std::string& h : never) {
            Answers a;
            // One text goes into all nine boxes, so it must match none of the keys, the 0 and 1 of
            // the first five problems included.
            for (int i = 1; i <= 9; ++i) a[box(i)] = h;
            const ans::Score s = ch4::score(p, a);
            for (int k = 1; k <= 7; ++k)
                EXPECT_EQ(s.TScore[k], 0) << "seed " << seed << " problem " << k << " <" << h.substr(0, 20) << ">";
        }
    }
}

// ------------------------------------------------------------ keys as plain functions

TEST(Ch4Problems1to7Keys, CallableWithPlainValues) {
    EXPECT_EQ(ch4::t1Key(7), "1");
    EXPECT_EQ(ch4::t1Key(8), "0");
    EXPECT_EQ(ch4::t2Key(11), "1");
    EXPECT_EQ(ch4::t2Key(10), "0");
    EXPECT_EQ(ch4::t4Key(9), "1");
    EXPECT_EQ(ch4::t4Key(1), "0");
    EXPECT_EQ(ch4::t3Key({1, 2, 3, 4, -2, -4, -6, -8}), "0");
    // A single nonzero component is enough for independence here: no multiple of (1, 2, 3, 4) is
    // (0, 0, 0, 1).
    EXPECT_EQ(ch4::t3Key({1, 2, 3, 4, 0, 0, 0, 1}), "1");
    EXPECT_EQ(ch4::t5Key({2, 0, 0, 0, 3, 0, 1, 1, 1}), "1");
    EXPECT_EQ(ch4::t5Key({1, 1, 1, 2, 2, 2, 3, 0, 1}), "0");
    EXPECT_EQ(ch4::t6Key({1, 0, 0, 0, 1, 0, 0, 0, 1}, {-3, 4, 5}), (std::array<std::string, 3>{"-3", "4", "5"}));
    EXPECT_EQ(ch4::t6CoefficientTexts({4, 2, -6}), (std::array<std::string, 3>{"4", "+2", "-6"}));
    std::array<std::array<alg::duoxiangshi, 4>, 4> mat;
    std::array<std::array<std::string, 4>, 4> text;
    // Columns (1,1,1), (1,2,3), (-1,-3,-5) = column 1 - 2 column 2: a = -1.
    const std::array<long long, 9> n = {1, 1, -1, 1, 2, -3, 1, 3, -5};
    ch4::t7PolyMatrix(n, mat, text);
    EXPECT_EQ(ch4::t7Key(n), "-1");
    // (a + 1)(1·3 - 2·1).
    EXPECT_EQ(ch4::t7Determinant(mat, text), "a+1");
    EXPECT_EQ(ch4::t6Points(0), 5);
    EXPECT_EQ(ch4::t6Points(1), 0);
}

TEST(Ch4Problems1to7Draws, OneNegativeCoefficientAndOneRootOnEveryPaper) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Paper p = seeded(seed);
        int negative = 0;
        for (long long c : p.t6C) {
            negative += c < 0;
            EXPECT_TRUE(std::llabs(c) >= 2 && std::llabs(c) <= 7) << seed;
        }
        EXPECT_EQ(negative, 1) << seed;
        const auto& n = p.t7N;
        // This minor is the factor of a in the determinant. Zero would remove a and leave no root
        // to ask for, which is what the redraw prevents.
        EXPECT_NE(n[3] * n[7] - n[4] * n[6], 0) << seed;
        EXPECT_NE(p.caption("LabT7det").find('a'), std::string::npos) << seed;
    }
}

}  // namespace
