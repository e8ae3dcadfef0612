// What the chapter-3 paper hands its solution windows: for drawn papers,
// each window's input, through the problem's key functions, gives back what
// the sheet shows; names of no chapter-3 window get nothing.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch3::Paper;
using ch3::plain;
using scripted::captions;
using scripted::inputOf;
using Texts = std::vector<std::string>;

// Widens each number to long long and writes it with ch3::plain, so ranges of different integer
// types can be compared with captions. An empty range gives an empty list.
template <class Range>
Texts plainTexts(const Range& numbers) {
    Texts out;
    for (long long v : numbers) out.push_back(plain(v));
    return out;
}

template <class Range>
Texts texts(const Range& r) {
    return Texts(r.begin(), r.end());
}

// One window's input against the sheet: what the window would show, then
// the captions that show the same.
struct Check {
    // Only labels a failure. The lambdas name the window again when they fetch its input, so a
    // renamed window must be changed in both places.
    const char* window;
    // Must list its texts in the same order and number as sheet, because the two lists are
    // compared as wholes: a missing text fails just as a wrong one does.
    std::function<Texts(const Paper&)> shown;
    std::function<Texts(const Paper&)> sheet;
};

// One row for each of Frm3T1 to Frm3T15. The shown side starts from the window's input and works
// out the key again with the problem's own functions; the sheet side only reads captions. A wrong
// field in the input therefore shows up as a difference in the statement's texts or in the key.
const std::vector<Check>& checks() {
    static const std::vector<Check> all = {
        {"Frm3T1",
         [](const Paper& p) {
             const auto in = inputOf<ch3::T1Input>(p, "Frm3T1");
             return Texts{ch3::t1ClaimText(in.claim), ch3::t1Key(in.claim)};
         },
         [](const Paper& p) { return Texts{p.caption("LabT3102"), p.caption("LabT1Jd")}; }},
        {"Frm3T2",
         [](const Paper& p) {
             const auto in = inputOf<ch3::T2Input>(p, "Frm3T2");
             // The key depends on ops and form as well as on kind. The list has no text of their
             // own for these two, so an error in them can show only through the key.
             return Texts{ch3::t2KindText(in.kind), ch3::t2Key(in.kind, in.ops, in.form)};
         },
         [](const Paper& p) { return Texts{p.caption("LabT3202"), p.caption("LabT2Jd(3)")}; }},
        {"Frm3T3",
         [](const Paper& p) {
             const auto in = inputOf<ch3::T3Input>(p, "Frm3T3");
             return Texts{ch3::t3KindText(in.kind), ch3::t3Key(in.kind)};
         },
         [](const Paper& p) { return Texts{p.caption("LabT3302"), p.caption("LabT3Jd")}; }},
        {"Frm3T4",
         [](const Paper& p) {
             const auto in = inputOf<ch3::T4Input>(p, "Frm3T4");
             // The key follows from rank and order alone, so m and n are checked just by the shape
             // text.
             return Texts{ch3::shapeText(in.m, in.n), plain(in.rank), plain(in.order), ch3::t4Key(in.rank, in.order)};
         },
         [](const Paper& p) {
             return Texts{p.caption("LabT3402"), p.caption("LabT3405"), p.caption("LabT3407"), p.caption("LabT4Jd")};
         }},
        {"Frm3T5", [](const Paper& p) { return Texts{ch3::t5Key(inputOf<ch3::T5Input>(p, "Frm3T5").relation)}; },
         [](const Paper& p) { return Texts{p.caption("LabT5Jd")}; }},
        {"Frm3T6", [](const Paper& p) { return Texts{ch3::t6Key(inputOf<ch3::T6Input>(p, "Frm3T6").rank)}; },
         [](const Paper& p) { return Texts{p.caption("LabT3611")}; }},
        {"Frm3T7", [](const Paper& p) { return Texts{ch3::t7Key(inputOf<ch3::T7Input>(p, "Frm3T7").homogeneous)}; },
         [](const Paper& p) { return Texts{p.caption("LabT7Jd")}; }},
        {"Frm3T8",
         [](const Paper& p) {
             const auto in = inputOf<ch3::T8Input>(p, "Frm3T8");
             Texts out = plainTexts(in.a);
             // B is not part of the input but is worked out from a, variant and left. Its nine
             // numbers follow A's nine, to match LabT2802(0) to (17) on the sheet.
             for (const std::string& t : plainTexts(ch3::t8B(in.a, in.variant, in.left))) out.push_back(t);
             for (const std::string& t : ch3::t8Key(in.variant)) out.push_back(t);
             // The variant's number comes after the nine entries of the key because the sheet
             // keeps it as the tenth key label, LabT8Jd(9).
             out.push_back(plain(in.variant));
             out.push_back(ch3::t8Relation(in.left));
             return out;
         },
         [](const Paper& p) {
             Texts out = captions(p, "LabT2802", 0, 18);
             for (const std::string& t : captions(p, "LabT8Jd", 0, 10)) out.push_back(t);
             out.push_back(p.caption("LabT2812"));
             return out;
         }},
        {"Frm3T9",
         [](const Paper& p) {
             const auto in = inputOf<ch3::T9Input>(p, "Frm3T9");
             // The key function returns a number here, not a text as in the problems before, so it
             // goes through plain too.
             return Texts{plain(in.a), plain(in.b), ch3::t9Relation(in.kind), plain(ch3::t9Key(in.a, in.b, in.kind))};
         },
         [](const Paper& p) {
             return Texts{p.caption("LabT3902"), p.caption("LabT3904"), p.caption("LabT3906"), p.caption("LabT9Jd(0)")};
         }},
        {"Frm3T10",
         [](const Paper& p) {
             const auto in = inputOf<ch3::T10Input>(p, "Frm3T10");
             return Texts{ch3::shapeText(in.m, in.n), plain(in.k), plain(ch3::t10Key(in.m, in.n, in.k))};
         },
         [](const Paper& p) { return Texts{p.caption("LabT31002"), p.caption("LabT31004"), p.caption("LabT10Jd(0)")}; }},
        {"Frm3T11",
         [](const Paper& p) {
             const auto a = inputOf<ch3::T11Input>(p, "Frm3T11").a;
             Texts out = plainTexts(a);
             // The entries of the key are texts already and are added as they stand; only the
             // matrix itself needs plainTexts.
             for (const std::string& t : ch3::t11Key(a)) out.push_back(t);
             return out;
         },
         [](const Paper& p) {
             Texts out = captions(p, "LabT21102", 0, 12);
             for (const std::string& t : captions(p, "LabT11Jd", 0, 12)) out.push_back(t);
             return out;
         }},
        {"Frm3T12",
         [](const Paper& p) {
             const auto a = inputOf<ch3::T12Input>(p, "Frm3T12").a;
             const ch3::T12Key key = ch3::t12Key(a);
             Texts out = plainTexts(a);
             for (const std::string& t : key.echelon) out.push_back(t);
             // The rank follows the 20 echelon entries as LabTJd(20), which is why the sheet side
             // reads 21 key captions.
             out.push_back(plain(key.rank));
             return out;
         },
         [](const Paper& p) {
             Texts out = captions(p, "LabT21202", 0, 20);
             for (const std::string& t : captions(p, "LabTJd", 0, 21)) out.push_back(t);
             return out;
         }},
        {"Frm3T13",
         [](const Paper& p) {
             const auto a = inputOf<ch3::T13Input>(p, "Frm3T13").a;
             // The reduced matrix has three rows of six entries in one flat list, so the right
             // half of row r starts at 6 * r + 3. The middle entry of the inverse, k = 4, is at 6
             // * 1 + 3 + 1 = 10, and the last, k = 8, at 12 + 3 + 2 = 17.
             const auto reduced = ch3::t13Reduced(a);
             Texts out = plainTexts(a);
             // The inverse is the right half of (A, E) reduced.
             for (int k = 0; k < 9; ++k) out.push_back(reduced[6 * (k / 3) + 3 + k % 3]);
             return out;
         },
         [](const Paper& p) {
             // The labels of A are numbered from 1 to 9, while those of the key start at 0.
             Texts out = captions(p, "LabT21205", 1, 9);
             for (const std::string& t : captions(p, "LabT13Jd", 0, 9)) out.push_back(t);
             return out;
         }},
        {"Frm3T14",
         [](const Paper& p) {
             const auto ab = inputOf<ch3::T14Input>(p, "Frm3T14").ab;
             Texts out = plainTexts(ab);
             // The whole array ab goes into the key function, which gives six texts for its 15
             // numbers.
             for (const std::string& t : ch3::t14Key(ab)) out.push_back(t);
             return out;
         },
         [](const Paper& p) {
             Texts out = captions(p, "LabT1401", 0, 15);
             for (const std::string& t : captions(p, "LabT14Jd", 0, 6)) out.push_back(t);
             return out;
         }},
        {"Frm3T15",
         [](const Paper& p) {
             const auto m = inputOf<ch3::T15Input>(p, "Frm3T15").m;
             Texts out;
             // This input holds its matrix as separate rows. They are joined one after another to
             // match the sheet's single run of labels, LabT21501(16) to (30), so the first cell of
             // the first row stands against label 16.
             for (const auto& row : m)
                 for (const std::string& t : plainTexts(row)) out.push_back(t);
             for (const std::string& t : ch3::t15Key(m)) out.push_back(t);
             return out;
         },
         [](const Paper& p) {
             Texts out = captions(p, "LabT21501", 16, 15);
             for (const std::string& t : captions(p, "LabT15Jd", 0, 12)) out.push_back(t);
             return out;
         }},
    };
    return all;
}

TEST(Ch3SolutionInputs, EveryWindowsInputShowsWhatTheSheetShows) {
    for (std::uint64_t seed : {1u, 7u, 19u, 64u, 250u, 977u}) {
        // Seeding before each paper makes a failure repeatable from the seed in its message. Both
        // sides then read the same paper, so no draw can come between them.
        rnd::seed(seed);
        const Paper p = ch3::generate();
        for (const Check& c : checks()) EXPECT_EQ(c.shown(p), c.sheet(p)) << c.window << " seed " << seed;
    }
}

TEST(Ch3SolutionInputs, OtherNamesGetNothing) {
    rnd::seed(5);
    const Paper p = ch3::generate();
    // Frm3T0 and Frm3T16 lie just outside the range of 1 to 15, Frm4T1 has another chapter's
    // number, and frm3t1 shows that case counts. Form30 is the sheet itself, not a solution
    // window.
    for (const char* name : {"Frm3T16", "Frm3T0", "Frm4T1", "frm3t1", "Form30", ""})
        EXPECT_FALSE(ch3::solutionInput(p, name).has_value()) << name;
}

}  // namespace
