#include "chapter1/solutions/form12_steps.h"

#include <algorithm>

#include "chapter1/paper/ch1paper.h"

namespace ch1 {

std::string Form12Term::line() const { return factors + " = " + plain(product) + "x"; }

Form12Solution solveForm12(const alg::Ch1Shared& s) {
    Form12Solution out;
    const int count = std::clamp(s.Ch1T13TermCount, 0, 24);
    for (int t = 1; t <= count; ++t) {
        const int k = s.Ch1T13Terms[t];
        if (k < 1 || k > 24) continue;
        Form12Term term;
        term.perm = k;
        long long product = 1;
        for (int j = 1; j <= 4; ++j) {
            const int p = std::clamp(s.Perm4Table[k][j], 1, 4);
            term.column[j] = p;
            term.subscript[j] = plain(j) + plain(p);
            if (j > 1) term.factors += "*";
            term.factors += "(" + plain(s.Ch1T13Coef[j][p]) + "x)";
            product *= s.Ch1T13Coef[j][p];
            for (int m = 1; m < j; ++m) term.inversions += s.Perm4Table[k][j] < s.Perm4Table[k][m];
        }
        term.product = term.inversions % 2 == 0 ? product : -product;
        term.signedText = term.product < 1 ? plain(term.product) : "+" + plain(term.product);
        out.sum += term.product;
        out.closing += term.signedText;
        out.terms.push_back(term);
    }
    if (!out.closing.empty() && out.closing[0] == '+') out.closing.erase(0, 1);
    out.closing += " = " + plain(out.sum);
    return out;
}

std::string form12EntryText(const alg::Ch1Shared& s, int r, int c) {
    const long long coef = s.Ch1T13Coef[r][c];
    if (s.Ch1T13Mask[r][c] == 0) return plain(coef);
    if (coef == 1) return "x";
    if (coef == -1) return "-x";
    return plain(coef) + "x";
}

}  // namespace ch1
