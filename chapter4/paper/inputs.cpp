/*
 * Turns a solution window's name into the problem parameters that window explains, copied from a
 * drawn paper and wrapped in std::any. Problem 18 is tested before the name table, because its
 * window name depends on the variant the paper drew.
 */
#include "chapter4/paper/inputs.h"

#include <functional>
#include <map>
#include <string>

namespace ch4 {

// The receiver must any_cast to the exact struct stored: "Frm4T9" and "Frm4T10" both hold a
// RankInput, filled in the order m, n, r.
std::any solutionInput(const Paper& p, std::string_view window) {
    using Make = std::function<std::any(const Paper&)>;
    // Built once, on the first call. The lambdas capture nothing and read the paper passed in, so
    // one table serves every paper; std::less<> lets find() take the string_view directly.
    static const std::map<std::string, Make, std::less<>> inputs{
        {"Frm4T1", [](const Paper& p) { return std::any(StatementInput{p.t1Statement}); }},
        {"Frm4T2", [](const Paper& p) { return std::any(StatementInput{p.t2Statement}); }},
        {"Frm4T3", [](const Paper& p) { return std::any(T3Input{p.t3Xi}); }},
        {"Frm4T4", [](const Paper& p) { return std::any(StatementInput{p.t4Statement}); }},
        {"Frm4T5", [](const Paper& p) { return std::any(T5Input{p.t5V}); }},
        {"Frm4T6", [](const Paper& p) { return std::any(T6Input{p.t6V, p.t6C}); }},
        {"Frm4T7", [](const Paper& p) { return std::any(T7Input{p.t7N}); }},
        {"Frm4T8", [](const Paper& p) { return std::any(T8Input{p.t8}); }},
        {"Frm4T9", [](const Paper& p) { return std::any(RankInput{p.t9M, p.t9N, p.t9R}); }},
        {"Frm4T10", [](const Paper& p) { return std::any(RankInput{p.t10M, p.t10N, p.t10R}); }},
        {"Frm4T11", [](const Paper& p) { return std::any(T11Input{p.t11}); }},
        {"Frm4T12", [](const Paper& p) { return std::any(T12Input{p.t12}); }},
        {"Frm4T13", [](const Paper& p) { return std::any(T13Input{p.t13A, p.t13Beta}); }},
        {"Frm4T14", [](const Paper& p) { return std::any(T14Input{p.t14A, p.t14B}); }},
        {"Frm4T15", [](const Paper& p) { return std::any(T15Input{p.T15}); }},
    };
    // The drawn variant's proof window takes its input from problem 18.
    if (p.T18Variant > 0 && window == t18::window(p.T18Variant)) return std::any(proofInput(p));
    const auto it = inputs.find(window);
    return it == inputs.end() ? std::any() : it->second(p);
}

}  // namespace ch4
