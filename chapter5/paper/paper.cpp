// The chapter-5 paper as a whole: one row a problem, in the order the
// generators draw.
#include "algebra/algebra.h"
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"

namespace ch5 {
namespace {

// Both ends are included: sheetBoxes(9, 17) names the nine matrix cells of problem 9, and
// sheetBoxes(1, 1) a single box.
std::vector<std::string> sheetBoxes(int first, int last) { return ans::arrayNames("TxtT2", first, last); }

// Problem 18's boxes: those of every variant.
std::vector<std::string> t18Boxes() {
    // The problem table is fixed before a variant is drawn, so its row has to name the boxes of
    // all five variants, TxtCh5T18_1 to TxtCh5T18_5.
    std::vector<std::string> out;
    for (int v = 1; v <= 5; ++v) out.push_back("TxtCh5T18_" + std::to_string(v));
    return out;
}

// The input of true/false problem k's window: its statement.
std::any statementOf(const Paper& p, int k) { return StatementInput{p.tfStatement[k]}; }

// Moving a row changes the paper a seed gives, because the generators take their random numbers
// one after another. The points add up to 100: 5 x 3, 5 x 5, 5 x 9 and 3 x 5. The TxtT2 boxes run
// from 1 to 54 without gap or overlap, and the scorers address them by the same fixed numbers, so
// a changed range must be changed there too. Problems 16 to 18 name no window here.
const ans::ProblemTable<Paper> kProblems = {
    // k, draw, scorer, slot, knowledge point, points, boxes, solution window and its input
    {1, setT1, scoreT1, 1, 1, 3, sheetBoxes(1, 1), "Frm5T1", [](const Paper& p) { return statementOf(p, 1); }},
    {2, SetT2, scoreT2, 2, 1, 3, sheetBoxes(2, 2), "Frm5T2", [](const Paper& p) { return statementOf(p, 2); }},
    {3, SetT3, scoreT3, 3, 2, 3, sheetBoxes(3, 3), "Frm5T3", [](const Paper& p) { return statementOf(p, 3); }},
    {4, SetT4, scoreT4, 4, 4, 3, sheetBoxes(4, 4), "Frm5T4", [](const Paper& p) { return statementOf(p, 4); }},
    {5, SetT5, scoreT5, 5, 3, 3, sheetBoxes(5, 5), "Frm5T5", [](const Paper& p) { return statementOf(p, 5); }},
    {6, setT6, T6score, 6, 1, 5, sheetBoxes(6, 6), "Frm5T6", [](const Paper& p) { return std::any(T6Input{p.t6}); }},
    {7, setT7, scoreT7, 7, 2, 5, sheetBoxes(7, 7), "Frm5T7", [](const Paper& p) { return std::any(T7Input{p.t7}); }},
    {8, setT8, scoreT8, 8, 2, 5, sheetBoxes(8, 8), "Frm5T8", [](const Paper& p) { return std::any(T8Input{p.t8}); }},
    {9, setT9, scoreT9, 9, 3, 5, sheetBoxes(9, 17), "Frm5T9", [](const Paper& p) { return std::any(T9Input{p.t9}); }},
    {10, setT10, scoreT10, 10, 3, 5, sheetBoxes(18, 18), "Frm5T10",
     [](const Paper& p) { return std::any(T10Input{p.t10}); }},
    {11, setT11, T11score, 11, 2, 9, sheetBoxes(19, 30), "Frm5T11",
     [](const Paper& p) { return std::any(SimilarInput{p.t11}); }},
    {12, setT12, scoreT12, 12, 4, 9, sheetBoxes(31, 32), "Frm5T12",
     [](const Paper& p) { return std::any(T12Input{p.t12, p.t12X, p.t12Y}); }},
    {13, setT13, T13score, 13, 4, 9, sheetBoxes(33, 44), "Frm5T13",
     [](const Paper& p) { return std::any(SimilarInput{p.t13}); }},
    {14, setT14, T14score, 14, 4, 9, sheetBoxes(45, 53), "Frm5T14",
     [](const Paper& p) { return std::any(T14Input{p.t14Variant, p.t14Eigen}); }},
    {15, setT15, T15score, 15, 5, 9, sheetBoxes(54, 54), "Frm5T15",
     [](const Paper& p) { return std::any(T15Input{p.t15M}); }},
    {16, setT16, T16score, 16, 6, 5, {"Txtch5T16"}, "", nullptr},
    {17, setT17, T17score, 17, 6, 5, ans::arrayNames("Txtch5T17", 0, 2), "", nullptr},
    {18, setT18, T18score, 18, 7, 5, t18Boxes(), "", nullptr},
};

}  // namespace

const ans::ProblemTable<Paper>& problems() { return kProblems; }
const ans::Problem<Paper>& problem(int k) { return ans::problemOf(kProblems, k); }

// Each helper adds its own boxes to the shared map. Problem 18 adds nothing while no variant is
// drawn, so its box may be absent from the result.
std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to5(*this, out);
    keyAnswers6to10(*this, out);
    keyAnswers11to13(*this, out);
    keyAnswers14to15(*this, out);
    keyAnswers16to17(*this, out);
    keyAnswers18(*this, out);
    return out;
}

Paper generate() { return ans::drawPaper(kProblems); }

Score score(const Paper& p, const Answers& a) { return ans::scorePaper(kProblems, p, a); }

// Problem 18's row has an empty window name and a null input because its window is known only
// after the draw; it is resolved here, ahead of the table. Variant 0 means nothing is drawn, so
// that test must come before the window lookup.
std::any solutionInput(const Paper& p, std::string_view window) {
    // The drawn variant's proof window takes its input from problem 18.
    if (p.T18Variant > 0 && window == t18::window(p.T18Variant)) return std::any(proofInput(p));
    return ans::inputOf(kProblems, p, window);
}

}  // namespace ch5
