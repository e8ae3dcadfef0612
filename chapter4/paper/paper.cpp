// The chapter-4 paper as a whole: the order of the generators, the slots of
// the points and the knowledge point of each problem.
#include "algebra/algebra.h"
#include "chapter4/paper/ch4paper.h"

namespace ch4 {

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to7(*this, out);
    keyAnswers8to11(*this, out);
    keyAnswers12to14(*this, out);
    keyAnswers15to17(*this, out);
    keyAnswers18(*this, out);
    return out;
}

Paper generate() {
    Paper p;
    // The order decides which numbers of the sequence each problem receives.
    for (void (*set)(Paper&) : {set4T1, set4T2, set4T3, set4T4, set4T5, set4T6, set4T7, set4T8, set4T9, set4T10,
                                set4T11, set4T12, set4T13, set4T14, set4T15, set4T16, set4T17, set4T18})
        set(p);
    return p;
}

int maxPoints(int problem) { return ans::chapterPoints(problem); }

Score score(const Paper& p, const Answers& a) {
    using Scorer = int (*)(const Paper&, const Answers&, Score&);
    static constexpr Scorer kScorers[] = {scoreT1,  scoreT2,  scoreT3,  scoreT4,  scoreT5,  scoreT6,
                                          scoreT7,  T8score,  scoreT9,  scoreT10, T11score, T12score,
                                          scoreT13, T14score, T15score, T16score, T17score, T18score};
    // The knowledge point each problem counts towards, by its number (none
    // stands at 0).
    static constexpr int kPointOf[] = {0, 2, 2, 4, 4, 5, 1, 2, 4, 4, 2, 3, 4, 5, 6, 2, 7, 7, 8};
    Score s = ans::scoreInOrder(p, a, kScorers);
    for (std::size_t k = 1; k < std::size(kPointOf); ++k) s.ZsdScore[kPointOf[k]] += s.TScore[k];
    return s;
}

const std::array<std::vector<std::string>, 19>& answerBoxes() {
    static const std::array<std::vector<std::string>, 19> boxes = [] {
        std::array<std::vector<std::string>, 19> b;
        // First box of problems 1..15, then one past the last.
        static constexpr int kFirst[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 22, 23, 24, 56, 73, 76, 85, 88};
        for (int k = 1; k <= 15; ++k) b[k] = ans::arrayNames("TxtT2", kFirst[k], kFirst[k + 1] - 1);
        b[16] = ans::arrayNames("Txtch4T16", 0, 1);
        b[17] = ans::arrayNames("Txtch4T17", 0, 1);
        for (int v = 1; v <= 7; ++v) b[18].push_back("TxtCh4T18_" + std::to_string(v));
        return b;
    }();
    return boxes;
}

}  // namespace ch4
