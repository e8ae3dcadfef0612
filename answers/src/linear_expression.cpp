/*
 * Reads a linear expression by recursive descent and calculates while reading, without building a
 * tree. The text is stripped of blanks and checked for foreign characters, then walked once from
 * left to right: sums are made of terms, terms of factors, and a parenthesis leads back to a sum.
 * Each part yields either a plain number or one exact coefficient per letter. A part that cannot
 * be read gives an empty optional, which is passed up through the callers and ends the reading.
 */
#include "answers/linear_expression.h"

#include <limits>

namespace ans {
namespace {

constexpr std::size_t kMaxText = 1000;
// Each open parenthesis costs three nested calls (expr, term, factor), so this bounds the stack.
constexpr int kMaxDepth = 64;
// 18 digits stay below 10^18, inside the 64-bit range, so factor can build the number without an
// overflow test. Leading zeros count too.
constexpr std::size_t kMaxDigits = 18;

using i128 = __int128;

i128 gcd(i128 a, i128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// n/d in lowest terms, when d != 0 and both parts fit 64 bits. The operands
// of every product below are 64-bit, so 128 bits never overflow.
std::optional<Rational> ratio(i128 n, i128 d) {
    if (d == 0) return std::nullopt;
    // A negative d comes from div by a negative number, as in "A/(-5)".
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Zero is divided by d itself and becomes 0/1.
    const i128 g = n == 0 ? d : gcd(n, d);
    n /= g;
    d /= g;
    constexpr i128 kMax = std::numeric_limits<long long>::max();
    if (n > kMax || n < -kMax || d > kMax) return std::nullopt;
    return Rational{static_cast<long long>(n), static_cast<long long>(d)};
}

std::optional<Rational> add(const Rational& a, const Rational& b, int sign) {
    // 1/5 + 3/5 is (1*5 + 3*5)/25 = 20/25, which ratio reduces to 4/5. Each product is below
    // 2^126, so their sum still fits.
    return ratio(i128(a.num) * b.den + sign * i128(b.num) * a.den, i128(a.den) * b.den);
}
std::optional<Rational> mul(const Rational& a, const Rational& b) {
    return ratio(i128(a.num) * b.num, i128(a.den) * b.den);
}
std::optional<Rational> div(const Rational& a, const Rational& b) {
    return ratio(i128(a.num) * b.den, i128(a.den) * b.num);
}

// A number, or a combination of the letters (linear).
struct Val {
    bool linear = false;
    Rational k;                 // the number
    // One entry per letter in the order of letters_, so two linear values can be added index by
    // index; empty for a number.
    std::vector<Rational> c;    // the coefficients, when linear
};

class Reader {
 public:
    Reader(std::string s, std::string_view letters) : s_(std::move(s)), letters_(letters) {}

    std::optional<Val> whole() {
        auto v = expr(0);
        // Text left over means a stray character, such as the ")" in "A)" or the 3 in "A3". A
        // plain number such as "5" is refused too, as it has no coefficients.
        if (!v || pos_ != s_.size() || !v->linear) return std::nullopt;
        return v;
    }

 private:
    bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    int letter() const {
        if (pos_ >= s_.size()) return -1;
        const auto i = letters_.find(s_[pos_]);
        return i == std::string_view::npos ? -1 : static_cast<int>(i);
    }
    bool digit() const { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; }

    Val number(const Rational& r) const { return Val{false, r, {}}; }

    // expr := [sign] term {sign term}
    std::optional<Val> expr(int depth) {
        int sign = 1;
        // Signs are read here and not in factor, so "A+-E" is refused while "A+(-E)" is read.
        if (at('+') || at('-')) {
            sign = at('-') ? -1 : 1;
            ++pos_;
        }
        auto v = term(depth);
        if (!v) return std::nullopt;
        // The sign is applied to the finished first term. With letters A and E, "-(3A-E)/5" has
        // the term {3/5, -1/5}, which becomes {-3/5, 1/5}.
        if (sign < 0) v = scale(*v, Rational{-1, 1});
        while (v && (at('+') || at('-'))) {
            const int op = at('-') ? -1 : 1;
            ++pos_;
            const auto t = term(depth);
            if (!t) return std::nullopt;
            v = sum(*v, *t, op);
        }
        return v;
    }

    // term := factor { ['*'] factor | '/' factor }; side by side only before
    // a letter or a parenthesis, so "A3" and "(A)2" are no terms.
    std::optional<Val> term(int depth) {
        auto v = factor(depth);
        // Working left to right makes "1/5A" first 1/5, then A/5. In "2(A+3E)/10" the coefficients
        // go from {1, 3} to {2, 6} and then {1/5, 3/5}.
        while (v) {
            if (at('*')) {
                ++pos_;
                const auto f = factor(depth);
                if (!f) return std::nullopt;
                v = product(*v, *f);
            } else if (at('/')) {
                ++pos_;
                const auto f = factor(depth);
                // The divisor may be a calculated number, as in "A/(2+3)", so zero is tested on
                // its value. quotient relies on this.
                if (!f || f->linear || f->k.num == 0) return std::nullopt;
                v = quotient(*v, f->k);
            } else if (letter() >= 0 || at('(')) {
                const auto f = factor(depth);
                if (!f) return std::nullopt;
                v = product(*v, *f);
            } else {
                break;
            }
        }
        return v;
    }

    // factor := digits | letter | '(' expr ')'
    std::optional<Val> factor(int depth) {
        if (digit()) {
            long long n = 0;
            std::size_t count = 0;
            while (digit()) {
                if (++count > kMaxDigits) return std::nullopt;
                n = n * 10 + (s_[pos_++] - '0');
            }
            return number(Rational{n, 1});
        }
        if (const int i = letter(); i >= 0) {
            ++pos_;
            // The coefficients start at 0/1 and the letter's own is set to 1: with letters "AE", E
            // is {0, 1}.
            Val v{true, {}, std::vector<Rational>(letters_.size())};
            v.c[static_cast<std::size_t>(i)] = Rational{1, 1};
            return v;
        }
        if (at('(')) {
            if (depth >= kMaxDepth) return std::nullopt;
            ++pos_;
            auto v = expr(depth + 1);
            // expr stops at the first character it cannot use, so a missing ")" shows up here.
            if (!v || !at(')')) return std::nullopt;
            ++pos_;
            return v;
        }
        return std::nullopt;
    }

    static std::optional<Val> scale(const Val& v, const Rational& r) {
        Val out = v;
        if (!v.linear) {
            const auto k = mul(v.k, r);
            if (!k) return std::nullopt;
            out.k = *k;
            return out;
        }
        for (Rational& c : out.c) {
            const auto m = mul(c, r);
            if (!m) return std::nullopt;
            c = *m;
        }
        return out;
    }

    static std::optional<Val> sum(const Val& a, const Val& b, int sign) {
        // A matrix plus a number means nothing.
        if (a.linear != b.linear) return std::nullopt;
        Val out = a;
        if (!a.linear) {
            const auto k = add(a.k, b.k, sign);
            if (!k) return std::nullopt;
            out.k = *k;
            return out;
        }
        for (std::size_t i = 0; i < out.c.size(); ++i) {
            const auto k = add(a.c[i], b.c[i], sign);
            if (!k) return std::nullopt;
            out.c[i] = *k;
        }
        return out;
    }

    static std::optional<Val> product(const Val& a, const Val& b) {
        // Letter times letter is refused, also through parentheses as in "(A+E)(A-E)". Past this
        // test at least one side is a number and can scale the other.
        if (a.linear && b.linear) return std::nullopt;
        return a.linear ? scale(a, b.k) : scale(b, a.k);
    }

    static std::optional<Val> quotient(const Val& a, const Rational& d) {
        const auto inv = div(Rational{1, 1}, d);
        if (!inv) return std::nullopt;
        return scale(a, *inv);
    }

    std::string s_;
    std::string_view letters_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::vector<Rational>> linearExpression(std::string_view t, std::string_view letters) {
    // The limit applies to the text as given, blanks included, before anything is copied.
    if (t.size() > kMaxText || letters.empty()) return std::nullopt;
    std::string s;
    for (char c : t)
        if (c != ' ' && c != '\t') s += c;
    // Only the letters, digits and the signs of the grammar may stand there.
    for (char c : s) {
        // Full-width signs are refused here, so such text has to go through boxText first.
        const bool sign = c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')';
        if (!sign && !(c >= '0' && c <= '9') && letters.find(c) == std::string_view::npos) return std::nullopt;
    }
    Reader r(std::move(s), letters);
    const auto v = r.whole();
    if (!v) return std::nullopt;
    return v->c;
}

}  // namespace ans
