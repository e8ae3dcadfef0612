// Chapter-5 problems 6 to 10 without the window: the draws and redraws, the
// captions and keys of worked examples, the box rules (reduced fraction,
// exact text, cell count) and hostile typing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"
#include "tests/tools/typed_cases.h"

namespace {

using ch5::Answers;
using ch5::Paper;
using namespace scripted;  // u, run, captions, box

using Strings = std::vector<std::string>;

struct Ch5Problems6to10Draws : scripted::Draws<6> {};

Paper drawn(std::uint64_t seed) {
    rnd::seed(seed);
    return ch5::generate();
}

// Turns the whole numbers a test wants into the uniform values that yield them from a range of w
// values starting at lo. A problem draws from several ranges, so the pieces are joined with + in
// drawing order.
std::vector<double> draws(std::initializer_list<int> values, double w, double lo) {
    std::vector<double> out;
    for (int v : values) out.push_back(u(v, w, lo));
    return out;
}

// ------------------------------------------------------------ problem 6

TEST_F(Ch5Problems6to10Draws, Problem6WorkedExample) {
    // (1, t, 2) and (3, 2, -1): 2t + 1 = 0.
    Paper p = run(ch5::setT6, draws({1, 5, 2, 3, 2, -1}, 11, -5) + draws({2}, 6, 1));
    // The last scripted value, 2, puts t in the second entry in place of the drawn 5. The product
    // is then 1*3 + 2t + 2*(-1) = 2t + 1.
    EXPECT_EQ(captions(p, "LabT2602", 0, 6), (Strings{"1", "t", "2", "3", "2", "-1"}));
    EXPECT_EQ(ch5::t6InnerProduct(p.t6), "2t+1");
    const auto entries = inputOf<ch5::T6Input>(p, "Frm5T6").entries;
    EXPECT_EQ(Strings(entries.begin(), entries.end()), captions(p, "LabT2602", 0, 6));
    std::map<std::string, std::string> keys;
    ch5::keyAnswers6to10(p, keys);
    EXPECT_EQ(keys[box(6)], "-1/2");
}

// Entries 0 to 2 are the first vector and 3 to 5 the second, so t is multiplied by the entry three
// places away. If that partner were 0, t would drop out of the equation and no single answer would
// exist; a drawn 0 there becomes 6.
TEST_F(Ch5Problems6to10Draws, Problem6NeverMultipliesTByZero) {
    // t in the first vector's first place; its partner drawn 0 shows 6.
    Paper p = run(ch5::setT6, draws({0, 0, 0, 0, 0, 0}, 11, -5) + draws({1}, 6, 1));
    EXPECT_EQ(captions(p, "LabT2602", 0, 6), (Strings{"t", "0", "0", "6", "0", "0"}));
    EXPECT_EQ(ch5::t6Key(p.t6), "0");
    // t in the second vector's last place: its partner is the first vector's last.
    p = run(ch5::setT6, draws({1, -4, 0, 2, 3, 5}, 11, -5) + draws({6}, 6, 1));
    EXPECT_EQ(captions(p, "LabT2602", 0, 6), (Strings{"1", "-4", "6", "2", "3", "t"}));
    EXPECT_EQ(ch5::t6Key(p.t6), "5/3");  // 2 - 12 + 6t = 0
}

// The key is worked out from the six shown texts. For (-4, 5, t) and (3, -3, 4), -12 - 15 + 4t = 0
// gives 27/4. Without a t the product is a plain number, here 3, and the key is empty.
TEST(Ch5Problem6Key, FromTheShownEntries) {
    struct Case {
        std::array<std::string, 6> entries;
        const char* product;
        const char* key;
    };
    const Case cases[] = {
        {{"2", "t", "0", "0", "5", "3"}, "5t", "0"},
        {{"t", "2", "3", "-1", "4", "-2"}, "-t+2", "2"},   // a coefficient of -1 is held as "-"
        {{"-4", "5", "t", "3", "-3", "4"}, "4t-27", "27/4"},
        {{"1", "1", "1", "1", "1", "1"}, "3", ""},          // no t: no key
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ch5::t6InnerProduct(c.entries), c.product) << c.product;
        EXPECT_EQ(ch5::t6Key(c.entries), c.key) << c.product;
    }
}

// Typed text and key are compared as fractions of whole numbers, so -2/4 and 1/-2 both count for
// -1/2, while the decimals -0.5 and 2.0 are refused although their values are right.
class Ch5Problem6Rule : public typedcase::Rule<ch5::t6Right> {};
TEST_P(Ch5Problem6Rule, Verdict) { verdict(); }
// The last row pairs an empty box with the empty key of a product without t; the two texts match,
// yet it must not count as right.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ch5Problem6Rule,
    ::testing::Values(typedcase::Case{"-1/2", "-1/2", true}, typedcase::Case{"-2/4", "-1/2", true},
                      typedcase::Case{" -1/2 ", "-1/2", true}, typedcase::Case{"－１／２", "-1/2", true},
                      typedcase::Case{"1/-2", "-1/2", true}, typedcase::Case{"-0.5", "-1/2", false},
                      typedcase::Case{"1/2", "-1/2", false}, typedcase::Case{"-1/2abc", "-1/2", false},
                      typedcase::Case{"0", "0", true}, typedcase::Case{"0/7", "0", true},
                      typedcase::Case{"-", "0", false}, typedcase::Case{"", "0", false},
                      typedcase::Case{"abc", "0", false}, typedcase::Case{"0/0", "0", false},
                      typedcase::Case{"4/2", "2", true}, typedcase::Case{"2.0", "2", false},
                      typedcase::Case{"", "", false}));

// ------------------------------------------------------------ problem 7

TEST_F(Ch5Problems6to10Draws, Problem7RedrawsZeroAndKeysTheProduct) {
    // Four scripted values serve three eigenvalues, because the 0 is drawn again: 2, -3 and 4
    // remain, with product -24. A zero kept among them would make the key 0 whatever the others
    // are.
    Paper p = run(ch5::setT7, draws({2, 0, -3, 4}, 14, -7));
    EXPECT_EQ(p.caption("LabT2702"), "2,-3,4");
    EXPECT_EQ(p.caption("LabT7Jd"), "-24");
    const auto lambda = inputOf<ch5::T7Input>(p, "Frm5T7").lambda;
    EXPECT_EQ(ch5::t7Shown(lambda), "2,-3,4");
    EXPECT_EQ(ch5::t7Key(lambda), "-24");
}

// ------------------------------------------------------------ problem 8

struct T8Case {
    const char* what;
    // Uniform values in drawing order: three eigenvalues, two coefficients, the variant from 1 to
    // 3, then a replacement coefficient where one is needed. A 0 among the first two groups uses
    // up one extra value.
    std::vector<double> draws;
    Strings texts;  // LabT2802(0), (1), (2), (4)
    // Entry 0 is the product of entries 1 to 3, which are f taken at the three eigenvalues.
    Strings key;    // LabT8Jd(0..3)
};

// Variant 1 is a cube: x^3 - 2x + 1 at 1, 2, 2 gives 0, 5, 5. Variant 2 uses the inverse: 1/x + x
// + 1 at 2 gives 7/2. Variant 3 uses the adjugate: with |A| = -6 and x = -1, |A|/x + x - 1 = 6 - 1
// - 1 = 4. Coefficients of 1 and -1 show as a bare sign.
TEST_F(Ch5Problems6to10Draws, Problem8Variants) {
    const T8Case cases[] = {
        {"a cube with a zero factor", draws({1, 0, 2, 2}, 9, -4) + draws({-2, 1}, 19, -9) + draws({1}, 3, 1),
         {"1,2,2", "3", "-2", "+"},
         {"0", "0", "5", "5"}},
        {"the largest product needs more than 16 bits",
         draws({4, 4, 4}, 9, -4) + draws({9, 0, 9}, 19, -9) + draws({1}, 3, 1),
         {"4,4,4", "3", "+9", "+9"},
         {"1295029", "109", "109", "109"}},
        {"the inverse redraws a, -1 as -1/1", draws({2, -1, 3}, 9, -4) + draws({-1, 1}, 19, -9) + draws({2}, 3, 1) +
             draws({1}, 5, 1),
         {"2,-1,3", "-1", "+", "+"},
         {"-91/6", "7/2", "-1", "13/3"}},
        {"the adjugate, |A| / lambda", draws({-1, 2, 3}, 9, -4) + draws({1, -1}, 19, -9) + draws({3}, 3, 1),
         {"-1,2,3", "*", "+", "-"},
         {"0", "4", "-2", "0"}},
        {"the adjugate, a second draw", draws({4, 2, -3}, 9, -4) + draws({2, 1}, 19, -9) + draws({3}, 3, 1),
         {"4,2,-3", "*", "+2", "+"},
         {"-63", "3", "-7", "3"}},
    };
    for (const T8Case& c : cases) {
        Paper p = run(ch5::setT8, c.draws);
        EXPECT_EQ((Strings{p.caption("LabT2802(0)"), p.caption("LabT2802(1)"), p.caption("LabT2802(2)"),
                           p.caption("LabT2802(4)")}),
                  c.texts)
            << c.what;
        EXPECT_EQ(captions(p, "LabT8Jd", 0, 4), c.key) << c.what;
        // The solution window, handed the drawn f, shows the same.
        const ch5::T8Params f = inputOf<ch5::T8Input>(p, "Frm5T8").f;
        const auto texts = ch5::t8Texts(f);
        const auto key = ch5::t8Key(f);
        EXPECT_EQ(Strings(texts.begin(), texts.end()), c.texts) << c.what;
        EXPECT_EQ(Strings(key.begin(), key.end()), c.key) << c.what;
    }
}

// ------------------------------------------------------------ problem 9

TEST_F(Ch5Problems6to10Draws, Problem9ShownCoefficientsAndCells) {
    // The 0 is drawn again, leaving 1, -1, 3, 3, -1, 2: the three diagonal coefficients, then
    // those of cells (1,2), (1,3) and (2,3). A mixed coefficient is split over two mirrored cells,
    // so 3 appears as 3/2 twice.
    Paper p = run(ch5::setT9, draws({1, 0, -1, 3, 3, -1, 2}, 9, -4));
    Strings shown;
    for (int i : {0, 3, 6, 9, 11, 13}) shown.push_back(p.caption(ch5::arrayName("LabT2902", i)));
    EXPECT_EQ(shown, (Strings{"", "-", "+3", "+3", "-", "+2"}));
    EXPECT_EQ(captions(p, "LabT9Jd", 10, 9), (Strings{"1", "3/2", "-1/2", "3/2", "-1", "1", "-1/2", "1", "3"}));
    const auto c = inputOf<ch5::T9Input>(p, "Frm5T9").c;
    const auto handedShown = ch5::t9Shown(c);
    const auto handedCells = ch5::t9Key(c);
    EXPECT_EQ(Strings(handedShown.begin(), handedShown.end()), shown);
    EXPECT_EQ(Strings(handedCells.begin(), handedCells.end()), captions(p, "LabT9Jd", 10, 9));
    // The leading coefficient has no plus sign: 3 shows as "3" here, but as "+3" in the later
    // places above.
    EXPECT_EQ(ch5::t9Shown({-1, 2, 2, 2, 2, 2})[0], "-");
    EXPECT_EQ(ch5::t9Shown({3, 2, 2, 2, 2, 2})[0], "3");
}

// The points go in steps: nine right cells earn 5, eight or six earn 4, five or two earn 2, and
// one earns nothing. Cells are compared as text, so 1.5 and 6/4 are wrong for 3/2, unlike in the
// box of problem 6.
TEST(Ch5Problem9Score, PointsByRightCells) {
    Paper p;
    // Set by hand on an otherwise empty Paper: the scorer works from these coefficients and needs
    // no captions.
    p.t9 = {1, -1, 3, 3, -1, 2};
    const Strings key = {"1", "3/2", "-1/2", "3/2", "-1", "1", "-1/2", "1", "3"};
    struct Case {
        const char* what;
        Strings typed;
        int points;
    };
    const Case cases[] = {
        {"all right", key, 5},
        {"all right, blanks around", {" 1", "3/2 ", "-1/2", "3/2", "-1", "1", "-1/2", "1", "3"}, 5},
        {"eight right", {"1", "3/2", "-1/2", "3/2", "-1", "1", "-1/2", "1", "4"}, 4},
        {"off the diagonal only", {"", "3/2", "-1/2", "3/2", "", "1", "-1/2", "1", ""}, 4},
        {"five right", {"1", "1.5", "-1/2", "6/4", "-1", "1", "-0.5", "2/2", "3"}, 2},
        {"two right", {"1", "", "", "", "-1", "", "", "", ""}, 2},
        {"one right", {"1", "", "", "", "", "", "", "", ""}, 0},
        {"nothing", {"", "", "", "", "", "", "", "", ""}, 0},
    };
    for (const Case& c : cases) {
        Answers a;
        for (int k = 0; k < 9; ++k) a[box(9 + k)] = c.typed[k];
        ans::Score s;
        EXPECT_EQ(ch5::scoreT9(p, a, s), c.points) << c.what;
        for (int k = 0; k < 9; ++k) {
            EXPECT_TRUE(s.scored(box(9 + k))) << c.what;
            // boxText is applied to the typed side first, which is why blanks around a right cell
            // do no harm.
            EXPECT_EQ(s.right(box(9 + k)), ans::boxText(c.typed[k]) == key[k]) << c.what << " " << k;
        }
    }
}

// ------------------------------------------------------------ problem 10

TEST_F(Ch5Problems6to10Draws, Problem10RedrawsVanishingEntries) {
    // (1, -1) makes c 0 and (2, 1) an xz term 0: both drawn again.
    Paper p = run(ch5::setT10, draws({1, 0, -1, 2, 1, 1, 1}, 13, -6));
    // The 0 inside the first pair is drawn again as well, so seven scripted values end in one
    // accepted pair.
    EXPECT_EQ(p.t10, (std::array<int, 2>{1, 1}));
    Strings shown;
    // Lists the three squares, then the three mixed terms, which show twice the matrix cell: 4
    // becomes +8.
    for (int i : {31, 27, 24, 21, 19, 17}) shown.push_back(p.caption(ch5::arrayName("LabT2902", i)));
    EXPECT_EQ(shown, (Strings{"5", "+5", " + c", "+8", "-4", "+4"}));
    // Index 0 holds c, and 1 to 9 the whole matrix, whose last cell is that same c.
    EXPECT_EQ(captions(p, "LabT10Jd", 0, 10), (Strings{"8", "5", "4", "-2", "4", "5", "2", "-2", "2", "8"}));
    // The solution window, handed the drawn eigenvalues, shows the same.
    const auto b = ch5::t10Matrix(inputOf<ch5::T10Input>(p, "Frm5T10").d);
    const auto handed = ch5::t10Shown(b);
    EXPECT_EQ(Strings(handed.begin(), handed.end()), shown);
    EXPECT_EQ(ch5::t10Key(b), "8");
}

// Both matrices tested, this one and the one above, have determinant 0, so the key is the value of
// c that lowers the rank to 2. Here that is cell 8, -4. The sheet prints the letter c in its
// place.
TEST(Ch5Problem10Key, UnitCoefficientsKeepTheirDigit) {
    const auto b = ch5::t10Matrix({2, -3});
    EXPECT_EQ(b, (std::array<long long, 9>{-10, -2, 16, -2, 5, 14, 16, 14, -4}));
    EXPECT_EQ(ch5::t10Shown(b), (std::array<std::string, 6>{"-10", "+5", " + c", "-4", "+32", "+28"}));
    EXPECT_EQ(ch5::t10Key(b), "-4");
}

// Row 1 divided by 5 gives 1, 4/5, -2/5. Clearing row 2 leaves 9/5 and 18/5, which scale to 1 and
// 2. Clearing row 3 leaves 18/5 and c - 4/5, then c - 4/5 - 36/5 = c - 8, which vanishes exactly
// at the key.
TEST(Ch5Problem10Echelon, ReducesWithCAsALetter) {
    EXPECT_EQ(ch5::t10Echelon({"5", "4", "-2", "4", "5", "2", "-2", "2", "8"}),
              (std::array<std::string, 9>{"1", "4/5", "-2/5", "0", "1", "2", "0", "0", "c-8"}));
    // Nothing to show for a record without a paper: no division by zero.
    EXPECT_EQ(ch5::t10Echelon({}), (std::array<std::string, 9>{}));
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Paper p = drawn(seed);
        const auto b = ch5::t10Matrix(p.t10);
        std::array<std::string, 9> texts;
        for (int k = 0; k < 9; ++k) texts[k] = ch5::plain(b[k]);
        // Zero needs no case of its own, since a pair that makes c 0 is drawn again. A negative
        // cell flips the sign: -4 ends as c+4.
        EXPECT_EQ(ch5::t10Echelon(texts)[8], (b[8] > 0 ? "c-" : "c+") + ch5::plain(std::abs(b[8]))) << seed;
    }
}

// ------------------------------------------------------------ the group on whole papers

TEST(Ch5Problems6to10Paper, KeysEarnFullMarksAndMarkEveryBox) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const Paper p = drawn(seed);
        std::map<std::string, std::string> keys;
        ch5::keyAnswers6to10(p, keys);
        Answers a(keys.begin(), keys.end());
        const ans::Score s = ch5::score(p, a);
        for (int k = 6; k <= 10; ++k) EXPECT_EQ(s.TScore[k], 5) << seed << " problem " << k;
        // Boxes 6, 7 and 8 belong to the problems of those numbers, 9 to 17 to the cells of
        // problem 9, and 18 to problem 10.
        for (int i = 6; i <= 18; ++i) EXPECT_TRUE(s.right(box(i))) << seed << " " << box(i);
        // The keys the scorers use are the ones the sheet's hidden labels show.
        EXPECT_EQ(p.caption("LabT7Jd"), keys[box(7)]);
        EXPECT_EQ(p.caption("LabT8Jd(0)"), keys[box(8)]);
        EXPECT_EQ(p.caption("LabT10Jd(0)"), keys[box(18)]);
    }
}

TEST(Ch5Problems6to10Paper, ExactTextBoxes) {
    // Problems 7, 8 and 10 take the key's text and nothing else.
    Paper p = drawn(9);
    std::map<std::string, std::string> keys;
    ch5::keyAnswers6to10(p, keys);
    for (int i : {7, 8, 18}) {
        const std::string key = keys[box(i)];
        struct Form {
            std::string typed;
            bool right;
        };
        // For a whole-number key, adding ".0" or a plus sign to a positive one keeps the value,
        // and it is still refused.
        const Form forms[] = {{key, true},         {" " + key + " ", true}, {key + ".0", false},
                              {"+" + key, false},  {key + " 1", false},     {"", false}};
        for (const Form& f : forms) {
            Answers a = {{box(i), f.typed}};
            ans::Score s;
            const int points = i == 7 ? ch5::scoreT7(p, a, s) : i == 8 ? ch5::scoreT8(p, a, s) : ch5::scoreT10(p, a, s);
            EXPECT_EQ(points, f.right ? 5 : 0) << box(i) << " <" << f.typed << ">";
            EXPECT_EQ(s.right(box(i)), f.right);
        }
    }
}

TEST(Ch5Problems6to10Paper, HostileTextsEarnNothing) {
    for (std::uint64_t seed : {2u, 11u}) {
        const Paper p = drawn(seed);
        // Problem 6 accepts unreduced fractions, so a text added here must not be a fraction of
        // whole numbers that could equal a key; "0.3/5" and "1e400/2" do not have that form.
        for (const std::string& t : hostile::join({hostile::notNumbers(), {"-", "0.3/5", "--1", "1e400/2"}})) {
            Answers a;
            for (int i = 6; i <= 18; ++i) a[box(i)] = t;
            const ans::Score s = ch5::score(p, a);
            for (int k = 6; k <= 10; ++k) EXPECT_EQ(s.TScore[k], 0) << seed << " <" << t.substr(0, 12) << "> " << k;
        }
    }
}

}  // namespace
