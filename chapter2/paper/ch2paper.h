#pragma once
// The chapter-2 paper without its window: the generators of the 18 problems,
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
#include "chapter2/paper/problems12to15.h"
#include "chapter2/paper/problems16to18.h"
#include "chapter2/paper/problems1to8.h"
#include "chapter2/paper/problems9to11.h"

namespace ch2 {

using ans::Answers;
using ans::Score;
using ans::answerBox;
using ans::arrayName;
using ans::blankLed;
using ans::plain;

struct Paper : ans::Captions, Problems1to8, Problems9to11, Problems12to15, Problems16to18 {
    // What a student who knows every key types, by box name (problem 16/17:
    // one right figure; problem 18: the first key and the line).
    std::map<std::string, std::string> keyAnswers() const;
};

// A fresh paper: every problem's generator in the order of problems(), also
// the chapter-2 test's StepOrder. The caller draws the token and seeds the
// random source first.
Paper generate();

// Scores the whole paper by problems(): TScore 1..15, ZsdScore 1..7 and the
// total.
Score score(const Paper& p, const Answers& a);

// The paper's problems, one row each (answers/problemtable.h), in the order
// they are drawn; the row of problem k (1..18). Its boxes are every answer
// box of the problem on the sheet, also those no rule reads (problem 11's
// spare grid cells).
const ans::ProblemTable<Paper>& problems();
const ans::Problem<Paper>& problem(int k);

}  // namespace ch2
