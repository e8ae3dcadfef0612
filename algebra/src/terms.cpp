#include "algebra/terms.h"

namespace alg {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// A number, with or without its sign: digits, at most one "." or "/".
bool isNumber(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    if (s.empty() || !digit(s[0])) return false;
    bool mark = false;
    for (char c : s) {
        if (digit(c)) continue;
        if ((c == '.' || c == '/') && !mark) {
            mark = true;
            continue;
        }
        return false;
    }
    return digit(s.back());
}

// An expression of several terms: a sign after its first character that no
// bracket holds.
bool severalTerms(std::string_view s) {
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        else if (c == ')' || c == '}' || c == ']') --depth;
        else if (i > 0 && depth == 0 && (c == '+' || c == '-') && s[i - 1] != '^') return true;
    }
    return false;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

bool zeroCoefficient(std::string_view c) {
    c = trimmed(c);
    if (!isNumber(c)) return false;
    for (char ch : c) {
        if (ch == '/') return true;  // only zeros before it
        if (digit(ch) && ch != '0') return false;
    }
    return true;
}

std::string coefficient(std::string_view c, bool first, bool hasSymbol, TermStyle style) {
    c = trimmed(c);
    if (c.empty() || zeroCoefficient(c)) return {};
    std::string sign = "+";
    std::string body;
    if (isNumber(c)) {
        if (c[0] == '-') sign = "-";
        if (c[0] == '+' || c[0] == '-') c.remove_prefix(1);
        body = hasSymbol && c == "1" ? "" : std::string(c);
    } else if (severalTerms(c)) {
        body = hasSymbol ? "(" + std::string(c) + ")" : std::string(c);
        // A bracket carries the expression's own signs; a lone expression
        // keeps its leading minus.
        if (!hasSymbol && c[0] == '-') sign = "-", body.erase(0, 1);
    } else {
        if (c[0] == '-') sign = "-";
        if (c[0] == '+' || c[0] == '-') c.remove_prefix(1);
        body = std::string(c);
    }
    if (first) return sign == "-" ? "-" + body : body;
    return (style.spaced ? " " + sign + " " : sign) + body;
}

std::string coefficient(long long c, bool first, bool hasSymbol, TermStyle style) {
    return coefficient(std::to_string(c), first, hasSymbol, style);
}

std::string term(std::string_view c, std::string_view symbol, bool first, TermStyle style) {
    if (trimmed(c).empty() || zeroCoefficient(c)) return {};
    const std::string t = coefficient(c, first, !symbol.empty(), style) + std::string(symbol);
    // A leading minus in markup is braced with its term: a sign, not an
    // operation, wherever the combination stands.
    return style.markup && first && t[0] == '-' ? "{" + t + "}" : t;
}

std::string term(long long c, std::string_view symbol, bool first, TermStyle style) {
    return term(std::to_string(c), symbol, first, style);
}

std::string combination(const std::vector<Term>& terms, TermStyle style) {
    std::string out;
    for (const Term& t : terms) out += term(t.coefficient, t.symbol, out.empty(), style);
    return out.empty() ? "0" : out;
}

std::string number(long long n, TermStyle style) { return combination({{std::to_string(n), ""}}, style); }

}  // namespace alg
