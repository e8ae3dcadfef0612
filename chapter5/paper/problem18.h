#pragma once
// Chapter-5 problem 18: a proof in one of five variants, answered as the
// display numbers of the proof window's steps in proof order. The keys and
// what each step uses are the proof windows' content (proof/content), kept
// per statement: the key labels show the keys and the scorer judges by the
// premises. The rules in t18 take plain values and texts, so another test can
// call them with its own boxes and labels.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"
#include "proof/model/descriptor.h"

namespace ch5 {

struct Paper;

namespace t18 {

// StepOrder[p], p = 1..25: the proof step (counted from 0) shown at display
// position p.
using Order = std::array<int, 26>;

// Per variant 1..5: the number of steps, the proof window, the answer box
// and the frame.
int steps(int variant);
const char* window(int variant);
std::string listBox(int variant);
std::string frame(int variant);

// The keys (orders of step numbers) of a variant's statement: variant 1 by
// its eigenvalues (0 all different, 1 two equal), variant 3 by the statement
// shown (0..2), variant 5 likewise (0..1); the others have one.
const std::vector<std::vector<int>>& keys(int variant, int statement);
// Variant 1's case from the three eigenvalue texts: 1 when two are equal.
int eigenvalueCase(std::string_view e1, std::string_view e2, std::string_view e3);

// The key labels: ch5T18_1JD(0), ch5T18_1JD(1), ch5T18_2JD .. ch5T18_5JD.
std::vector<std::string> keyLabels();
// A key label's text: the keys joined by "#", "#" at both ends;
// ch5T18_3JD and ch5T18_5JD those of the given statement.
std::string keyCaption(std::string_view keyLabel, int statement = 0);

// The display numbers, mapped through the order (step = order[p] + 1), prove
// the statement by the premises of the window's content. Anything else is
// wrong: an empty list or item, a final comma, a fraction, a number out of
// range, a step twice, more items than steps.
bool listRight(std::string_view list, const Order& order, int variant, int statement);

}  // namespace t18

// The parameters of problem 18 as drawn.
struct Problem18 {
    int T18Variant = 0;    // 1..5; 0 before a paper is drawn (nothing to score)
    int T18Statement = 0;  // variant 3: 0..2, variant 5: 0..1
    t18::Order StepOrder{};
    // Variants 1 and 2: A row by row and its eigenvalues.
    std::array<long long, 9> T18Matrix{};
    std::array<long long, 3> T18Eigen{};
    // Variant 4: the roots a and b; variant 5: r.
    long long T18A = 0;
    long long T18B = 0;
    long long T18R = 0;
};

// The generator: draws the variant, its step order and its numbers.
void setT18(Paper& p);

// The statement of its proof window's content that the drawn variant proves
// (variant 1 by its eigenvalues, variants 3 and 5 as drawn).
int statementOf(const Paper& p);
// What the drawn variant's proof window is handed.
proof::ProofInput proofInput(const Paper& p);

// The points of the drawn variant (0 or 5); marks its box in s.
int T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problem 18 by box name (the drawn variant's first key in
// display numbers).
void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch5
