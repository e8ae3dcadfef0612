#pragma once
// The chapter-1 paper without its window: the generators of the 18 problems,
// their keys and their scoring. The window seeds the random source and draws
// its token, then calls generate(); it copies Paper::labels() into its label
// captions, shows PictureJHT(Paper::picture), and at submit hands the box
// texts to score(). The scorer reads the same captions the window shows, so
// the sheet and the verdict can never disagree.
//
// Each section of the sheet keeps its parameters, generators, keys and
// scorers in a header of its own; the paper is all of them together.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "algebra/algebra.h"
#include "answers/answer.h"
#include "answers/problemtable.h"
#include "chapter1/paper/problems11to15.h"
#include "chapter1/paper/problems16to18.h"
#include "chapter1/paper/problems1to5.h"
#include "chapter1/paper/problems6to10.h"

namespace ch1 {

// Number texts of the labels ("7", "-3"; " 7", "-3") and array element names
// ("Label78(9)").
using ans::arrayName;
using ans::blankLed;
using ans::plain;

// Answer box texts by box name ("Text6", "Txtch1T16(0)"); a missing box is
// empty.
using ans::Answers;
using ans::Score;

struct Paper : ans::Captions, Problems1to5, Problems6to10, Problems11to15, Problems16to18 {
    // The captions (ans::Captions) hold label name -> caption in the order
    // the generators write them.

    // What a student who knows every key types, by box name.
    std::map<std::string, std::string> keyAnswers() const;
};

// A fresh paper: every problem's generator in the order of problems(). The
// caller seeds the source and draws the token first.
Paper generate();

// Scores the whole paper by problems(): every answer box marked, TScore
// slots 1..18, ZsdScore 1..7 and the total.
Score score(const Paper& p, const Answers& a);

// The paper's problems, one row each (answers/problemtable.h), in the order
// they are drawn; the row of problem k (1..18). A row's slot is the TScore
// slot of its points: problems 11, 12, 13 and 10 go to slots 10 to 13, every
// other problem to its own. Its knowledge point (ZsdScore index) is one of
// 1 排列, 2 行列式定义, 3 行列式性质, 4 代数余子式, 5 行列式计算, 6 克拉默法则,
// 7 应用.
const ans::ProblemTable<Paper>& problems();
const ans::Problem<Paper>& problem(int k);

// ------------------------------------------------------------ shared

// Number of pairs of positions i < j in first..last with p[i] > p[j].
template <class Seq>
int inversions(const Seq& p, int first, int last) {
    int n = 0;
    for (int i = first; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (p[i] > p[j]) ++n;
    return n;
}

// Rule of Sarrus, over (1..3, 1..3) of any row-indexable matrix.
template <class M>
long long sarrus(const M& a) {
    return static_cast<long long>(a[1][1]) * a[2][2] * a[3][3] + static_cast<long long>(a[1][2]) * a[2][3] * a[3][1] +
           static_cast<long long>(a[1][3]) * a[2][1] * a[3][2] - static_cast<long long>(a[1][3]) * a[2][2] * a[3][1] -
           static_cast<long long>(a[1][2]) * a[2][1] * a[3][3] - static_cast<long long>(a[1][1]) * a[2][3] * a[3][2];
}

}  // namespace ch1
