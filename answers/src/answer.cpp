/*
 * Turns the text of an answer box into a value a scorer can compare, or into nothing. Text is
 * first brought to ASCII forms and trimmed, and a number reader then takes the whole of it or
 * returns an empty optional. The list readers split at the separator and pass each piece through
 * the same whole-number reader, so single boxes and lists agree on what a number is. Captions and
 * marks are kept in the order in which they were first written, and writing a name again replaces
 * its entry in place.
 */
#include "answers/answer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

namespace ans {
namespace {

using u128 = unsigned __int128;

bool isAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Unicode White_Space above ASCII.
bool isUnicodeBlank(char32_t c) {
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when invalid.
int decode(std::string_view s, std::size_t i, char32_t& out) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 0xEF shifted right by 4 is 0xE, so three
    // bytes. A stray continuation byte such as 0x80 fits no pattern and gives 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text must be refused here, because the loop below reads
    // all len bytes unchecked.
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) return 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((cb >> 6) != 0x2) return 0;
        // Each continuation byte adds six bits. For "，" (EF BC 8C) c goes 0xF, 0x3FC, 0xFF0C.
        c = (c << 6) | (cb & 0x3F);
    }
    out = c;
    return len;
}

// The result points into the caller's text, which has to outlive it.
std::string_view trimView(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isAsciiBlank(s[b])) ++b;
    while (e > b && isAsciiBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Digits with an optional sign in front, blanks already gone; at most what
// 128 bits hold.
bool readInteger(std::string_view s, __int128& out) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // A lone sign ends here, and so does an empty side of a fraction such as "3/".
    if (s.empty()) return false;
    u128 v = 0;
    const u128 limit = (~u128(0)) >> 1;  // the largest __int128
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const auto d = static_cast<unsigned>(c - '0');
        // Tested before multiplying, since v * 10 + d stays within limit exactly when v is at most
        // (limit - d) / 10.
        if (v > (limit - d) / 10) return false;
        v = v * 10 + d;
    }
    out = negative ? -static_cast<__int128>(v) : static_cast<__int128>(v);
    return true;
}

u128 gcd128(u128 a, u128 b) {
    while (b != 0) {
        const u128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace

// ------------------------------------------------------------ box texts

std::string normalise(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = 0;
        const int len = decode(s, i, c);
        if (len == 0) {
            // An invalid byte is copied alone and decoding restarts at the next one, so the loop
            // moves on even through broken text.
            out += s[i++];
            continue;
        }
        // The full-width forms run parallel to ASCII at a distance of 0xFEE0: "５" is U+FF15, and
        // 0xFF15 - 0xFEE0 is 0x35, the digit 5.
        if (c >= 0xFF01 && c <= 0xFF5E)
            out += static_cast<char>(c - 0xFEE0);
        else if (c == 0x2212)
            out += '-';
        else if (c == '\r' || isUnicodeBlank(c))
            out += ' ';
        else
            out.append(s.substr(i, static_cast<std::size_t>(len)));
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string trim(std::string_view s) { return std::string(trimView(s)); }

std::string boxText(std::string_view raw) { return trim(normalise(raw)); }

bool sameText(std::string_view a, std::string_view key) {
    const std::string t = boxText(a);
    return !t.empty() && t == boxText(key);
}

std::string ysblank(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

// ------------------------------------------------------------ numbers

std::optional<alg::Value> number(std::string_view t) {
    if (t.empty()) return std::nullopt;
    alg::Value v = alg::val(std::string(t));
    if (!v.found || !v.alone) return std::nullopt;
    return v;
}

std::optional<long long> wholeNumber(std::string_view t) {
    const auto v = number(t);
    // The integer field is used once both flags hold; the list and step readers rely on this check
    // for their range.
    if (!v || !v->whole || !v->fits) return std::nullopt;
    return v->integer;
}

bool isWhole(std::string_view t, long long key) {
    const auto n = wholeNumber(t);
    return n && *n == key;
}

std::optional<double> decimal(std::string_view t) {
    const auto v = number(t);
    // Keeps infinity and NaN out of comparisons and out of both sides of fraction.
    if (!v || !std::isfinite(v->num)) return std::nullopt;
    return v->num;
}

std::optional<Rational> rational(std::string_view t) {
    std::string s;
    s.reserve(t.size());
    for (char c : t)
        if (!isAsciiBlank(c)) s += c;
    const auto slash = s.find('/');
    __int128 n = 0, d = 1;
    // Without a slash, substr(0, npos) is the whole text and d stays 1. With two slashes the
    // second falls into the denominator, where it is no digit and is refused.
    if (!readInteger(std::string_view(s).substr(0, slash), n)) return std::nullopt;
    if (slash != std::string::npos && !readInteger(std::string_view(s).substr(slash + 1), d)) return std::nullopt;
    if (d == 0) return std::nullopt;
    // The sign moves to the numerator, so equal values have equal fields: "-3/-2" and "3/2" both
    // give 3 and 2.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const u128 an = n < 0 ? u128(-n) : u128(n);
    // For zero the divisor is d itself, which turns 0/5 into 0/1, the one form of zero.
    const u128 g = an == 0 ? u128(d) : gcd128(an, u128(d));
    n /= static_cast<__int128>(g);
    d /= static_cast<__int128>(g);
    constexpr __int128 kMax = std::numeric_limits<long long>::max();
    // The range is tested after reducing, so 20000000000000000000/10000000000000000000 is read as
    // 2 although neither part fits 64 bits. The lower bound is -kMax, so a numerator can be
    // negated without overflow.
    if (n > kMax || n < -kMax || d > kMax) return std::nullopt;
    return Rational{static_cast<long long>(n), static_cast<long long>(d)};
}

std::optional<std::string> fraction(std::string_view t) {
    const auto slash = t.find('/');
    if (slash == std::string_view::npos) {
        if (!decimal(t)) return std::nullopt;
    } else {
        // Both sides are checked as numbers before fracReduce sees the text, and a second slash
        // ends up in the right side, which is then no number.
        const auto n = decimal(trimView(t.substr(0, slash)));
        const auto d = decimal(trimView(t.substr(slash + 1)));
        if (!n || !d || *d == 0) return std::nullopt;
    }
    std::string r = alg::fracReduce(std::string(t));
    if (alg::isNoValue(r)) return std::nullopt;
    return r;
}

// ------------------------------------------------------------ comma lists

std::vector<std::string> items(std::string_view t, char sep) {
    const std::string s = normalise(t);
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        // For "1,2," the separators are at 1 and 3, so the last search starts at 4, the end of the
        // text. substr allows that position and yields the final empty item.
        const auto at = s.find(sep, start);
        out.push_back(trim(std::string_view(s).substr(start, at == std::string::npos ? std::string::npos : at - start)));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

std::optional<std::vector<long long>> numberList(std::string_view t, std::size_t maxItems, char sep) {
    // Counted before splitting: a list of 10,000 items is refused at once.
    if (static_cast<std::size_t>(std::count(t.begin(), t.end(), sep)) >= maxItems) return std::nullopt;
    const std::vector<std::string> parts = items(t, sep);
    // The count above saw the raw text, where a full-width comma is not yet a ",". items
    // normalises before splitting, so the real number of items is checked again.
    if (parts.size() > maxItems) return std::nullopt;
    std::vector<long long> out;
    out.reserve(parts.size());
    for (const std::string& p : parts) {
        const auto n = wholeNumber(p);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

bool listMatches(std::string_view t, const std::vector<std::vector<long long>>& accepted, std::size_t maxItems) {
    const auto list = numberList(t, maxItems);
    // Sequences are compared in order and length: "3,1" does not match an accepted 1,3.
    return list && std::find(accepted.begin(), accepted.end(), *list) != accepted.end();
}

int stepNumber(std::string_view item, int steps) {
    const auto n = wholeNumber(item);
    // 0 can stand for "no step" because steps start at 1. The range is tested before the cast, so
    // a large number is not cut down to a valid step.
    return n && *n >= 1 && *n <= steps ? static_cast<int>(*n) : 0;
}

bool stepRangeWarning(std::string_view typed, int steps) {
    const std::string t = boxText(typed);
    // Without a final comma the last number may still be half typed, such as the 1 of 12, so
    // nothing is judged yet.
    if (t.size() <= 1 || t.back() != ',') return false;
    // The final comma is dropped first, or items would add an empty last item and every list would
    // warn. With 5 steps, "3," passes and "3,9," warns because of the 9.
    const std::vector<std::string> list = items(std::string_view(t).substr(0, t.size() - 1));
    return std::any_of(list.begin(), list.end(), [steps](const std::string& i) { return stepNumber(i, steps) == 0; });
}

std::optional<std::vector<int>> stepsShown(std::string_view list, std::span<const int> order, int steps,
                                           std::size_t maxItems) {
    const std::string t = boxText(list);
    // Counted before splitting: a list of thousands of items is refused at once.
    if (static_cast<std::size_t>(std::count(t.begin(), t.end(), ',')) >= maxItems) return std::nullopt;
    std::vector<int> out;
    for (const std::string& item : items(t)) {
        const int p = stepNumber(item, steps);
        // The second test protects the lookup when order is shorter than steps + 1 elements.
        if (p == 0 || p >= static_cast<int>(order.size())) return std::nullopt;
        // With order {0, 2, 0, 1} and 3 steps, the list "1,3" gives steps 3 and 2.
        out.push_back(order[p] + 1);
    }
    return out;
}

std::string displayList(const std::vector<int>& stepNumbers, std::span<const int> order, int steps) {
    // The reverse of stepsShown: with order {0, 2, 0, 1}, steps 3 and 2 give "1,3". The result
    // follows stepNumbers, and a step found at no position adds nothing.
    std::string out;
    for (int step : stepNumbers)
        for (int pos = 1; pos <= steps && pos < static_cast<int>(order.size()); ++pos)
            if (order[pos] + 1 == step) out += (out.empty() ? "" : ",") + std::to_string(pos);
    return out;
}

// ------------------------------------------------------------ points

int pointsByWrong(int wrong, std::initializer_list<int> table) {
    if (wrong < 0 || static_cast<std::size_t>(wrong) >= table.size()) return 0;
    return *(table.begin() + wrong);
}

// ------------------------------------------------------------ number texts

std::string plain(long long n) { return std::to_string(n); }
std::string blankLed(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }
std::string arrayName(std::string_view name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

std::string numberText(double x, int digits) {
    if (!std::isfinite(x)) return alg::kNoValue;
    // Negative zero would print as "-0" below, so both zeros are answered here.
    if (x == 0) return "0";
    char buf[64];
    // %G drops trailing zeros and turns to exponent form once the exponent reaches the digit
    // count: 1234 with 3 digits gives "1.23E+03". The clamp keeps the text well inside buf.
    std::snprintf(buf, sizeof buf, "%.*G", std::clamp(digits, 1, 17), x);
    return buf;
}

std::string answerBox(int i) { return arrayName("TxtT2", i); }

std::vector<std::string> arrayNames(std::string_view name, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(arrayName(name, i));
    return out;
}

std::string paddedNumberText(double x, int digits) {
    std::string s = numberText(x, digits);
    // rfind from position 0 tests the start of the text, so 0.5 becomes " .5" while 10.5 and a
    // plain 0 keep their digits.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return x >= 0 ? " " + s : s;
}

// ------------------------------------------------------------ the paper

std::string answer(const Answers& a, std::string_view box) {
    const auto it = a.find(box);
    return it == a.end() ? std::string() : boxText(it->second);
}

const std::string& Captions::caption(std::string_view name) const {
    // Gives the reference something lasting to refer to when the name is unknown. A reference to a
    // real caption should not be held across setCaption, which can move or overwrite the text.
    static const std::string none;
    const auto it = index_.find(name);
    return it == index_.end() ? none : labels_[it->second].second;
}

void Captions::setCaption(const std::string& name, std::string text) {
    const auto it = index_.find(name);
    if (it != index_.end()) {
        labels_[it->second].second = std::move(text);
        return;
    }
    // The current size is the position the new label is about to take, so the index entry has to
    // be made before the label is appended.
    index_.emplace(name, labels_.size());
    labels_.emplace_back(name, std::move(text));
}

void Marks::mark(const std::string& box, bool right) {
    for (auto& [name, r] : boxes)
        if (name == box) {
            // The last verdict wins, while the box keeps its first place in the scoring order.
            r = right;
            return;
        }
    boxes.emplace_back(box, right);
}

bool Marks::right(std::string_view box) const {
    for (const auto& [name, r] : boxes)
        if (name == box) return r;
    // A box not read looks the same as a wrong one here; scored tells them apart.
    return false;
}

bool Marks::scored(std::string_view box) const {
    return std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.first == box; });
}

}  // namespace ans
