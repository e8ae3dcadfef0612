// The list a student builds in a proof window: marks, appending, moving and
// taking out, and the text handed back, as scripts over one drawn order.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "proof/model/prooflist.h"

namespace {

// Display position p shows step kOrder[p]: 1 shows step 3, 2 step 0, ...
const std::array<int, 26> kOrder{0, 3, 0, 6, 1, 5, 2, 4};

// A script of actions by display number: "s5" clicks the step frame showing
// 5, "m5" the list item of that step, "+" appends, "^" moves up, "v" down,
// "x" takes out.
void run(proof::ProofList& l, const std::string& script) {
  std::istringstream in(script);
  std::string a;
  while (in >> a) {
    if (a == "+") l.append();
    else if (a == "^") l.up();
    else if (a == "v") l.down();
    else if (a == "x") l.remove();
    else if (a[0] == 's') l.clickStep(l.stepAt(std::stoi(a.substr(1))));
    else if (a[0] == 'm') l.clickMirror(l.stepAt(std::stoi(a.substr(1))));
    else ADD_FAILURE() << "unknown action " << a;
  }
}

// The display numbers of the marked step frames and of the marked list items.
std::set<int> marked(const proof::ProofList& l, bool mirrors) {
  std::set<int> out;
  for (int s = 0; s < l.steps(); ++s)
    if (mirrors ? l.mirrorMarked(s) : l.stepMarked(s)) out.insert(l.displayNumber(s));
  return out;
}

struct Case {
  const char* script;
  const char* handBack;  // the list's display numbers, top first
  std::set<int> markedSteps;
  std::set<int> markedItems;
};

const Case kCases[] = {
    {"+", "", {}, {}},
    {"s5 s2", "", {2, 5}, {}},
    {"s5 s2 +", "2,5", {}, {}},
    {"s7 + s2 s5 +", "7,2,5", {}, {}},
    {"s5 + s5 s3 +", "5,3", {}, {}},
    {"s5 + s5", "5", {5}, {}},
    {"s4 s4", "", {}, {}},
    {"s1 s2 + m1 m2 m1", "1,2", {}, {1}},
    {"s1 s2 + m2 m2", "1,2", {}, {2}},  // a second click keeps the mark
    {"s1 s2 + m2 m2 ^ x", "1", {}, {2}},
    {"s1 s2 + m1 ^", "1,2", {}, {1}},
    {"s1 s2 + m2 v", "1,2", {}, {2}},
    {"s1 s2 + m1 v", "2,1", {}, {1}},
    {"s1 s2 s3 + m3 ^ ^", "3,1,2", {}, {3}},
    {"s1 s2 s3 + m2 x", "1,3", {}, {2}},
    {"s1 s2 s3 + m2 x s2 +", "1,3,2", {}, {2}},
    {"s1 s2 s3 + m2 x s2 + x", "1,3", {}, {2}},
    {"s1 s2 s3 + m2 x m1 s2 +", "1,3,2", {}, {1}},
    {"s1 s2 s3 s4 s5 s6 s7 +", "1,2,3,4,5,6,7", {}, {}},
    {"s1 s2 s3 s4 s5 s6 s7 + s3 +", "1,2,3,4,5,6,7", {}, {}},
    {"^ v x", "", {}, {}},
};

TEST(ProofList, EditsTheListAsTheScriptsSay) {
  for (const Case& c : kCases) {
    proof::ProofList l(7, kOrder);
    run(l, c.script);
    EXPECT_EQ(l.commaList(), c.handBack) << c.script;
    EXPECT_EQ(marked(l, false), c.markedSteps) << c.script;
    EXPECT_EQ(marked(l, true), c.markedItems) << c.script;
    for (int s : l.list()) EXPECT_TRUE(l.listed(s)) << c.script;
  }
}

// What the window's buttons can act on: append on a marked step frame, up,
// down and take out on a marked item that is listed.
TEST(ProofList, TellsWhetherTheButtonsHaveASelection) {
  const struct {
    const char* script;
    bool step, item;
  } cases[] = {
      {"", false, false},          {"s5", true, false},         {"s5 s5", false, false},
      {"s5 +", false, false},      {"s5 + m5", false, true},    {"s5 s2 + m5 x", false, false},
      {"s5 s2 + m5 x s5 +", false, true},
  };
  for (const auto& c : cases) {
    proof::ProofList l(7, kOrder);
    run(l, c.script);
    EXPECT_EQ(l.anyStepMarked(), c.step) << c.script;
    EXPECT_EQ(l.anyItemMarked(), c.item) << c.script;
  }
}

TEST(ProofList, NumbersStepsByTheirDisplayPosition) {
  proof::ProofList l(7, kOrder);
  const int expected[7] = {2, 4, 6, 1, 7, 5, 3};  // step s shows expected[s]
  for (int s = 0; s < 7; ++s) EXPECT_EQ(l.displayNumber(s), expected[s]) << s;
  // An order drawn for another window (too large, repeated) is not used.
  proof::ProofList other(7, {0, 12, 0, 0, 1, 5, 2, 4});
  for (int s = 0; s < 7; ++s) EXPECT_EQ(other.displayNumber(s), s + 1) << s;
}

// A typed list starts the window's list: display numbers in the typed
// order; what names no step is left out and reported, a repeat is dropped.
TEST(ProofList, StartsFromATypedList) {
  const struct {
    const char* typed;
    const char* list;  // the hand-back afterwards
    bool whole;
  } cases[] = {
      {"", "", true},
      {"2,1,6", "2,1,6", true},
      {" 7 , 3 ,", "7,3", true},
      {"５，２", "5,2", true},           // full-width, as an input method types
      {"1,,2", "1,2", true},
      {"2,1,2", "2,1", true},
      {"2,8,1", "2,1", false},
      {"0,3", "3", false},
      {"3,a,4", "3,4", false},
      {"1.5,2", "2", false},
      {"99999999999999999999,1", "1", false},
  };
  for (const auto& c : cases) {
    proof::ProofList l(7, kOrder);
    run(l, "s5 +");  // whatever was listed before goes
    EXPECT_EQ(l.load(c.typed), c.whole) << c.typed;
    EXPECT_EQ(l.commaList(), c.list) << c.typed;
    // The listed steps are the ones the numbers show.
    for (int s : l.list()) EXPECT_TRUE(l.listed(s)) << c.typed;
  }
  // The steps behind the numbers: display 2 shows step 0, 1 shows step 3.
  proof::ProofList l(7, kOrder);
  l.load("2,1");
  EXPECT_EQ(l.list(), (std::vector<int>{0, 3}));
}

}  // namespace
