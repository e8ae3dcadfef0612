/*
 * Turns fraction texts into exact rationals, calculates with them and prints the result as text
 * again. readValue reads a single number, readParts applies it to both sides of the first "/",
 * mulParts and addMulParts calculate on these parts, and reduceParts brings the result to lowest
 * terms for toText. Failure travels as a bad flag and becomes kNoValue only when printed. The
 * rational operations form their products in 128 bits and pass them through make, which refuses
 * what does not fit 64 bits. No state is kept between calls.
 */
#include "algebra/fraction.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "algebra/src/frac_core.h"

namespace alg {
namespace core {

namespace {

constexpr long long kMax = std::numeric_limits<long long>::max();
using u128 = unsigned __int128;

u128 absu(__int128 v) { return v < 0 ? u128(-v) : u128(v); }

// Takes the 64-bit gcd when both values fit and runs Euclid's loop in 128 bits otherwise.
u128 gcdU(u128 a, u128 b) {
    if (a <= std::numeric_limits<unsigned long long>::max() &&
        b <= std::numeric_limits<unsigned long long>::max())
        return std::gcd(static_cast<unsigned long long>(a), static_cast<unsigned long long>(b));
    while (b != 0) {
        u128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Gives -1 both for a character that is no digit and for a digit too large for the base, so "8"
// ends an octal number.
int digitIn(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Powers of ten up to 10^22 are exact as doubles; setDecimal relies on that for its
// single-rounding path.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

// Moves the sign to the numerator and cancels the gcd: make(6, -4) becomes -6/4, then -3/2. out is
// written only on success, and after n and d have been computed, so callers may pass one of their
// operands as out, as addMulParts does with t1.
bool make(__int128 n, __int128 d, Q& out) {
    if (d == 0) return false;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Zero becomes 0/1 whatever its denominator, so that the memberwise operator== treats all
    // zeros as equal.
    if (d == 1 || n == 0) {
        if (n > kMax || n < -kMax) return false;
        out = {static_cast<long long>(n), 1};
        return true;
    }
    if (n >= -kMax && n <= kMax && d <= kMax) {
        // The common case: 64-bit parts, 64-bit division.
        const long long nn = static_cast<long long>(n), dd = static_cast<long long>(d);
        const long long g = std::gcd(nn, dd);
        out = {nn / g, dd / g};
        return true;
    }
    // Parts wider than 64 bits may still fit once the gcd is cancelled, so the range is tested
    // again only after the division.
    u128 g = gcdU(absu(n), u128(d));
    if (g > 1) {
        n /= static_cast<__int128>(g);
        d /= static_cast<__int128>(g);
    }
    if (n > kMax || n < -kMax || d > kMax) return false;
    out = {static_cast<long long>(n), static_cast<long long>(d)};
    return true;
}

bool add(const Q& a, const Q& b, Q& out) {
    if (a.d == 1 && b.d == 1) return make(__int128(a.n) + b.n, 1, out);
    // Each product stays below 2^126 because the parts are below 2^63, so the sum of two cannot
    // overflow 128 bits.
    return make(__int128(a.n) * b.d + __int128(b.n) * a.d, __int128(a.d) * b.d, out);
}

bool mul(const Q& a, const Q& b, Q& out) {
    return make(__int128(a.n) * b.n, __int128(a.d) * b.d, out);
}

bool div(const Q& a, const Q& b, Q& out) {
    if (b.n == 0) return false;
    // A negative b.n makes the denominator negative here; make turns the sign over to the
    // numerator.
    return make(__int128(a.n) * b.d, __int128(a.d) * b.n, out);
}

long long nearestQ(const Q& q) {
    if (q.d == 1) return q.n;
    // Division truncates toward zero, so a negative remainder is shifted to get the floor. For
    // -5/2 the quotient -2 and remainder -1 become -3 and 1; twice the remainder equals the
    // denominator, -3 is odd, and the result is -2.
    long long fl = q.n / q.d;
    long long rem = q.n % q.d;
    if (rem < 0) {
        fl -= 1;
        rem += q.d;
    }
    __int128 twice = __int128(rem) * 2;
    if (twice < q.d) return fl;
    if (twice > q.d) return fl + 1;
    return (fl % 2 == 0) ? fl : fl + 1;
}

namespace {

// "[sign]digits" of at most 18 digits, which every text the program builds
// is: read at once.
bool readPlainInteger(std::string_view s, Reading& r) {
    const size_t n = s.size();
    const bool neg = n > 0 && s[0] == '-';
    const size_t k = (n > 0 && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    // 18 digits stay below 2^63, so the loop needs no overflow check. An empty text or a lone sign
    // is left to the general reader, and r is untouched on a false return.
    if (n <= k || n - k > 18) return false;
    unsigned long long v = 0;
    size_t j = k;
    for (; j < n && s[j] >= '0' && s[j] <= '9'; ++j) v = v * 10 + unsigned(s[j] - '0');
    if (j != n) return false;
    const long long sv = neg ? -static_cast<long long>(v) : static_cast<long long>(v);
    r.found = r.whole = r.exact = true;
    r.q = {sv, 1};
    r.num = static_cast<double>(sv);
    r.end = n;
    return true;
}

size_t skipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && isBlank(s[i])) ++i;
    return i;
}

// A hexadecimal ("&H") or octal ("&O") whole number, `i` just after the "&";
// blanks may stand anywhere between its characters.
Reading readRadix(std::string_view s, size_t i) {
    Reading r;
    const size_t n = s.size();
    i = skipBlanks(s, i);
    if (i >= n) return r;
    int base = 0;
    if (s[i] == 'H' || s[i] == 'h') base = 16;
    else if (s[i] == 'O' || s[i] == 'o') base = 8;
    else return r;
    ++i;
    // acc carries the exact value until it passes the 64-bit limit, then stops growing; dv goes
    // on, so a longer number is still found and whole, with a floating-point value but no exact
    // one.
    u128 acc = 0;
    bool big = false;
    double dv = 0;
    for (;;) {
        i = skipBlanks(s, i);
        if (i >= n) break;
        const int dg = digitIn(s[i], base);
        if (dg < 0) break;
        r.found = true;
        dv = dv * base + dg;
        if (!big) {
            acc = acc * base + dg;
            if (acc > u128(kMax)) big = true;
        }
        ++i;
    }
    if (!r.found) return r;
    r.end = i;
    r.num = dv;
    r.whole = true;
    if (!big) {
        r.exact = true;
        r.q = {static_cast<long long>(acc), 1};
    }
    return r;
}

// The digits of a decimal number from `i` on, blanks between them allowed,
// one point among them; `i` ends after the last.
struct Mantissa {
    std::string digits;     // significant digits, leading zeros dropped
    // Counts zeros too: "0.05" leaves digits "5" and fraction 2, that is 5 x 10^-2.
    long long fraction = 0; // digits after the point
    // Tells "0", whose digits string is empty, from a text without a number.
    bool any = false;       // a digit at all
};
Mantissa readMantissa(std::string_view s, size_t& i) {
    Mantissa m;
    bool point = false;
    for (;;) {
        i = skipBlanks(s, i);
        if (i >= s.size()) break;
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            m.any = true;
            if (!(m.digits.empty() && c == '0')) m.digits.push_back(c);
            if (point) ++m.fraction;
            ++i;
        } else if (c == '.' && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    return m;
}

// An exponent "e[sign]digits" from `i` on: counts only when at least one
// digit follows the "e" and its sign; then `i` moves past it.
long long readExponent(std::string_view s, size_t& i) {
    const size_t n = s.size();
    // j runs ahead while i stays put, so an "e" without digits after it remains unread and "3e" is
    // the number 3 followed by other text.
    size_t j = skipBlanks(s, i);
    if (j >= n || (s[j] != 'e' && s[j] != 'E')) return 0;
    j = skipBlanks(s, j + 1);
    bool negative = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) {
        negative = s[j] == '-';
        ++j;
    }
    long long exp = 0;
    bool digit = false;
    for (;;) {
        j = skipBlanks(s, j);
        if (j >= n || s[j] < '0' || s[j] > '9') break;
        digit = true;
        // Growth stops at ten digits at most, which keeps exp inside 64 bits; such an exponent is
        // already far beyond the range of a double.
        if (exp < 1000000000LL) exp = exp * 10 + (s[j] - '0');
        ++j;
    }
    if (!digit) return 0;
    i = j;
    return negative ? -exp : exp;
}

// r's value digits x 10^scale: exact where it fits, the nearest double in
// any case.
void setDecimal(Reading& r, std::string digits, long long scale, bool negative) {
    // Trailing zeros move into the scale: "2.50" arrives as 250 with scale -2 and becomes 25 with
    // scale -1. The last digit is then not zero, so the number is whole exactly when the scale is
    // not negative.
    size_t tz = 0;
    while (tz < digits.size() && digits[digits.size() - 1 - tz] == '0') ++tz;
    digits.resize(digits.size() - tz);
    scale += static_cast<long long>(tz);
    if (digits.empty()) {
        r.whole = true;
        r.exact = true;
        r.q = {0, 1};
        return;
    }
    r.whole = scale >= 0;

    u128 m = 0;
    if (digits.size() <= 19)
        for (char c : digits) m = m * 10 + u128(c - '0');
    // With at most 19 digits and a scale of at most 18 the product stays below 10^37, inside 128
    // bits. A negative scale puts the power in the denominator, so 25 with scale -1 is 25/10,
    // reduced to 5/2.
    if (digits.size() <= 19 && scale >= -18 && scale <= 18) {
        u128 p = 1;
        for (long long k = 0; k < (scale < 0 ? -scale : scale); ++k) p *= 10;
        if (scale >= 0) {
            u128 v = m * p;
            if (v <= u128(kMax)) {
                r.exact = true;
                r.q = {static_cast<long long>(v), 1};
            }
        } else if (m <= u128(kMax)) {
            r.exact = make(__int128(m), __int128(p), r.q);
        }
    }
    // Up to 15 digits and powers up to 10^22 are exact doubles, so one multiplication or division
    // gives the correctly rounded value. Beyond these limits strtod does the rounding, on a text
    // without a decimal point, so the locale's point character plays no part.
    if (digits.size() <= 15 && scale >= -22 && scale <= 22) {
        double dm = static_cast<double>(static_cast<unsigned long long>(m));
        r.num = scale >= 0 ? dm * kPow10[scale] : dm / kPow10[-scale];
    } else {
        std::string text = digits + "e" + std::to_string(scale);
        r.num = std::strtod(text.c_str(), nullptr);
    }
    if (negative) {
        r.num = -r.num;
        r.q.n = -r.q.n;
    }
}

}  // namespace

// Tries the plain integer first, then the "&" forms, then sign, digits and exponent. Digits after
// the point lower the scale: "2.5e1" gives digits 25, exponent 1 and fraction 1, so scale 0 and
// the value 25. A sign before "&" finds no number, since the radix forms are looked for only ahead
// of the sign.
Reading readValue(std::string_view s) {
    Reading r;
    if (readPlainInteger(s, r)) return r;
    size_t i = skipBlanks(s, 0);
    if (i < s.size() && s[i] == '&') return readRadix(s, i + 1);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    Mantissa m = readMantissa(s, i);
    if (!m.any) return r;
    r.found = true;
    const long long exp = readExponent(s, i);
    r.end = i;
    setDecimal(r, std::move(m.digits), exp - m.fraction, negative);
    return r;
}

// Keeps the two sides apart without cancelling: "6/4" gives n = 6 and d = 4, and "1.5/2" gives n =
// 3/2 and d = 2. Lowest terms are left to reduceParts.
Parts readParts(std::string_view s) {
    Parts p;
    {
        // Fast path for "[sign]digits" and "[sign]digits/digits".
        const size_t n = s.size();
        size_t i = 0;
        const bool neg = n > 0 && s[0] == '-';
        if (n > 0 && (s[0] == '-' || s[0] == '+')) ++i;
        // Succeeds only when the run of digits ends within 18 of them. A longer run, a point, a
        // blank or a signed denominator falls through to the general reading below, which starts
        // again from the whole text.
        auto digits = [&](unsigned long long& v) {
            const size_t start = i;
            v = 0;
            while (i < n && i - start < 18 && s[i] >= '0' && s[i] <= '9') v = v * 10 + unsigned(s[i++] - '0');
            return i > start && (i == n || s[i] < '0' || s[i] > '9');
        };
        unsigned long long a = 0, b = 0;
        if (digits(a)) {
            const long long sa = neg ? -static_cast<long long>(a) : static_cast<long long>(a);
            if (i == n) {
                p.n = {sa, 1};
                return p;
            }
            if (s[i] == '/') {
                ++i;
                if (digits(b) && i == n) {
                    p.slash = true;
                    p.n = {sa, 1};
                    p.d = {static_cast<long long>(b), 1};
                    p.bad = b == 0;
                    return p;
                }
            }
        }
    }
    // Must come before the reading, which would find no number in "NaN" and take it for 0.
    if (s.find(kNoValue) != std::string_view::npos) {
        p.bad = true;
        return p;
    }
    auto take = [](const Reading& r, Q& q) {
        if (r.exact) {
            q = r.q;
            return true;
        }
        if (r.num == 0) {  // no number, or too small for a float: 0
            q = {0, 1};
            return true;
        }
        return false;
    };
    size_t k = s.find('/');
    if (k == std::string_view::npos) {
        if (!take(readValue(s), p.n)) p.bad = true;
        return p;
    }
    p.slash = true;
    // The rest after the first "/" is read up to the next one, so "4/6/8" has the denominator 6.
    // An empty rest reads as 0 and is bad.
    if (!take(readValue(s.substr(0, k)), p.n) || !take(readValue(s.substr(k + 1)), p.d) ||
        p.d.zero())
        p.bad = true;
    return p;
}

// Both parts must be non-zero. Divisibility is decided on the parts rounded to whole numbers, but
// the division itself is exact. For whole parts, 8/4 gives 2, 2/6 gives 1/3 by the inverse test,
// and 6/4 is divided by the gcd 2 to give 3/2.
Frac reduceParts(const Q& n0, const Q& d0) {
    const bool negative = (n0.n < 0) != (d0.n < 0);
    const Q n = absq(n0), d = absq(d0);
    auto sign = [&](const Q& v) { return negative ? neg(v) : v; };
    Frac f;
    if (n == d) {
        f.n = sign(whole(1));
        return f;
    }
    if (d == whole(1)) {
        f.n = sign(n);
        return f;
    }
    const long long nr = nearestQ(n), dr = nearestQ(d);
    // A part such as 0.5 rounds to 0 and would be a zero divisor in the remainders below, so it
    // counts as no value. Equal parts and a denominator of 1 have returned earlier, which is why
    // 0.5/1 is still accepted.
    if (nr == 0 || dr == 0) return badFrac();
    if (nr % dr == 0) {
        if (!div(n, d, f.n)) return badFrac();
        f.n = sign(f.n);
        return f;
    }
    if (dr % nr == 0) {
        if (!div(d, n, f.d)) return badFrac();
        f.n = sign(whole(1));
        return f;
    }
    const long long g = std::gcd(nr, dr);
    if (!div(n, whole(g), f.n) || !div(d, whole(g), f.d)) return badFrac();
    f.n = sign(f.n);
    return f;
}

// A zero factor returns plain 0 before any denominator is rounded. The products are formed before
// cancelling, so each must fit 64 bits once its own Q is reduced: 2/3 times 3/4 goes to
// reduceParts as 6 and 12 and returns as 1/2.
Frac mulParts(const Parts& a, const Parts& b) {
    if (a.bad || b.bad) return badFrac();
    if (a.n.zero() || b.n.zero()) return Frac{};
    const long long bd = nearestQ(b.d);
    if (bd == 0) return badFrac();
    Q num, den;
    if (!mul(a.n, b.n, num) || !mul(a.d, whole(bd), den)) return badFrac();
    return reduceParts(num, den);
}

// Multiplies b by k first, then brings a and the product to the common denominator L. For 1/6 +
// 1/4 the gcd is 2 and L is 24/2 = 12; the numerators become 2 and 3, and the sum is 5/12. L may
// be negative when a's denominator is, because reduceParts takes the sign from both parts.
Frac addMulParts(const Parts& a, const Parts& b, const Parts& k) {
    if (a.bad) return badFrac();
    const Frac p = mulParts(b, k);
    if (p.bad) return badFrac();
    const Q& an = a.n;
    const Q& ad = a.d;
    const Q& bn = p.n;
    const Q& bd = p.d;
    const long long g = alg::gcd(nearestQ(ad), nearestQ(bd));
    if (g == 0) return badFrac();
    Q prod, lq;
    if (!mul(ad, bd, prod) || !div(prod, whole(g), lq)) return badFrac();
    const Q L = whole(nearestQ(lq));
    if (L.zero()) return badFrac();
    Q t1, t2, t3, sum;
    // (L / ad) an + (L / bd) bn: each quotient is the other denominator over
    // their gcd, so nothing larger than the result's parts is formed.
    if (!div(L, ad, t1) || !mul(t1, an, t1) || !div(L, bd, t2) || !mul(t2, bn, t3) ||
        !add(t1, t3, sum))
        return badFrac();
    Frac f;
    // A zero sum has to leave here, since reduceParts requires a non-zero numerator.
    if (sum.zero()) return f;
    if (sum == L) {
        f.n = whole(1);
        return f;
    }
    if (sum == neg(L)) {
        f.n = whole(-1);
        return f;
    }
    return reduceParts(sum, L);
}

std::string numText(const Q& q) {
    if (q.d == 1) return std::to_string(q.n);
    // Non-whole values come only from typed decimals: print them as decimals,
    // which never look like a key.
    long long d = q.d;
    while (d % 2 == 0) d /= 2;
    while (d % 5 == 0) d /= 5;
    // A denominator made of twos and fives has a finite decimal, so the long division below ends:
    // 5/2 prints "2.", then the remainder 1 gives 10/2 = 5, hence "2.5". The remainder is held in
    // 128 bits because ten times it can pass 64.
    if (d == 1) {
        std::string out = q.n < 0 ? "-" : "";
        unsigned long long an = q.n < 0 ? 0ULL - static_cast<unsigned long long>(q.n)
                                         : static_cast<unsigned long long>(q.n);
        const unsigned long long den = static_cast<unsigned long long>(q.d);
        out += std::to_string(an / den) + ".";
        u128 rem = an % den;
        while (rem != 0) {
            rem *= 10;
            out.push_back(static_cast<char>('0' + static_cast<int>(rem / den)));
            rem %= den;
        }
        return out;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(q.n) / static_cast<double>(q.d));
    std::string out = buf;
    // A rounded value may print without a point or exponent; ".0" keeps it from looking like a
    // whole number.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

std::string toText(const Frac& f) {
    if (f.bad) return kNoValue;
    if (f.d == whole(1)) return numText(f.n);
    return numText(f.n) + "/" + numText(f.d);
}

std::string reducedText(const Frac& f) {
    std::string t = toText(f);
    // Whole parts come out of reduceParts in lowest terms already.
    if (!f.bad && !(f.n.whole() && f.d.whole())) t = alg::fracReduce(t);
    return t;
}

std::string_view trimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

}  // namespace core

using namespace core;

// whole can be set without fits: "1e30" is a whole number but has no 64-bit value, so integer
// stays 0 and callers must test fits before using it.
Value val(const std::string& s) {
    const Reading r = readValue(s);
    Value v;
    v.found = r.found;
    v.num = r.num;
    v.whole = r.whole;
    v.alone = r.found;
    for (size_t i = r.end; v.alone && i < s.size(); ++i)
        v.alone = s[i] == ' ' || s[i] == '\t' || s[i] == '\n';
    if (r.exact) {
        v.exact = true;
        v.numer = r.q.n;
        v.denom = r.q.d;
        if (r.q.d == 1) {
            v.fits = true;
            v.integer = r.q.n;
        }
    }
    return v;
}

long long nearest(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);
    // The constant becomes 2^63 as a double, one more than a long long can hold, so equality must
    // saturate too. The lower end stops at -kMax, which keeps the result safe to negate.
    constexpr double lim = 9223372036854775807.0;  // rounds to 2^63
    if (r >= lim) return kMax;
    if (r <= -lim) return -kMax;
    return static_cast<long long>(r);
}

bool isNoValue(const std::string& s) { return s.find(kNoValue) != std::string::npos; }

std::string fracReduce(const std::string& s) {
    if (isNoValue(s)) return kNoValue;
    if (s.find('/') == std::string::npos) {
        const Reading r = readValue(s);
        // Covers "", "abc" and "0.00" alike. Text after a non-zero number is kept, so "3abc" comes
        // back unchanged.
        if (r.num == 0 && (!r.exact || r.q.zero())) return "0";
        return std::string(trimBlanks(s));
    }
    const Parts p = readParts(s);
    // The bad test precedes the zero test so that "0/0" gives kNoValue and not "0".
    if (p.bad) return kNoValue;
    if (p.n.zero()) return "0";
    return toText(reduceParts(p.n, p.d));
}

std::string fracMul(const std::string& a, const std::string& b) {
    return toText(mulParts(readParts(a), readParts(b)));
}

std::string fracAddMul(const std::string& a, const std::string& b, const std::string& k) {
    return toText(addMulParts(readParts(a), readParts(b), readParts(k)));
}

long long gcd(long long a, long long b) {
    long long x = a, y = b;
    while (y != 0) {
        // Any remainder by -1 is 0; computing it with % would overflow for the smallest 64-bit
        // value.
        const long long r = (y == -1) ? 0 : x % y;
        x = y;
        y = r;
    }
    return x;
}

namespace {
long long nearestOf(std::string_view s) {
    const Reading r = readValue(s);
    // The exact value is preferred because a double loses digits beyond 2^53; the fallback
    // saturates.
    return r.exact ? nearestQ(r.q) : nearest(r.num);
}
}  // namespace

long long fracNum(const std::string& s) { return nearestOf(s); }

long long fracDen(const std::string& s) {
    const size_t k = s.find('/');
    if (k == std::string::npos) return 1;
    return nearestOf(std::string_view(s).substr(k + 1));
}

}  // namespace alg
