// The comprehensive paper as a whole: the draw, the order of the generators,
// the scorer of each drawn problem and the sums per knowledge area.
#include <array>

#include "comprehensive/paper/zhpaper.h"

namespace zh {
namespace {

using Generator = void (*)(Paper&);
using Scorer = int (*)(const Paper&, const Answers&, Score&);

// The null at index 0 lets a bank number serve directly as the index. An entry left out at the end
// would still compile, as a null pointer that generate() then calls, and one left out in the
// middle would shift all that follow.
constexpr Generator kGenerators[kProblems + 1] = {
    nullptr,  setzhT1,  setzhT2,  setzhT3,  setzhT4,  setzhT5,  setzhT6,  setzhT7,  setzhT8,  setzhT9,
    setzhT10, setzhT11, setzhT12, setzhT13, setzhT14, setzhT15, setzhT16, setzhT17, setzhT18, setzhT19,
    setzhT20, setzhT21, setzhT22, setzhT23, setzhT24, setzhT25, setzhT26, setzhT27, setzhT28, setzhT29,
    setzhT30, setzhT31, setzhT32, setzhT33, setzhT34, setzhT35, setzhT36, setzhT37, setzhT38, setzhT39,
    setzhT40, setzhT41, setzhT42, setzhT43, setzhT44, setzhT45, setzhT46};

// Parallel to kGenerators: entry k has to score what generator k drew.
constexpr Scorer kScorers[kProblems + 1] = {
    nullptr,          SetzhT1score,     SetzhT2score,     SetzhT3score,     SetzhT4score,
    SetzhT5score,     SetzhT6score,     SetzhT7score,     SetzhT8score,     SetzhT9score,
    SetzhT10score,    SetzhT11score,    SetzhT12score,    SetzhT13score,    SetzhT14score,
    SetzhT15score,    SetzhT16score,    SetzhT17score,    SetzhT18score,    SetzhT19score,
    SetzhT20score,    SetzhT21score,    SetzhT22score,    SetzhT23score,    SetzhT24score,
    SetzhT25score,    SetzhT26score,    SetzhT27score,    SetzhT28score,    SetzhT29score,
    SetzhT30score,  SetzhT31score,  SetzhT32score,  SetzhT33score,  SetzhT34score,
    SetzhT35score,  SetzhT36score,  SetzhT37score,  SetzhT38score,  SetzhT39score,
    SetzhT40score,  SetzhT41score,  SetzhT42score,  SetzhT43score,  SetzhT44score,
    SetzhT45score,  SetzhT46score};

// Running numbers in bank order: the frames stand in bank order, so bank
// problem 46 (pool 14) follows the pool-15 problem.
int runningNumber(const Paper& p, int k) {
    // Zero stands for "not on this paper"; drawn problems count from 1.
    if (!p.zhSel[static_cast<std::size_t>(k)]) return 0;
    int n = 0;
    // Each flag adds 0 or 1: with 2, 5 and 9 drawn, problem 5 gets number 2.
    for (int j = 1; j <= k; ++j) n += p.zhSel[static_cast<std::size_t>(j)];
    return n;
}

}  // namespace

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    // zhSel is not consulted, so the map also holds the boxes of problems that were not drawn.
    // Their keys exist because generate() runs every generator.
    keyAnswers1to7(*this, out);
    keyAnswers8to16(*this, out);
    keyAnswers17to21(*this, out);
    keyAnswers22to29(*this, out);
    keyAnswers30to33(*this, out);
    keyAnswers34to37(*this, out);
    keyAnswers38to46(*this, out);
    keyAnswers41to45(*this, out);
    return out;
}

Paper generate() {
    Paper p;
    p.zhPick = drawPicks();
    // Each pool contributes one bank number, and its flag is what the numbering and score() go by.
    for (int pool = 1; pool <= kPools; ++pool) p.zhSel[static_cast<std::size_t>(p.zhPick[pool])] = true;
    // A loop of its own, after all flags are set: a running number counts the drawn problems
    // before it, which may come from later pools.
    for (int k = 1; k <= kProblems; ++k)
        if (p.zhSel[static_cast<std::size_t>(k)])
            p.setCaption(ans::arrayName("LabBT", k - 1), std::to_string(runningNumber(p, k)) + ".");
    p.zhZsdMax = areaMaxima(p.zhPick);
    // Every generator runs, drawn or not: the order decides which numbers of
    // the sequence each problem receives.
    for (int k = 1; k <= kProblems; ++k) kGenerators[k](p);
    return p;
}

Score score(const Paper& p, const Answers& a) {
    Score s;
    for (int k = 1; k <= kProblems; ++k) {
        // Problems not drawn are skipped before their scorer runs, so their boxes get no mark and
        // their TScore entry is left alone.
        if (!p.zhSel[static_cast<std::size_t>(k)]) continue;
        const int points = kScorers[k](p, a, s);
        s.TScore[static_cast<std::size_t>(k)] = points;
        // The same points go to the problem, its area and the total, so the three always agree.
        s.ZsdScore[static_cast<std::size_t>(bank(k).area)] += points;
        s.total += points;
    }
    s.ZsdMax = p.zhZsdMax;
    return s;
}

std::vector<std::string> answerBoxes(int k) { return ans::arrayNames("TxtT2", bank(k).firstBox, bank(k).lastBox); }

std::any solutionInput(const Paper& p, std::string_view window) {
    using Input = std::any (*)(const Paper&, int);
    static constexpr Input kInputs[] = {input1to7,   input8to16,   input17to21,  input22to29,
                                        input30to33, input34to37, input38to46, input41to45};
    for (int k = 1; k <= kProblems; ++k) {
        if (window != bank(k).window) continue;
        // Each family returns an empty value for a number outside its own, so the first value
        // found belongs to problem k.
        for (Input in : kInputs)
            if (std::any v = in(p, k); v.has_value()) return v;
        return {};
    }
    return {};
}

int runningNumber(const Paper& p, std::string_view window) {
    // Zero is returned both for a window the bank does not know and for one whose problem was not
    // drawn.
    for (int k = 1; k <= kProblems; ++k)
        if (window == bank(k).window) return runningNumber(p, k);
    return 0;
}

}  // namespace zh
