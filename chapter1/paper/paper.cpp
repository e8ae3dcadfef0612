// The chapter-1 paper as a whole: the order of the generators, the slots of
// the points and the knowledge-point sums.
//
// Scoring: a box earns its points only when its whole text is what the key
// asks for: an empty box, a box of blanks, a text that is no number where a
// number is asked ("abc", "1abc", "1/2/3") and a fraction with a zero
// denominator never do, also where the key is 0; blanks around an answer and
// full-width forms never matter; a whole-number key is matched by whole
// values only, and a typed number of any size is read without overflow. The
// texts are read by the answer library (answer.h).
#include "chapter1/paper/ch1paper.h"

namespace ch1 {

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> out;
    keyAnswers1to5(*this, out);
    keyAnswers6to10(*this, out);
    keyAnswers11to15(*this, out);
    keyAnswers16to18(*this, out);
    return out;
}

Paper generate() {
    Paper p;
    // The order decides which numbers of the sequence each problem receives.
    for (void (*set)(Paper&) : {setT1, setT2, setT3, setT4, setT5, setT6, setT7, setT8, setT9, setT10, setT11, setT12,
                                setT13, setT14, setT15, setT16, setT17, setT18})
        set(p);
    return p;
}

namespace {

// Problem of each TScore slot 1..18: the records and the report read
// problems 11, 12, 13 and 10 from slots 10 to 13.
constexpr int kProblemInSlot[19] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10, 14, 15, 16, 17, 18};

// Knowledge point of each problem 1..18.
constexpr int kPointOf[19] = {0, 1, 2, 3, 6, 3, 1, 2, 2, 4, 5, 5, 6, 2, 4, 6, 7, 7, 7};

}  // namespace

int slotOf(int problem) {
    for (int slot = 1; slot <= 18; ++slot)
        if (kProblemInSlot[slot] == problem) return slot;
    return problem;
}

int knowledgePointOf(int problem) { return problem >= 1 && problem <= 18 ? kPointOf[problem] : 0; }

int maxPoints(int problem) { return ans::chapterPoints(problem); }

Score score(const Paper& p, const Answers& a) {
    using Scorer = int (*)(const Paper&, const Answers&, Score&);
    // In slot order (kProblemInSlot), which is also the order of the marks.
    static constexpr Scorer kScorers[] = {scoreT1,  scoreT2,  scoreT3,  scoreT4,  scoreT5,  scoreT6,
                                          scoreT7,  scoreT8,  scoreT9,  scoreT11, scoreT12, scoreT13,
                                          scoreT10, scoreT14, scoreT15, scoreT16, scoreT17, scoreT18};
    Score s = ans::scoreInOrder(p, a, kScorers);
    for (int slot = 1; slot <= 18; ++slot) s.ZsdScore[kPointOf[kProblemInSlot[slot]]] += s.TScore[slot];
    return s;
}

const std::array<std::vector<std::string>, 19>& answerBoxes() {
    static const std::array<std::vector<std::string>, 19> boxes = {{
        {},
        {"Text6"},
        {"Text7"},
        {"Text8"},
        {"Text9"},
        {"Text10"},
        {"Text5"},
        {"Text11"},
        {"Text12"},
        {"Text13"},
        {"Text19"},
        {"Text1"},
        {"Text14", "Text15", "Text16"},
        {"Text17", "Text18"},
        {"Text20"},
        {"Text21", "Text22", "Text23"},
        {"Txtch1T16(0)", "Txtch1T16(1)"},
        {"Txtch1T17(0)", "Txtch1T17(1)"},
        {"Txtch1T18"},
    }};
    return boxes;
}

}  // namespace ch1
