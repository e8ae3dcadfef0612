/*
 * Turns a window name and a paper into that window's parameters, held in a type-erased std::any. A
 * static table maps each name to a small function that copies fields out of the paper, so the
 * result stays valid after the paper changes. The reader must any_cast to the exact struct the row
 * builds.
 */
#include "chapter1/paper/inputs.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace ch1 {
namespace {

// The first n entries of a permutation counted from 1.
template <size_t N>
PermutationInput permutationOf(int n, const std::array<int, N>& perm) {
    PermutationInput in{n, {}};
    // Stops at the shorter array, so an oversized n leaves the tail 0 while in.n still holds n;
    // with n = 4 and N = 5, indices 1 to 4 are copied.
    for (int i = 1; i <= n && i < static_cast<int>(std::min(N, in.perm.size())); ++i) in.perm[i] = perm[i];
    return in;
}

}  // namespace

std::any solutionInput(const Paper& p, std::string_view window) {
    using Make = std::function<std::any(const Paper&)>;
    // Names and problems part ways after Form9: Form10 yields T11Input. Braces fill fields in
    // declaration order, so t10B becomes diagonal. std::less<> lets find take a string_view
    // directly.
    static const std::map<std::string, Make, std::less<>> inputs{
        {"Form1", [](const Paper& p) { return std::any(permutationOf(4, p.t1Perm)); }},
        {"Form2", [](const Paper& p) { return std::any(OrderInput{p.t2N}); }},
        {"Form3", [](const Paper& p) { return std::any(T3Input{p.t3R, p.t3S}); }},
        {"Form4", [](const Paper& p) { return std::any(T4Input{p.t4Coef}); }},
        {"Form5", [](const Paper& p) { return std::any(T5Input{p.t5D}); }},
        {"Form6", [](const Paper& p) { return std::any(permutationOf(p.t6N, p.t6Perm)); }},
        {"Form7", [](const Paper& p) { return std::any(OrderInput{p.t7N}); }},
        {"Form8", [](const Paper& p) { return std::any(permutationOf(3, p.t8Perm)); }},
        {"Form9", [](const Paper& p) { return std::any(T9Input{p.t9Mat, p.t9R, p.t9S}); }},
        {"Frm1T10", [](const Paper& p) { return std::any(T10Input{p.t10B, p.t10A}); }},
        {"Form10", [](const Paper& p) { return std::any(T11Input{p.t11Mat}); }},
        {"Form11", [](const Paper& p) { return std::any(T12Input{p.t12Aug}); }},
        {"Form12", [](const Paper& p) { return std::any(T13Input{p.t13Coef, p.t13Mask}); }},
        {"Frm1T14", [](const Paper& p) { return std::any(T14Input{p.t14Mat, p.t14K}); }},
        {"Frm1T15", [](const Paper& p) { return std::any(T15Input{p.t15A, p.t15E}); }},
    };
    const auto it = inputs.find(window);
    return it == inputs.end() ? std::any() : it->second(p);
}

}  // namespace ch1
