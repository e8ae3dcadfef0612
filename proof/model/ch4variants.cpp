#include "proof/model/ch4variants.h"

#include <algorithm>
#include <array>

#include "algebra/matrix.h"
#include "answers/answer.h"
#include "proof/model/captions.h"

namespace proof::ch4 {
Numbers relationMatrix(const ans::Captions& t, const Random& random) {
  Numbers out;
  std::array<long long, 9> m{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const std::string label = ans::arrayName("Lab4T18_1", 3 * r + c);
      long long& e = m[3 * r + c];
      e = captionNumber(t, label);
      const std::string at = std::to_string(r) + std::to_string(c);
      out["l" + std::to_string(3 * r + c)] = t.caption(label);
      out["s" + at] = (e >= 0 ? "+" : "") + ans::plain(e);
      out["m" + at] = ans::plain(e);
    }
  const long long d = alg::det3(m);
  const long long k = static_cast<long long>(random() * 9 + 20);
  out["d"] = ans::plain(d);
  out["dk"] = ans::plain(d + k);
  return out;
}

Numbers solutionIndexes(const ans::Captions& t, const Random&) {
  const auto source = [&t](int i) { return t.caption(ans::arrayName("Labch4T18_3", i)); };
  return {{"ia", source(0)}, {"iv", source(1)}, {"ib", source(2)}, {"iw", source(4)}};
}

Numbers rankNumbers(const ans::Captions& t, const Random&) {
  const long long a = captionNumber(t, "Labch4T18_5(2)");
  const long long b = captionNumber(t, "Labch4T18_5(3)");
  return {{"a", ans::plain(a)},          {"b", ans::plain(b)},           {"bs", signedText(b)},
          {"apb", ans::plain(a + b)},    {"p", signedText(b - a)},       {"q", signedText(-a * b)}};
}

}  // namespace proof::ch4
