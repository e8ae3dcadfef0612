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

// A fresh paper: setT1, SetT2 .. SetT5, setT6 .. setT15, setT18, setT16_17 in
// this order. Also fills the chapter-2 test's StepOrder. The caller draws the
// token and seeds the random source first.
Paper generate();

// Scores the whole paper: problems 1 to 15 in order, then ch2T16_17score and
// ch2T18score; TScore 1..15, ZsdScore 1..7 and the total.
Score score(const Paper& p, const Answers& a);

// Points of each problem at full marks (16 and 17 share their 10).
int maxPoints(int problem);

// Every answer box of the sheet, problem by problem (index 1..18), including
// the boxes that no rule reads (problem 11's spare grid cells).
const std::array<std::vector<std::string>, 19>& answerBoxes();

}  // namespace ch2
