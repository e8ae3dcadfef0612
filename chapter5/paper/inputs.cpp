/*
 * Hands a chapter-5 solution window the parameters it explains, taken from a drawn paper and
 * wrapped in std::any. Fixed window names go through a table of makers, while the proof window of
 * problem 18 depends on the drawn variant and is therefore tested before the table is searched.
 * Since the result is type-erased, the receiver must any_cast to exactly the struct stored for
 * that name.
 */
#include "chapter5/paper/inputs.h"

#include <functional>
#include <map>
#include <string>

namespace ch5 {

std::any solutionInput(const Paper& p, std::string_view window) {
    using Make = std::function<std::any(const Paper&)>;
    const auto statement = [](int k) {
        return [k](const Paper& p) { return std::any(StatementInput{p.tfStatement[k]}); };
    };
    // Built once, on the first call. The makers hold no paper but receive it as an argument, so
    // one table serves every paper.
    static const std::map<std::string, Make, std::less<>> inputs{
        {"Frm5T1", statement(1)},
        {"Frm5T2", statement(2)},
        {"Frm5T3", statement(3)},
        {"Frm5T4", statement(4)},
        {"Frm5T5", statement(5)},
        {"Frm5T6", [](const Paper& p) { return std::any(T6Input{p.t6}); }},
        {"Frm5T7", [](const Paper& p) { return std::any(T7Input{p.t7}); }},
        {"Frm5T8", [](const Paper& p) { return std::any(T8Input{p.t8}); }},
        {"Frm5T9", [](const Paper& p) { return std::any(T9Input{p.t9}); }},
        {"Frm5T10", [](const Paper& p) { return std::any(T10Input{p.t10}); }},
        {"Frm5T11", [](const Paper& p) { return std::any(SimilarInput{p.t11}); }},
        {"Frm5T12", [](const Paper& p) { return std::any(T12Input{p.t12, p.t12X, p.t12Y}); }},
        {"Frm5T13", [](const Paper& p) { return std::any(SimilarInput{p.t13}); }},
        {"Frm5T14", [](const Paper& p) { return std::any(T14Input{p.t14Variant, p.t14Eigen}); }},
        {"Frm5T15", [](const Paper& p) { return std::any(T15Input{p.t15M}); }},
    };
    // The drawn variant's proof window takes its input from problem 18.
    if (p.T18Variant > 0 && window == t18::window(p.T18Variant)) return std::any(proofInput(p));
    const auto it = inputs.find(window);
    return it == inputs.end() ? std::any() : it->second(p);
}

}  // namespace ch5
