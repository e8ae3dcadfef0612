// The chapter-2 paper as a whole: one row a problem, in the order the
// generators draw (problem 18 before 16 and 17, whose one generator draws
// both and whose one scorer scores both).
#include "algebra/algebra.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "proof/model/variants.h"

namespace ch2 {
namespace {

std::vector<std::string> sheetBoxes(int first, int last) { return ans::arrayNames("TxtT2", first, last); }

// Problems 16 to 18 reach only the total and the last knowledge point.
const ans::ProblemTable<Paper> kProblems = {
    // k, draw, scorer, slot, knowledge point, points, boxes, solution window and its input
    {1, setT1, scoreT1, 1, 1, 3, sheetBoxes(1, 1), "Frm2T1",
     [](const Paper& p) { return std::any(T1Input{p.t1Shape, p.t1Sum}); }},
    {2, SetT2, scoreT2, 2, 1, 3, sheetBoxes(2, 2), "Frm2T2", [](const Paper& p) { return std::any(T2Input{p.t2A}); }},
    {3, SetT3, scoreT3, 3, 3, 3, sheetBoxes(3, 3), "Frm2T3", [](const Paper& p) { return std::any(T3Input{p.t3BFirst}); }},
    {4, SetT4, scoreT4, 4, 2, 3, sheetBoxes(4, 4), "Frm2T4", [](const Paper& p) { return std::any(T4Input{p.t4Shape}); }},
    // Problem 5's window is spelled with a small t.
    {5, SetT5, scoreT5, 5, 2, 3, sheetBoxes(5, 5), "Frm2t5", [](const Paper& p) { return std::any(T5Input{p.t5Order}); }},
    {6, setT6, scoreT6, 6, 1, 5, sheetBoxes(6, 7), "Frm2T6",
     [](const Paper& p) { return std::any(T6Input{p.t6A, p.t6X, p.t6Y}); }},
    {7, setT7, scoreT7, 7, 3, 5, sheetBoxes(8, 8), "Frm2T7",
     [](const Paper& p) { return std::any(T7Input{p.t7N, p.t7Det, p.t7K, p.t7Inverse}); }},
    {8, setT8, scoreT8, 8, 1, 5, sheetBoxes(9, 12), "Frm2T8",
     [](const Paper& p) { return std::any(T8Input{p.t8E, p.t8A, p.t8B, p.t8Minus}); }},
    {9, setT9, scoreT9, 9, 5, 5, sheetBoxes(13, 16), "Frm2T9", [](const Paper& p) { return std::any(T9Input{p.t9}); }},
    {10, setT10, scoreT10, 10, 4, 5, sheetBoxes(17, 22), "Frm2T10", [](const Paper& p) { return std::any(T10Input{p.t10}); }},
    // Problem 11's grids keep spare cells that no rule reads.
    {11, setT11, scoreT11, 11, 1, 9, sheetBoxes(23, 39), "Frm2T11",
     [](const Paper& p) { return std::any(T11Input{p.t11, p.t11K1, p.t11K2}); }},
    {12, setT12, scoreT12, 12, 3, 9, sheetBoxes(40, 48), "Frm2T12", [](const Paper& p) { return std::any(T12Input{p.t12A}); }},
    {13, setT13, scoreT13, 13, 5, 9, sheetBoxes(49, 57), "Frm2T13", [](const Paper& p) { return std::any(T13Input{p.t13B}); }},
    {14, setT14, scoreT14, 14, 3, 9, sheetBoxes(58, 59), "Frm2T14",
     [](const Paper& p) { return std::any(T14Input{p.t14P1, p.t14P2, p.t14P3}); }},
    {15, setT15, scoreT15, 15, 6, 9, sheetBoxes(60, 60), "Frm2T15",
     [](const Paper& p) { return std::any(T15Input{p.t15C, p.t15D, p.t15K}); }},
    // The proof window takes its input from problem 18.
    {18, setT18, ch2T18score, 0, 7, 5, ans::arrayNames("TxtCh2T18", 0, 1), proof::variant(2, 1).window,
     [](const Paper& p) { return std::any(proofInput(p)); }},
    {16, setT16_17, ch2T16_17score, 0, 7, 5, ans::arrayNames("TxtCh2T16", 0, 7), "", nullptr},
    {17, nullptr, nullptr, 0, 7, 5, ans::arrayNames("TxtCh2T17", 0, 4), "", nullptr},
};

}  // namespace

const ans::ProblemTable<Paper>& problems() { return kProblems; }
const ans::Problem<Paper>& problem(int k) { return ans::problemOf(kProblems, k); }

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to8(*this, out);
    keyAnswers9to11(*this, out);
    keyAnswers12to15(*this, out);
    keyAnswers16to18(*this, out);
    return out;
}

Paper generate() { return ans::drawPaper(kProblems); }

Score score(const Paper& p, const Answers& a) { return ans::scorePaper(kProblems, p, a); }

std::any solutionInput(const Paper& p, std::string_view window) { return ans::inputOf(kProblems, p, window); }

}  // namespace ch2
