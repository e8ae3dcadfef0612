/*
 * Turns the name of a solution window into the parameters that window explains, copied from the
 * drawn paper into a small struct and returned in a std::any. The proof window's name is compared
 * first and goes to proofInput(); other names are looked up in a table of makers. The caller must
 * any_cast to the exact struct of the window it named, and an unknown name gives an empty
 * std::any.
 */
#include "chapter2/paper/inputs.h"

#include <functional>
#include <map>
#include <string>

#include "proof/model/variants.h"

namespace ch2 {

std::any solutionInput(const Paper& p, std::string_view window) {
    using Make = std::function<std::any(const Paper&)>;
    // The makers capture nothing and get the paper as an argument, so one table serves every call;
    // std::less<> lets find() take the string_view directly.
    static const std::map<std::string, Make, std::less<>> inputs{
        {"Frm2T1", [](const Paper& p) { return std::any(T1Input{p.t1Shape, p.t1Sum}); }},
        {"Frm2T2", [](const Paper& p) { return std::any(T2Input{p.t2A}); }},
        {"Frm2T3", [](const Paper& p) { return std::any(T3Input{p.t3BFirst}); }},
        {"Frm2T4", [](const Paper& p) { return std::any(T4Input{p.t4Shape}); }},
        {"Frm2t5", [](const Paper& p) { return std::any(T5Input{p.t5Order}); }},
        {"Frm2T6", [](const Paper& p) { return std::any(T6Input{p.t6A, p.t6X, p.t6Y}); }},
        {"Frm2T7", [](const Paper& p) { return std::any(T7Input{p.t7N, p.t7Det, p.t7K, p.t7Inverse}); }},
        {"Frm2T8", [](const Paper& p) { return std::any(T8Input{p.t8E, p.t8A, p.t8B, p.t8Minus}); }},
        {"Frm2T9", [](const Paper& p) { return std::any(T9Input{p.t9}); }},
        {"Frm2T10", [](const Paper& p) { return std::any(T10Input{p.t10}); }},
        {"Frm2T11", [](const Paper& p) { return std::any(T11Input{p.t11, p.t11K1, p.t11K2}); }},
        {"Frm2T12", [](const Paper& p) { return std::any(T12Input{p.t12A}); }},
        {"Frm2T13", [](const Paper& p) { return std::any(T13Input{p.t13B}); }},
        {"Frm2T14", [](const Paper& p) { return std::any(T14Input{p.t14P1, p.t14P2, p.t14P3}); }},
        {"Frm2T15", [](const Paper& p) { return std::any(T15Input{p.t15C, p.t15D, p.t15K}); }},
    };
    // The proof window takes its input from problem 18.
    if (window == proof::variant(2, 1).window) return std::any(proofInput(p));
    const auto it = inputs.find(window);
    return it == inputs.end() ? std::any() : it->second(p);
}

}  // namespace ch2
