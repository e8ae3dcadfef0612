#pragma once
// The comprehensive paper without its window: the draw of 15 bank problems,
// the generators of all 46 (drawn or not, in bank order), their keys and the
// scoring of the drawn ones. The window draws its token, seeds the random
// source and calls generate(); it copies the paper's captions into its labels,
// shows the drawn frames and at submit hands the box texts to score().
//
// Each family of bank problems keeps its parameters, generators and scorers
// in a header of its own; the paper is all of them together.
#include <any>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"
#include "comprehensive/paper/bank.h"
#include "comprehensive/paper/computation30to33.h"
#include "comprehensive/paper/computation34to37.h"
#include "comprehensive/paper/computation38to46.h"
#include "comprehensive/paper/computation41to45.h"
#include "comprehensive/paper/fillin17to21.h"
#include "comprehensive/paper/fillin22to29.h"
#include "comprehensive/paper/truefalse1to7.h"
#include "comprehensive/paper/truefalse8to16.h"

namespace zh {

using ans::Answers;
using ans::Score;

struct Paper : ans::Captions, TrueFalse1to7, TrueFalse8to16, FillIn17to21, FillIn22to29, Computation30to33,
               Computation34to37, Computation38to46, Computation41to45 {
    // zhPick(1..15), zhSel(1..46) and zhZsdMax(1..6) of the paper.
    Picks zhPick{};
    std::array<bool, kProblems + 1> zhSel{};
    std::array<int, 9> zhZsdMax{};
    // What a student who knows every key types, by box name, for all 46
    // problems (drawn or not).
    std::map<std::string, std::string> keyAnswers() const;
};

// A fresh paper: the draw, the running numbers LabBT(k - 1) of the drawn
// problems, the area maxima, then setzhT1 .. setzhT46 in bank order. The
// caller draws the token and seeds the random source first.
Paper generate();

// Scores the drawn problems in bank order: TScore(1..46) (0 where not
// drawn), ZsdScore(1..6) by area, ZsdMax = zhZsdMax, and the total.
Score score(const Paper& p, const Answers& a);

// The answer boxes of bank problem k, "TxtT2(i)" names.
std::vector<std::string> answerBoxes(int k);

// The input the paper gives the solution window `window` for its bank
// problem, of the type the window's own chapter gives it; empty for
// another name.
std::any solutionInput(const Paper& p, std::string_view window);
// Where the paper shows the bank problem whose solution window is `window`:
// n for the n-th problem of the paper (its LabBT caption "n."); 0 where the
// paper does not draw it, and for another name.
int runningNumber(const Paper& p, std::string_view window);

// Box i as named on the sheet.
inline std::string boxName(int i) { return ans::arrayName("TxtT2", i); }

}  // namespace zh
