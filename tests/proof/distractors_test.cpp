// The distractors of the proof windows are false whatever a paper draws:
// over a thousand drawn papers of every variant whose distractors carry the
// paper's numbers, each distractor's claim is read from the window's filled
// text and recomputed from the paper's own numbers. The distractors without
// numbers are false for every size of matrix their statement allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "chapter4/paper/ch4paper.h"
#include "chapter5/paper/ch5paper.h"
#include "platform/core/rng.h"
#include "proof/content/proofcontent.h"
#include "proof/model/descriptor.h"
#include "proof/model/variants.h"

namespace {

using Mat = std::array<long long, 9>;

// A window's steps as the window fills them for a paper's captions.
class Filled {
 public:
  Filled(const char* window, const ans::Captions& captions) : content_(*proof::content(window)) {
    const proof::Descriptor& d = *proof::descriptor(window);
    std::uint64_t state = 12345;
    const proof::Random random = [&state] {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    if (d.numbers) numbers_ = d.numbers(captions, random);
  }
  std::string operator()(int step) const {
    std::string out;
    for (const std::string& line : content_.steps.at(static_cast<size_t>(step - 1)))
      out += proof::fill(line, numbers_) + " ";
    return out;
  }

 private:
  const proof::Content& content_;
  proof::Numbers numbers_;
};

long long entry(std::string cell) {
  cell.erase(std::remove_if(cell.begin(), cell.end(), [](char c) { return c == '{' || c == '}' || c == ' '; }),
             cell.end());
  return std::stoll(cell);
}

// The first \bmat or \vmat of a text, row by row.
Mat matrixIn(const std::string& text) {
  std::size_t at = text.find("mat{") + 4;
  std::string body;
  for (int depth = 1; at < text.size(); ++at) {
    depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
    if (depth == 0) break;
    body += text[at];
  }
  Mat out{};
  std::size_t from = 0;
  for (int i = 0; i < 9; ++i) {
    const std::size_t end = std::min(body.find('&', from), body.find("\\\\", from));
    out[i] = entry(body.substr(from, end - from));
    from = end == std::string::npos ? body.size() : end + (body[end] == '&' ? 1 : 2);
  }
  return out;
}

// What stands after the last "= " of a text, before " \ne" or the end.
long long valueAfterEquals(const std::string& text) {
  const std::size_t eq = text.rfind("= ");
  std::string v = text.substr(eq + 2);
  v = v.substr(0, v.find(" \\ne"));
  return entry(v);
}

Mat transposed(const Mat& m) { return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}; }
long long det(const Mat& m) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Rank by elimination over the rationals (as fractions of 64-bit integers;
// the entries here are small).
int rank(Mat m) {
  int r = 0;
  for (int c = 0; c < 3 && r < 3; ++c) {
    int p = r;
    while (p < 3 && m[3 * p + c] == 0) ++p;
    if (p == 3) continue;
    for (int k = 0; k < 3; ++k) std::swap(m[3 * r + k], m[3 * p + k]);
    for (int q = 0; q < 3; ++q) {
      if (q == r || m[3 * q + c] == 0) continue;
      const long long a = m[3 * r + c], b = m[3 * q + c];
      for (int k = 0; k < 3; ++k) m[3 * q + k] = m[3 * q + k] * a - m[3 * r + k] * b;
    }
    ++r;
  }
  return r;
}

// The whole roots, with their multiplicity, of the characteristic polynomial
// det(lambda E - A) = l^3 - t l^2 + s l - d.
std::vector<long long> characteristicRoots(const Mat& a) {
  const long long t = a[0] + a[4] + a[8];
  const long long s = (a[0] * a[4] - a[1] * a[3]) + (a[0] * a[8] - a[2] * a[6]) + (a[4] * a[8] - a[5] * a[7]);
  std::vector<long long> roots;
  std::vector<long long> p = {-det(a), s, -t, 1};  // coefficients of l^0 .. l^3
  while (p.size() > 1) {
    bool found = false;
    for (long long x = -100; x <= 100 && !found; ++x) {
      long long v = 0;
      for (std::size_t k = p.size(); k-- > 0;) v = v * x + p[k];
      if (v != 0) continue;
      // Synthetic division by (l - x).
      std::vector<long long> q(p.size() - 1);
      long long carry = 0;
      for (std::size_t k = p.size(); k-- > 1;) {
        carry = p[k] + carry * x;
        q[k - 1] = carry;
      }
      p = q;
      roots.push_back(x);
      found = true;
    }
    if (!found) break;
  }
  std::sort(roots.begin(), roots.end());
  return roots;
}

// The roots of the factors "(\lambda - 2)(\lambda + 3)..." of a text.
std::vector<long long> factorRoots(const std::string& text) {
  std::vector<long long> out;
  static const std::regex factor(R"(\(\\lambda(?: ([+-]) (\d+))?\))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), factor); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const long long v = m[2].matched ? std::stoll(m[2]) : 0;
    out.push_back(m[1] == "-" ? v : -v);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The values of "\lambda_1 = 3，\lambda_2 = {-1}，..." of a text.
std::vector<long long> namedValues(const std::string& text) {
  std::vector<long long> out;
  static const std::regex value(R"(\\lambda_\d = (\{-?\d+\}|-?\d+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), value); it != std::sregex_iterator(); ++it)
    out.push_back(entry((*it)[1]));
  std::sort(out.begin(), out.end());
  return out;
}

// A thousand papers of a variant: the variant's draw scripted (the first the
// generator makes, 1..count), every other draw the seeded generator's.
template <class Paper, class Draw>
std::vector<Paper> papersOf(int variant, int count, Draw draw) {
  std::vector<Paper> out;
  for (std::uint64_t seed = 1; out.size() < 1000; ++seed) {
    rnd::seed(seed);
    rnd::script({(variant - 0.5) / count});
    Paper p;
    draw(p);
    rnd::clearScript();
    EXPECT_EQ(p.T18Variant, variant);
    out.push_back(p);
  }
  return out;
}

TEST(ProofDistractors, ChapterFourVariantOneNeverStatesWhatTheDrawnMatrixMakesTrue) {
  const auto papers = papersOf<ch4::Paper>(1, 7, ch4::set4T18);
  ASSERT_EQ(papers.size(), 1000u);
  for (const ch4::Paper& p : papers) {
    const Mat m = p.T18Matrix;
    const Mat k = transposed(m);  // B = AK and the system's matrix
    const Filled step("Frmch4T18_1", p);
    EXPECT_NE(matrixIn(step(15)), k) << "K taken as M";
    EXPECT_NE(matrixIn(step(16)), k) << "the system's matrix taken as M";
    EXPECT_NE(det(matrixIn(step(17))), valueAfterEquals(step(17))) << step(17);
    EXPECT_NE(det(matrixIn(step(18))), 0) << step(18);
    EXPECT_NE(det(matrixIn(step(19))), 0) << step(19);
    // Their true twins state what the matrix is.
    EXPECT_EQ(matrixIn(step(9)), k);
    EXPECT_EQ(det(matrixIn(step(4))), valueAfterEquals(step(4)));
  }
}

TEST(ProofDistractors, ChapterFourVariantFourNamesAnotherSubtractedIndexInEveryWrongStep) {
  const auto papers = papersOf<ch4::Paper>(4, 7, ch4::set4T18);
  ASSERT_EQ(papers.size(), 1000u);
  // The index a step subtracts: in 7, 19, 20 the one whose coefficient is
  // -(k_1 + k_2); in the others the one after " - \eta_".
  const auto subtracted = [](const std::string& text) {
    const std::string both = "(k_1 + k_2)\\eta_", minus = " - \\eta_";
    const std::size_t b = text.find(both);
    return b != std::string::npos ? text[b + both.size()] - '0' : text[text.find(minus) + minus.size()] - '0';
  };
  for (const ch4::Paper& p : papers) {
    const int v = std::stoi(p.caption("Labch4T18_3(1)"));
    const int own[3][3] = {{7, 11, 15}, {19, 12, 16}, {20, 13, 17}};
    const Filled step("Frmch4T18_4", p);
    for (int kase = 1; kase <= 3; ++kase)
      for (int s : own[kase - 1]) {
        const std::string text = step(s);
        EXPECT_EQ(subtracted(text), kase) << text;
        if (kase != v) {
          EXPECT_NE(subtracted(text), v) << "a distractor true for v = " << v << ": " << text;
        }
      }
  }
}

TEST(ProofDistractors, ChapterFiveDecoysAndRanksAreWrongForEveryDrawnMatrix) {
  for (int variant : {1, 2}) {
    const auto papers = papersOf<ch5::Paper>(variant, 5, ch5::setT18);
    ASSERT_EQ(papers.size(), 1000u) << variant;
    const char* window = variant == 1 ? "Frmch5T18_1" : "Frmch5T18_2";
    int doubles = 0;
    for (const ch5::Paper& p : papers) {
      const Mat a = p.T18Matrix;
      const std::vector<long long> roots = characteristicRoots(a);
      ASSERT_EQ(roots.size(), 3u);
      const Filled step(window, p);
      // The true steps show the eigenvalues; the decoys never.
      EXPECT_EQ(factorRoots(step(2)), roots) << step(2);
      EXPECT_EQ(namedValues(step(3)), roots) << step(3);
      EXPECT_NE(factorRoots(step(10)), roots) << step(10);
      EXPECT_NE(namedValues(step(11)), roots) << step(11);
      if (variant == 1) {
        // R(A - lambda_1 E) for the lambda_1 of step 3.
        const long long l1 = p.T18Eigen[0];
        Mat s = a;
        for (int i : {0, 4, 8}) s[i] -= l1;
        doubles += roots[0] == roots[1] || roots[1] == roots[2];
        EXPECT_NE(valueAfterEquals(step(12)), rank(s)) << step(12);
      } else {
        EXPECT_NE(valueAfterEquals(step(13)), a[0] * a[4] - a[1] * a[3]) << step(13);  // P_2 is the upper left
        EXPECT_NE(valueAfterEquals(step(14)), det(a)) << step(14);
      }
    }
    if (variant == 1) {
      EXPECT_GT(doubles, 300);
    }
  }
}

// The wrong facts about a matrix A of full column rank (m x n, so R(A) = n)
// and the s-unknown systems Bx = 0, Cx = 0 (ranks r): each states its wrong
// value and denies the true one, so it is false whatever m, n, s and r are,
// m = n and s = 2r among them.
TEST(ProofDistractors, FactsWithoutNumbersDenyTheTrueValue) {
  const struct {
    const char* window;
    int step;
    const char* says;
  } rows[] = {
      {"Frmch3t18_1", 15, "R(A) = m，而不是 n"},
      {"Frmch3t18_1", 16, "(E_m, O)，而不是 \\bmat{E_n\\\\O}"},
      {"Frmch3t182", 15, "R(A) = m，而不是 n"},
      {"Frmch3t182", 16, "(E_m, O)，而不是 \\bmat{E_n\\\\O}"},
      {"Frmch3t182", 18, "Ay = 0 是 m 元齐次线性方程组，而不是 n 元的"},
      {"Frmch4T18_3", 15, "R(A) = m，而不是 n"},
      {"Frmch4T18_3", 16, "都含 r 个向量，而不是 s - r 个"},
      {"Frmch4T18_3", 18, "都含 s 个向量，而不是 s - r 个"},
      {"Frmch4T18_3", 19, "而不都是 s 元的"},
  };
  for (const auto& row : rows) {
    std::string text;
    for (const std::string& line : proof::content(row.window)->steps.at(static_cast<size_t>(row.step - 1))) text += line;
    EXPECT_NE(text.find(row.says), std::string::npos) << row.window << " step " << row.step << ": " << text;
  }
}

}  // namespace
