// Bank problems 22 to 29 without the window: the chapter draws they take
// (the same numbers from the same seed), the captions and keys on scripted
// draws (22's second row never the first, 25's and 29's redraws, 28's
// largest key), the box rules (exact texts, 23's forms without blanks, 26 by
// chapter 4's verdicts at 2 + 2 + 2, 29 reduced), hostile typing in every
// kind of box, and the input each solution window is handed.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"

namespace zhfill22to29 {
namespace {

using namespace zhtest;

// Keys by hand: 22 R(A) = 4; 23 Ax = b; 24 R(A B) with 3 and 5: "3";
// 25 the columns (1, 2, 3), (4, 5, 6), (a, -3, -3): a = -3; 26 alpha_j the
// unit vector e_j: xi (1, -1, 0, 0), (0, 1, -1, 0), eta e_3; 27 a 6*9 matrix
// of rank 4: "5"; 28 l^3 - 2l + 1 at 1, 2, 2: 0 · 5 · 5 = "0"; 29 d = (1, 1):
// S = (5, 4, -2; 4, 5, 2; -2, 2, 8), c = "8".
Paper fixture() {
    Paper p;
    // Elementary row and column operations keep the rank, so the leading 4 is the key whatever the
    // row, factor and column numbers after it say.
    p.zhT22 = {4, 1, 2, 3, 1, 1, true};
    p.zhT23Homogeneous = false;
    p.zhT24 = {3, 5, 3};
    // Stored row by row, so the third column sits at indexes 2, 5 and 8. Index 2 holds the solved
    // value of a, -3, not the letter the caption shows.
    p.zhT25 = {1, 4, -3, 2, 5, -3, 3, 6, -3};
    // Stored vector after vector, four components each: (1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0).
    p.zhT26 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    p.zhT27 = {6, 9, 4};
    // The last number is the variant: 1 is the cube, l^3 + al + b with a = -2 and b = 1. The zero
    // factor at l = 1 gives the key "0", which lets the rules below tell a typed zero from an
    // empty box.
    p.zhT28 = {{1, 2, 2}, -2, 1, 1};
    p.zhT29 = {1, 1};
    return p;
}

// ------------------------------------------------------------ draws

// Each bank problem takes its chapter problem's draw: the same numbers from
// the same seed and the same count of them.
TEST(Fill22to29Draws, TheChapterDrawsOnTheSameSequence) {
    using Drawn = std::vector<long long>;
    // The bank and the chapters keep their draws in different types, so both sides are flattened
    // to a vector of numbers before they are compared. The two lambdas of a pair must list their
    // fields in the same order; a field added to one side has to be added to the other at the same
    // place.
    const SameDraw<Drawn> pairs[] = {
        {22, [] { Paper z; zh::bank(22).draw(z); const auto& t = z.zhT22; return Drawn{t.rank, t.from, t.factor, t.to, t.c1, t.c2, t.multiply}; },
         [] { ch3::Paper c; ch3::set3T6(c); return Drawn{c.t6Rank, c.t6From, c.t6Factor, c.t6To, c.t6C1, c.t6C2, c.t6Multiply}; }},
        {23, [] { Paper z; zh::bank(23).draw(z); return Drawn{z.zhT23Homogeneous}; },
         [] { ch3::Paper c; ch3::set3T7(c); return Drawn{c.t7Homogeneous}; }},
        {24, [] { Paper z; zh::bank(24).draw(z); return Drawn{z.zhT24.a, z.zhT24.b, z.zhT24.kind}; },
         [] { ch3::Paper c; ch3::set3T9(c); return Drawn{c.t9A, c.t9B, c.t9Kind}; }},
        {25, [] { Paper z; zh::bank(25).draw(z); return Drawn(z.zhT25.begin(), z.zhT25.end()); },
         [] { ch4::Paper c; ch4::set4T7(c); return Drawn(c.t7N.begin(), c.t7N.end()); }},
        {26, [] { Paper z; zh::bank(26).draw(z); return Drawn(z.zhT26.begin(), z.zhT26.end()); },
         [] { ch4::Paper c; ch4::set4T8(c); return Drawn(c.t8.begin(), c.t8.end()); }},
        {27, [] { Paper z; zh::bank(27).draw(z); return Drawn{z.zhT27.m, z.zhT27.n, z.zhT27.r}; },
         [] { ch4::Paper c; ch4::set4T9(c); return Drawn{c.t9M, c.t9N, c.t9R}; }},
        {28, [] { Paper z; zh::bank(28).draw(z); const auto& t = z.zhT28; return Drawn{t.lambda[0], t.lambda[1], t.lambda[2], t.a, t.b, t.variant}; },
         [] { ch5::Paper c; ch5::setT8(c); const auto& t = c.t8; return Drawn{t.lambda[0], t.lambda[1], t.lambda[2], t.a, t.b, t.variant}; }},
        {29, [] { Paper z; zh::bank(29).draw(z); return Drawn(z.zhT29.begin(), z.zhT29.end()); },
         [] { ch5::Paper c; ch5::setT10(c); return Drawn(c.t10.begin(), c.t10.end()); }},
    };
    expectTheChapterDraws(pairs);
}

using Fill22to29Scripted = scripted::Draws<7>;

// 22 (Z11): a second row equal to the first is drawn again.
TEST_F(Fill22to29Scripted, Problem22DrawsTheReceivingRowAgainWhileItIsTheFirst) {
    // u(v, n, low) scripts the draw that comes out as v among n values starting at low. The order
    // is first row 3, factor 6, second row 3 (refused) and then 5, columns 2 and 7, rank 4; the
    // last two draws settle the factor's sign and whether a column is scaled or two are swapped.
    const Paper p = run(zh::bank(22).draw, {u(3, 9, 1), u(6, 9, 1), u(3, 9, 1), u(5, 9, 1), u(2, 9, 1), u(7, 9, 1),
                                       u(4, 5, 2), 0.9, 0.2});
    // The brace list needs its own parentheses: the preprocessor would otherwise split the macro's
    // arguments at the commas.
    EXPECT_EQ(captions(p, "LabzhT22", 0, 5), (Strings{"4", "3", "-6", "5", "第 2 列乘以 7"}));
    EXPECT_EQ(p.caption("LabzhT22Jd"), "4");
    // A factor equal to the first row (1 and 1) and equal columns (8 and 8) are kept; the redraw
    // concerns the second row alone. Two draws of exactly 0.5 give the positive factor and the
    // swap.
    const Paper swap = run(zh::bank(22).draw, {u(1, 9, 1), u(1, 9, 1), u(9, 9, 1), u(8, 9, 1), u(8, 9, 1), u(2, 5, 2),
                                          0.5, 0.5});
    EXPECT_EQ(captions(swap, "LabzhT22", 0, 5), (Strings{"2", "1", "1", "9", "交换第 8 列和第 8 列"}));
    EXPECT_EQ(swap.caption("LabzhT22Jd"), "2");
}

TEST_F(Fill22to29Scripted, Problems23And24ShowTheirVariant) {
    const Paper homogeneous = run(zh::bank(23).draw, {0.3});
    EXPECT_EQ(captions(homogeneous, "LabzhT23", 0, 2), (Strings{"x = 0", "有非零解"}));
    EXPECT_EQ(homogeneous.caption("LabzhT23Jd"), "R(A)<n");
    // 0.5 itself falls on the solvable side, which pins the boundary of the draw.
    const Paper solvable = run(zh::bank(23).draw, {0.5});
    EXPECT_EQ(captions(solvable, "LabzhT23", 0, 2), (Strings{"x = b", "有解"}));
    // The caption strings four accepted forms together with commas, and each form has a comma of
    // its own, so it can't be cut apart at the commas. A box takes one of the forms, not the whole
    // list.
    EXPECT_EQ(solvable.caption("LabzhT23Jd"), "R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)");

    // The bound is the sum of the two ranks for (A , B) and A + B, 2 + 9 = 11 and 5 + 3 = 8, and
    // the smaller rank for the product. The product comes with equal ranks and with the smaller
    // one second; the fixture has the smaller one first.
    const struct {
        int a, b, kind;
        const char* relation;
        const char* key;
    } kinds[] = {{2, 9, 1, "R(A , B) ≤ ", "11"}, {5, 3, 2, "R(A + B) ≤ ", "8"}, {4, 4, 3, "R(A B) ≤ ", "4"},
                 {9, 2, 3, "R(A B) ≤ ", "2"}};
    for (const auto& c : kinds) {
        const Paper p = run(zh::bank(24).draw, {u(c.a, 8, 2), u(c.b, 8, 2), u(c.kind, 3, 1)});
        EXPECT_EQ(captions(p, "LabzhT24", 0, 3), (Strings{std::to_string(c.a), std::to_string(c.b), c.relation}));
        EXPECT_EQ(p.caption("LabzhT24Jd"), c.key);
    }
}

// 25: a matrix whose minor of rows 2, 3 vanishes is drawn again whole.
TEST_F(Fill22to29Scripted, Problem25RedrawsASingularMinorAndShowsItsDeterminant) {
    const double one = u(1, 2, 1);
    // Columns (1, 1, 1) and (2, 2, 2) give the minor 1 · 2 - 2 · 1 = 0. That minor is the
    // coefficient of a in the determinant, so a would drop out of the equation. The matrix is
    // refused after its eighth draw, hence the two trailing ones here too.
    const std::vector<double> singular = {u(1, 8, 1), u(1, 8, 1), u(1, 8, 1), u(2, 8, 1), u(2, 8, 1), u(2, 8, 1), one,
                                          one};
    // The minor is now 2 · 6 - 5 · 3 = -3. The third column comes out as the first minus the
    // second, (-3, -3, -3), so the determinant -3a - 9 vanishes at a = -3. The captions run column
    // by column, unlike the stored matrix.
    const std::vector<double> drawn = {u(1, 8, 1), u(2, 8, 1), u(3, 8, 1), u(4, 8, 1), u(5, 8, 1), u(6, 8, 1), one,
                                       one};
    // Called by its qualified name because both operands are std::vector: argument-dependent
    // lookup would search std and not the scripted namespace.
    const Paper p = run(zh::bank(25).draw, scripted::operator+(singular, drawn));
    EXPECT_EQ(captions(p, "LabzhT25", 0, 9), (Strings{"1", "2", "3", "4", "5", "6", "a", "-3", "-3"}));
    EXPECT_EQ(captions(p, "LabzhT25Jd", 0, 2), (Strings{"-3", "-3a-9"}));
}

// 26: three dependent solutions are drawn again.
TEST_F(Fill22to29Scripted, Problem26RedrawsDependentSolutions) {
    // Twelve zeros make three zero vectors, which are dependent, so the first twelve draws are
    // used up and the next twelve count.
    std::vector<double> draws(12, u(0, 9, -4));
    // A row holds one component of the three vectors, while the captions list vector after vector.
    // The fifth draw, row 2 of vector 2, therefore shows up as the sixth caption.
    for (int v : {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) draws.push_back(u(v, 9, -4));  // row by row
    const Paper p = run(zh::bank(26).draw, draws);
    EXPECT_EQ(captions(p, "LabzhT26", 0, 12), (Strings{"1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0"}));
    // The key is alpha1 - alpha2, then alpha2 - alpha3, then alpha3 itself as the particular
    // solution.
    EXPECT_EQ(captions(p, "LabzhT26Jd", 0, 12),
              (Strings{"1", "-1", "0", "0", "0", "1", "-1", "0", "0", "0", "1", "0"}));
}

TEST_F(Fill22to29Scripted, Problem27OfTwoRowsHasRankTwo) {
    const Paper p = run(zh::bank(27).draw, {u(2, 8, 2), u(7, 7, 3), 0.9});
    EXPECT_EQ(captions(p, "LabzhT27", 0, 2), (Strings{"2*7", "2"}));
    // The key is columns minus rank, 7 - 2 = 5; the number of rows enters only through the rank.
    EXPECT_EQ(p.caption("LabzhT27Jd"), "5");
}

// 28 (Z14): the largest key, 109^3, exact; the A^-1 variant draws a again.
TEST_F(Fill22to29Scripted, Problem28KeysExactlyInEveryVariant) {
    const double four = u(4, 9, -4), nine = u(9, 19, -9);
    // Drawn in the order of the three eigenvalues, a, b, variant. Each factor is 64 + 9 · 4 + 9 =
    // 109, and the key is their product.
    const Paper cube = run(zh::bank(28).draw, {four, four, four, nine, nine, u(1, 3, 1)});
    EXPECT_EQ(captions(cube, "LabzhT28", 0, 4), (Strings{"4,4,4", "3", "+9", "+9"}));
    EXPECT_EQ(captions(cube, "LabzhT28Jd", 0, 4), (Strings{"1295029", "109", "109", "109"}));
    // 1/l + l - 1 at 2, -1, 3: 3/2, -3, 7/3.
    const Paper inverse = run(zh::bank(28).draw, {u(2, 9, -4), u(-1, 9, -4), u(3, 9, -4), u(5, 19, -9), u(-1, 19, -9),
                                             u(2, 3, 1), u(1, 5, 1)});
    // Coefficients of size 1 show their sign alone, so a = 1 reads "+" and b = -1 reads "-".
    EXPECT_EQ(captions(inverse, "LabzhT28", 0, 4), (Strings{"2,-1,3", "-1", "+", "-"}));
    EXPECT_EQ(captions(inverse, "LabzhT28Jd", 0, 4), (Strings{"-21/2", "3/2", "-3", "7/3"}));
    // -6/l + l - 5 at -1, 2, 3: 0, -6, -4.
    const Paper adjugate = run(zh::bank(28).draw, {u(-1, 9, -4), u(2, 9, -4), u(3, 9, -4), u(1, 19, -9), u(-5, 19, -9),
                                              u(3, 3, 1)});
    EXPECT_EQ(captions(adjugate, "LabzhT28", 0, 4), (Strings{"-1,2,3", "*", "+", "-5"}));
    EXPECT_EQ(captions(adjugate, "LabzhT28Jd", 0, 4), (Strings{"0", "0", "-6", "-4"}));
}

// 29: d1 = -d2 makes c = 0 and is drawn again.
TEST_F(Fill22to29Scripted, Problem29RedrawsAZeroCoefficient) {
    const double one = u(1, 13, -6);
    // The refused pair is (1, -1); both numbers are drawn again, not just the second.
    const Paper p = run(zh::bank(29).draw, {one, u(-1, 13, -6), one, one});
    EXPECT_EQ(captions(p, "LabzhT29", 0, 6), (Strings{"5", "+5", " + c", "+8", "-4", "+4"}));
    // The first label is c, the other nine are the matrix row by row with c already in its corner.
    // Entries off the diagonal are half the captions' mixed coefficients: 8, -4, 4 become 4, -2,
    // 2. With c = 8 the determinant is 5 · 36 - 4 · 36 - 2 · 18 = 0.
    EXPECT_EQ(captions(p, "LabzhT29Jd", 0, 10), (Strings{"8", "5", "4", "-2", "4", "5", "2", "-2", "2", "8"}));
}

// ------------------------------------------------------------ box rules

struct OneBox {
    // The bank problem's number, not the box's.
    int k;
    std::string typed;
    bool right;
};

// The one-box problems on the fixture (Z8: exact texts but in 29; Z12: 23's
// forms without their blanks, letters exact; R5 and R18 everywhere).
TEST(Fill22to29Rules, OneBoxVerdicts) {
    // The right value in another spelling fails in 22, 24, 25, 27 and 28, while 29 reduces a
    // fraction first: "24/3" passes, yet "+8" and "08" do not. 28 has the key "0", so an empty or
    // blank box must not be read as zero.
    const OneBox cases[] = {
        {22, "4", true},   {22, " 4 ", true},  {22, "４", true},   {22, "+4", false},  {22, "04", false},
        {22, "4.0", false}, {22, "", false},
        {23, "R(A)=R(A,b)", true}, {23, "r(A)=r(A,b)", true}, {23, "r(A,b)=r(A)", true},
        {23, "R(A,b)=R(A)", true}, {23, "R(A) = R(A, b)", true}, {23, "R（A）＝R（A，b）", true},
        {23, "R(a)=R(a,b)", false}, {23, "R(A)<n", false}, {23, "R(A)=R(A,b),r(A)=r(A,b)", false},
        {23, "R(A)=R(A,b),", false}, {23, "R(A)=R(A,B)", false},
        {24, "3", true},   {24, "+3", false},  {24, "03", false},  {24, "3.0", false}, {24, "5", false},
        {25, "-3", true},  {25, "－3", true},  {25, "−3", true},   {25, "-3 ", true},  {25, "a=-3", false},
        {25, "-3.0", false}, {25, "3", false},
        {27, "5", true},   {27, " 5", true},   {27, "05", false},  {27, "五", false},  {27, "5.0", false},
        {28, "0", true},   {28, "", false},    {28, "-0", false},  {28, "0.0", false}, {28, "   ", false},
        {29, "8", true},   {29, "24/3", true}, {29, " 8 ", true},  {29, "16/2", true}, {29, "-16/-2", true},
        {29, "８", true},  {29, "+8", false},  {29, "8.0", false}, {29, "08", false},  {29, "-8", false},
        {29, "8/0", false}, {29, "c=8", false}, {29, "8/1/1", false},
    };
    const Paper p = fixture();
    for (const OneBox& c : cases) {
        // Problem and box numbers drift apart because 21 has four boxes and 26 has twelve: 23 is
        // box 26, 28 is box 42.
        const std::string b = box(zh::bank(c.k).firstBox);
        ans::Score s;
        EXPECT_EQ(scorer(c.k)(p, {{b, c.typed}}, s), c.right ? 6 : 0) << c.k << " <" << c.typed << ">";
        // A wrong or empty box must still be recorded as scored, so that it differs from one the
        // scorer never looked at.
        EXPECT_TRUE(s.scored(b));
        EXPECT_EQ(s.right(b), c.right) << c.k << " <" << c.typed << ">";
    }
}

TEST(Fill22to29Rules, Problem23HomogeneousTakesOnlyItsForm) {
    Paper p = fixture();
    p.zhT23Homogeneous = true;
    // Small r is refused here, though the solvable case takes it in place of R.
    const std::pair<const char*, bool> cases[] = {{"R(A)<n", true},  {"R(A) < n", true}, {"r(A)<n", false},
                                                  {"R(A)<m", false}, {"R(A)=R(A,b)", false}};
    for (const auto& [typed, right] : cases) {
        ans::Score s;
        EXPECT_EQ(zh::bank(23).score(p, {{box(26), typed}}, s), right ? 6 : 0) << typed;
    }
}

TEST(Fill22to29Rules, Problem28FractionsAreTypedReduced) {
    Paper p = fixture();
    // Variant 2 with a = 1 and b = -1: the factors 3/2, -3 and 7/3 multiply to -21/2.
    p.zhT28 = {{2, -1, 3}, 1, -1, 2};  // key -21/2
    // The text itself is compared, so equal values such as -42/4 and -10.5 fail. Blanks inside the
    // fraction fail too, unlike those in 23's forms.
    const std::pair<const char*, bool> cases[] = {
        {"-21/2", true}, {"21/-2", false}, {"-42/4", false}, {"-10.5", false}, {"-21 / 2", false}};
    for (const auto& [typed, right] : cases) {
        ans::Score s;
        EXPECT_EQ(zh::bank(28).score(p, {{box(42), typed}}, s), right ? 6 : 0) << typed;
    }
}

// 26 (Z13): chapter 4's verdicts on xi1, xi2 and eta, 2 points each. On the
// fixture alpha_j = e_j: d1 = (1, -1, 0, 0), d2 = (0, 1, -1, 0).
TEST(Fill22to29Rules, Problem26WeighsChapterFoursVerdicts) {
    using Vector = std::array<std::string, 4>;
    // d3 is alpha3 - alpha1, which equals -(d1 + d2): a third difference that can stand beside
    // either of the others.
    const Vector d1 = {"1", "-1", "0", "0"}, d2 = {"0", "1", "-1", "0"}, d3 = {"-1", "0", "1", "0"};
    const Vector a1 = {"1", "0", "0", "0"}, a3 = {"0", "0", "1", "0"}, empty = {"", "", "", ""};
    // With alpha_j = e_j, a vector solves Ax = 0 when its first three entries add to 0 and the
    // fourth is 0, and solves Ax = b when they add to 1. So (2, -1, 0, 0) is a particular
    // solution, while (1, 1, 0, 0) adds to 2 and is not. A repeated xi fails at the second place,
    // since the pair must be independent; a wrong xi1 leaves a good xi2 its points.
    const struct {
        const char* what;
        Vector xi1, xi2, eta;
        std::array<bool, 3> verdicts;
    } cases[] = {
        {"the key", d1, d2, a3, {true, true, true}},
        {"other differences, signs and solution", d3, {"-1", "1", "0", "0"}, a1, {true, true, true}},
        {"a difference twice", d1, d1, a3, {true, false, true}},
        {"2(alpha1 - alpha2)", {"2", "-2", "0", "0"}, d2, a3, {true, true, true}},
        {"another particular solution", d1, d2, {"2", "-1", "0", "0"}, {true, true, true}},
        {"no solution", d1, d2, {"1", "1", "0", "0"}, {true, true, false}},
        {"empty boxes read as no number", {"-1", "1", "", ""}, {"", "-1", "1", ""}, {"", "", "1", ""},
         {false, false, false}},
        {"the zero vector", {"0", "0", "0", "0"}, d2, a3, {false, true, true}},
        {"exact decimals and fractions", {"0.5", "-1/2", "0", "0"}, {" 0", "+1", "-1 ", "0"}, a3, {true, true, true}},
        {"the second right alone", {"1", "1", "1", "1"}, d2, empty, {false, true, false}},
        {"all empty", empty, empty, empty, {false, false, false}},
    };
    const Paper p = fixture();
    for (const auto& c : cases) {
        ans::Answers a;
        // xi1 fills boxes 29 to 32, xi2 33 to 36 and eta 37 to 40.
        for (int i = 0; i < 4; ++i) {
            a[box(29 + i)] = c.xi1[i];
            a[box(33 + i)] = c.xi2[i];
            a[box(37 + i)] = c.eta[i];
        }
        ans::Score s;
        EXPECT_EQ(zh::bank(26).score(p, a, s), 2 * (c.verdicts[0] + c.verdicts[1] + c.verdicts[2])) << c.what;
        // The four boxes of a vector share its verdict: integer division sends box 32 to verdict 0
        // and box 33 to verdict 1.
        for (int i = 29; i <= 40; ++i) EXPECT_EQ(s.right(box(i)), c.verdicts[(i - 29) / 4]) << c.what << " box " << i;
    }
}

// Every kind of box (integer, condition, vector, canonical fraction, reduced
// fraction) takes none of these; a full-width "１" or "－3" reads as "1" or
// "-3", and 26 reads "2.5" as 5/2 (chapter 4's reader): the same verdict.
TEST(Fill22to29Rules, HostileTextsEarnNothing) {
    // Among them are numbers too long for 64 bits, a text of ten thousand digits, zero
    // denominators and blanks that are not ASCII.
    const Strings texts = {"",          "   ",      "abc",  "-",     "5/0",   "0/0",        "1e400",
                           std::string(20, '7'),    std::string(10000, '9'), "１", "－3", "\xE3\x80\x80",
                           "\xC2\xA0",  "1abc",     "1/2/3", "0x10", "2.5"};
    const std::map<std::string, std::string> sameAs = {{"１", "1"}, {"－3", "-3"}, {"2.5", "5/2"}};
    // Names the plain text whose verdict a given text must share, or an empty string where there
    // is none. "2.5" has its counterpart 5/2 in problem 26 alone; in the other problems it counts
    // as hostile.
    expectHostileTextsEarnNothing(22, 29, texts, [&](int k, const std::string& t) {
        return sameAs.count(t) && (k == 26 || t != "2.5") ? sameAs.at(t) : "";
    });
}

// The keys the paper lists earn every point of all eight, drawn or not.
TEST(Fill22to29Rules, KeyAnswersEarnEveryPoint) { expectKeysEarnEveryPoint({22, 23, 24, 25, 26, 27, 28, 29}, 6); }

// ------------------------------------------------------------ windows

TEST(Fill22to29Inputs, EachWindowGetsItsChaptersTypeWithTheBankNumbers) {
    const Paper p = fixture();
    // any_cast throws unless the window's input holds exactly this type, so each cast checks the
    // type before the numbers are compared.
    const auto t6 = std::any_cast<ch3::T6Input>(zh::solutionInput(p, "Frm3T6"));
    EXPECT_EQ(t6.rank, 4);
    EXPECT_FALSE(std::any_cast<ch3::T7Input>(zh::solutionInput(p, "Frm3T7")).homogeneous);
    const auto t9 = std::any_cast<ch3::T9Input>(zh::solutionInput(p, "Frm3T9"));
    EXPECT_EQ((std::array<int, 3>{t9.a, t9.b, t9.kind}), (std::array<int, 3>{3, 5, 3}));
    // The whole matrix is handed over, with the solved -3 in the place where the caption shows a.
    EXPECT_EQ(std::any_cast<ch4::T7Input>(zh::solutionInput(p, "Frm4T7")).n, p.zhT25);
    EXPECT_EQ(std::any_cast<ch4::T8Input>(zh::solutionInput(p, "Frm4T8")).eta, p.zhT26);
    const auto rank = std::any_cast<ch4::RankInput>(zh::solutionInput(p, "Frm4T9"));
    EXPECT_EQ((std::array<int, 3>{rank.m, rank.n, rank.r}), (std::array<int, 3>{6, 9, 4}));
    // The member is copied out of the temporary that any_cast returns, so t8 stays valid after
    // this statement.
    const auto t8 = std::any_cast<ch5::T8Input>(zh::solutionInput(p, "Frm5T8")).f;
    EXPECT_EQ(t8.lambda, (std::array<int, 3>{1, 2, 2}));
    EXPECT_EQ((std::array<int, 3>{t8.a, t8.b, t8.variant}), (std::array<int, 3>{-2, 1, 1}));
    EXPECT_EQ(std::any_cast<ch5::T10Input>(zh::solutionInput(p, "Frm5T10")).d, (std::array<int, 2>{1, 1}));
    // The neighbours on both sides of the range, 21 and 30, must give an empty value rather than
    // another problem's input.
    for (int k : {21, 30}) EXPECT_FALSE(zh::fillin22to29::input(p, k).has_value()) << k;
}

}  // namespace
}  // namespace zhfill22to29
