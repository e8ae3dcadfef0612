#pragma once
// Chapter-4 problem 18: a proof in one of seven variants, answered as the
// display numbers of the proof window's steps in proof order. The keys and
// what each step uses are the proof windows' content (proof/content): the key
// labels show the keys and the scorer judges by the premises, so the steps a
// student sees and the verdict cannot drift apart. The rules in t18 take
// plain values and texts, so another test can call them with its own boxes
// and labels.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"
#include "proof/model/descriptor.h"

namespace ch4 {

struct Paper;

namespace t18 {

// StepOrder[p], p = 1..25: the proof step (counted from 0) shown at display
// position p.
using Order = std::array<int, 26>;

// A step list holds at most this many items.
inline constexpr std::size_t kMaxItems = 25;

// Per variant 1..7: the number of steps, the proof window (variants 5 to 7
// share one), the answer box and the frame.
int steps(int variant);
const char* window(int variant);
const char* listBox(int variant);
std::string frame(int variant);

// The keys (orders of step numbers) of a variant; variant 4 by its case (the
// subtracted index 1..3).
const std::vector<std::vector<int>>& keys(int variant, int kase = 1);
// The key labels: ch4T18_1JD .. ch4T18_7JD, and ch4T18_4JD(0..2) for the
// three cases of variant 4.
std::vector<std::string> keyLabels();
// A key label's text: the keys joined by "#", with "#" at both ends but for
// variant 2's.
std::string keyCaption(std::string_view keyLabel);

// The display numbers, mapped through the order (step = order[p] + 1), prove
// the variant's statement by the premises of its window's content. Anything
// else is wrong: an empty list or item, a final comma, a fraction, a number
// out of range, more than kMaxItems items.
bool listRight(std::string_view list, const Order& order, int variant, int kase = 1);

}  // namespace t18

// The parameters of problem 18 as drawn.
struct Problem18 {
    int T18Variant = 0;  // 1..7; 0 before a paper is drawn (nothing to score)
    t18::Order StepOrder{};
    // Variant 1: the relation matrix row by row (row r gives the
    // coefficients of beta_{r+1} in alpha_1..alpha_3).
    std::array<long long, 9> T18Matrix{};
    // Variant 4: the subtracted index v (the case) and the particular index w.
    int T18Case = 0;
    int T18Particular = 0;
    // Variants 5 to 7: a (1..9) and b (+-1..+-9, b != a, a + b != 0).
    int T18A = 0;
    int T18B = 0;
};

// The generator: draws the variant, the step order and the variant's numbers.
void set4T18(Paper& p);

// What the drawn variant's proof window is handed.
proof::ProofInput proofInput(const Paper& p);

// The points of the drawn variant (0 or 5); marks its box in s.
int T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problem 18 by box name (the shown variant's list in display
// numbers).
void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch4
