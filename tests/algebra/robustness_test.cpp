// Every routine fed hostile and random texts: each must return normally (the
// sanitizer build turns any overflow or bad access into a failure), and what
// comes back must never pass for a key unless the typed value really is one.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "algebra/algebra.h"

namespace {

// The list mixes malformed signs and slashes, numbers beyond 64 bits or the range of double, other
// notations, broken UTF-8 and polynomial texts. Some literals are split, as before the "3",
// because a hex escape would otherwise swallow a following hex digit.
std::vector<std::string> hostileTexts() {
    std::vector<std::string> v = {
        "", " ", "   ", "\t\n", "5/0", "0/0", "-0/0", "1e400/3", "3/1e400", "1e-400/3",
        "&H7FFFFFFF", "&HFFFFFFFFFFFFFFFF", "&HFFFFFFFFFFFFFFFFFFFF/3", "&O7777777777777777777777",
        "--3", "3//4", "//", "/", "-", "+", ".", "..", "e5", "1e", "1e+", "-.5/.5", "1/0.3",
        "0.3/1", "1.5/0.5", "2.5/2.5", "9223372036854775807", "-9223372036854775807/-1",
        "9223372036854775807/9223372036854775806", "-9223372036854775808", "1e18/1e18",
        "1e999999999999999999", "1e-999999999999999999", "NaN", "nan", "inf", "-inf/2",
        "１２３", "３/４", "\xef\xbc\x8d" "3", "\xff\xfe\xfd", "中文", "a", "abc/def", "x^2",
        "a^100", "a^0", "a^", "^", "^^^", "a^-1", "a^2^3", "a^05", "++", "+-+-", "a++b",
        "3+", "+3a-", "1 2/3", "4/6/8", " - 4 / - 6 ", "0x10", "1,5", "1e3/77", "3 abc",
    };
    v.push_back(std::string(10000, '9'));
    v.push_back("1/" + std::string(10000, '7'));
    v.push_back(std::string(10000, '1') + "/" + std::string(10000, '3'));
    // A nonzero decimal far too small for a double, spelled out without an exponent.
    v.push_back("0." + std::string(10000, '0') + "1");
    v.push_back(std::string(5000, '+'));
    v.push_back(std::string(5000, '/'));
    v.push_back(std::string(10000, 'a'));
    std::string exps;
    // One monomial whose power of a adds up to 247500, so expanding it into letters makes a very
    // long text.
    for (int i = 0; i < 2500; ++i) exps += "a^99";
    v.push_back(exps);
    std::string terms;
    // Together with the final "1" this makes exactly thirty terms, the most a record holds, each
    // with 297 letters. Multiplying it by itself gives 900 raw products.
    for (int i = 0; i < 29; ++i) terms += "a^99b^99c^99+";
    v.push_back(terms + "1");
    std::string wide;
    // Thirty terms again, from -a^90b^1 to -a^99b^30. The power of b differs in each, so none can
    // be merged.
    for (int i = 0; i < 30; ++i) wide += "-a^9" + std::to_string(i % 10) + "b^" + std::to_string(i + 1);
    v.push_back(wide);
    return v;
}

std::vector<std::string> randomTexts(size_t count) {
    static const std::vector<std::string> pieces = {
        "0", "1", "2", "3", "7", "9", "-", "+", "/", ".", "e", "E", " ", "&H", "&O", "a", "b",
        "x", "^", "F", "\t", "１", "，", ",", "0/", "/0", "99999999999", "^2", "^99", "\xe4\xb8\xad"};
    // The seed is fixed and the generator's output is laid down by the standard, so a failing text
    // comes back on the next run. Changing the pieces or the draws changes the later texts too.
    std::mt19937 rng(20240611);
    std::vector<std::string> out;
    for (size_t n = 0; n < count; ++n) {
        std::string s;
        // The length is 0 to 11 pieces, so empty texts occur as well.
        const int len = static_cast<int>(rng() % 12);
        for (int i = 0; i < len; ++i) s += pieces[rng() % pieces.size()];
        out.push_back(s);
    }
    return out;
}

// "0", or an optional "-", digits without a leading zero, and optionally "/"
// and more such digits.
bool keyShaped(const std::string& s) {
    // Zero needs its own case because the digit scan below demands a first digit from 1 to 9,
    // which also rules out "-0" and "3/04".
    if (s == "0") return true;
    size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    // The scan moves the shared index i past the digits it accepts. For "-3/4" i goes from 1 to 2,
    // steps over the slash to 3, and ends at 4, the length of the text.
    auto digits = [&] {
        if (i >= s.size() || s[i] < '1' || s[i] > '9') return false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return true;
    };
    if (!digits()) return false;
    if (i == s.size()) return true;
    if (s[i++] != '/' || !digits()) return false;
    return i == s.size();
}

// A result of the fraction routines: no blanks at all, and when it has the
// shape of a key it is in lowest terms with a denominator of at least 2.
void expectSoundFraction(const std::string& r, const std::string& from) {
    ASSERT_EQ(r.find(' '), std::string::npos) << "from <" << from << ">";
    // Anything not shaped like a key, such as the no-value text, is acceptable here, since it
    // cannot be mistaken for an answer.
    if (!keyShaped(r)) return;
    const size_t k = r.find('/');
    if (k == std::string::npos) return;
    // std::stoll throws when a part does not fit, so a key-shaped fraction with parts beyond 64
    // bits also fails the test.
    const long long n = std::stoll(r.substr(0, k)), d = std::stoll(r.substr(k + 1));
    EXPECT_GE(d, 2) << r;
    EXPECT_EQ(std::abs(alg::gcd(n, d)), 1) << r;
}

// The text is put into each operand position in turn, then into a matrix entry and a polynomial.
// Results cast to void are not compared; what counts is that the call returns.
void exercise(const std::string& s) {
    // The trace is cut to 40 characters because some texts run to ten thousand or more.
    SCOPED_TRACE(s.substr(0, 40));
    (void)alg::val(s);
    (void)alg::fracNum(s);
    (void)alg::fracDen(s);
    // Only texts with a slash go to fracReduce here; the others reach the fraction routines
    // through the products and sums below.
    if (s.find('/') != std::string::npos) expectSoundFraction(alg::fracReduce(s), s);
    // The partner "5/0" has no value and "" is blank, so two bad operands also meet.
    for (const char* other : {"1", "-1", "3/4", "", "5/0"}) {
        expectSoundFraction(alg::fracMul(s, other), s);
        expectSoundFraction(alg::fracMul(other, s), s);
        expectSoundFraction(alg::fracAddMul(s, other, "1"), s);
        expectSoundFraction(alg::fracAddMul(other, s, "-1"), s);
        expectSoundFraction(alg::fracAddMul(other, "1", s), s);
    }

    // Rows and columns are used from 1, and the filler values lie between -2 and 2: for i = 1 and
    // j = 1, 10 % 5 - 2 is -2.
    alg::FracMatrix M = alg::makeFracMatrix(4, 5);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j) M[i][j] = std::to_string((i * 7 + j * 3) % 5 - 2);
    M[2][3] = s;
    (void)alg::matRank(M, 4, 5);
    // Each reduction gets a fresh copy, so it meets the text at [2][3] and not what an earlier
    // reduction left there.
    alg::FracMatrix R = M;
    alg::rref(R, 4, 5);
    alg::FracMatrix E = M;
    alg::echelon45(E);
    alg::FracMatrix Z = M;
    alg::zeroRowsDown(Z, 4, 5);
    // detFrac takes a square matrix counted from 0, so the first four columns are shifted down by
    // one and the text lands at D[1][2].
    alg::FracMatrix D(4, std::vector<std::string>(4));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) D[i][j] = M[i + 1][j + 1];
    expectSoundFraction(alg::detFrac(D), s);
    alg::IntMatrix2 B{};
    alg::minor3(M, 1, 2, B);

    const alg::duoxiangshi p = alg::polyParse(s);
    // A count outside the record ends this text's run before the arithmetic below uses it.
    ASSERT_GE(p.nTerm, 0);
    ASSERT_LE(p.nTerm, alg::kMaxTerms);
    (void)alg::polyText(p);
    // A harmless second operand, so that the text is tried on both sides, as dividend and as
    // divisor.
    const alg::duoxiangshi q = alg::polyParse("a-1");
    (void)alg::polyText(alg::polyAdd(p, q));
    (void)alg::polyText(alg::polyAdd(q, p));
    (void)alg::polyText(alg::polyMul(p, q));
    (void)alg::polyText(alg::polyMul(p, p));
    (void)alg::polyText(alg::polyDiv(p, q));
    (void)alg::polyText(alg::polyDiv(q, p));
    (void)alg::polyText(alg::polyDiv(p, p));
    (void)alg::sortLetters(s);
    (void)alg::monoExps(s);
}

TEST(Robustness, HostileTexts) {
    for (const std::string& s : hostileTexts()) exercise(s);
}

TEST(Robustness, RandomTexts) {
    for (const std::string& s : randomTexts(2000)) exercise(s);
}

// Typed texts that are no fraction never reduce to a key.
TEST(Robustness, OutsideTheDomainMatchesNoKey) {
    for (const char* s : {"5/0", "0/0", "1e400/3", "3/1e400", "1/" "99999999999999999999", "NaN"}) {
        EXPECT_EQ(alg::fracReduce(s), alg::kNoValue) << s;
        EXPECT_EQ(alg::fracMul(s, "1"), alg::kNoValue) << s;
        EXPECT_EQ(alg::fracAddMul("", s, "1"), alg::kNoValue) << s;
        // The product 0 times 1 adds nothing, yet the invalid first operand must still spoil the
        // result.
        EXPECT_EQ(alg::fracAddMul(s, "0", "1"), alg::kNoValue) << s;
    }
    // The overflow of a sum of typed values is caught, not wrapped.
    EXPECT_EQ(alg::fracAddMul("9223372036854775807", "1", "1"), alg::kNoValue);
    EXPECT_EQ(alg::fracMul("-9223372036854775807", "-9223372036854775807"), alg::kNoValue);
    // Neighbouring numbers share no factor, so the common denominator would be their full product,
    // about 2^126.
    EXPECT_EQ(alg::fracAddMul("1/9223372036854775807", "1/9223372036854775806", "1"), alg::kNoValue);
}

// Records with a term count outside 0..30 are read only within the record.
TEST(Robustness, RecordWithBadTermCount) {
    alg::duoxiangshi p = alg::polyParse("a+b");
    // Only terms 1 and 2 are filled. The counts cover a negative value, none, one past the limit,
    // and far past it; nTerm is set anew each round because polySort works on p itself.
    for (int n : {-5, 0, 31, 1000}) {
        p.nTerm = n;
        (void)alg::polyText(p);
        (void)alg::polyAdd(p, p);
        (void)alg::polyMul(p, p);
        (void)alg::polyDiv(p, alg::polyParse("a"));
        (void)alg::polySort(p);
    }
}

TEST(Robustness, ShapesBeyondTheMatrix) {
    alg::FracMatrix small = alg::makeFracMatrix(2, 2, "1");
    alg::rref(small, 100, 100);
    alg::echelon45(small);
    alg::zeroRowsDown(small, -3, 50);
    EXPECT_GE(alg::matRank(small, 100, -1), 0);
    // The rows have three, one and no entries, so a routine that trusts the first row's width
    // would read past the others.
    alg::FracMatrix ragged = {{"1", "2", "3"}, {"4"}, {}};
    EXPECT_EQ(alg::detFrac(ragged), alg::kNoValue);
    alg::FracMatrix empty;
    EXPECT_EQ(alg::detFrac(empty), alg::kNoValue);
    alg::delRowCol(empty, 0, 0);
    alg::FracMatrix sq = {{"1", "2"}, {"3", "4"}};
    // Row and column are both out of range here, on opposite sides; the next call swaps the sides.
    alg::delRowCol(sq, -1, 7);
    alg::delRowCol(sq, 9, -2);
    alg::IntMatrix2 B{};
    alg::minor3(empty, -4, 9, B);
    alg::minor3(alg::makeFracMatrix(3, 3, "1e400"), 2, 2, B);
}

}  // namespace
