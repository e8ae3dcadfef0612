// The chapter-2 paper as a whole: the order of the generators, the slots of
// the points and the knowledge point of each problem.
#include "algebra/algebra.h"
#include "chapter2/paper/ch2paper.h"

namespace ch2 {

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to8(*this, out);
    keyAnswers9to11(*this, out);
    keyAnswers12to15(*this, out);
    keyAnswers16to18(*this, out);
    return out;
}

Paper generate() {
    Paper p;
    // The order decides which numbers of the sequence each problem receives.
    for (void (*set)(Paper&) : {setT1, SetT2, SetT3, SetT4, SetT5, setT6, setT7, setT8, setT9, setT10, setT11,
                                setT12, setT13, setT14, setT15, setT18, setT16_17})
        set(p);
    return p;
}

int maxPoints(int problem) { return ans::chapterPoints(problem); }

Score score(const Paper& p, const Answers& a) {
    using Scorer = int (*)(const Paper&, const Answers&, Score&);
    static constexpr Scorer kScorers[] = {scoreT1,  scoreT2,  scoreT3,  scoreT4,  scoreT5,
                                          scoreT6,  scoreT7,  scoreT8,  scoreT9,  scoreT10,
                                          scoreT11, scoreT12, scoreT13, scoreT14, scoreT15};
    // The knowledge point each of problems 1 to 15 counts towards, by its
    // number (none stands at 0).
    static constexpr int kPointOf[] = {0, 1, 1, 3, 2, 2, 1, 3, 1, 5, 4, 1, 3, 5, 3, 6};
    Score s = ans::scoreInOrder(p, a, kScorers);
    // Problems 16 to 18 reach only the total and the last knowledge point.
    const int geometry = ch2T16_17score(p, a, s);
    const int proof = ch2T18score(p, a, s);
    s.total += geometry + proof;
    for (std::size_t k = 1; k < std::size(kPointOf); ++k) s.ZsdScore[kPointOf[k]] += s.TScore[k];
    s.ZsdScore[7] = geometry + proof;
    return s;
}

const std::array<std::vector<std::string>, 19>& answerBoxes() {
    static const std::array<std::vector<std::string>, 19> boxes = [] {
        std::array<std::vector<std::string>, 19> b;
        for (int k = 1; k <= 5; ++k) b[k] = ans::arrayNames("TxtT2", k, k);
        b[6] = ans::arrayNames("TxtT2", 6, 7);
        b[7] = ans::arrayNames("TxtT2", 8, 8);
        b[8] = ans::arrayNames("TxtT2", 9, 12);
        b[9] = ans::arrayNames("TxtT2", 13, 16);
        b[10] = ans::arrayNames("TxtT2", 17, 22);
        b[11] = ans::arrayNames("TxtT2", 23, 39);
        b[12] = ans::arrayNames("TxtT2", 40, 48);
        b[13] = ans::arrayNames("TxtT2", 49, 57);
        b[14] = ans::arrayNames("TxtT2", 58, 59);
        b[15] = ans::arrayNames("TxtT2", 60, 60);
        b[16] = ans::arrayNames("TxtCh2T16", 0, 7);
        b[17] = ans::arrayNames("TxtCh2T17", 0, 4);
        b[18] = ans::arrayNames("TxtCh2T18", 0, 1);
        return b;
    }();
    return boxes;
}

}  // namespace ch2
