#pragma once
// The chapter-4 paper without its window: the generators of the 18 problems,
// their keys and their scoring. The window draws its token, seeds the random
// source and calls generate(); it copies the paper's captions into its labels
// and at submit hands the box texts to score(). The scorer reads the same
// captions the window shows, so the sheet and the verdict never disagree.
//
// Each group of problems keeps its parameters, generators and scorers in a
// header of its own; the paper is all of them together.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "chapter4/paper/problem18.h"
#include "chapter4/paper/problems12to14.h"
#include "chapter4/paper/problems15to17.h"
#include "chapter4/paper/problems1to7.h"
#include "chapter4/paper/problems8to11.h"

namespace ch4 {

using ans::Answers;
using ans::Score;
using ans::answerBox;
using ans::arrayName;
using ans::blankLed;
using ans::plain;

struct Paper : ans::Captions, Problems1to7, Problems8to11, Problems12to14, Problems15to17, Problem18 {
    // What a student who knows every key types, by box name (problem 18: the
    // first key of the shown variant, in display numbers).
    std::map<std::string, std::string> keyAnswers() const;
};

// A fresh paper: set4T1 .. set4T15, set4T16, set4T17, set4T18 in this order.
// Also fills the chapter-4 test's StepOrder. The caller draws the token and
// seeds the random source first.
Paper generate();

// Scores the whole paper: problems 1 to 18 in order; TScore 1..18,
// ZsdScore 1..8 and the total.
Score score(const Paper& p, const Answers& a);

// Points of each problem at full marks.
int maxPoints(int problem);

// Every answer box of the sheet, problem by problem (index 1..18); problem
// 18 lists the boxes of all seven variants.
const std::array<std::vector<std::string>, 19>& answerBoxes();

}  // namespace ch4
