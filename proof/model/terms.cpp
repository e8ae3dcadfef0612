/*
 * Converts each term's coefficient to text and hands the terms on in their order, with one style
 * shared by sums and lone numbers.
 */
#include "proof/model/terms.h"

#include "algebra/terms.h"

namespace proof {

namespace {
constexpr alg::TermStyle kMarkup{.spaced = true, .markup = true};
}

std::string combination(const std::vector<Term>& terms) {
    std::vector<alg::Term> written;
    written.reserve(terms.size());
    for (const Term& t : terms) written.push_back({std::to_string(t.coefficient), t.symbol});
    return alg::combination(written, kMarkup);
}

std::string number(long long n) { return alg::number(n, kMarkup); }

}  // namespace proof
