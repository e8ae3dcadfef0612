// The chapter-3 paper as a whole: one row a problem, in the order the
// generators draw.
#include "algebra/algebra.h"
#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"

namespace ch3 {
namespace {

// Both ends count: sheetBoxes(8, 16) names the nine boxes of problem 8's 3x3 matrix, and
// sheetBoxes(1, 1) a single box.
std::vector<std::string> sheetBoxes(int first, int last) { return ans::arrayNames("TxtT2", first, last); }

// Problem 18's boxes: those of every variant.
std::vector<std::string> t18Boxes() {
    // The table is filled before any paper is drawn, so the variant is not yet known here and the
    // boxes of all three are listed. ch3T18score marks only those of the drawn one.
    std::vector<std::string> out = {"TxtCh3T18_1", "TxtCh3T18_2"};
    // Elements 1 to 4 are the matrix entries of variant 3, in the order a11, a21, a12, a22.
    for (const std::string& n : ans::arrayNames("TxtCh3T18_3", 0, 4)) out.push_back(n);
    return out;
}

// The points add up to 100: five problems at 3, five at 5, five at 9 and three at 5. A row's
// points have to agree with the most its scorer can return, as with problem 18, where variant 3
// gives 2 for the steps and 3 for the matrix. The TxtT2 ranges run from 1 to 58 without gap or
// overlap, so resizing one problem's range shifts those after it. Rows 16 to 18 have no input
// function.
const ans::ProblemTable<Paper> kProblems = {
    // k, draw, scorer, slot, knowledge point, points, boxes, solution window and its input
    {1, set3T1, scoreT1, 1, 1, 3, sheetBoxes(1, 1), "Frm3T1", [](const Paper& p) { return std::any(T1Input{p.t1Claim}); }},
    {2, set3T2, scoreT2, 2, 1, 3, sheetBoxes(2, 2), "Frm3T2",
     [](const Paper& p) { return std::any(T2Input{p.t2Kind, p.t2Ops, p.t2Form}); }},
    {3, set3T3, scoreT3, 3, 1, 3, sheetBoxes(3, 3), "Frm3T3", [](const Paper& p) { return std::any(T3Input{p.t3Kind}); }},
    {4, set3T4, scoreT4, 4, 2, 3, sheetBoxes(4, 4), "Frm3T4",
     [](const Paper& p) { return std::any(T4Input{p.t4M, p.t4N, p.t4Rank, p.t4Order}); }},
    {5, set3T5, scoreT5, 5, 3, 3, sheetBoxes(5, 5), "Frm3T5",
     [](const Paper& p) { return std::any(T5Input{p.t5Relation}); }},
    {6, set3T6, scoreT6, 6, 1, 5, sheetBoxes(6, 6), "Frm3T6", [](const Paper& p) { return std::any(T6Input{p.t6Rank}); }},
    {7, set3T7, scoreT7, 7, 3, 5, sheetBoxes(7, 7), "Frm3T7",
     [](const Paper& p) { return std::any(T7Input{p.t7Homogeneous}); }},
    {8, set3T8, scoreT8, 8, 1, 5, sheetBoxes(8, 16), "Frm3T8",
     [](const Paper& p) { return std::any(T8Input{p.t8A, p.t8Variant, p.t8Left}); }},
    {9, set3T9, scoreT9, 9, 2, 5, sheetBoxes(17, 17), "Frm3T9",
     [](const Paper& p) { return std::any(T9Input{p.t9A, p.t9B, p.t9Kind}); }},
    {10, set3T10, scoreT10, 10, 2, 5, sheetBoxes(18, 18), "Frm3T10",
     [](const Paper& p) { return std::any(T10Input{p.t10M, p.t10N, p.t10K}); }},
    {11, set3T11, scoreT11, 11, 4, 9, sheetBoxes(19, 30), "Frm3T11",
     [](const Paper& p) { return std::any(T11Input{p.t11}); }},
    {12, set3T12, scoreT12, 12, 4, 9, sheetBoxes(31, 31), "Frm3T12",
     [](const Paper& p) { return std::any(T12Input{p.t12}); }},
    {13, set3T13, scoreT13, 13, 4, 9, sheetBoxes(32, 40), "Frm3T13",
     [](const Paper& p) { return std::any(T13Input{p.t13}); }},
    {14, set3T14, scoreT14, 14, 4, 9, sheetBoxes(41, 46), "Frm3T14",
     [](const Paper& p) { return std::any(T14Input{wide(p.t14)}); }},
    {15, set3T15, scoreT15, 15, 4, 9, sheetBoxes(47, 58), "Frm3T15",
     [](const Paper& p) { return std::any(T15Input{augmented(p.t15)}); }},
    {16, set3T16, ch3T16score, 16, 5, 5, ans::arrayNames("Txtch3T16", 0, 1), "", nullptr},
    {17, set3T17, ch3T17score, 17, 5, 5, ans::arrayNames("Txtch3T17", 0, 3), "", nullptr},
    {18, set3T18, ch3T18score, 18, 5, 5, t18Boxes(), "", nullptr},
};

}  // namespace

const ans::ProblemTable<Paper>& problems() { return kProblems; }
const ans::Problem<Paper>& problem(int k) { return ans::problemOf(kProblems, k); }

// The map is keyed by box name. Problem 18 adds only the drawn variant's boxes, so a lookup for
// another variant's box can find nothing.
std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to8(*this, out);
    keyAnswers9to13(*this, out);
    keyAnswers14to15(*this, out);
    keyAnswers16to17(*this, out);
    keyAnswers18(*this, out);
    return out;
}

Paper generate() { return ans::drawPaper(kProblems); }

// The answers must belong to this very paper: problem 18 reads the typed step numbers through
// p.StepOrder and takes variant 3's edges from p's captions.
Score score(const Paper& p, const Answers& a) { return ans::scorePaper(kProblems, p, a); }

// The result holds a proof::ProofInput for the proof window and a T1Input to T15Input for the
// table's windows, so a caller must cast by window name.
std::any solutionInput(const Paper& p, std::string_view window) {
    // The drawn variant's proof window takes its input from problem 18.
    if (p.T18Variant > 0 && window == t18::window(p.T18Variant)) return std::any(proofInput(p));
    return ans::inputOf(kProblems, p, window);
}

}  // namespace ch3
