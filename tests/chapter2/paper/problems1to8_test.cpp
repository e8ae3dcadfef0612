// Chapter-2 problems 1 to 8 without the window: the draws of each generator
// (scripted to the edge cases), the box rules with their partial credit, and
// hostile answers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch2::Paper;

// The uniform number that makes rndInt(w, lo) return v.
double u(int v, int w, int lo) {
    // The half step away from zero puts the scaled value in the middle of the band that truncation
    // toward zero turns into v, so rounding errors cannot tip it into a neighbour. With u(3, 7, 2)
    // the result is 1.5 / 7, and scaling back gives 3.5, hence 3. With u(-4, 18, -9) it is 4.5 /
    // 18 = 0.25, which scales back to -4.5, hence -4. A negative v equal to lo cannot be scripted
    // this way, because the result falls below 0.
    const double x = v > 0 ? v + 0.5 : v < 0 ? v - 0.5 : 0.0;
    return (x - lo) / w;
}
double u28(int v) { return u(v, 7, 2); }  // 2..8

using scripted::inputOf;  // what a paper hands a solution window
using scripted::run;      // a generator on scripted numbers, checked to use all of them

std::string cap(const Paper& p, const std::string& name) { return p.caption(name); }

// ---------------------------------------------------------------- draws

TEST(Problem1, SumMadeCompatibleHasEqualShapes) {
    // The first number picks the operation (0.9 a sum, 0.5 or less a product in these tests) and
    // the second decides whether the shapes are forced to fit. A forced sum takes just two shape
    // numbers, since both matrices share them.
    const Paper p = run(ch2::setT1, {0.9, 0.9, u28(3), u28(4)});
    EXPECT_EQ(cap(p, "LabT2102"), "3 * 4");
    EXPECT_EQ(cap(p, "LabT2105"), "3 * 4");
    EXPECT_EQ(cap(p, "LabT2107"), "A + B");
    EXPECT_EQ(cap(p, "LabT1Jd"), "1");
}

TEST(Problem1, ProductMadeCompatibleMatchesColumnsToRows) {
    // A forced product needs three shape numbers, not four: the middle one, 4, serves as both the
    // columns of A and the rows of B.
    const Paper p = run(ch2::setT1, {0.2, 0.9, u28(3), u28(4), u28(8)});
    EXPECT_EQ(cap(p, "LabT2102"), "3 * 4");
    EXPECT_EQ(cap(p, "LabT2105"), "4 * 8");
    EXPECT_EQ(cap(p, "LabT2107"), "A B");
    EXPECT_EQ(cap(p, "LabT1Jd"), "1");
}

TEST(Problem1, FreeShapesAreKeyedByTheMathematics) {
    // Product: only A's columns against B's rows count.
    EXPECT_EQ(cap(run(ch2::setT1, {0.5, 0.5, u28(2), u28(5), u28(5), u28(7)}), "LabT1Jd"), "1");
    // Two equal 5 * 2 shapes would do for a sum, but the product has 2 columns against 5 rows, so
    // the key is "0". This catches a key that applies the sum rule to both operations.
    EXPECT_EQ(cap(run(ch2::setT1, {0.5, 0.5, u28(5), u28(2), u28(5), u28(2)}), "LabT1Jd"), "0");
    // Sum: both pairs must match, by chance here.
    EXPECT_EQ(cap(run(ch2::setT1, {0.6, 0.1, u28(6), u28(6), u28(6), u28(6)}), "LabT1Jd"), "1");
    // One differing column count, 5 against 6, is enough to refuse the sum although the row counts
    // agree.
    EXPECT_EQ(cap(run(ch2::setT1, {0.6, 0.1, u28(6), u28(5), u28(6), u28(6)}), "LabT1Jd"), "0");
}

TEST(Problem2, SingularDrawStaysAsDrawn) {
    // The entries are scripted row by row, giving 0 * -4 - 0 * 3 = 0. The final 0.9 would make an
    // invertible matrix singular, as the next test shows, but here it must leave the entries
    // alone.
    const Paper p = run(ch2::SetT2, {u(0, 18, -9), u(0, 18, -9), u(3, 18, -9), u(-4, 18, -9), 0.9});
    EXPECT_EQ(cap(p, "LabT2202"), "0");
    EXPECT_EQ(cap(p, "LabT2203"), "0");
    EXPECT_EQ(cap(p, "LabT2204"), "3");
    EXPECT_EQ(cap(p, "LabT2205"), "-4");
    EXPECT_EQ(cap(p, "LabT2Jd"), "0");
}

TEST(Problem2, InvertibleDrawIsRepairedOrKept) {
    const std::vector<double> a = {u(1, 18, -9), u(2, 18, -9), u(3, 18, -9), u(4, 18, -9)};
    // Each call works on its own copy of the four entries, so the two papers differ in nothing but
    // the last number, which decides between repairing and keeping.
    auto with = [&](double r) {
        std::vector<double> d = a;
        d.push_back(r);
        return run(ch2::SetT2, d);
    };
    const Paper repaired = with(0.9);  // second row twice the first
    // The repaired entries give -1 * 4 - 2 * -2 = 0, hence key "0". The kept ones further down
    // give 1 * 4 - 2 * 3 = -2, which is not zero, hence key "1".
    EXPECT_EQ(cap(repaired, "LabT2202"), "-1");
    EXPECT_EQ(cap(repaired, "LabT2203"), "2");
    EXPECT_EQ(cap(repaired, "LabT2204"), "-2");
    EXPECT_EQ(cap(repaired, "LabT2205"), "4");
    EXPECT_EQ(cap(repaired, "LabT2Jd"), "0");
    const Paper kept = with(0.5);
    EXPECT_EQ(cap(kept, "LabT2205"), "4");
    EXPECT_EQ(cap(kept, "LabT2Jd"), "1");
    // -9 comes only from a draw of exactly 0.
    EXPECT_EQ(cap(run(ch2::SetT2, {0.0, 0.0, 0.0, u(1, 18, -9), 0.2}), "LabT2202"), "-9");
}

TEST(Problem3, OrderLawForBothSuperscripts) {
    // Inverse and transpose both reverse a product: (AB)^-1 = B^-1 A^-1 and (AB)^T = B^T A^T. The
    // key therefore depends on which letter comes first and not on the superscript, and each of
    // the two papers covers one superscript with one order.
    const Paper wrong = run(ch2::SetT3, {0.9, 0.9});
    for (const char* l : {"LabT2303", "LabT2306", "LabT2308"}) EXPECT_EQ(cap(wrong, l), "-1");
    EXPECT_EQ(cap(wrong, "LabT2305"), "A");
    EXPECT_EQ(cap(wrong, "LabT2307"), "B");
    EXPECT_EQ(cap(wrong, "LabT3Jd"), "0");
    // The key is worked out again from what the solution window receives, so the window and the
    // hidden label cannot disagree unnoticed.
    EXPECT_EQ(ch2::t3Key(inputOf<ch2::T3Input>(wrong, "Frm2T3").bFirst), "0");
    const Paper right = run(ch2::SetT3, {0.5, 0.5});
    EXPECT_EQ(cap(right, "LabT2303"), "T");
    EXPECT_EQ(cap(right, "LabT2305"), "B");
    EXPECT_EQ(cap(right, "LabT2307"), "A");
    EXPECT_EQ(cap(right, "LabT3Jd"), "1");
    EXPECT_EQ(ch2::t3Key(inputOf<ch2::T3Input>(right, "Frm2T3").bFirst), "1");
}

TEST(Problem4, SquareByRepairOrByChance) {
    // The shapes come from the first and third numbers, 3 and 5. The 7 and the 2 show up in no
    // caption, yet they have to be in the script because the generator consumes them.
    const Paper plainShapes = run(ch2::SetT4, {u28(3), u28(7), u28(5), u28(2), 0.2});
    EXPECT_EQ(cap(plainShapes, "LabT2402"), "3*5");
    EXPECT_EQ(cap(plainShapes, "LabT2405"), "5*3");
    // With 3*5 and 5*3 both products exist, but AB is 3*3 and BA is 5*5, so the key is still "0".
    // Being able to multiply in both orders is not enough.
    EXPECT_EQ(cap(plainShapes, "LabT4Jd"), "0");
    const auto shapes = inputOf<ch2::T4Input>(plainShapes, "Frm2T4").shape;
    EXPECT_EQ(shapes, (std::array<int, 4>{3, 5, 5, 3}));
    EXPECT_EQ(ch2::t4Key(shapes), "0");
    // Equal first and third numbers make the matrices square without a repair, and the 0.5 leaves
    // them as drawn.
    const Paper chance = run(ch2::SetT4, {u28(4), u28(8), u28(4), u28(8), 0.5});
    EXPECT_EQ(cap(chance, "LabT2402"), "4*4");
    EXPECT_EQ(cap(chance, "LabT4Jd"), "1");
    // These are the numbers of the first paper with a last draw of 0.9 in place of 0.2: the 5
    // gives way to the 3 and both shapes become 3*3.
    const Paper repaired = run(ch2::SetT4, {u28(3), u28(7), u28(5), u28(2), 0.9});
    EXPECT_EQ(cap(repaired, "LabT2402"), "3*3");
    EXPECT_EQ(cap(repaired, "LabT2405"), "3*3");
    EXPECT_EQ(cap(repaired, "LabT4Jd"), "1");
    EXPECT_EQ(ch2::t4Key(inputOf<ch2::T4Input>(repaired, "Frm2T4").shape), "1");
}

TEST(Problem5, OrderParity) {
    struct Case {
        int n;
        const char* text;
        const char* key;
    };
    // Odd orders have key "1" and even ones "0". The values 2 and 78 are the two ends of the range
    // drawn, and 77 and 78 test the parity next to the upper end. The caption carries a leading
    // blank, which is part of the expected text.
    for (const Case& c : {Case{2, " 2", "0"}, Case{77, " 77", "1"}, Case{78, " 78", "0"}, Case{43, " 43", "1"}}) {
        const Paper p = run(ch2::SetT5, {u(c.n, 77, 2)});
        EXPECT_EQ(cap(p, "LabT2502"), c.text);
        EXPECT_EQ(cap(p, "LabT5Jd"), c.key);
    }
}

TEST(Problem6, LettersInOtherRowsAndColumns) {
    // Entries 1..6; x in row 2 (r <= 0.5), column 2; y's column redrawn twice.
    std::vector<double> d;
    // Six numbers fill one 2 by 3 matrix row by row. The sheet shows it twice, once with x and
    // once with y covering an entry, which makes the twelve labels checked below.
    for (int v : {1, -2, 3, -4, 5, 9}) d.push_back(u(v, 19, -9));
    // After the row choice comes the column of x, 2, then the column of y: 2 and 2 are refused
    // because x already has that column, and 3 is accepted. The row of y is not drawn, as it is
    // the row x did not take.
    for (double x : {0.5, u(2, 3, 1), u(2, 3, 1), u(2, 3, 1), u(3, 3, 1)}) d.push_back(x);
    const Paper p = run(ch2::setT6, d);
    const std::vector<std::string> want = {"1", "-2", "3", "-4", "x", "9", "1", "-2", "y", "-4", "5", "9"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cap(p, ch2::arrayName("LabT2602", i)), want[static_cast<size_t>(i)]) << i;
    // The keys are the covered entries, readable in the other copy: x hides the 5 at index 4, and
    // y hides the 3 at index 2, shown as label 6 + 2 = 8.
    EXPECT_EQ(cap(p, "LabT6Jd(0)"), "5");
    EXPECT_EQ(cap(p, "LabT6Jd(1)"), "3");
}

TEST(Problem6, XInTheFirstRow) {
    std::vector<double> d;
    for (int v : {0, 0, 0, -8, 0, 0}) d.push_back(u(v, 19, -9));
    // A number above 0.5 puts x in row 1, so y goes to row 2. Column 1 is refused once for y, then
    // column 2 is taken, which is index 4 of the matrix and label 6 + 4 = 10.
    for (double x : {0.9, u(1, 3, 1), u(1, 3, 1), u(2, 3, 1)}) d.push_back(x);
    const Paper p = run(ch2::setT6, d);
    EXPECT_EQ(cap(p, "LabT2602(0)"), "x");
    EXPECT_EQ(cap(p, "LabT2602(10)"), "y");
    EXPECT_EQ(cap(p, "LabT6Jd(0)"), "0");
    EXPECT_EQ(cap(p, "LabT6Jd(1)"), "0");
}

// One scripted paper of problem 7 with its expected texts. The key is k^n / det when inverse is
// set and k^n * det^(n-1) otherwise, as a reduced fraction with the sign in front and no
// denominator of 1.
struct T7Case {
    int n, det, k;
    bool inverse;
    const char* factor;
    const char* key;
};

class Problem7 : public ::testing::TestWithParam<T7Case> {};

TEST_P(Problem7, Captions) {
    const T7Case& c = GetParam();
    // The numbers must stand in the order the generator draws them: n from 2 to 4, det from -9 to
    // 9, k from -3 to 3, then the choice of form, where 0.9 gives the inverse.
    const Paper p = run(ch2::setT7, {u(c.n, 3, 2), u(c.det, 19, -9), u(c.k, 7, -3), c.inverse ? 0.9 : 0.5});
    EXPECT_EQ(cap(p, "LabT2702"), std::to_string(c.n));
    EXPECT_EQ(cap(p, "LabT2704"), std::to_string(c.det));
    EXPECT_EQ(cap(p, "LabT2706"), c.factor);
    EXPECT_EQ(cap(p, "LabT2708"), c.inverse ? "-1" : "*");
    EXPECT_EQ(cap(p, "LabT7Jd"), c.key);
    // The solution window is handed the numbers drawn.
    const auto in = inputOf<ch2::T7Input>(p, "Frm2T7");
    EXPECT_EQ(in.n, c.n);
    EXPECT_EQ(in.det, c.det);
    EXPECT_EQ(in.k, c.k);
    EXPECT_EQ(in.inverse, c.inverse);
    EXPECT_EQ(ch2::t7Key(in.n, in.det, in.k, in.inverse), c.key);
}

// Two cases worked through: {2, -6, 2, true} gives 4 / -6, reduced to -2/3 with the sign moved to
// the front, and {4, 9, 3, false} gives 81 * 729 = 59049.
INSTANTIATE_TEST_SUITE_P(Keys, Problem7,
                         ::testing::Values(T7Case{3, 4, 2, true, "2", "2"},            // 8/4 reduced
                                           T7Case{3, 4, -2, true, "-2", "-2"},         // negative product
                                           T7Case{2, -6, 2, true, "2", "-2/3"},        // |A| < 0
                                           T7Case{3, 6, 1, true, "", "1/6"},           // k = 1 unwritten
                                           T7Case{3, 6, -1, true, "-", "-1/6"},        // k = -1 as "-"
                                           T7Case{2, -8, -1, true, "-", "-1/8"},       // (-1)^2 / -8
                                           T7Case{4, 9, 3, false, "3", "59049"},       // the largest
                                           T7Case{3, -5, -2, false, "-2", "-200"},     // 25 * -8
                                           T7Case{2, -7, 1, false, "", "-7"}));

TEST(Problem7Draws, ZeroDeterminantAndFactorAreRedrawn) {
    // A zero determinant would leave no inverse and a zero factor would make the result 0 whatever
    // the matrix. Only the refused number is drawn again: 0, 0, 5 for the determinant, then 0, 3
    // for the factor, giving 3^2 / 5.
    const Paper p = run(ch2::setT7, {u(2, 3, 2), u(0, 19, -9), u(0, 19, -9), u(5, 19, -9), u(0, 7, -3), u(3, 7, -3),
                                     0.9});
    EXPECT_EQ(cap(p, "LabT2704"), "5");
    EXPECT_EQ(cap(p, "LabT2706"), "3");
    EXPECT_EQ(cap(p, "LabT7Jd"), "9/5");
}

TEST(Problem8, CombinationAndKey) {
    std::vector<double> d;
    // The first four numbers are A and the last four B, each row by row. Both papers below share
    // them and add their own two factors and sign.
    for (int v : {1, -2, 3, 9, -8, 0, 4, 9}) d.push_back(u(v, 19, -9));
    const Paper minus = run(ch2::setT8, [&] {
        auto m = d;
        for (double x : {u(3, 4, 2), u(2, 4, 2), 0.9}) m.push_back(x);
        return m;
    }());
    EXPECT_EQ(cap(minus, "LabT2812"), "3A - 2B");
    // Entry by entry: 3*1 - 2*-8 = 19, 3*-2 - 2*0 = -6, 3*3 - 2*4 = 1 and 3*9 - 2*9 = 9.
    // Subtracting a negative entry in the first box checks the sign handling.
    const char* keyMinus[] = {"19", "-6", "1", "9"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cap(minus, ch2::arrayName("LabT8Jd", i)), keyMinus[i]);
    const Paper plus = run(ch2::setT8, [&] {
        auto m = d;
        for (double x : {u(5, 4, 2), u(5, 4, 2), 0.5}) m.push_back(x);
        return m;
    }());
    EXPECT_EQ(cap(plus, "LabT2812"), "5A + 5B");
    // With equal factors and a plus sign the first entry is 5*1 + 5*-8 = -35 and the last 5*9 +
    // 5*9 = 90.
    const char* keyPlus[] = {"-35", "-10", "35", "90"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cap(plus, ch2::arrayName("LabT8Jd", i)), keyPlus[i]);
}

// ---------------------------------------------------------------- scoring

// Keys: 1 "1", 2 "0", 3 "1", 4 "0", 5 "1"; x "-4", y "0"; problem 7 as given;
// problem 8 "19", "-6", "1", "9".
Paper fixture(int n = 3, int det = 4, int k = 2, bool inverse = true) {
    // The drawn numbers are set directly and no generator runs, so the scoring tests do not depend
    // on the order of draws. A change to any value here has to be carried over to the keys listed
    // above and to the cases that use them.
    Paper p;
    p.t1Shape = {3, 4, 3, 4};
    p.t1Sum = true;
    p.t2A = {1, 2, 2, 4};
    p.t3BFirst = true;
    p.t4Shape = {3, 5, 5, 3};
    p.t5Order = 7;
    p.t6A = {-4, 1, 0, 2, 3, 0};
    // t6X and t6Y are zero-based positions in t6A. Positions 0 and 5 lie in different rows and
    // columns, as in a generated paper, and hide -4 and 0.
    p.t6X = 0;
    p.t6Y = 5;
    p.t7N = n;
    p.t7Det = det;
    p.t7K = k;
    p.t7Inverse = inverse;
    p.t8E = {1, -2, 3, 9, -8, 0, 4, 9};
    p.t8A = 3;
    p.t8B = 2;
    p.t8Minus = true;
    return p;
}

int pointsOf(const Paper& p, int problem, const ch2::Answers& a, ans::Score& s) {
    using Scorer = int (*)(const Paper&, const ch2::Answers&, ans::Score&);
    static constexpr Scorer kScorers[] = {ch2::scoreT1, ch2::scoreT2, ch2::scoreT3, ch2::scoreT4,
                                          ch2::scoreT5, ch2::scoreT6, ch2::scoreT7, ch2::scoreT8};
    // The table starts at index 0 while problems are counted from 1. Nothing checks the range, so
    // callers must pass 1 to 8.
    return kScorers[problem - 1](p, a, s);
}

// One text typed into one box, with the verdict expected. Box 80 is not a real box: it stands for
// box 8 on a paper with other numbers, so that a second key can be tested in the same table.
struct BoxCase {
    int problem;
    int box;
    std::string text;
    bool right;
};

class BoxRule : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxRule, Verdict) {
    const BoxCase& c = GetParam();
    const Paper p = c.problem == 7 && c.box == 80 ? fixture(4, 9, 3, false) : fixture();
    const std::string box = ch2::arrayName("TxtT2", c.box == 80 ? 8 : c.box);
    ans::Score s;
    // Just the box under test is filled in, and every other box is absent from the answers.
    const int points = pointsOf(p, c.problem, {{box, c.text}}, s);
    EXPECT_EQ(s.right(box), c.right) << box << " <" << c.text << ">";
    // A wrong or blank answer must still count as scored, which keeps "judged and wrong" apart
    // from "never looked at".
    EXPECT_TRUE(s.scored(box));
    const int full = c.problem <= 5 ? 3 : 5;
    // Problems 6 and 8 spread their points over several boxes, so one box does not fix the total.
    // Their points have tests of their own below.
    if (c.problem != 6 && c.problem != 8) {
        EXPECT_EQ(points, c.right ? full : 0);
    }
}

const std::string kLong(10000, '1');

// Answers are compared as text, not as numbers: "-8/2" equals -4 and "4/2" equals 2, yet both are
// wrong. Full-width digits, the Unicode minus and surrounding blanks are normalised first.
// Literals such as "\xE3\x80\x80" "1" are split in two because a hex escape would otherwise
// swallow the digit after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoxRule,
    ::testing::Values(
        // true/false: exact "0"/"1" after normalising and trimming
        BoxCase{1, 1, "1", true}, BoxCase{1, 1, " 1 ", true}, BoxCase{1, 1, "\xEF\xBC\x91", true},  // "１"
        BoxCase{1, 1, "\xE3\x80\x80" "1", true},                                                  // U+3000 before
        BoxCase{1, 1, "1.", false}, BoxCase{1, 1, "01", false}, BoxCase{1, 1, "1.0", false},
        BoxCase{1, 1, "0", false}, BoxCase{1, 1, "", false}, BoxCase{1, 1, "   ", false},
        BoxCase{1, 1, "abc", false}, BoxCase{1, 1, "1abc", false}, BoxCase{1, 1, "5/0", false},
        BoxCase{1, 1, "1e400", false}, BoxCase{1, 1, kLong, false},
        BoxCase{2, 2, "0", true}, BoxCase{2, 2, "", false}, BoxCase{2, 2, "0.0", false}, BoxCase{2, 2, "-0", false},
        BoxCase{2, 2, "0/5", false}, BoxCase{2, 2, "2.5", false},
        BoxCase{3, 3, "1", true}, BoxCase{3, 3, "0", false},
        BoxCase{4, 4, "0", true}, BoxCase{4, 4, "1", false},
        BoxCase{5, 5, "1", true}, BoxCase{5, 5, "0", false},
        // problem 6: the key text only, blanks around it harmless
        BoxCase{6, 6, "-4", true}, BoxCase{6, 6, " -4 ", true}, BoxCase{6, 6, "\xE2\x88\x92" "4", true},  // "−4"
        BoxCase{6, 6, "-04", false}, BoxCase{6, 6, "-4.0", false}, BoxCase{6, 6, "-8/2", false},
        BoxCase{6, 6, "- 4", false}, BoxCase{6, 6, "4", false}, BoxCase{6, 6, "-4abc", false},
        BoxCase{6, 7, "0", true}, BoxCase{6, 7, "", false}, BoxCase{6, 7, "  ", false}, BoxCase{6, 7, "+0", false},
        BoxCase{6, 7, "00", false}, BoxCase{6, 7, "-0", false}, BoxCase{6, 7, "abc", false},
        BoxCase{6, 7, "5/0", false}, BoxCase{6, 7, "1e400", false}, BoxCase{6, 7, kLong, false},
        // problem 7, key "2" (8/4): canonical form only
        BoxCase{7, 8, "2", true}, BoxCase{7, 8, " 2 ", true}, BoxCase{7, 8, "4/2", false},
        BoxCase{7, 8, "2.0", false}, BoxCase{7, 8, "+2", false}, BoxCase{7, 8, "02", false},
        BoxCase{7, 8, "2/1", false}, BoxCase{7, 8, "0.3/5", false}, BoxCase{7, 8, "", false},
        BoxCase{7, 8, "5/0", false}, BoxCase{7, 8, "1e400", false}, BoxCase{7, 8, "2.5", false},
        BoxCase{7, 8, kLong, false},
        // problem 7, key "59049" (n 4, |A| 9, k 3, A*)
        BoxCase{7, 80, "59049", true}, BoxCase{7, 80, "59,049", false}, BoxCase{7, 80, "5.9049e4", false},
        BoxCase{7, 80, "59049.0", false}, BoxCase{7, 80, "\xEF\xBC\x95\xEF\xBC\x99\xEF\xBC\x90\xEF\xBC\x94\xEF\xBC\x99",
                                                  true},  // full-width digits
        // problem 8
        BoxCase{8, 9, "19", true}, BoxCase{8, 9, "+19", false}, BoxCase{8, 9, "019", false},
        BoxCase{8, 10, "-6", true}, BoxCase{8, 10, " -6", true}, BoxCase{8, 10, "-6.0", false},
        BoxCase{8, 11, "1", true}, BoxCase{8, 11, "1/1", false}, BoxCase{8, 12, "9", true},
        BoxCase{8, 12, "", false}, BoxCase{8, 12, "abc", false}));

TEST(Problem7Keys, NegativeFraction) {
    // |-1 A^-1| for n 3, |A| 6: -1/6, typed only in its own form.
    const Paper p = fixture(3, 6, -1, true);
    // The key is (-1)^3 / 6. Both "1/-6" and "-2/12" have the same value but not the reduced form
    // with the sign in front, and "-0.1666" is merely close.
    for (const auto& [text, right] : std::vector<std::pair<std::string, bool>>{
             {"-1/6", true}, {"\xE2\x88\x92" "1/6", true}, {"1/-6", false}, {"-2/12", false}, {"-0.1666", false}}) {
        ans::Score s;
        EXPECT_EQ(ch2::scoreT7(p, {{"TxtT2(8)", text}}, s), right ? 5 : 0) << text;
    }
}

TEST(Problem6Points, PartialCreditTable) {
    struct Row {
        const char* x;
        const char* y;
        int points;
    };
    // One right box earns 3 of the 5 points, whichever of the two it is, so the two boxes are not
    // worth separate amounts that add up.
    for (const Row& r : {Row{"-4", "0", 5}, Row{"-4", "1", 3}, Row{"4", "0", 3}, Row{"", "", 0}}) {
        ans::Score s;
        EXPECT_EQ(ch2::scoreT6(fixture(), {{"TxtT2(6)", r.x}, {"TxtT2(7)", r.y}}, s), r.points) << r.x << "," << r.y;
        // The std::string is needed because == between two const char* would compare addresses and
        // not the texts.
        EXPECT_EQ(s.right("TxtT2(6)"), std::string(r.x) == "-4");
        EXPECT_EQ(s.right("TxtT2(7)"), std::string(r.y) == "0");
    }
}

TEST(Problem8Points, OneLessPerWrongBoxButNothingForFour) {
    const std::vector<std::string> key = {"19", "-6", "1", "9"};
    // Indexed by the number of wrong boxes. Four wrong ones would leave 5 - 4 = 1 by the plain
    // rule, but a fully wrong answer gets 0.
    const int expected[] = {5, 4, 3, 2, 0};
    for (int wrong = 0; wrong <= 4; ++wrong) {
        ch2::Answers a;
        // The first boxes, as many as wrong says, get "x" and the rest their key. With wrong = 2,
        // boxes 9 and 10 fail while 11 and 12 stay right, for 3 points.
        for (int i = 0; i < 4; ++i) a[ch2::arrayName("TxtT2", 9 + i)] = i < wrong ? "x" : key[static_cast<size_t>(i)];
        ans::Score s;
        EXPECT_EQ(ch2::scoreT8(fixture(), a, s), expected[wrong]) << wrong << " wrong";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.right(ch2::arrayName("TxtT2", 9 + i)), i >= wrong);
    }
}

// ---------------------------------------------------------------- whole papers

ch2::Paper paperOf(std::uint64_t seed) {
    // The seed has to be set before randomize, and both come before the paper is generated. A seed
    // printed by a failing check can then be passed here to get that paper again.
    rnd::setNextSeed(seed);
    rnd::randomize();
    return ch2::generate();
}

TEST(Papers, KeyAnswersEarnFullMarksAndEmptyBoxesNothing) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Paper p = paperOf(seed);
        const auto keys = p.keyAnswers();
        // The paper's own key answers are fed back as if typed. A generator and a scorer that
        // disagree on any form, such as an unreduced fraction, show up as lost points.
        ch2::Answers a(keys.begin(), keys.end());
        const ans::Score full = ch2::score(p, a);
        const ans::Score empty = ch2::score(p, {});
        // Problems count from 1 in TScore, so index 0 is left out.
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(full.TScore[static_cast<size_t>(k)], ch2::problem(k).points) << "seed " << seed << " problem " << k;
            EXPECT_EQ(empty.TScore[static_cast<size_t>(k)], 0) << "seed " << seed << " problem " << k;
        }
        // Twelve boxes cover the eight problems: one each for problems 1 to 5, two for problem 6,
        // one for problem 7 and four for problem 8.
        for (int i = 1; i <= 12; ++i) {
            const std::string box = ch2::arrayName("TxtT2", i);
            EXPECT_TRUE(full.right(box)) << seed << " " << box;
            EXPECT_TRUE(empty.scored(box) && !empty.right(box)) << seed << " " << box;
        }
        // The hidden key labels hold what the scorers accept.
        EXPECT_EQ(p.caption("LabT7Jd"), keys.at("TxtT2(8)"));
        EXPECT_EQ(p.caption("LabT6Jd(0)"), keys.at("TxtT2(6)"));
        EXPECT_EQ(p.caption("LabT8Jd(3)"), keys.at("TxtT2(12)"));
        // The solution windows, handed the drawn numbers, show what the sheet shows.
        const auto t1 = inputOf<ch2::T1Input>(p, "Frm2T1");
        EXPECT_EQ(ch2::t1ShapeText(t1.shape[0], t1.shape[1]), p.caption("LabT2102"));
        EXPECT_EQ(ch2::t1ShapeText(t1.shape[2], t1.shape[3]), p.caption("LabT2105"));
        EXPECT_EQ(ch2::t1OperationText(t1.sum), p.caption("LabT2107"));
        EXPECT_EQ(ch2::t1Key(t1.shape, t1.sum), p.caption("LabT1Jd"));
        const auto t2 = inputOf<ch2::T2Input>(p, "Frm2T2").a;
        // These four labels are separate names ending in 2 to 5, not elements of a label array, so
        // the name is put together by hand.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ch2::plain(t2[static_cast<size_t>(i)]), p.caption("LabT220" + std::to_string(2 + i))) << i;
        EXPECT_EQ(ch2::t3Key(inputOf<ch2::T3Input>(p, "Frm2T3").bFirst), p.caption("LabT3Jd"));
        const auto t4 = inputOf<ch2::T4Input>(p, "Frm2T4").shape;
        EXPECT_EQ(ch2::t4ShapeText(t4[0], t4[1]), p.caption("LabT2402"));
        EXPECT_EQ(ch2::t4ShapeText(t4[2], t4[3]), p.caption("LabT2405"));
        EXPECT_EQ(ch2::t4Key(t4), p.caption("LabT4Jd"));
        // The form name has a small t here, unlike those of the other solution windows.
        const int order = inputOf<ch2::T5Input>(p, "Frm2t5").order;
        EXPECT_EQ(ch2::blankLed(order), p.caption("LabT2502"));
        EXPECT_EQ(ch2::t5Key(order), p.caption("LabT5Jd"));
        const auto t6 = inputOf<ch2::T6Input>(p, "Frm2T6");
        // The window's twelve entries must match label by label, including where x and y cover an
        // entry, so a shifted position fails even if both keys are right.
        const auto shown = ch2::t6Shown(t6.a, t6.x, t6.y);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(shown[static_cast<size_t>(i)], p.caption(ch2::arrayName("LabT2602", i))) << i;
        // Index 0 holds the key for x and index 1 the one for y.
        EXPECT_EQ(ch2::t6Key(t6.a, t6.x, t6.y)[1], p.caption("LabT6Jd(1)"));
        const auto t7 = inputOf<ch2::T7Input>(p, "Frm2T7");
        EXPECT_EQ(ch2::plain(t7.n), p.caption("LabT2702"));
        EXPECT_EQ(ch2::plain(t7.det), p.caption("LabT2704"));
        EXPECT_EQ(ch2::t7FactorText(t7.k), p.caption("LabT2706"));
        EXPECT_EQ(ch2::t7SuperscriptText(t7.inverse), p.caption("LabT2708"));
        // Working the key out from the four drawn numbers must give the same text as the hidden
        // label, sign and reduction included.
        EXPECT_EQ(ch2::t7Key(t7.n, t7.det, t7.k, t7.inverse), p.caption("LabT7Jd"));
        const auto t8 = inputOf<ch2::T8Input>(p, "Frm2T8");
        EXPECT_EQ(ch2::t8CombinationText(t8.a, t8.b, t8.minus), p.caption("LabT2812"));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(ch2::plain(t8.e[static_cast<size_t>(i)]), p.caption(ch2::arrayName("LabT2802", i))) << i;
        // Index 3 is the bottom right entry of the combination, the one box 12 asks for.
        EXPECT_EQ(ch2::t8Key(t8.e, t8.a, t8.b, t8.minus)[3], p.caption("LabT8Jd(3)"));
    }
}

}  // namespace
