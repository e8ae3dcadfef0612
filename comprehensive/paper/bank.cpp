// The bank table and the draw of a comprehensive paper.
#include "comprehensive/paper/bank.h"

#include "platform/core/rng.h"

namespace zh {
namespace {

// Pool, area, points, boxes, window of bank problems 1..46 (0 unused).
constexpr BankProblem kBank[kProblems + 1] = {
    {0, 0, 0, 0, 0, ""},
    {1, 1, 4, 1, 1, "Form3"},        {1, 5, 4, 2, 2, "Form4"},        {2, 2, 4, 3, 3, "Frm2T3"},
    {2, 2, 4, 4, 4, "Frm2T4"},       {3, 3, 4, 5, 5, "Frm3T2"},       {3, 3, 4, 6, 6, "Frm3T4"},
    {3, 5, 4, 7, 7, "Frm3T5"},       {4, 4, 4, 8, 8, "Frm4T1"},       {4, 4, 4, 9, 9, "Frm4T2"},
    {4, 5, 4, 10, 10, "Frm4T4"},     {4, 4, 4, 11, 11, "Frm4T5"},     {5, 6, 4, 12, 12, "Frm5T1"},
    {5, 6, 4, 13, 13, "Frm5T2"},     {5, 6, 4, 14, 14, "Frm5T3"},     {5, 6, 4, 15, 15, "Frm5T4"},
    {5, 6, 4, 16, 16, "Frm5T5"},     {6, 1, 6, 17, 17, "Form6"},      {6, 1, 6, 18, 18, "Form8"},
    {6, 1, 6, 19, 19, "Frm1T10"},    {7, 2, 6, 20, 20, "Frm2T7"},     {7, 2, 6, 21, 24, "Frm2T9"},
    {8, 3, 6, 25, 25, "Frm3T6"},     {8, 5, 6, 26, 26, "Frm3T7"},     {8, 3, 6, 27, 27, "Frm3T9"},
    {9, 4, 6, 28, 28, "Frm4T7"},     {9, 5, 6, 29, 40, "Frm4T8"},     {9, 4, 6, 41, 41, "Frm4T9"},
    {10, 6, 6, 42, 42, "Frm5T8"},    {10, 6, 6, 43, 43, "Frm5T10"},   {11, 1, 10, 44, 44, "Form10"},
    {12, 2, 10, 45, 53, "Frm2T12"},  {12, 2, 10, 54, 62, "Frm2T13"},  {12, 2, 10, 63, 64, "Frm2T14"},
    {13, 3, 10, 65, 76, "Frm3T11"},  {13, 3, 10, 77, 77, "Frm3T12"},  {13, 3, 10, 78, 83, "Frm3T14"},
    {13, 5, 10, 84, 95, "Frm3T15"},  {14, 4, 10, 96, 127, "Frm4T11"}, {14, 5, 10, 128, 144, "Frm4T12"},
    {14, 4, 10, 145, 147, "Frm4T13"}, {15, 6, 10, 148, 159, "Frm5T11"}, {15, 6, 10, 160, 161, "Frm5T12"},
    {15, 6, 10, 162, 173, "Frm5T13"}, {15, 6, 10, 174, 182, "Frm5T14"}, {15, 6, 10, 183, 183, "Frm5T15"},
    {14, 4, 10, 184, 186, "Frmzht46"},
};

// First problem and size of each pool but 11 (always 30) and 14 (a choice
// first); pools draw trunc(size * u + first).
struct Pool {
    int first, size;
};
constexpr Pool kPoolDraw[kPools + 1] = {{0, 0},  {1, 2},  {3, 2},  {5, 3},  {8, 4},  {12, 5},
                                        {17, 3}, {20, 2}, {22, 3}, {25, 3}, {28, 2}, {30, 0},
                                        {31, 3}, {34, 4}, {38, 3}, {41, 5}};

}  // namespace

const BankProblem& bank(int k) { return kBank[k >= 1 && k <= kProblems ? k : 0]; }

const char* areaName(int area) {
    static constexpr const char* kNames[] = {"",           "行列式",     "矩阵及其运算", "矩阵的初等变换",
                                             "向量组的线性相关性", "方程组的解", "相似矩阵及二次型"};
    return area >= 1 && area <= kAreas ? kNames[area] : "";
}

Picks drawPicks() {
    Picks pick{};
    for (int p = 1; p <= kPools; ++p) {
        const Pool& d = kPoolDraw[p];
        if (p == 11) {
            pick[p] = 30;
        } else if (p == 14) {
            // About one paper in four asks bank problem 46 instead.
            pick[p] = rnd::U() <= 0.75 ? rnd::rndSmall(d.size, d.first) : 46;
        } else {
            pick[p] = rnd::rndSmall(d.size, d.first);
        }
    }
    return pick;
}

std::array<int, 9> areaMaxima(const Picks& picks) {
    std::array<int, 9> max{};
    for (int p = 1; p <= kPools; ++p) max[static_cast<std::size_t>(bank(picks[p]).area)] += bank(picks[p]).points;
    return max;
}

}  // namespace zh
