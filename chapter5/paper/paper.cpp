// The chapter-5 paper as a whole: the order of the generators, the slots of
// the points and the knowledge point of each problem.
#include "algebra/algebra.h"
#include "chapter5/paper/ch5paper.h"

namespace ch5 {

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to5(*this, out);
    keyAnswers6to10(*this, out);
    keyAnswers11to13(*this, out);
    keyAnswers14to15(*this, out);
    keyAnswers16to17(*this, out);
    keyAnswers18(*this, out);
    return out;
}

Paper generate() {
    Paper p;
    // The order decides which numbers of the sequence each problem receives.
    for (void (*set)(Paper&) : {setT1, SetT2, SetT3, SetT4, SetT5, setT6, setT7, setT8, setT9, setT10, setT11,
                                setT12, setT13, setT14, setT15, setT16, setT17, setT18})
        set(p);
    return p;
}

int maxPoints(int problem) { return ans::chapterPoints(problem); }

Score score(const Paper& p, const Answers& a) {
    using Scorer = int (*)(const Paper&, const Answers&, Score&);
    static constexpr Scorer kScorers[] = {scoreT1,  scoreT2,  scoreT3,  scoreT4,  scoreT5,  T6score,
                                          scoreT7,  scoreT8,  scoreT9,  scoreT10, T11score, scoreT12,
                                          T13score, T14score, T15score, T16score, T17score, T18score};
    // The knowledge point each problem counts towards, by its number (none
    // stands at 0).
    static constexpr int kPointOf[] = {0, 1, 1, 2, 4, 3, 1, 2, 2, 3, 3, 2, 4, 4, 4, 5, 6, 6, 7};
    Score s = ans::scoreInOrder(p, a, kScorers);
    for (std::size_t k = 1; k < std::size(kPointOf); ++k) s.ZsdScore[kPointOf[k]] += s.TScore[k];
    return s;
}

const std::array<std::vector<std::string>, 19>& answerBoxes() {
    static const std::array<std::vector<std::string>, 19> boxes = [] {
        std::array<std::vector<std::string>, 19> b;
        // First box of problems 1..15, then one past the last.
        static constexpr int kFirst[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 19, 31, 33, 45, 54, 55};
        for (int k = 1; k <= 15; ++k) b[k] = ans::arrayNames("TxtT2", kFirst[k], kFirst[k + 1] - 1);
        b[16] = {"Txtch5T16"};
        b[17] = ans::arrayNames("Txtch5T17", 0, 2);
        for (int v = 1; v <= 5; ++v) b[18].push_back("TxtCh5T18_" + std::to_string(v));
        return b;
    }();
    return boxes;
}

}  // namespace ch5
