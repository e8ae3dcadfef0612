#include "proof/model/terms.h"

namespace proof {

std::string combination(const std::vector<Term>& terms) {
    std::string out;
    for (const Term& t : terms) {
        if (t.coefficient == 0) continue;
        // The magnitude as unsigned: -LLONG_MIN does not fit its own type.
        const unsigned long long magnitude =
            t.coefficient < 0 ? 0ULL - static_cast<unsigned long long>(t.coefficient)
                              : static_cast<unsigned long long>(t.coefficient);
        const std::string body =
            t.symbol.empty() ? std::to_string(magnitude) : (magnitude == 1 ? "" : std::to_string(magnitude)) + t.symbol;
        if (out.empty())
            out = t.coefficient < 0 ? "{-" + body + "}" : body;
        else
            out += (t.coefficient < 0 ? " - " : " + ") + body;
    }
    return out.empty() ? "0" : out;
}

std::string number(long long n) { return combination({{n, ""}}); }

}  // namespace proof
