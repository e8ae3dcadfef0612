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
#include "answers/problemtable.h"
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

// A fresh paper: every problem's generator in the order of problems(), also
// the chapter-4 test's StepOrder. The caller draws the token and seeds the
// random source first.
Paper generate();

// Scores the whole paper by problems(): TScore 1..18, ZsdScore 1..8 and the
// total.
Score score(const Paper& p, const Answers& a);

// The paper's problems, one row each (answers/problemtable.h), in the order
// they are drawn; the row of problem k (1..18). Problem 18 lists the boxes
// of all seven variants; its proof window is the drawn variant's.
const ans::ProblemTable<Paper>& problems();
const ans::Problem<Paper>& problem(int k);

}  // namespace ch4
