#pragma once
// Every answer that proves a statement by its window's premise tables,
// generated step by step: a step may be added when one set of its "uses"
// stands before it and one set of its "follows" stands before it with the
// last step that does not only restate the statement among them; an answer
// is complete when it holds a conclusion of every claim and ends with one.
// The tests feed these through the windows and the sheets.
#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "proof/content/proofcontent.h"

namespace prooftest {

namespace detail {

struct Enumeration {
  const proof::Content& c;
  const proof::Statement& st;
  std::vector<int> own;
  std::size_t limit;
  std::vector<std::vector<int>> found;

  bool placed(const std::set<int>& before, const std::vector<int>& set) const {
    return std::all_of(set.begin(), set.end(), [&before](int q) { return before.count(q) > 0; });
  }
  bool complete(const std::vector<int>& seq, const std::set<int>& before) const {
    bool last = false;
    for (const std::vector<int>& claim : st.proves) {
      if (std::none_of(claim.begin(), claim.end(), [&before](int q) { return before.count(q) > 0; })) return false;
      last = last || std::count(claim.begin(), claim.end(), seq.back()) > 0;
    }
    return last;
  }
  void grow(std::vector<int>& seq, std::set<int>& before, int previous) {
    if (found.size() >= limit) return;
    if (!seq.empty() && complete(seq, before)) found.push_back(seq);
    for (int s : own) {
      if (before.count(s)) continue;
      const proof::Premises& p = c.premises[static_cast<std::size_t>(s - 1)];
      const bool uses = p.uses.empty() || std::any_of(p.uses.begin(), p.uses.end(), [&](const std::vector<int>& set) {
                          return placed(before, set);
                        });
      const bool follows =
          p.follows.empty() || std::any_of(p.follows.begin(), p.follows.end(), [&](const std::vector<int>& set) {
            return placed(before, set) && std::count(set.begin(), set.end(), previous) > 0;
          });
      if (!uses || !follows) continue;
      seq.push_back(s);
      before.insert(s);
      grow(seq, before, p.kind == proof::StepKind::Statement ? previous : s);
      before.erase(s);
      seq.pop_back();
    }
  }
};

}  // namespace detail

// The valid answers of a statement in ascending order, at most `limit`.
inline std::vector<std::vector<int>> validOrders(const proof::Content& c, int statement, std::size_t limit) {
  const proof::Statement& st = c.statements.at(static_cast<std::size_t>(statement));
  detail::Enumeration e{c, st, proof::stepsOf(st), limit, {}};
  std::vector<int> seq;
  std::set<int> before;
  e.grow(seq, before, 0);
  return e.found;
}

// What a window test picks: every valid answer of a statement that has at
// most `all` of them; else its keys and `samples` answers spread over the
// first few thousand.
inline std::vector<std::vector<int>> ordersToPick(const proof::Content& c, int statement, std::size_t all,
                                                  std::size_t samples) {
  const std::vector<std::vector<int>> valid = validOrders(c, statement, 4000);
  if (valid.size() <= all) return valid;
  std::vector<std::vector<int>> out = c.statements.at(static_cast<std::size_t>(statement)).keys;
  for (std::size_t i = 0; i < samples; ++i) out.push_back(valid[i * (valid.size() - 1) / std::max<std::size_t>(samples - 1, 1)]);
  return out;
}

}  // namespace prooftest
