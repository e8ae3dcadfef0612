/*
 * Turns caption numbers into named texts, some copied, some computed, some drawn at random. The
 * two functions that work on a 3×3 matrix first let shared helpers write the entries and
 * eigenvalues into the result, then reuse the returned integers for shifts, minors and ranks, and
 * last draw decoys that are checked against those eigenvalues. The other two only rearrange
 * coefficients and ignore the random source.
 */
#include "proof/model/ch5variants.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "algebra/matrix.h"
#include "answers/answer.h"
#include "proof/model/captions.h"
#include "proof/model/terms.h"

namespace proof::ch5 {
namespace {

using Triple = std::array<long long, 3>;

// Compares as multisets: 2,1,1 equals 1,2,1 but not 1,2,2. The copies are sorted, so the callers
// keep their order, on which the numbered names depend.
bool sameValues(Triple a, Triple b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// The entries a0..a8 and the diagonal of A - lambda E (d0, d4, d8).
std::array<long long, 9> matrix(const ans::Captions& t, const char* array, Numbers& out) {
  std::array<long long, 9> m{};
  for (int i = 0; i < 9; ++i) {
    m[i] = captionNumber(t, ans::arrayName(array, i));
    out["a" + std::to_string(i)] = number(m[i]);
  }
  for (int i : {0, 4, 8}) out["d" + std::to_string(i)] = combination({{m[i], ""}, {-1, "\\lambda"}});
  return m;
}

// The eigenvalues (labels 9..11) as e1..e3 and their factors f1..f3.
Triple eigenvalues(const ans::Captions& t, const char* array, Numbers& out) {
  Triple e{};
  for (int i = 0; i < 3; ++i) e[i] = captionNumber(t, ans::arrayName(array, 9 + i));
  for (int i = 0; i < 3; ++i) {
    out["e" + std::to_string(i + 1)] = number(e[i]);
    out["f" + std::to_string(i + 1)] = factor(e[i]);
  }
  return e;
}

// The value names take the given prefix, but the factors are g1..g3 for either caller.
void decoys(const Triple& k, const char* value, Numbers& out) {
  for (int i = 0; i < 3; ++i) {
    out[value + std::to_string(i + 1)] = number(k[i]);
    out["g" + std::to_string(i + 1)] = factor(k[i]);
  }
}

}  // namespace

std::string factor(long long x) { return combination({{1, "\\lambda"}, {-x, ""}}); }

Numbers diagonalisable(const ans::Captions& t, const Random& random) {
  Numbers out;
  const auto a = matrix(t, "Lab5T18_1", out);
  const Triple e = eigenvalues(t, "Lab5T18_1", out);
  for (int i : {0, 4, 8}) out["b" + std::to_string(i)] = number(a[i] - e[0]);
  // The rank step claims one more than the rank of A - lambda_1 E, so it is
  // wrong whether or not lambda_1 is a double eigenvalue.
  alg::FracMatrix shifted = alg::makeFracMatrix(3, 3);
  // The captions run row by row from 0 while this matrix counts from 1, so i = 5 lands in [2][3].
  // Multiples of 4 are the diagonal, where lambda_1 is subtracted.
  for (int i = 0; i < 9; ++i) shifted[i / 3 + 1][i % 3 + 1] = std::to_string(i % 4 == 0 ? a[i] - e[0] : a[i]);
  out["r12"] = number(alg::matRank(shifted, 3, 3) + 1);
  // The decoy steps must stay wrong: a decoy set equal to the eigenvalues,
  // in any order, is drawn again.
  Triple k{};
  do {
    // Truncation goes towards zero, so a draw of 0.9 gives 3.2 and then 3, while 0.45 gives -0.4
    // and then 0, which is drawn again for that entry alone.
    for (long long& x : k) do
        x = static_cast<long long>(std::trunc(random() * 8 - 4));
      while (x == 0);
    // Copied before the comparison, so that the loop tests the final set.
    if (e[0] == e[1]) k[1] = k[0];
  } while (sameValues(k, e));
  decoys(k, "k", out);
  return out;
}

Numbers positiveDefinite(const ans::Captions& t, const Random& random) {
  Numbers out;
  const auto a = matrix(t, "Lab5T18_2", out);
  const Triple e = eigenvalues(t, "Lab5T18_2", out);
  const long long d = alg::det3(a);
  out["p2"] = number(a[0] * a[4] - a[3] * a[1]);
  out["d"] = number(d);
  out["q2"] = number(a[4] * a[8] - a[7] * a[5]);
  out["nd"] = number(-d);
  Triple m{};
  // A draw of 0.5 gives 2.5, then 2, then 18. Entries may repeat; a match rejects all three.
  do
    for (long long& x : m) x = 9 * static_cast<long long>(std::trunc(3 * random() + 1));
  while (sameValues(m, e));
  decoys(m, "m", out);
  return out;
}

// The roots are read, not solved from p and q, so the captions must agree: roots 2 and 3 need p =
// -5 and q = 6.
Numbers twoRoots(const ans::Captions& t, const Random&) {
  const long long p = captionNumber(t, "Lab5T18_4(0)");
  const long long q = captionNumber(t, "Lab5T18_4(1)");
  const long long a = captionNumber(t, "Lab5T18_4(2)");
  const long long b = captionNumber(t, "Lab5T18_4(3)");
  return {{"cond", combination({{1, "A^2"}, {p, "A"}, {q, "E"}})},
          {"a", number(a)},
          {"b", number(b)},
          {"AaE", combination({{1, "A"}, {-a, "E"}})},
          {"AbE", combination({{1, "A"}, {-b, "E"}})},
          {"aEA", combination({{a, "E"}, {-1, "A"}})},
          {"nbEA", combination({{-b, "E"}, {1, "A"}})},
          {"aE", combination({{a, "E"}})},
          {"bE", combination({{b, "E"}})},
          {"la", factor(a)},
          {"lb", factor(b)}};
}

// k is read separately too: k = 2 belongs with coefficients 4 and 3, since (A + 2E)^2 = A^2 + 4A +
// 4E.
Numbers orthogonal(const ans::Captions& t, const Random&) {
  const long long twoK = captionNumber(t, "Lab5T18_5(0)");
  const long long rest = captionNumber(t, "Lab5T18_5(1)");
  const long long k = captionNumber(t, "Lab5T18_5(2)");
  return {{"cond", combination({{1, "A^2"}, {twoK, "A"}, {rest, "E"}})},
          {"AkE", combination({{1, "A"}, {k, "E"}})},
          {"ATkET", combination({{1, "A^T"}, {k, "E^T"}})}};
}

}  // namespace proof::ch5
