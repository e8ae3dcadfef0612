#pragma once
// What the tests of the bank families share without the window: the names a
// paper test reads with (scripted draws, captions, boxes), each bank
// problem's scorer, and the checks every family makes alike: a bank problem
// draws as its chapter problem on the same sequence, the keys a paper lists
// earn every point, and hostile texts earn nothing but what their ASCII
// twins earn. A test file takes them with `using namespace zhtest;`.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"
#include "tests/comprehensive/zh_seeds.h"
#include "tests/tools/scripted_draws.h"

namespace zhtest {

using scripted::box;
using scripted::captions;
using scripted::operator+;  // one script after another
using scripted::run;
using scripted::u;
using zh::Paper;
using Strings = std::vector<std::string>;

using Scorer = int (*)(const Paper&, const ans::Answers&, ans::Score&);

// Bank problem k's scorer as the bank table files it: a scorer filed under
// another problem fails that problem's tests.
inline Scorer scorer(int k) { return zh::bank(k).score; }

// Texts typed into answer boxes, by box number.
using Boxes = std::map<int, std::string>;

inline ans::Answers answers(const Boxes& typed) {
    ans::Answers a;
    for (const auto& [i, text] : typed) a[box(i)] = text;
    return a;
}

// What a student who knows every key of paper p types.
inline ans::Answers keysTyped(const Paper& p) {
    const auto keys = p.keyAnswers();
    return ans::Answers(keys.begin(), keys.end());
}

// The points of problems first..last for these answers, in bank order, and
// the marks their scorers set.
struct Scored {
    std::vector<int> points;
    ans::Score s;
};
inline Scored scoreAll(const Paper& p, const ans::Answers& a, int first, int last) {
    Scored r;
    for (int k = first; k <= last; ++k) r.points.push_back(scorer(k)(p, a, r.s));
    return r;
}

// A bank problem and its chapter problem, each drawing on the sequence as
// it stands and giving back what it drew.
template <class Drawn>
struct SameDraw {
    int k;
    std::function<Drawn()> bank, chapter;
};

// From the same seed each bank problem draws its chapter problem's numbers,
// and as many of them (the next draw agrees too), so that the chapter
// papers stay as they were.
template <class Drawn, std::size_t n>
void expectTheChapterDraws(const SameDraw<Drawn> (&pairs)[n]) {
    for (const SameDraw<Drawn>& pair : pairs)
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            rnd::seed(seed);
            const Drawn bank = pair.bank();
            const double bankNext = rnd::U();
            rnd::seed(seed);
            EXPECT_EQ(bank, pair.chapter()) << "problem " << pair.k << " seed " << seed;
            EXPECT_EQ(rnd::U(), bankNext) << "problem " << pair.k << " seed " << seed;
        }
}

// On the papers of seeds 1..200 the keys each lists earn these problems
// `points`, drawn or not: every box the keys fill turns green, and a box
// they leave empty (one the drawn numbers leave unused) is not scored.
// `more` checks what else a family's keys promise on the paper.
inline void expectKeysEarnEveryPoint(const std::set<int>& problems, int points,
                                     const std::function<void(const Paper&)>& more = {}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Paper p = paperOf(seed);
        const ans::Answers keys = keysTyped(p);
        for (int k : problems) {
            ans::Score s;
            EXPECT_EQ(scorer(k)(p, keys, s), points) << "problem " << k;
            for (const std::string& b : zh::answerBoxes(k)) {
                if (keys.count(b)) {
                    EXPECT_TRUE(s.right(b)) << b;
                } else {
                    EXPECT_FALSE(s.scored(b)) << b;
                }
            }
        }
        if (more) more(p);
    }
}

// A text in every box of problems first..last, on the papers of seeds
// 1..30: each problem earns what the text's ASCII twin earns where
// twin(k, text) gives one (the same reading of a full-width form), and
// nothing where it gives "".
inline void expectHostileTextsEarnNothing(int first, int last, const Strings& texts,
                                          const std::function<std::string(int k, const std::string&)>& twin) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Paper p = paperOf(seed);
        for (const std::string& t : texts)
            for (int k = first; k <= last; ++k) {
                const std::string same = twin(k, t);
                ans::Answers typed, ascii;
                for (int i = zh::bank(first).firstBox; i <= zh::bank(last).lastBox; ++i) {
                    typed[box(i)] = t;
                    ascii[box(i)] = same;
                }
                ans::Score s, s2;
                EXPECT_EQ(scorer(k)(p, typed, s), same.empty() ? 0 : scorer(k)(p, ascii, s2))
                    << "seed " << seed << " problem " << k << " <" << t.substr(0, 20) << ">";
            }
    }
}

}  // namespace zhtest
