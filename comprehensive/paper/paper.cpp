// The comprehensive paper as a whole: the draw, the generators in bank order,
// the scorer of each drawn problem and the sums per knowledge area, all by
// the bank table (bank.cpp).
#include <array>

#include "comprehensive/paper/zhpaper.h"

namespace zh {
namespace {

// Running numbers in bank order: the frames stand in bank order, so bank
// problem 46 (pool 14) follows the pool-15 problem.
int runningNumber(const Paper& p, int k) {
    if (!p.zhSel[static_cast<std::size_t>(k)]) return 0;
    int n = 0;
    for (int j = 1; j <= k; ++j) n += p.zhSel[static_cast<std::size_t>(j)];
    return n;
}

}  // namespace

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to7(*this, out);
    keyAnswers8to16(*this, out);
    keyAnswers17to21(*this, out);
    fillin22to29::keyAnswers(*this, out);
    computation30to33::keyAnswers(*this, out);
    computation34to37::keyAnswers(*this, out);
    computation38to46::keyAnswers(*this, out);
    computation41to45::keyAnswers(*this, out);
    return out;
}

Paper generate() {
    Paper p;
    p.zhPick = drawPicks();
    for (int pool = 1; pool <= kPools; ++pool) p.zhSel[static_cast<std::size_t>(p.zhPick[pool])] = true;
    for (int k = 1; k <= kProblems; ++k)
        if (p.zhSel[static_cast<std::size_t>(k)])
            p.setCaption(ans::arrayName("LabBT", k - 1), std::to_string(runningNumber(p, k)) + ".");
    p.zhZsdMax = areaMaxima(p.zhPick);
    // Every generator runs, drawn or not: the order decides which numbers of
    // the sequence each problem receives.
    for (int k = 1; k <= kProblems; ++k) bank(k).draw(p);
    return p;
}

Score score(const Paper& p, const Answers& a) {
    Score s;
    for (int k = 1; k <= kProblems; ++k) {
        if (!p.zhSel[static_cast<std::size_t>(k)]) continue;
        const int points = bank(k).score(p, a, s);
        s.TScore[static_cast<std::size_t>(k)] = points;
        s.ZsdScore[static_cast<std::size_t>(bank(k).area)] += points;
        s.total += points;
    }
    s.ZsdMax = p.zhZsdMax;
    return s;
}

std::vector<std::string> answerBoxes(int k) { return ans::arrayNames("TxtT2", bank(k).firstBox, bank(k).lastBox); }

std::any solutionInput(const Paper& p, std::string_view window) {
    for (int k = 1; k <= kProblems; ++k)
        if (window == bank(k).window) return bank(k).input(p, k);
    return {};
}

int runningNumber(const Paper& p, std::string_view window) {
    for (int k = 1; k <= kProblems; ++k)
        if (window == bank(k).window) return runningNumber(p, k);
    return 0;
}

}  // namespace zh
