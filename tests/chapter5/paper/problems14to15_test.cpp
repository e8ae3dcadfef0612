// Chapter-5 problems 14 and 15 without the window: the draws the problems
// name (singular P, zero entries and non-square roots drawn again), the
// captions and keys they give, the worked examples, the box rules and hostile
// typing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch5::Paper;

using namespace scripted;  // u, run, captions, box

using Texts = std::vector<std::string>;
using Nine = std::array<std::string, 9>;

// Further texts no box of these problems takes.
const std::vector<std::string>& oddTexts() {
    // Built once on the first call and handed out by reference. The full-width 1 reads as the
    // digit 1, as the full-width 19 in the problem 14 cases shows, so it fails because 1 is the
    // wrong value there, not because it is unreadable.
    static const std::vector<std::string> texts = {"-", "\xEF\xBC\x91" /* full-width 1 */, "0.3/5",
                                                   "12345678901234567890"};
    return texts;
}

struct Ch5Scripted14to15 : scripted::Draws<5> {};

// ------------------------------------------------------------ problem 14

// Variant, the three drawn values, the sign pattern and its m (0: none).
std::vector<double> draws14(int variant, std::array<int, 3> d, int t, int m) {
    // The script must follow the order in which the problem draws: variant, three values, sign
    // pattern, then m. One number too many or too few shifts every later draw.
    std::vector<double> s = {u(variant, 3, 1)};
    for (int v : d) s.push_back(u(v, 3, 1));
    s.push_back(u(t, 3, 1));
    // Pattern 3 negates all three values and needs no m, so its cases pass 0 and the script ends
    // after the pattern.
    if (m) s.push_back(u(m, 3, 1));
    return s;
}

TEST_F(Ch5Scripted14to15, Problem14WorkedExamples) {
    struct Case {
        int variant;
        std::array<int, 3> d;
        int t, m;
        Texts eigen, vectors, a;
    };
    // First case: (1, 2, 3) with the first negated is (-1, 2, 3), times 9 gives -9, 18, 27. A is
    // the sum of eigenvalue/9 times v v^T over (1,2,2), (2,1,-2) and (2,-2,1), so its first entry
    // is -1 + 2*4 + 3*4 = 19. Variants 2 and 3 have vectors of squared length 25 and scale by 25.
    // Three equal values, as in (2, 2, 2), get their last one set to 0.
    const std::vector<Case> cases = {
        {1, {1, 2, 3}, 1, 1, {"-9", "18", "27"}, {"1", "2", "2", "2", "1", "-2"},
         {"19", "-10", "-4", "-10", "10", "-14", "-4", "-14", "7"}},
        {1, {2, 2, 2}, 3, 0, {"-18", "-18", "0"}, {"1", "2", "2", "2", "1", "-2"},
         {"-10", "-8", "4", "-8", "-10", "-4", "4", "-4", "-16"}},
        {2, {1, 2, 3}, 1, 1, {"-25", "50", "75"}, {"4", "0", "3", "0", "5", "0"},
         {"11", "0", "-48", "0", "50", "0", "-48", "0", "39"}},
        {3, {2, 2, 2}, 3, 0, {"-50", "-50", "0"}, {"5", "0", "0", "0", "3", "4"},
         {"-50", "0", "0", "0", "-18", "-24", "0", "-24", "-32"}},
        // t = 2 negates all but m; two equal values stay.
        {1, {1, 2, 1}, 2, 2, {"-9", "18", "-9"}, {"1", "2", "2", "2", "1", "-2"},
         {"3", "6", "-12", "6", "-6", "-6", "-12", "-6", "3"}},
    };
    for (const Case& c : cases) {
        const Paper p = run(ch5::setT14, draws14(c.variant, c.d, c.t, c.m));
        // The eigenvalue labels are 1, 3 and 4, not a run, so they are read one by one.
        EXPECT_EQ((Texts{p.caption("LabT21401(1)"), p.caption("LabT21401(3)"), p.caption("LabT21401(4)")}), c.eigen);
        EXPECT_EQ(captions(p, "LabT21401", 10, 6), c.vectors);
        // The 21 key labels are laid out as three eigenvalues (0 to 2), the nine entries of Q (3
        // to 11) and the nine of A (12 to 20).
        EXPECT_EQ(captions(p, "LabT14Jd", 0, 3), c.eigen);
        const auto q = ch5::t14Q(c.variant);
        EXPECT_EQ(captions(p, "LabT14Jd", 3, 9), Texts(q.begin(), q.end()));
        EXPECT_EQ(captions(p, "LabT14Jd", 12, 9), c.a) << c.variant;
        // The solution window, handed the variant and the eigenvalues, shows the same.
        const auto in = inputOf<ch5::T14Input>(p, "Frm5T14");
        const auto shown = ch5::t14Shown(in.variant, in.eigen);
        const auto labels = ch5::t14KeyLabels(
            {ans::plain(in.eigen[0]), ans::plain(in.eigen[1]), ans::plain(in.eigen[2])}, ch5::t14Q(in.variant));
        // What the window shows is the three eigenvalues followed by two of the three
        // eigenvectors, nine texts in all.
        Texts t14 = c.eigen;
        t14.insert(t14.end(), c.vectors.begin(), c.vectors.end());
        EXPECT_EQ(Texts(shown.begin(), shown.end()), t14);
        EXPECT_EQ(Texts(labels.begin(), labels.end()), captions(p, "LabT14Jd", 0, 21));
        std::map<std::string, std::string> keys;
        ch5::keyAnswers14to15(p, keys);
        // Boxes 45 to 53 take A row by row. A key that was not written would read as an empty text
        // here and fail, since no entry of A is empty.
        for (int k = 0; k < 9; ++k) EXPECT_EQ(keys[box(45 + k)], c.a[k]);
    }
}

// The right matrix of the first example; `wrong` replaces box 45's entry.
ans::Answers answers14(const std::string& first) {
    const Texts a = {"19", "-10", "-4", "-10", "10", "-14", "-4", "-14", "7"};
    ans::Answers out;
    // The other eight boxes stay right, so a lost mark can come only from the text in box 45.
    for (int k = 0; k < 9; ++k) out[box(45 + k)] = k == 0 ? first : a[k];
    return out;
}

TEST_F(Ch5Scripted14to15, Problem14AllOrNothingByText) {
    // These draws must give the first worked example, whose matrix answers14 types; with another
    // matrix even the right texts would score 0.
    const Paper p = run(ch5::setT14, draws14(1, {1, 2, 3}, 1, 1));
    struct Case {
        std::string typed;
        bool right;
    };
    // Texts are compared, not values: 38/2 and 19.0 equal 19 but do not count, while outer blanks
    // and full-width digits are evened out first.
    for (const Case& c : std::vector<Case>{{"19", true},
                                           {"  19 ", true},
                                           {"\xEF\xBC\x91\xEF\xBC\x99" /* full-width 19 */, true},
                                           {"+19", false},
                                           {"19.0", false},
                                           {"38/2", false},
                                           {"19/1", false},
                                           {"-19", false},
                                           {"", false}}) {
        ans::Score s;
        EXPECT_EQ(ch5::T14score(p, answers14(c.typed), s), c.right ? 9 : 0) << c.typed;
        for (int k = 45; k <= 53; ++k) {
            EXPECT_TRUE(s.scored(box(k)));
            // The nine boxes share one verdict: a wrong box 45 also marks the eight correct
            // entries wrong, and the points are 9 or 0 with nothing between.
            EXPECT_EQ(s.right(box(k)), c.right) << c.typed << " " << k;
        }
    }
    for (const std::string& h : hostile::join({hostile::notNumbers(), oddTexts()})) {
        ans::Score s;
        EXPECT_EQ(ch5::T14score(p, answers14(h), s), 0) << h.substr(0, 20);
    }
}

TEST(Ch5Problem14Key, AZeroEntryMustBeTyped) {
    // Variant 3 with -50, -50, 0: the key holds zeros that an empty box misses.
    const Nine a = ch5::t14Key({"-50", "-50", "0"}, ch5::t14Q(3));
    EXPECT_EQ(a, (Nine{"-50", "0", "0", "0", "-18", "-24", "0", "-24", "-32"}));
    // Start from the full key and empty a single box, so the refusal below can come only from the
    // missing 0; the unchanged key is checked after it.
    Nine typed = a;
    typed[1] = "";
    EXPECT_FALSE(ch5::t14Right(typed, a));
    EXPECT_TRUE(ch5::t14Right(a, a));
}

// ------------------------------------------------------------ problem 15

std::vector<double> entries(const std::vector<int>& values) {
    std::vector<double> s;
    for (int v : values) s.push_back(u(v, 7, -3));
    return s;
}

std::vector<double> concat(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The 0s passed for M12 and M21 are placeholders: t15KeyLabels writes "a" in both places whatever
// number is there, as Problem15CaptionsAndScore shows with -2. The other off-diagonal entries are
// given once and mirrored.
Nine form(long long m11, long long m13, long long m22, long long m23, long long m33) {
    return ch5::t15KeyLabels({m11, 0, m13, 0, m22, m23, m13, m23, m33});
}

TEST(Ch5Problem15Key, WorkedRangesAndTheirSteps) {
    struct Case {
        Nine f;
        std::string key, p2, s, A, B, C, lower, upper;
    };
    // The range is where both leading minors depending on a are positive: a*a < p2 = M11 M22 with
    // s its root, and A a^2 + B a + C > 0 for the determinant. First case: p2 = 8*2 = 16, A = -19,
    // B = 2*(-8)*4 = -64, C = 304 - 128 - 128 = 48. The discriminant 7744 = 88^2 gives the roots
    // -4 and 12/19, and both lie within -4 to 4.
    const std::vector<Case> cases = {
        // Both roots within +-s, the lower one -4 = -s keeps "-4".
        {form(8, -8, 2, 4, 19), "-4<a<12/19", "16", "4", "-19", "-64", "48", "-4", "12/19"},
        // The upper root equals s.
        {form(13, -6, 13, -6, 13), "-97/13<a<13", "169", "13", "-13", "72", "1261", "-97/13", "13"},
        // C = 0: a root at 0 without a sign.
        {form(9, -3, 9, -3, 2), "0<a<9", "81", "9", "-2", "18", "0", "0", "9"},
    };
    for (const Case& c : cases) {
        const auto sol = ch5::t15Solve(c.f);
        // This has to be an ASSERT: it ends the test before an empty result is dereferenced below.
        ASSERT_TRUE(sol) << c.key;
        EXPECT_EQ(sol->key(), c.key);
        EXPECT_EQ(ch5::t15Key(c.f), c.key);
        EXPECT_EQ((Texts{sol->p2, sol->s, sol->A, sol->B, sol->C, sol->lower, sol->upper}),
                  (Texts{c.p2, c.s, c.A, c.B, c.C, c.lower, c.upper}));
    }
    // Roots outside +-s leave the integer bounds: M = E + a small coupling.
    EXPECT_EQ(ch5::t15Key(form(1, 0, 1, 0, 1)), "-1<a<1");
}

TEST(Ch5Problem15Key, NoProblemNoKey) {
    // Each source breaks one condition. For (4, 2, 9, 1, 2) the discriminant is 4^2 + 4*2*32 =
    // 272, no square. For (1, 5, 1, 5, 1) both roots are whole, 1 and 49, but the other minor
    // needs a between -1 and 1, so no a is left. The entry 99999999999 squared is about 10^22,
    // beyond 64 bits.
    const std::vector<Nine> sources = {
        Nine{},                                                     // never generated
        Nine{"4", "4", "2", "4", "9", "1", "2", "1", "2"},          // no "a"
        form(4, 2, 9, 1, 2),                                        // discriminant 272
        form(2, 1, 9, 1, 2),                                        // F11 F22 = 18
        form(4, 1, 9, 1, 0),                                        // no third-order maximum
        form(4, 1, 9, 1, -2),                                       // opens upwards
        form(1, 5, 1, 5, 1),                                        // never positive definite
        Nine{"x", "a", "1", "a", "1", "1", "1", "1", "1"},
        Nine{"1e400", "a", "1", "a", "1", "1", "1", "1", "1"},
        Nine{"99999999999", "a", "1", "a", "99999999999", "1", "1", "1", "1"},
        Nine{"5/0", "a", "1", "a", "1", "1", "1", "1", "1"},
    };
    for (const Nine& f : sources) {
        EXPECT_FALSE(ch5::t15Solve(f)) << f[0] << " " << f[4] << " " << f[8];
        EXPECT_EQ(ch5::t15Key(f), "");
        // Without a key an empty box would equal the empty key text, so t15Right has to refuse an
        // empty key outright.
        EXPECT_FALSE(ch5::t15Right("", ch5::t15Key(f)));
        EXPECT_FALSE(ch5::t15Right("-1<a<1", ch5::t15Key(f)));
    }
}

TEST(Ch5Problem15Score, BlanksAnywhereOtherFormsNot) {
    struct Case {
        std::string typed;
        bool right;
    };
    // Blanks go even inside a number, as in "- 4", and the full-width minus, less-than sign and
    // space count as the plain ones. Equal values in another form, such as 24/38, do not. The
    // literals are split because a hex escape would swallow a following digit or "a".
    for (const Case& c : std::vector<Case>{{"-4<a<12/19", true},
                                           {"-4 < a < 12/19", true},
                                           {"  - 4  <a<  12 / 19 ", true},
                                           {"\xEF\xBC\x8D" "4\xEF\xBC\x9C" "a\xEF\xBC\x9C" "12/19", true},
                                           {"-4\xE3\x80\x80<a<12/19", true},
                                           {"-4<a<0.6315789", false},
                                           {"-4<a<24/38", false},
                                           {"12/19>a>-4", false},
                                           {"-4\xE2\x89\xA4" "a\xE2\x89\xA4" "12/19", false},
                                           {"-4<A<12/19", false},
                                           {"", false},
                                           {"   ", false}})
        EXPECT_EQ(ch5::t15Right(c.typed, "-4<a<12/19"), c.right) << c.typed;
    for (const std::string& h : hostile::join({hostile::notNumbers(), oddTexts()}))
        EXPECT_FALSE(ch5::t15Right(h, "-4<a<12/19"));
}

TEST_F(Ch5Scripted14to15, Problem15CaptionsAndScore) {
    // P with M = (8, -2, -8; -2, 2, 4; -8, 4, 19).
    Paper p = run(ch5::setT15, entries({0, -2, -2, 1, 1, 0, 3, 1, 3}));
    // M is P times its transpose, so its entries are products of the rows of P: row 1 is (0, -2,
    // -2), giving M11 = 8. For a regular P this M is positive definite, which puts the hidden M12
    // = -2 inside the range -4<a<12/19.
    EXPECT_EQ(captions(p, "LabT15Jd", 0, 9), (Texts{"8", "a", "-8", "a", "2", "4", "-8", "4", "19"}));
    // The quadratic form shows the mixed coefficients doubled: M13 = -8 becomes -16 and M23 = 4
    // becomes +8. Each term after the first carries its sign.
    EXPECT_EQ((Texts{p.caption("LabT2902(32)"), p.caption("LabT2902(36)"), p.caption("LabT2902(39)"),
                     p.caption("LabT2902(44)"), p.caption("LabT2902(46)")}),
              (Texts{"8", "+2", "+19", "-16", "+8"}));
    // The solution window, handed M, shows the same matrix and key.
    const auto handed = ch5::t15KeyLabels(inputOf<ch5::T15Input>(p, "Frm5T15").m);
    EXPECT_EQ(Texts(handed.begin(), handed.end()), captions(p, "LabT15Jd", 0, 9));
    EXPECT_EQ(ch5::t15Key(handed), "-4<a<12/19");

    std::map<std::string, std::string> keys;
    ch5::keyAnswers14to15(p, keys);
    EXPECT_EQ(keys[box(54)], "-4<a<12/19");
    for (const auto& [typed, points] : std::vector<std::pair<std::string, int>>{{"-4 < a < 12/19", 9}, {"", 0}}) {
        ans::Score s;
        EXPECT_EQ(ch5::T15score(p, {{box(54), typed}}, s), points);
        EXPECT_TRUE(s.scored(box(54)));
        EXPECT_EQ(s.right(box(54)), points == 9);
    }
    // A paper without its problem-15 labels earns nothing, whatever is typed.
    Paper blank;
    ans::Score s;
    EXPECT_EQ(ch5::T15score(blank, {{box(54), "-4<a<12/19"}}, s), 0);
}

TEST(Ch5Problem15Text, CoefficientForms) {
    // M11 = 1 shows nothing, M22 = 1 "+", M33 = 3 "+3"; M13 = 1 "+2", M23 = -3 "-6".
    EXPECT_EQ(ch5::t15Coefficients({1, 0, 1, 0, 1, -3, 1, -3, 3}),
              (std::array<std::string, 5>{"", "+", "+3", "+2", "-6"}));
    // The order is M11, M22, M33, then the doubled M13 and M23; M12 has no text, being the
    // unknown. A coefficient of 1 leaves only its sign, and the first term drops even that.
    EXPECT_EQ(ch5::t15Coefficients({9, 0, -3, 0, 4, 2, -3, 2, 1}),
              (std::array<std::string, 5>{"9", "+4", "+", "-6", "+4"}));
}

// A refused P is replaced whole, so each attempt uses nine draws. The third one has M11 M22 = 36,
// a square, and is refused for its discriminant alone.
TEST_F(Ch5Scripted14to15, Problem15DrawsAgainUntilBothRootsAreWhole) {
    // A singular P; then P = E (M has zeros); then M = (4, 4, 2; 4, 9, 1;
    // 2, 1, 2), whose discriminant 272 is no square although
    // M11 M33 - M12 M13 = 0; then the drawn problem of "0<a<9".
    Paper p = run(ch5::setT15, concat({entries({1, 1, 1, 1, 1, 1, 0, 2, 3}), entries({1, 0, 0, 0, 1, 0, 0, 0, 1}),
                                       entries({0, 0, -2, 2, 1, -2, 0, -1, -1}),
                                       entries({-2, 1, 2, 0, 0, 3, 0, -1, -1})}));
    EXPECT_EQ(captions(p, "LabT15Jd", 0, 9), (Texts{"9", "a", "-3", "a", "9", "-3", "-3", "-3", "2"}));
    // The paper keeps the drawn M12 = 6 that the labels hide behind "a"; it lies inside the range
    // 0<a<9.
    EXPECT_EQ(p.t15M, (std::array<long long, 9>{9, 6, -3, 6, 9, -3, -3, -3, 2}));
}

TEST_F(Ch5Scripted14to15, Problem15EntryMinusThreeOnlyAtUZero) {
    // U = 0 is the one draw of -3; the bound -10 = -s and a root meet.
    std::vector<double> draws = entries({1, 0, 3, 0, 1, -1, 1, -1});
    // The draw cuts 7U - 3 towards zero: U = 0 gives exactly -3, while anything above it ends at
    // -2 or higher. The eight entries above therefore complete a P with first row (-3, 1, 0).
    draws.insert(draws.begin(), 0.0);
    Paper p = run(ch5::setT15, draws);
    EXPECT_EQ(captions(p, "LabT15Jd", 0, 9), (Texts{"10", "a", "4", "a", "10", "-4", "4", "-4", "3"}));
    std::map<std::string, std::string> keys;
    ch5::keyAnswers14to15(p, keys);
    // Here s = 10 and the determinant is -3a^2 - 32a - 20, with discriminant 784 = 28^2 and roots
    // -10 and -2/3.
    EXPECT_EQ(keys[box(54)], "-10<a<-2/3");
}

// ------------------------------------------------------------ the paper

TEST(Ch5Problems14to15Paper, RandomPapersAreSoundAndFullKeysScore18) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        rnd::setNextSeed(seed);
        rnd::randomize();
        const Paper p = ch5::generate();
        // At least one eigenvalue negative, and scaled by 9 or 25.
        const long long scale = p.t14Variant == 1 ? 9 : 25;
        EXPECT_TRUE(p.t14Eigen[0] < 0 || p.t14Eigen[1] < 0 || p.t14Eigen[2] < 0) << seed;
        for (long long e : p.t14Eigen) EXPECT_EQ(e % scale, 0) << seed;
        const auto keys = p.keyAnswers();
        // An empty key would mean a drawn problem without a solution, which nobody could score on.
        ASSERT_FALSE(keys.at(box(54)).empty()) << seed;
        EXPECT_EQ(keys.at(box(54)).find('.'), std::string::npos) << seed;
        const ans::Answers a(keys.begin(), keys.end());
        ans::Score s;
        // Both scorers write into the same Score, under different boxes: 45 to 53 for problem 14
        // and 54 for problem 15. Each gives 9 for its full key.
        EXPECT_EQ(ch5::T14score(p, a, s) + ch5::T15score(p, a, s), 18) << seed;
    }
}

}  // namespace
