// The chapter-3 paper as a whole: the order of the generators, the slots of
// the points and the knowledge point of each problem.
#include "algebra/algebra.h"
#include "chapter3/paper/ch3paper.h"

namespace ch3 {

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to8(*this, out);
    keyAnswers9to13(*this, out);
    keyAnswers14to15(*this, out);
    keyAnswers16to17(*this, out);
    keyAnswers18(*this, out);
    return out;
}

Paper generate() {
    Paper p;
    // The order decides which numbers of the sequence each problem receives.
    for (void (*set)(Paper&) : {set3T1, set3T2, set3T3, set3T4, set3T5, set3T6, set3T7, set3T8, set3T9, set3T10,
                                set3T11, set3T12, set3T13, set3T14, set3T15, set3T16, set3T17, set3T18})
        set(p);
    return p;
}

int maxPoints(int problem) { return ans::chapterPoints(problem); }

Score score(const Paper& p, const Answers& a) {
    using Scorer = int (*)(const Paper&, const Answers&, Score&);
    static constexpr Scorer kScorers[] = {scoreT1,  scoreT2,  scoreT3,  scoreT4,     scoreT5,     scoreT6,
                                          scoreT7,  scoreT8,  scoreT9,  scoreT10,    scoreT11,    scoreT12,
                                          scoreT13, scoreT14, scoreT15, ch3T16score, ch3T17score, ch3T18score};
    // The knowledge point each problem counts towards, by its number (none
    // stands at 0).
    static constexpr int kPointOf[] = {0, 1, 1, 1, 2, 3, 1, 3, 1, 2, 2, 4, 4, 4, 4, 4, 5, 5, 5};
    Score s = ans::scoreInOrder(p, a, kScorers);
    for (std::size_t k = 1; k < std::size(kPointOf); ++k) s.ZsdScore[kPointOf[k]] += s.TScore[k];
    return s;
}

const std::array<std::vector<std::string>, 19>& answerBoxes() {
    static const std::array<std::vector<std::string>, 19> boxes = [] {
        std::array<std::vector<std::string>, 19> b;
        static constexpr int kFirst[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 19, 31, 32, 41, 47, 59};
        for (int k = 1; k <= 15; ++k) b[k] = ans::arrayNames("TxtT2", kFirst[k], kFirst[k + 1] - 1);
        b[16] = ans::arrayNames("Txtch3T16", 0, 1);
        b[17] = ans::arrayNames("Txtch3T17", 0, 3);
        b[18] = {"TxtCh3T18_1", "TxtCh3T18_2"};
        for (const std::string& n : ans::arrayNames("TxtCh3T18_3", 0, 4)) b[18].push_back(n);
        return b;
    }();
    return boxes;
}

}  // namespace ch3
