#pragma once
// A chapter paper as a table, one row a problem: what draws it and scores
// it, the slot and the knowledge point its points go to, its full points,
// its answer boxes, and the solution window its button opens with what that
// window is handed. The row is the one place each of these is written:
// generate, score, the boxes of a sheet and the solution inputs all read it.
//
//   const ans::ProblemTable<Paper> kProblems = {
//       // k, draw, scorer, slot, point, points, boxes, window, input
//       {1, setT1, scoreT1, 1, 1, 3, {"TxtT2(1)"}, "Frm2T1", [](const Paper& p) { return std::any(...); }},
//       ...};
#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"

namespace ans {

template <class Paper>
struct Problem {
    int number;                                          // on the sheet
    void (*draw)(Paper&);                                // nullptr: drawn by another row's draw
    int (*score)(const Paper&, const Answers&, Score&);  // nullptr: scored by another row's scorer
    int slot;    // the TScore slot of its points; 0: they reach the total and the knowledge point only
    int point;   // the knowledge point its points count to
    int points;  // at full marks
    std::vector<std::string> boxes;
    std::string window;                // the solution window its button opens; "" none
    std::any (*input)(const Paper&);   // what that window is handed
};

// In the order the generators draw: the order decides which numbers of the
// random sequence each problem receives.
template <class Paper>
using ProblemTable = std::vector<Problem<Paper>>;

// The row of problem k; a number no row has is a programming error.
template <class Paper>
const Problem<Paper>& problemOf(const ProblemTable<Paper>& table, int k) {
    for (const Problem<Paper>& row : table)
        if (row.number == k) return row;
    throw std::out_of_range("no problem " + std::to_string(k));
}

// A fresh paper: every row's draw in the table's order.
template <class Paper>
Paper drawPaper(const ProblemTable<Paper>& table) {
    Paper p;
    for (const Problem<Paper>& row : table)
        if (row.draw) row.draw(p);
    return p;
}

// Every row's scorer in the table's order (the order of the marks): its
// points to its slot, its knowledge point and the total.
template <class Paper>
Score scorePaper(const ProblemTable<Paper>& table, const Paper& p, const Answers& a) {
    Score s;
    for (const Problem<Paper>& row : table) {
        if (!row.score) continue;
        const int points = row.score(p, a, s);
        if (row.slot > 0) s.TScore[static_cast<std::size_t>(row.slot)] = points;
        s.ZsdScore[static_cast<std::size_t>(row.point)] += points;
        s.total += points;
    }
    return s;
}

// What paper p hands the solution window `window`; none for a name no row
// opens.
template <class Paper>
std::any inputOf(const ProblemTable<Paper>& table, const Paper& p, std::string_view window) {
    for (const Problem<Paper>& row : table)
        if (!row.window.empty() && row.window == window) return row.input(p);
    return {};
}

}  // namespace ans
