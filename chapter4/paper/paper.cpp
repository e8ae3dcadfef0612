// The chapter-4 paper as a whole: one row a problem, in the order the
// generators draw.
#include "algebra/algebra.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"

namespace ch4 {
namespace {

// Both ends are included: sheetBoxes(6, 8) names the three boxes of problem 6. The sheets'
// vb::arrayNames takes a first index and a count instead.
std::vector<std::string> sheetBoxes(int first, int last) { return ans::arrayNames("TxtT2", first, last); }

// Problem 18's boxes: those of every variant.
std::vector<std::string> t18Boxes() {
    std::vector<std::string> out;
    // The table is built before a paper is drawn, so the variant is still unknown here; T18score
    // later marks just the drawn variant's box.
    for (int v = 1; v <= 7; ++v) out.push_back("TxtCh4T18_" + std::to_string(v));
    return out;
}

// Row order is draw order, so moving a row changes which random numbers each problem gets from a
// given seed. The points add up to 100: 5 x 3, 5 x 5, 5 x 9 and 3 x 5. The TxtT2 ranges run from 1
// to 87 without gap or overlap, so a problem that gains a box shifts the ranges after it. Rows 16
// to 18 name no window and have a null input function.
const ans::ProblemTable<Paper> kProblems = {
    // k, draw, scorer, slot, knowledge point, points, boxes, solution window and its input
    {1, set4T1, scoreT1, 1, 2, 3, sheetBoxes(1, 1), "Frm4T1",
     [](const Paper& p) { return std::any(StatementInput{p.t1Statement}); }},
    {2, set4T2, scoreT2, 2, 2, 3, sheetBoxes(2, 2), "Frm4T2",
     [](const Paper& p) { return std::any(StatementInput{p.t2Statement}); }},
    {3, set4T3, scoreT3, 3, 4, 3, sheetBoxes(3, 3), "Frm4T3", [](const Paper& p) { return std::any(T3Input{p.t3Xi}); }},
    {4, set4T4, scoreT4, 4, 4, 3, sheetBoxes(4, 4), "Frm4T4",
     [](const Paper& p) { return std::any(StatementInput{p.t4Statement}); }},
    {5, set4T5, scoreT5, 5, 5, 3, sheetBoxes(5, 5), "Frm4T5", [](const Paper& p) { return std::any(T5Input{p.t5V}); }},
    {6, set4T6, scoreT6, 6, 1, 5, sheetBoxes(6, 8), "Frm4T6",
     [](const Paper& p) { return std::any(T6Input{p.t6V, p.t6C}); }},
    {7, set4T7, scoreT7, 7, 2, 5, sheetBoxes(9, 9), "Frm4T7", [](const Paper& p) { return std::any(T7Input{p.t7N}); }},
    {8, set4T8, T8score, 8, 4, 5, sheetBoxes(10, 21), "Frm4T8", [](const Paper& p) { return std::any(T8Input{p.t8}); }},
    {9, set4T9, scoreT9, 9, 4, 5, sheetBoxes(22, 22), "Frm4T9",
     [](const Paper& p) { return std::any(RankInput{p.t9M, p.t9N, p.t9R}); }},
    {10, set4T10, scoreT10, 10, 2, 5, sheetBoxes(23, 23), "Frm4T10",
     [](const Paper& p) { return std::any(RankInput{p.t10M, p.t10N, p.t10R}); }},
    {11, set4T11, T11score, 11, 3, 9, sheetBoxes(24, 55), "Frm4T11",
     [](const Paper& p) { return std::any(T11Input{p.t11}); }},
    {12, set4T12, T12score, 12, 4, 9, sheetBoxes(56, 72), "Frm4T12",
     [](const Paper& p) { return std::any(T12Input{p.t12}); }},
    {13, set4T13, scoreT13, 13, 5, 9, sheetBoxes(73, 75), "Frm4T13",
     [](const Paper& p) { return std::any(T13Input{p.t13A, p.t13Beta}); }},
    {14, set4T14, T14score, 14, 6, 9, sheetBoxes(76, 84), "Frm4T14",
     [](const Paper& p) { return std::any(T14Input{p.t14A, p.t14B}); }},
    {15, set4T15, T15score, 15, 2, 9, sheetBoxes(85, 87), "Frm4T15",
     [](const Paper& p) { return std::any(T15Input{p.T15}); }},
    {16, set4T16, T16score, 16, 7, 5, ans::arrayNames("Txtch4T16", 0, 1), "", nullptr},
    {17, set4T17, T17score, 17, 7, 5, ans::arrayNames("Txtch4T17", 0, 1), "", nullptr},
    {18, set4T18, T18score, 18, 8, 5, t18Boxes(), "", nullptr},
};

}  // namespace

const ans::ProblemTable<Paper>& problems() { return kProblems; }
const ans::Problem<Paper>& problem(int k) { return ans::problemOf(kProblems, k); }

// Each group adds its own boxes to the one map. Problem 18 adds a single entry, its key steps
// renumbered through StepOrder, and none when the variant lies outside 1 to 7.
std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to7(*this, out);
    keyAnswers8to11(*this, out);
    keyAnswers12to14(*this, out);
    keyAnswers15to17(*this, out);
    keyAnswers18(*this, out);
    return out;
}

Paper generate() { return ans::drawPaper(kProblems); }

// The scorers read the drawn paper as well as the answers, so p must be the paper the student saw:
// T18score, for one, maps the typed step numbers back through that paper's StepOrder.
Score score(const Paper& p, const Answers& a) { return ans::scorePaper(kProblems, p, a); }

// Problem 18 has to be handled ahead of the table, since its row holds an empty window name and no
// input function. The test for a positive variant keeps t18::window from being asked about a paper
// without one.
std::any solutionInput(const Paper& p, std::string_view window) {
    // The drawn variant's proof window takes its input from problem 18.
    if (p.T18Variant > 0 && window == t18::window(p.T18Variant)) return std::any(proofInput(p));
    return ans::inputOf(kProblems, p, window);
}

}  // namespace ch4
