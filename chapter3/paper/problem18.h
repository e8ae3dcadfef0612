#pragma once
// Chapter-3 problem 18: a proof in one of three variants, answered as the
// display numbers of the proof window's steps in proof order. Variant 3 also
// asks for the matrix of a linear map that turns the drawn parallelogram into
// a rectangle or into the square of side 1.
//
// The keys and what each step uses are the proof windows' content
// (proof/content): the key labels show the keys and the scorer judges by the
// premises, so the steps a student sees and the verdict cannot drift apart. The rules in t18 take plain texts and
// numbers, so another test can call them with its own boxes and labels.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"
#include "proof/model/descriptor.h"

namespace ch3 {

struct Paper;

namespace t18 {

// StepOrder[p], p = 1..25: the proof step (counted from 0) shown at display
// position p.
using Order = std::array<int, 26>;

// A step list holds at most this many items.
inline constexpr std::size_t kMaxItems = 25;

// Per variant 1..3: the number of steps, the proof window, the answer box of
// the list and the key label.
int steps(int variant);
const char* window(int variant);
const char* listBox(int variant);
const char* frame(int variant);
const char* keyLabel(int variant);

// The keys (orders of step numbers), from the proof window's content.
const std::vector<std::vector<int>>& keys(int variant);
// The key label's text: "#1,2,...,7#1,2,8,...#"; variant 3 puts the target's
// type digit in front when one is given.
std::string keyCaption(int variant, int type = 0);

enum class StepList { Invalid, Wrong, Right };
// Invalid: an item is no step number 1..steps (an empty item, a letter, a
// fraction, a number beyond any range). Right: the display numbers mapped
// through the order (step = order[p] + 1) prove the variant's statement by
// the premises of its window's content. A final comma adds no item; an empty
// list or one of more than kMaxItems items is wrong.
StepList judgeSteps(std::string_view list, const Order& order, int variant);

// ------------------------------------------------------------ variant 3

struct Vec {
    long long x = 0, y = 0;
};
inline constexpr int kRectangle = 1;
inline constexpr int kUnitSquare = 2;

// The target as the sheet names it: "矩形" or "边长为 1 的正方形".
const char* targetText(int type);

// The four matrix boxes in the order of their names TxtCh3T18_3(1..4):
// a11, a21, a12, a22.
using MatrixTexts = std::array<std::string, 4>;
// The typed matrix A (every box an exact rational) maps the edges u and v to
// non-zero perpendicular vectors Au, Av, of length 1 for the unit square.
bool matrixRight(const MatrixTexts& a, Vec u, Vec v, int type);
// A matrix that does it: adj(u v) for the rectangle, (u v)^-1 for the unit
// square; canonical fraction texts.
MatrixTexts keyMatrix(Vec u, Vec v, int type);

struct Verdict3 {
    StepList list = StepList::Wrong;
    bool matrix = false;  // judged only when the list is not Invalid
    int points() const {
        return list == StepList::Invalid ? 0 : (list == StepList::Right ? 2 : 0) + (matrix ? 3 : 0);
    }
};
Verdict3 judge3(std::string_view list, const MatrixTexts& a, const Order& order, Vec u, Vec v, int type);

}  // namespace t18

// The parameters of problem 18 as drawn.
struct Problem18 {
    int T18Variant = 0;   // 1..3; 0 before a paper is drawn (nothing to score)
    t18::Order StepOrder{};
    // Variant 3: corner A of the parallelogram, its edges u = B - A and
    // v = D - A, and the target (t18::kRectangle or t18::kUnitSquare).
    t18::Vec T18Corner, T18U, T18V;
    int T18Type = 0;
};

// The generator: draws the variant, the step order and variant 3's figure.
void set3T18(Paper& p);

// What the drawn variant's proof window is handed.
proof::ProofInput proofInput(const Paper& p);

// The points of the drawn variant; marks the boxes it reads in s.
int ch3T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problem 18 by box name.
void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch3
