#include "proof/model/ch4variants.h"

#include <algorithm>
#include <array>
#include <vector>

#include "algebra/matrix.h"
#include "answers/answer.h"
#include "proof/model/captions.h"
#include "proof/model/terms.h"

namespace proof::ch4 {
Numbers relationMatrix(const ans::Captions& t, const Random& random) {
  Numbers out;
  std::array<long long, 9> m{};
  for (int i = 0; i < 9; ++i) m[i] = captionNumber(t, ans::arrayName("Lab4T18_1", i));
  const auto at = [&m](int r, int c) { return m[3 * r + c]; };
  std::vector<Term> expanded;
  for (int r = 0; r < 3; ++r) {
    const std::string alpha = "\\alpha_" + std::to_string(r + 1);
    out["beta" + std::to_string(r + 1)] =
        combination({{at(r, 0), "\\alpha_1"}, {at(r, 1), "\\alpha_2"}, {at(r, 2), "\\alpha_3"}});
    // The coefficient of alpha_{r+1} once k_1 beta_1 + k_2 beta_2 + k_3 beta_3 is
    // written in the alphas: column r of M against k_1, k_2, k_3.
    const std::vector<Term> column = {{at(0, r), "k_1"}, {at(1, r), "k_2"}, {at(2, r), "k_3"}};
    out["c" + std::to_string(r + 1)] = combination(column);
    // In the expanded sum a coefficient of one term needs no bracket.
    const auto terms = std::count_if(column.begin(), column.end(), [](const Term& t) { return t.coefficient != 0; });
    for (const Term& t : column)
      if (terms == 1 && t.coefficient != 0) expanded.push_back({t.coefficient, t.symbol + alpha});
    if (terms > 1) expanded.push_back({1, "(" + combination(column) + ")" + alpha});
    for (int c = 0; c < 3; ++c) out["m" + std::to_string(r) + std::to_string(c)] = number(at(r, c));
  }
  out["expanded"] = combination(expanded);
  const long long d = alg::det3(m);
  // The wrong step shows d + k with "≠ 0": a shift that makes it 0 would
  // print "= 0 ≠ 0", so it is drawn again.
  long long k = 0;
  do k = static_cast<long long>(random() * 9 + 20);
  while (d + k == 0);
  out["d"] = number(d);
  out["dk"] = number(d + k);
  return out;
}

Numbers solutionIndexes(const ans::Captions& t, const Random&) {
  const auto source = [&t](int i) { return t.caption(ans::arrayName("Labch4T18_3", i)); };
  return {{"ia", source(0)}, {"iv", source(1)}, {"ib", source(2)}, {"iw", source(4)}};
}

Numbers rankNumbers(const ans::Captions& t, const Random&) {
  const long long p = captionNumber(t, "Labch4T18_5(0)");
  const long long q = captionNumber(t, "Labch4T18_5(1)");
  const long long a = captionNumber(t, "Labch4T18_5(2)");
  const long long b = captionNumber(t, "Labch4T18_5(3)");
  return {{"cond", combination({{1, "A^2"}, {p, "A"}, {q, "E"}})},
          {"aEA", combination({{a, "E"}, {-1, "A"}})},
          {"bEA", combination({{b, "E"}, {1, "A"}})},
          {"sum", combination({{a, "E"}, {-1, "A"}, {b, "E"}, {1, "A"}})},
          {"apbE", combination({{a + b, "E"}})}};
}

}  // namespace proof::ch4
