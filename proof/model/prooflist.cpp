/*
 * Keeps the answer as step indexes and translates to display numbers only at its edges. The
 * constructor builds order_ and display_ as inverse tables: load reads typed numbers through the
 * first, commaList writes them through the second. Every insertion goes through add, which keeps
 * list_ free of duplicates and of steps out of range.
 */
#include "proof/model/prooflist.h"

#include <algorithm>
#include <utility>

#include "answers/answer.h"

namespace proof {

ProofList::ProofList(int steps, const std::array<int, 26>& order)
    : steps_(std::clamp(steps, 0, 25)),
      order_(steps_ + 1, 0),
      display_(steps_, 0),
      stepMark_(steps_, false),
      mirrorMark_(steps_, false) {
  std::vector<bool> seen(steps_, false);
  bool arrangement = true;
  // Filling all steps_ positions with distinct values in range proves a full arrangement, so every
  // entry of display_ gets set below. One bad entry discards the whole order.
  for (int p = 1; p <= steps_ && arrangement; ++p) {
    const int s = order[p];
    arrangement = s >= 0 && s < steps_ && !seen[s];
    if (arrangement) seen[s] = true;
  }
  for (int p = 1; p <= steps_; ++p) {
    order_[p] = arrangement ? order[p] : p - 1;
    display_[order_[p]] = p;
  }
}

bool ProofList::load(std::string_view typed) {
  list_.clear();
  const std::string text = ans::normalise(typed);
  bool all = true;
  std::size_t from = 0;
  // The bound is inclusive so that an empty text or a trailing comma still yields one last, empty
  // item, which is skipped.
  while (from <= text.size()) {
    std::size_t end = text.find(',', from);
    if (end == std::string::npos) end = text.size();
    const std::string item = ans::trim(std::string_view(text).substr(from, end - from));
    if (!item.empty()) {
      const int p = ans::stepNumber(item, steps_);
      if (p == 0)
        all = false;
      else
        add(order_[p]);
    }
    from = end + 1;
  }
  return all;
}

void ProofList::add(int step) {
  if (step >= 0 && step < steps_ && !listed(step)) list_.push_back(step);
}

void ProofList::clickStep(int step) { stepMark_.at(step) = !stepMark_.at(step); }

void ProofList::clickMirror(int step) {
  if (step < 0 || step >= steps_) return;
  std::fill(mirrorMark_.begin(), mirrorMark_.end(), false);
  mirrorMark_[step] = true;
}

bool ProofList::anyStepMarked() const { return std::find(stepMark_.begin(), stepMark_.end(), true) != stepMark_.end(); }

bool ProofList::listed(int step) const { return std::find(list_.begin(), list_.end(), step) != list_.end(); }

void ProofList::append() {
  // Walks display positions, not step indexes, so the marked steps join in the order the student
  // sees them, whatever order they were clicked in.
  for (int p = 1; p <= steps_; ++p) {
    const int s = order_[p];
    if (!stepMark_[s]) continue;
    stepMark_[s] = false;
    add(s);
  }
}

int ProofList::markedItem() const {
  // Marks of steps outside the list are not seen here, so up, down and remove then do nothing.
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (mirrorMark_[list_[i]]) return static_cast<int>(i);
  return -1;
}

void ProofList::up() {
  const int i = markedItem();
  if (i > 0) std::swap(list_[i], list_[i - 1]);
}

void ProofList::down() {
  const int i = markedItem();
  if (i >= 0 && i + 1 < static_cast<int>(list_.size())) std::swap(list_[i], list_[i + 1]);
}

void ProofList::remove() {
  const int i = markedItem();
  if (i >= 0) list_.erase(list_.begin() + i);
}

std::string ProofList::commaList() const {
  std::string out;
  for (int s : list_) {
    if (!out.empty()) out += ',';
    out += std::to_string(display_[s]);
  }
  return out;
}

}  // namespace proof
