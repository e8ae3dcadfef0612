// The chapter-1 paper as a whole: one row a problem, in the order the
// generators draw. The records and the report read problems 11, 12, 13 and
// 10 from TScore slots 10 to 13.
//
// Scoring: a box earns its points only when its whole text is what the key
// asks for: an empty box, a box of blanks, a text that is no number where a
// number is asked ("abc", "1abc", "1/2/3") and a fraction with a zero
// denominator never do, also where the key is 0; blanks around an answer and
// full-width forms never matter; a whole-number key is matched by whole
// values only, and a typed number of any size is read without overflow. The
// texts are read by the answer library (answer.h).
#include <algorithm>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"

namespace ch1 {
namespace {

// The first n entries of a permutation counted from 1.
template <size_t N>
PermutationInput permutationOf(int n, const std::array<int, N>& perm) {
    PermutationInput in{n, {}};
    for (int i = 1; i <= n && i < static_cast<int>(std::min(N, in.perm.size())); ++i) in.perm[i] = perm[i];
    return in;
}

const ans::ProblemTable<Paper> kProblems = {
    // k, draw, scorer, slot, knowledge point, points, boxes, solution window and its input
    {1, setT1, scoreT1, 1, 1, 3, {"Text6"}, "Form1",
     [](const Paper& p) { return std::any(permutationOf(4, p.t1Perm)); }},
    {2, setT2, scoreT2, 2, 2, 3, {"Text7"}, "Form2", [](const Paper& p) { return std::any(OrderInput{p.t2N}); }},
    {3, setT3, scoreT3, 3, 3, 3, {"Text8"}, "Form3", [](const Paper& p) { return std::any(T3Input{p.t3R, p.t3S}); }},
    {4, setT4, scoreT4, 4, 6, 3, {"Text9"}, "Form4", [](const Paper& p) { return std::any(T4Input{p.t4Coef}); }},
    {5, setT5, scoreT5, 5, 3, 3, {"Text10"}, "Form5", [](const Paper& p) { return std::any(T5Input{p.t5D}); }},
    {6, setT6, scoreT6, 6, 1, 5, {"Text5"}, "Form6",
     [](const Paper& p) { return std::any(permutationOf(p.t6N, p.t6Perm)); }},
    {7, setT7, scoreT7, 7, 2, 5, {"Text11"}, "Form7", [](const Paper& p) { return std::any(OrderInput{p.t7N}); }},
    {8, setT8, scoreT8, 8, 2, 5, {"Text12"}, "Form8",
     [](const Paper& p) { return std::any(permutationOf(3, p.t8Perm)); }},
    {9, setT9, scoreT9, 9, 4, 5, {"Text13"}, "Form9",
     [](const Paper& p) { return std::any(T9Input{p.t9Mat, p.t9R, p.t9S}); }},
    {10, setT10, scoreT10, 13, 5, 5, {"Text19"}, "Frm1T10",
     [](const Paper& p) { return std::any(T10Input{p.t10B, p.t10A}); }},
    {11, setT11, scoreT11, 10, 5, 9, {"Text1"}, "Form10", [](const Paper& p) { return std::any(T11Input{p.t11Mat}); }},
    {12, setT12, scoreT12, 11, 6, 9, {"Text14", "Text15", "Text16"}, "Form11",
     [](const Paper& p) { return std::any(T12Input{p.t12Aug}); }},
    {13, setT13, scoreT13, 12, 2, 9, {"Text17", "Text18"}, "Form12",
     [](const Paper& p) { return std::any(T13Input{p.t13Coef, p.t13Mask}); }},
    {14, setT14, scoreT14, 14, 4, 9, {"Text20"}, "Frm1T14",
     [](const Paper& p) { return std::any(T14Input{p.t14Mat, p.t14K}); }},
    {15, setT15, scoreT15, 15, 6, 9, {"Text21", "Text22", "Text23"}, "Frm1T15",
     [](const Paper& p) { return std::any(T15Input{p.t15A, p.t15E}); }},
    {16, setT16, scoreT16, 16, 7, 5, {"Txtch1T16(0)", "Txtch1T16(1)"}, "", nullptr},
    {17, setT17, scoreT17, 17, 7, 5, {"Txtch1T17(0)", "Txtch1T17(1)"}, "", nullptr},
    {18, setT18, scoreT18, 18, 7, 5, {"Txtch1T18"}, "", nullptr},
};

}  // namespace

const ans::ProblemTable<Paper>& problems() { return kProblems; }
const ans::Problem<Paper>& problem(int k) { return ans::problemOf(kProblems, k); }

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to5(*this, out);
    keyAnswers6to10(*this, out);
    keyAnswers11to15(*this, out);
    keyAnswers16to18(*this, out);
    return out;
}

Paper generate() { return ans::drawPaper(kProblems); }

Score score(const Paper& p, const Answers& a) { return ans::scorePaper(kProblems, p, a); }

std::any solutionInput(const Paper& p, std::string_view window) { return ans::inputOf(kProblems, p, window); }

}  // namespace ch1
