/*
 * Turns a paper's drawn values into the input struct of one solution window, picked by the
 * window's name. The result travels as a std::any, so the caller has to cast it back to exactly
 * the type stored for that name. Problem 18's proof window is tested first, because its name
 * depends on the variant drawn; other names go to a fixed map.
 */
#include "chapter3/paper/inputs.h"

#include <functional>
#include <map>
#include <string>

namespace ch3 {
namespace {

// The paper holds int entries while T14Input holds long long, and std::array has no conversion
// between element types, so each entry is copied.
std::array<long long, 15> widened(const std::array<int, 15>& a) {
    std::array<long long, 15> out{};
    for (int k = 0; k < 15; ++k) out[k] = a[k];
    return out;
}

Augmented widened(const std::array<std::array<int, 5>, 3>& m) {
    Augmented out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j) out[i][j] = m[i][j];
    return out;
}

}  // namespace

std::any solutionInput(const Paper& p, std::string_view window) {
    using Make = std::function<std::any(const Paper&)>;
    // Built once, on the first call, and shared by later ones; this works for any paper because
    // the lambdas capture nothing and read only their argument.
    static const std::map<std::string, Make, std::less<>> inputs{
        {"Frm3T1", [](const Paper& p) { return std::any(T1Input{p.t1Claim}); }},
        {"Frm3T2", [](const Paper& p) { return std::any(T2Input{p.t2Kind, p.t2Ops, p.t2Form}); }},
        {"Frm3T3", [](const Paper& p) { return std::any(T3Input{p.t3Kind}); }},
        {"Frm3T4", [](const Paper& p) { return std::any(T4Input{p.t4M, p.t4N, p.t4Rank, p.t4Order}); }},
        {"Frm3T5", [](const Paper& p) { return std::any(T5Input{p.t5Relation}); }},
        {"Frm3T6", [](const Paper& p) { return std::any(T6Input{p.t6Rank}); }},
        {"Frm3T7", [](const Paper& p) { return std::any(T7Input{p.t7Homogeneous}); }},
        {"Frm3T8", [](const Paper& p) { return std::any(T8Input{p.t8A, p.t8Variant, p.t8Left}); }},
        {"Frm3T9", [](const Paper& p) { return std::any(T9Input{p.t9A, p.t9B, p.t9Kind}); }},
        {"Frm3T10", [](const Paper& p) { return std::any(T10Input{p.t10M, p.t10N, p.t10K}); }},
        {"Frm3T11", [](const Paper& p) { return std::any(T11Input{p.t11}); }},
        {"Frm3T12", [](const Paper& p) { return std::any(T12Input{p.t12}); }},
        {"Frm3T13", [](const Paper& p) { return std::any(T13Input{p.t13}); }},
        {"Frm3T14", [](const Paper& p) { return std::any(T14Input{widened(p.t14)}); }},
        {"Frm3T15", [](const Paper& p) { return std::any(T15Input{widened(p.t15)}); }},
    };
    // The drawn variant's proof window takes its input from problem 18.
    if (p.T18Variant > 0 && window == t18::window(p.T18Variant)) return std::any(proofInput(p));
    // std::less<> lets find compare the string_view with the keys directly, without building a
    // std::string.
    const auto it = inputs.find(window);
    return it == inputs.end() ? std::any() : it->second(p);
}

}  // namespace ch3
