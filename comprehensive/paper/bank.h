#pragma once
// The bank of the comprehensive test: 46 problems in 15 pools, one table row
// each with its pool, knowledge area, points, answer boxes, solution window,
// generator, scorer and solution input; and the draw of a paper (one problem
// from each pool). No widgets.
#include <any>
#include <array>

#include "answers/answer.h"

namespace zh {

struct Paper;

inline constexpr int kProblems = 46;
inline constexpr int kPools = 15;
inline constexpr int kBoxes = 186;  // TxtT2(1) .. TxtT2(186)
inline constexpr int kAreas = 6;

struct BankProblem {
    int pool;
    int area;    // knowledge area 1..6
    int points;  // 4, 6 or 10
    int firstBox, lastBox;  // TxtT2(firstBox .. lastBox)
    const char* window;     // the solution window CmdT2(k) opens
    void (*draw)(Paper&);   // setzhT<k>
    int (*score)(const Paper&, const ans::Answers&, ans::Score&);  // SetzhT<k>score
    // What the solution window is handed for bank problem k, of the type its
    // own chapter hands it.
    std::any (*input)(const Paper& p, int k);
};

// Bank problem k, 1..46; a number outside the bank is a programming error.
const BankProblem& bank(int k);

// The long names of the six knowledge areas, 1..6.
const char* areaName(int area);

// zhPick(1..15): the bank problem drawn from each pool, pool 1 first, from
// rnd::U() (pool 14 takes a first number that chooses between 38..40 and 46).
using Picks = std::array<int, kPools + 1>;
Picks drawPicks();

// zhZsdMax(1..6): the points the drawn problems make available per area.
std::array<int, 9> areaMaxima(const Picks& picks);

}  // namespace zh
