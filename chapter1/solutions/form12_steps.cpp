/*
 * Turns each permutation that picks an x entry from every row into a printable term with its sign,
 * while accumulating the signed products both as a number and as the closing sum's text.
 */
#include "chapter1/solutions/form12_steps.h"

#include "algebra/terms.h"
#include "chapter1/paper/ch1paper.h"

namespace ch1 {

// x's multiples as a textbook writes them: "3x", "x", "-x".
std::string Form12Term::line() const { return factors + " = " + alg::term(product, "x", true); }

Form12Solution solveForm12(const std::array<std::array<long long, 5>, 5>& coef,
                           const std::array<std::array<int, 5>, 5>& mask) {
    Form12Solution out;
    const auto& table = perm4Table();
    for (const int k : t13Terms(mask)) {
        Form12Term term;
        term.perm = k;
        long long product = 1;
        for (int j = 1; j <= 4; ++j) {
            const int p = table[k][j];
            term.column[j] = p;
            term.subscript[j] = plain(j) + plain(p);
            if (j > 1) term.factors += "*";
            term.factors += "(" + alg::term(coef[j][p], "x", true) + ")";
            product *= coef[j][p];
            // Adds 1 for each earlier column number larger than this one: columns 2, 1, 4, 3 give
            // 2, so the product keeps its sign.
            for (int m = 1; m < j; ++m) term.inversions += table[k][j] < table[k][m];
        }
        term.product = term.inversions % 2 == 0 ? product : -product;
        out.sum += term.product;
        // An empty closing text marks the first term, which lets the formatter treat it
        // differently from later ones.
        out.closing += alg::coefficient(term.product, out.closing.empty(), false);
        out.terms.push_back(term);
    }
    out.closing += " = " + plain(out.sum);
    return out;
}

}  // namespace ch1
