#pragma once
// The list a student builds in a proof window, without widgets: which step
// frames and which list items are marked, the listed steps in order, and the
// answer text handed back to the test window.
//
// Steps are named by their step index s (0 .. N-1); the display number of a
// step is the position p (1 .. N) at which the drawn order shows it. A step
// frame and a list item (the step's mirror) each carry one mark; a list item
// keeps its mark when it is taken out of the list, so it comes back marked.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace proof {

class ProofList {
 public:
  // order[p] is the step index shown at display position p, p = 1 .. steps.
  // An order that is no arrangement of 0 .. steps-1 is replaced by 0, 1, ...
  ProofList(int steps, const std::array<int, 26>& order);

  int steps() const { return steps_; }
  int displayNumber(int step) const { return display_.at(step); }
  int stepAt(int displayNumber) const { return order_.at(displayNumber); }

  // Starts the list from a typed answer: the display numbers separated by
  // ",", full-width forms and blanks around an item allowed. An item that
  // shows no step is left out, and so is a step named twice; empty items are
  // passed over. Returns false when an item was left out for naming no step.
  bool load(std::string_view typed);
  // Lists the step if it is not listed yet (Enter on a step).
  void add(int step);

  // A click on a step frame toggles its mark alone.
  void clickStep(int step);
  // A click on a list item marks it and unmarks every other item (also those
  // out of the list); the marked item stays marked.
  void clickMirror(int step);

  // The marked step frames join the end of the list by display number and
  // lose their marks; a step already listed is not listed again.
  void append();
  // The first marked list item moves one place up or down, or leaves the list.
  void up();
  void down();
  void remove();

  bool stepMarked(int step) const { return stepMark_.at(step); }
  // Whether a step frame is marked (append has work), and whether a listed
  // item is (up, down and remove have).
  bool anyStepMarked() const;
  bool anyItemMarked() const { return markedItem() >= 0; }
  bool mirrorMarked(int step) const { return mirrorMark_.at(step); }
  bool listed(int step) const;
  // The listed steps, top first.
  const std::vector<int>& list() const { return list_; }
  // The display numbers of the listed steps joined by ","; "" for none.
  std::string commaList() const;

 private:
  int markedItem() const;  // position in list_ of the first marked item, or -1

  int steps_;
  std::vector<int> order_;    // 1 .. steps_
  std::vector<int> display_;  // by step index
  std::vector<bool> stepMark_, mirrorMark_;
  std::vector<int> list_;
};

}  // namespace proof
