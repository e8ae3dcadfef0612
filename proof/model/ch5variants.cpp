#include "proof/model/ch5variants.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "algebra/matrix.h"
#include "answers/answer.h"
#include "proof/model/captions.h"

namespace proof::ch5 {
namespace {

using Triple = std::array<long long, 3>;

bool sameValues(Triple a, Triple b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// The entries a0..a8 as shown, and as numbers.
std::array<long long, 9> matrix(const ans::Captions& t, const char* array, Numbers& out) {
  std::array<long long, 9> m{};
  for (int i = 0; i < 9; ++i) {
    const std::string label = ans::arrayName(array, i);
    out["a" + std::to_string(i)] = t.caption(label);
    m[i] = captionNumber(t, label);
  }
  return m;
}

// The eigenvalues (labels 9..11) as e1..e3 and their terms t1..t3.
Triple eigenvalues(const ans::Captions& t, const char* array, Numbers& out) {
  Triple e{};
  for (int i = 0; i < 3; ++i) {
    const std::string label = ans::arrayName(array, 9 + i);
    e[i] = captionNumber(t, label);
    out["e" + std::to_string(i + 1)] = t.caption(label);
    out["t" + std::to_string(i + 1)] = factorTerm(e[i]);
  }
  return e;
}

void decoys(const Triple& k, const char* value, const char* term, Numbers& out) {
  for (int i = 0; i < 3; ++i) {
    out[value + std::to_string(i + 1)] = ans::plain(k[i]);
    out[term + std::to_string(i + 1)] = factorTerm(k[i]);
  }
}

}  // namespace

std::string factorTerm(long long x) { return (x >= 0 ? "- " : "+ ") + ans::plain(x >= 0 ? x : -x); }

Numbers diagonalisable(const ans::Captions& t, const Random& random) {
  Numbers out;
  const auto a = matrix(t, "Lab5T18_1", out);
  const Triple e = eigenvalues(t, "Lab5T18_1", out);
  for (int i : {0, 4, 8}) out["b" + std::to_string(i)] = ans::plain(a[i] - e[0]);
  // The decoy steps must stay wrong: a decoy set equal to the eigenvalues,
  // in any order, is drawn again.
  Triple k{};
  do {
    for (long long& x : k) do
        x = static_cast<long long>(std::trunc(random() * 8 - 4));
      while (x == 0);
    if (e[0] == e[1]) k[1] = k[0];
  } while (sameValues(k, e));
  decoys(k, "k", "u", out);
  return out;
}

Numbers positiveDefinite(const ans::Captions& t, const Random& random) {
  Numbers out;
  const auto a = matrix(t, "Lab5T18_2", out);
  const Triple e = eigenvalues(t, "Lab5T18_2", out);
  const long long d = alg::det3(a);
  out["p2"] = ans::plain(a[0] * a[4] - a[3] * a[1]);
  out["d"] = ans::plain(d);
  out["q2"] = ans::plain(a[4] * a[8] - a[7] * a[5]);
  out["nd"] = ans::plain(-d);
  Triple m{};
  do
    for (long long& x : m) x = 9 * static_cast<long long>(std::trunc(3 * random() + 1));
  while (sameValues(m, e));
  decoys(m, "m", "v", out);
  return out;
}

Numbers twoRoots(const ans::Captions& t, const Random&) {
  const long long a = captionNumber(t, "Lab5T18_4(2)");
  const long long b = captionNumber(t, "Lab5T18_4(3)");
  return {{"p", t.caption("Lab5T18_4(0)")}, {"q", t.caption("Lab5T18_4(1)")}, {"a", ans::plain(a)},
          {"b", ans::plain(b)},             {"ma", signedText(-a)},           {"mb", signedText(-b)},
          {"nb", ans::plain(-b)}};
}

Numbers orthogonal(const ans::Captions& t, const Random&) {
  return {{"k2", t.caption("Lab5T18_5(0)")}, {"kk", t.caption("Lab5T18_5(1)")}, {"k", t.caption("Lab5T18_5(2)")}};
}

}  // namespace proof::ch5
