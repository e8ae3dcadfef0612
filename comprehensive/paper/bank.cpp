// The bank table and the draw of a comprehensive paper.
#include "comprehensive/paper/bank.h"

#include <stdexcept>
#include <string>

#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"

namespace zh {
namespace {

namespace f22 = zh::fillin22to29;
namespace c30 = zh::computation30to33;
namespace c34 = zh::computation34to37;
namespace c38 = zh::computation38to46;
namespace c41 = zh::computation41to45;

// Bank problems 1..46: pool, area, points, boxes TxtT2(first .. last),
// solution window, generator, scorer and solution input.
constexpr BankProblem kBank[kProblems] = {
    // pool, area, points, boxes, window, generator, scorer, input
    {1, 1, 4, 1, 1, "Form3", setzhT1, t1to7::SetzhTscore<1>, input1to7},
    {1, 5, 4, 2, 2, "Form4", setzhT2, t1to7::SetzhTscore<2>, input1to7},
    {2, 2, 4, 3, 3, "Frm2T3", setzhT3, t1to7::SetzhTscore<3>, input1to7},
    {2, 2, 4, 4, 4, "Frm2T4", setzhT4, t1to7::SetzhTscore<4>, input1to7},
    {3, 3, 4, 5, 5, "Frm3T2", setzhT5, t1to7::SetzhTscore<5>, input1to7},
    {3, 3, 4, 6, 6, "Frm3T4", setzhT6, t1to7::SetzhTscore<6>, input1to7},
    {3, 5, 4, 7, 7, "Frm3T5", setzhT7, t1to7::SetzhTscore<7>, input1to7},
    {4, 4, 4, 8, 8, "Frm4T1", setzhT8, truefalse8to16::SetzhTscore<8>, input8to16},
    {4, 4, 4, 9, 9, "Frm4T2", setzhT9, truefalse8to16::SetzhTscore<9>, input8to16},
    {4, 5, 4, 10, 10, "Frm4T4", setzhT10, truefalse8to16::SetzhTscore<10>, input8to16},
    {4, 4, 4, 11, 11, "Frm4T5", setzhT11, truefalse8to16::SetzhTscore<11>, input8to16},
    {5, 6, 4, 12, 12, "Frm5T1", truefalse8to16::setChapter5Statement<12>, truefalse8to16::SetzhTscore<12>, input8to16},
    {5, 6, 4, 13, 13, "Frm5T2", truefalse8to16::setChapter5Statement<13>, truefalse8to16::SetzhTscore<13>, input8to16},
    {5, 6, 4, 14, 14, "Frm5T3", truefalse8to16::setChapter5Statement<14>, truefalse8to16::SetzhTscore<14>, input8to16},
    {5, 6, 4, 15, 15, "Frm5T4", truefalse8to16::setChapter5Statement<15>, truefalse8to16::SetzhTscore<15>, input8to16},
    {5, 6, 4, 16, 16, "Frm5T5", truefalse8to16::setChapter5Statement<16>, truefalse8to16::SetzhTscore<16>, input8to16},
    {6, 1, 6, 17, 17, "Form6", setzhT17, SetzhT17score, input17to21},
    {6, 1, 6, 18, 18, "Form8", setzhT18, SetzhT18score, input17to21},
    {6, 1, 6, 19, 19, "Frm1T10", setzhT19, SetzhT19score, input17to21},
    {7, 2, 6, 20, 20, "Frm2T7", setzhT20, SetzhT20score, input17to21},
    {7, 2, 6, 21, 24, "Frm2T9", setzhT21, SetzhT21score, input17to21},
    {8, 3, 6, 25, 25, "Frm3T6", f22::setzhT22, f22::SetzhT22score, f22::input},
    {8, 5, 6, 26, 26, "Frm3T7", f22::setzhT23, f22::SetzhT23score, f22::input},
    {8, 3, 6, 27, 27, "Frm3T9", f22::setzhT24, f22::SetzhT24score, f22::input},
    {9, 4, 6, 28, 28, "Frm4T7", f22::setzhT25, f22::SetzhT25score, f22::input},
    {9, 5, 6, 29, 40, "Frm4T8", f22::setzhT26, f22::SetzhT26score, f22::input},
    {9, 4, 6, 41, 41, "Frm4T9", f22::setzhT27, f22::SetzhT27score, f22::input},
    {10, 6, 6, 42, 42, "Frm5T8", f22::setzhT28, f22::SetzhT28score, f22::input},
    {10, 6, 6, 43, 43, "Frm5T10", f22::setzhT29, f22::SetzhT29score, f22::input},
    {11, 1, 10, 44, 44, "Form10", c30::setzhT30, c30::SetzhT30score, c30::input},
    {12, 2, 10, 45, 53, "Frm2T12", c30::setzhT31, c30::SetzhT31score, c30::input},
    {12, 2, 10, 54, 62, "Frm2T13", c30::setzhT32, c30::SetzhT32score, c30::input},
    {12, 2, 10, 63, 64, "Frm2T14", c30::setzhT33, c30::SetzhT33score, c30::input},
    {13, 3, 10, 65, 76, "Frm3T11", c34::setzhT34, c34::SetzhT34score, c34::input},
    {13, 3, 10, 77, 77, "Frm3T12", c34::setzhT35, c34::SetzhT35score, c34::input},
    {13, 3, 10, 78, 83, "Frm3T14", c34::setzhT36, c34::SetzhT36score, c34::input},
    {13, 5, 10, 84, 95, "Frm3T15", c34::setzhT37, c34::SetzhT37score, c34::input},
    {14, 4, 10, 96, 127, "Frm4T11", c38::setzhT38, c38::SetzhT38score, c38::input},
    {14, 5, 10, 128, 144, "Frm4T12", c38::setzhT39, c38::SetzhT39score, c38::input},
    {14, 4, 10, 145, 147, "Frm4T13", c38::setzhT40, c38::SetzhT40score, c38::input},
    {15, 6, 10, 148, 159, "Frm5T11", c41::setzhT41, c41::SetzhT41score, c41::input},
    {15, 6, 10, 160, 161, "Frm5T12", c41::setzhT42, c41::SetzhT42score, c41::input},
    {15, 6, 10, 162, 173, "Frm5T13", c41::setzhT43, c41::SetzhT43score, c41::input},
    {15, 6, 10, 174, 182, "Frm5T14", c41::setzhT44, c41::SetzhT44score, c41::input},
    {15, 6, 10, 183, 183, "Frm5T15", c41::setzhT45, c41::SetzhT45score, c41::input},
    {14, 4, 10, 184, 186, "Frmzht46", c38::setzhT46, c38::SetzhT46score, c38::input},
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

const BankProblem& bank(int k) {
    if (k < 1 || k > kProblems) throw std::out_of_range("no bank problem " + std::to_string(k));
    return kBank[k - 1];
}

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
