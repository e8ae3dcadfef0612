// Bank problems 1 to 7. Every draw takes a fresh U in the order the problem
// lists it, so a seed gives the same paper everywhere.
#include <algorithm>
#include <array>
#include <string_view>

#include "chapter1/paper/inputs.h"
#include "chapter2/paper/inputs.h"
#include "chapter3/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"

namespace zh {
// Named apart: the family files of the paper are compiled as one unit.
namespace t1to7 {
namespace {

using ans::plain;

// The key of problem k ("1" or "0"), by the key function of the chapter
// the problem comes from.
std::string key(const Paper& p, int k) {
    switch (k) {
        case 1: return plain(ch1::t3Key(p.t1R, p.t1S));
        case 2: return plain(ch1::t4Key(p.t2Coef));
        case 3: return ch2::t3Key(p.t3BFirst);
        case 4: return ch2::t4Key(p.t4Shape);
        case 5: return t5Key(p.t5Statement);
        case 6: return ch3::t4Key(p.t6Rank, p.t6Order);
        default: return ch3::t5Key(p.t7Relation);
    }
}

// The box rule of each problem's chapter; chapter 1's reads values, so banks
// 1 and 2 compare texts as the others do.
using Rule = bool (*)(std::string_view typed, std::string_view key);
constexpr Rule kRules[] = {nullptr,         ans::sameText,   ans::sameText,   ch2::exactRight,
                           ch2::exactRight, ch3::exactRight, ch3::exactRight, ch3::exactRight};


// Chapter 3's window of problem 2 explains the reduction to the standard
// form and gives the verdict of its statement "<kind> 可经过 <ops> 化为
// <form>". Bank statements 1 and 2 are two of those (任意矩阵 or 满秩矩阵,
// 单纯的初等行变换, 标准形); every other statement is handed the one of the
// two with its own verdict.
ch3::T2Input t5WindowStatement(const std::string& key) {
    constexpr int kAnyMatrix = 1, kFullRank = 2, kRowsOnly = 1, kStandardForm = 3;
    return {key == "1" ? kFullRank : kAnyMatrix, kRowsOnly, kStandardForm};
}

}  // namespace

// Problem k's one box against its key, at the bank's points.
template <int k>
int SetzhTscore(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const std::string box = bankBox(k);
    const bool right = kRules[k](ans::answer(a, box), key(p, k));
    s.mark(box, right);
    return right ? bank(k).points : 0;
}

template int SetzhTscore<1>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<2>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<3>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<4>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<5>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<6>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<7>(const Paper&, const ans::Answers&, ans::Score&);

}  // namespace t1to7

// ------------------------------------------------------------ problem 5

const std::string& t5Statement(int m) {
    static const std::array<std::string, kT5Statements> texts = {
        "任意矩阵可经过单纯的初等行变换化成标准形",
        "满秩矩阵可经过单纯的初等行变换化成标准形",
        "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 等价",
        "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 相似",
        "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 的秩相等",
        "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 的秩不相等",
        "满秩矩阵的标准形是单位矩阵",
        "用初等矩阵左乘矩阵 A 相当于对 A 进行一次相应的初等行变换",
        "用初等矩阵左乘矩阵 A 相当于对 A 进行一次相应的初等列变换",
        "任意矩阵可分解为有限个初等矩阵的乘积",
        "可逆矩阵可分解为有限个初等矩阵的乘积",
        "初等矩阵一定可逆",
        "初等矩阵不一定可逆",
        "若 R(A) = R(B)，则它们的行最简形中所含的阶梯数相等",
        "若 R(A) = R(B)，则它们的标准形矩阵相等",
    };
    return texts[static_cast<std::size_t>(std::clamp(m, 1, kT5Statements) - 1)];
}

std::string t5Key(int m) {
    // Equivalent matrices share the rank, but not the eigenvalues; only an
    // invertible matrix is a product of elementary ones; the standard form
    // also keeps the shape, which two matrices of one rank need not share.
    static constexpr std::array<bool, kT5Statements> holds = {false, true,  true,  false, true,
                                                              false, true,  true,  false, false,
                                                              true,  true,  false, true,  false};
    return holds[static_cast<std::size_t>(std::clamp(m, 1, kT5Statements) - 1)] ? "1" : "0";
}

// ------------------------------------------------------------ generators

void setzhT1(Paper& p) {
    p.t1R = rnd::rndSmall(3, 1);
    p.t1S = rnd::rndSmall(3, 1);
    for (int j = 1; j <= 3; ++j) {
        p.setCaption(ans::arrayName("LabzhT1", 2 * j - 2), ans::plain(p.t1R) + ans::plain(j));
        p.setCaption(ans::arrayName("LabzhT1", 2 * j - 1), ans::plain(p.t1S) + ans::plain(j));
    }
    p.setCaption("LabzhT1Jd", t1to7::key(p, 1));
}

void setzhT2(Paper& p) {
    p.t2Coef = ch1::drawT4Coef();
    for (int i = 1; i <= 3; ++i)
        p.setCaption(ans::arrayName("labzhT2", i - 1), ch1::t4Equation(p.t2Coef[i][1], p.t2Coef[i][2], p.t2Coef[i][3]));
    p.setCaption("LabzhT2Jd", t1to7::key(p, 2));
}

void setzhT3(Paper& p) {
    const ch2::T3Draw d = ch2::drawT3();
    p.t3Sup = d.sup;
    p.t3BFirst = d.bFirst;
    for (int i : {0, 2, 4}) p.setCaption(ans::arrayName("LabzhT3", i), p.t3Sup);
    p.setCaption(ans::arrayName("LabzhT3", 1), p.t3BFirst ? "B" : "A");
    p.setCaption(ans::arrayName("LabzhT3", 3), p.t3BFirst ? "A" : "B");
    p.setCaption("LabzhT3Jd", t1to7::key(p, 3));
}

void setzhT4(Paper& p) {
    p.t4Shape = ch2::drawT4Shape();
    const auto& d = p.t4Shape;
    p.setCaption(ans::arrayName("LabzhT4", 0), ch2::t4ShapeText(d[0], d[1]));
    p.setCaption(ans::arrayName("LabzhT4", 1), ch2::t4ShapeText(d[2], d[3]));
    p.setCaption("LabzhT4Jd", t1to7::key(p, 4));
}

void setzhT5(Paper& p) {
    p.t5Statement = rnd::rndSmall(kT5Statements, 1);
    p.setCaption(ans::arrayName("LabT3202", 0), t5Statement(p.t5Statement));
    p.setCaption(ans::arrayName("LabzhT5Jd", 0), t1to7::key(p, 5));
    p.setCaption(ans::arrayName("LabzhT5Jd", 1), ans::plain(p.t5Statement));
}

void setzhT6(Paper& p) {
    const ch3::T4Matrix a = ch3::drawT4Matrix();
    p.t6M = a.m;
    p.t6N = a.n;
    p.t6Rank = a.rank;
    // Thresholds 0.333 and 0.667 on the draw itself, not thirds.
    const double u = rnd::U();
    p.t6Order = u < 0.333 ? a.rank - 1 : u <= 0.667 ? a.rank : a.rank + 1;
    p.setCaption(ans::arrayName("LabzhT6", 0), ch3::shapeText(p.t6M, p.t6N));
    p.setCaption(ans::arrayName("LabzhT6", 1), ans::plain(p.t6Rank));
    p.setCaption(ans::arrayName("LabzhT6", 2), ans::plain(p.t6Order));
    p.setCaption("LabzhT6Jd", t1to7::key(p, 6));
}

void setzhT7(Paper& p) {
    const ch3::T5Draw d = ch3::drawT5();
    p.t7M = d.m;
    p.t7N = d.n;
    p.t7Relation = d.relation;
    p.setCaption(ans::arrayName("LabzhT7", 0), ch3::shapeText(p.t7M, p.t7N));
    p.setCaption(ans::arrayName("LabzhT7", 1), ch3::t5RelationText(p.t7Relation, p.t7N));
    p.setCaption("LabzhT7Jd", t1to7::key(p, 7));
}


void keyAnswers1to7(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 1; k <= 7; ++k) out[bankBox(k)] = t1to7::key(p, k);
}

std::any input1to7(const Paper& p, int k) {
    switch (k) {
        case 1: return ch1::T3Input{p.t1R, p.t1S};
        case 2: return ch1::T4Input{p.t2Coef};
        case 3: return ch2::T3Input{p.t3BFirst};
        case 4: return ch2::T4Input{p.t4Shape};
        case 5: return t1to7::t5WindowStatement(t1to7::key(p, 5));
        case 6: return ch3::T4Input{p.t6M, p.t6N, p.t6Rank, p.t6Order};
        case 7: return ch3::T5Input{p.t7Relation};
        default: return {};
    }
}

}  // namespace zh
