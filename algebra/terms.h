#pragma once
// Numbers filled into a text as a textbook writes them. Every text that puts
// a drawn number before a letter, or joins terms by their signs, writes them
// here: "3x - y + 2", never "+3x -1y +0z +2"; "A + E", not "A+1E"; "-λ³",
// not "-1λ³". A zero term is left out, a coefficient 1 or -1 before what it
// multiplies is its sign alone, the first term shows only a minus, and the
// minus stays on its number ("-3", not "- 3").
//
// A coefficient is a text: a number ("3", "-1/2", "+5") or an expression of
// several terms, which is bracketed before what it multiplies ("+(x+8)λ").
#include <string>
#include <string_view>
#include <vector>

namespace alg {

// How the terms are joined: tight ("3x-y") or with a blank on either side of
// a sign between terms ("3x - y"). In formula markup a leading minus is
// braced with its term ("{-3E} + A") so that the layout sets it as a sign
// also after a word, "=" or "(".
struct TermStyle {
    bool spaced = false;
    bool markup = false;
};

struct Term {
    std::string coefficient;
    std::string symbol;  // what it multiplies; "" for a number on its own
};

// Whether a coefficient text is zero ("0", "-0", "0/5", "+0").
bool zeroCoefficient(std::string_view c);

// What stands before `symbol` (or, with an empty symbol, the number itself)
// in a combination, `first` or after other terms: "", "-", " + ", "3", "-2",
// " - 2", "+(x+8)"; "" for a zero coefficient, whose term is left out.
std::string coefficient(std::string_view c, bool first, bool hasSymbol, TermStyle style = {});
std::string coefficient(long long c, bool first, bool hasSymbol, TermStyle style = {});

// One term: coefficient() and the symbol; "" for a zero coefficient.
std::string term(std::string_view c, std::string_view symbol, bool first, TermStyle style = {});
std::string term(long long c, std::string_view symbol, bool first, TermStyle style = {});

// The terms in their order, zero terms left out; "0" when nothing is left.
std::string combination(const std::vector<Term>& terms, TermStyle style = {});

// A whole number standing on its own: "3", "-10" ("{-10}" in markup).
std::string number(long long n, TermStyle style = {});

}  // namespace alg
