#pragma once
// Every proof problem of the chapter tests in one table: for each chapter and
// variant, the proof window that answers it, the statement of that window's
// content it proves, the answer box its list goes to and the sheet frame that
// shows it. How many steps a proof has and which answers prove it is the
// content's own (proof/content): nothing else counts or judges them, so the
// window, the sheet's typing check and the scorer cannot disagree.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace proof {

struct Variant {
    int chapter;            // 2..5
    int variant;            // 1.. within the chapter
    const char* window;     // the proof window that answers it
    int statement;          // in the window's content; a variant with cases adds the case - 1
    const char* answerBox;  // where its list of step numbers goes
    const char* frame;      // the sheet frame that shows it
};

// The number of variants of a chapter's proof problem (0 for a chapter
// without one).
int variants(int chapter);
// A chapter's variant, the nearest one for a number out of range; the
// chapter must have a proof problem.
const Variant& variant(int chapter, int variant);

// The steps of a window's proof, and the keys of one of its statements (the
// orders the test shows): 0 and none for a window or statement without
// content.
int steps(std::string_view window);
const std::vector<std::vector<int>>& keys(std::string_view window, int statement);
// Whether an answer in step numbers proves the statement (proof/content).
bool proves(std::string_view window, int statement, std::span<const int> answer);

// The display order of a proof's steps: position p = 1..steps shows step
// order[p] (counted from 0), drawn position by position from the steps left
// (k = rnd::rndInt(left, 1) picks the k-th of them); 0 above `steps`.
std::array<int, 26> drawOrder(int steps);

}  // namespace proof
