#include "proof/model/ch4variants.h"

#include <algorithm>

#include "answers/answer.h"
#include "proof/model/captions.h"

namespace proof::ch4 {
Numbers relationMatrix(const TestView& t, const Random& random) {
  Numbers out;
  long long m[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const std::string label = ans::arrayName("Lab4T18_1", 3 * r + c);
      m[r][c] = captionNumber(t, label);
      const std::string at = std::to_string(r) + std::to_string(c);
      out["l" + std::to_string(3 * r + c)] = t.caption(label);
      out["s" + at] = (m[r][c] >= 0 ? "+" : "") + ans::plain(m[r][c]);
      out["m" + at] = ans::plain(m[r][c]);
    }
  const long long d = m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1] -
                      m[0][2] * m[1][1] * m[2][0] - m[0][1] * m[1][0] * m[2][2] - m[0][0] * m[1][2] * m[2][1];
  const long long k = static_cast<long long>(random() * 9 + 20);
  out["d"] = ans::plain(d);
  out["dk"] = ans::plain(d + k);
  return out;
}

Numbers solutionIndexes(const TestView& t, const Random&) {
  const auto source = [&t](int i) { return t.caption(ans::arrayName("Labch4T18_3", i)); };
  return {{"ia", source(0)}, {"iv", source(1)}, {"ib", source(2)}, {"iw", source(4)}};
}

int indexStatement(const TestView& t) {
  const auto v = ans::wholeNumber(ans::boxText(t.caption("Labch4T18_3(1)")));
  return v && *v >= 1 && *v <= 3 ? static_cast<int>(*v) - 1 : 0;
}

Numbers rankNumbers(const TestView& t, const Random&) {
  const long long a = captionNumber(t, "Labch4T18_5(2)");
  const long long b = captionNumber(t, "Labch4T18_5(3)");
  return {{"a", ans::plain(a)},          {"b", ans::plain(b)},           {"bs", signedText(b)},
          {"apb", ans::plain(a + b)},    {"p", signedText(b - a)},       {"q", signedText(-a * b)}};
}

int variantStatement(const TestView& t) {
  int shown = 0;
  for (int v = 5; v <= 7; ++v)
    if (t.visible("FrameCh4T18_" + std::to_string(v))) shown = v - 5;
  return shown;
}

std::vector<std::string> variantBoxes(const TestView& t) {
  std::vector<std::string> out;
  for (int v = 5; v <= 7; ++v)
    if (t.visible("FrameCh4T18_" + std::to_string(v))) out.push_back("TxtCh4T18_" + std::to_string(v));
  return out;
}

}  // namespace proof::ch4
