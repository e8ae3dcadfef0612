#pragma once
// Answers to the papers the student program stores, for the tests: the keys
// of chosen problems of the paper a seed draws (every other box empty), or
// a mix of keys, wrong texts and empty boxes that earns partial credit.
#include <QVariant>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "chapter1/paper/ch1paper.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter3/paper/ch3paper.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter5/paper/ch5paper.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"
#include "records/core/catalogue.h"
#include "records/core/papers.h"

namespace rectest {

// The keys of a paper and the answer boxes of each of its problems: a
// chapter's problems 1..18, or the bank problem drawn into each of the
// comprehensive paper's pools 1..15 (index 0 unused).
struct PaperKeys {
  std::map<std::string, std::string> keys;
  std::vector<std::vector<std::string>> boxes;
};

template <class Paper>
PaperKeys chapterKeys(Paper (*generate)(), const ans::Problem<Paper>& (*problem)(int k), std::uint64_t seed,
                      bool tokenFirst) {
  rnd::seed(seed);
  if (tokenFirst) rnd::rndInt(10000, 0);
  const Paper p = generate();
  PaperKeys k{p.keyAnswers(), {{}}};
  for (int n = 1; n <= 18; ++n) k.boxes.push_back(problem(n).boxes);
  return k;
}

inline PaperKeys paperKeys(rec::StoredTest t, std::uint64_t seed) {
  switch (t) {
    case rec::StoredTest::Ch1:
      return chapterKeys(ch1::generate, ch1::problem, seed, true);
    case rec::StoredTest::Ch2:
      return chapterKeys(ch2::generate, ch2::problem, seed, false);
    case rec::StoredTest::Ch3:
      return chapterKeys(ch3::generate, ch3::problem, seed, false);
    case rec::StoredTest::Ch4:
      return chapterKeys(ch4::generate, ch4::problem, seed, false);
    case rec::StoredTest::Ch5:
      return chapterKeys(ch5::generate, ch5::problem, seed, false);
    case rec::StoredTest::Comprehensive: {
      rnd::seed(seed);
      const zh::Paper p = zh::generate();
      PaperKeys k{p.keyAnswers(), {{}}};
      for (int pool = 1; pool <= zh::kPools; ++pool) k.boxes.push_back(zh::answerBoxes(p.zhPick[pool]));
      return k;
    }
  }
  return {};
}

// The keys of problems `right` (a box its paper leaves without a key stays
// empty), every other box empty.
inline ans::Answers rightAnswers(rec::StoredTest t, std::uint64_t seed, const std::vector<int>& right) {
  const PaperKeys k = paperKeys(t, seed);
  ans::Answers a;
  for (int problem : right)
    for (const std::string& box : k.boxes.at(static_cast<size_t>(problem)))
      if (const auto key = k.keys.find(box); key != k.keys.end()) a[box] = key->second;
  return a;
}

// Rates as a result row holds them (NULL for none).
inline std::vector<QVariant> asStored(const rec::Rates& rates) {
  std::vector<QVariant> out;
  for (const std::optional<double>& r : rates) out.push_back(r ? QVariant(*r) : QVariant());
  return out;
}

// The problems (pools) to get right on the paper `seed` draws for a total
// of exactly `total`; nothing when no choice gives it. A problem may count
// only beside another (one that reads an earlier answer), so what each one
// adds is what leaving it out of a full paper takes away, and every choice
// is scored whole before it is taken.
inline std::optional<std::vector<int>> rightFor(rec::StoredTest t, std::uint64_t seed, int total) {
  const int problems = static_cast<int>(paperKeys(t, seed).boxes.size()) - 1;
  std::vector<int> all;
  for (int k = 1; k <= problems; ++k) all.push_back(k);
  auto score = [&](const std::vector<int>& right) { return rec::rescore(t, seed, rightAnswers(t, seed, right)).total; };
  const int full = score(all);
  if (full == total) return all;
  std::vector<int> adds(static_cast<size_t>(problems) + 1);
  for (int k = 1; k <= problems; ++k) {
    std::vector<int> without;
    for (int j : all)
      if (j != k) without.push_back(j);
    adds[static_cast<size_t>(k)] = full - score(without);
  }
  std::vector<int> chosen;
  const std::function<bool(int, int)> choose = [&](int k, int left) {
    if (left == 0 && score(chosen) == total) return true;
    if (k > problems || left <= 0) return false;
    chosen.push_back(k);
    if (choose(k + 1, left - adds[static_cast<size_t>(k)])) return true;
    chosen.pop_back();
    return choose(k + 1, left);
  };
  if (!choose(1, total)) return std::nullopt;
  return chosen;
}

// Each box its key, a wrong text or nothing, at random: partial credit on
// problems of several boxes.
inline ans::Answers mixedAnswers(rec::StoredTest t, std::uint64_t seed, std::mt19937& random) {
  const PaperKeys k = paperKeys(t, seed);
  ans::Answers a;
  for (const auto& [box, key] : k.keys) {
    switch (random() % 4) {
      case 0:
        break;
      case 1:
        a[box] = " 7 ";
        break;
      default:
        a[box] = key;
    }
  }
  return a;
}

}  // namespace rectest
