#pragma once
// State that the test, solution, proof and report windows pass to each other.
// All of it lives from program start to program end, starts zeroed/empty and
// is touched on the user-interface thread only.
//
// Arrays keep the 1-based indexes of the windows that use them: an array for
// slots 1..18 has 19 elements and element 0 is unused; (0 To 3)-style arrays
// are 0-based. Booleans are bool.
//
// Per-test records: each test window keeps its own points, knowledge-point
// sums, proof step order and start time, so generating or submitting one test
// never changes what another test's report or proof window reads:
//     alg::testRecord(alg::TestId::Ch2).TScore[k]
// Chapter-1 problem parameters that the comprehensive test also fills for the
// bank problems that share chapter-1 solution windows are kept once per
// source; a solution window reads the record of the window that opened it:
//     alg::ch1Shared(alg::Source::Chapter).Ch1T4Coef[i][j]
//     alg::ch1Shared(alg::Source::Comprehensive).Ch1T11Mat[4 * i + j]
#include <array>
#include <string>

#include "algebra/matrix.h"
#include "algebra/polynomial.h"

namespace alg {

enum class TestId { Ch1, Ch2, Ch3, Ch4, Ch5, Comprehensive };

struct TestRecord {
    // Points per problem slot of the last submission: slots 1..18 of a
    // chapter test (chapter 1 keeps problems 11, 12, 13 and 10 in slots 10,
    // 11, 12 and 13); bank problems 1..46 of the comprehensive test (its
    // zhTScore).
    std::array<int, 47> TScore{};
    // Points per knowledge point of the last submission (comprehensive test:
    // the six knowledge areas in 1..6).
    std::array<int, 9> ZsdScore{};   // 1..8
    // Points available per knowledge point on the submitted paper, where the
    // paper decides them (comprehensive test: its zhZsdMax, 1..6); 0 where the
    // test's maxima are fixed.
    std::array<int, 9> ZsdMax{};     // 1..8
    // StepOrder[p]: 0-based number of the proof step shown at display
    // position p, for p = 1..N; slots above N keep older values.
    std::array<int, 26> StepOrder{};  // 1..25
    // When the running paper was generated: milliseconds on the program's
    // monotonic clock (the clock survives midnight; tests replace it).
    long long StartTime = 0;
};
TestRecord& testRecord(TestId test);

// Shuffles the n steps (1..25) of a proof for display: position p = 1..n
// takes the k-th of the steps left, k = rnd::rndInt(left, 1), so the draws
// come in position order. The order goes into the test's StepOrder (the
// positions above n keep what an earlier paper left there) and is returned
// with 0 above n.
std::array<int, 26> drawStepOrder(TestId test, int n);

// Whose paper a solution window explains: its own chapter's test window or
// the comprehensive test's.
enum class Source { Chapter, Comprehensive };

// What the seven chapter-2 solution windows that also explain bank problems
// 3, 4, 20, 21, 31, 32 and 33 read, as the labels of their source show it.
// The chapter-2 generators fill the Chapter record, the comprehensive test's
// the Comprehensive one.
struct Ch2Shared {
    std::string T3Key;                   // "1" when the right side is B^s A^s, else "0"
    std::array<std::string, 2> T4Shape;  // shapes of A and B, "3*4"
    std::string T4Key;                   // "1" when both are the same square shape
    // n, |A|, k as written before "A" ("" for 1, "-" for -1), superscript "-1" or "*".
    std::array<std::string, 4> T7;
    std::array<std::string, 8> T9;       // A then B of AX = B, by rows, plain
    std::array<std::string, 9> T12;      // A by rows, blank-led (" 3", "-2")
    std::array<std::string, 10> T13;     // B by rows at 1..9, blank-led; 0 unused
    std::string T14Relation;             // what follows "A²" in the identity: "-2A-3E = O"
    std::string T14Params;               // "p1#p2#p3"
};
Ch2Shared& ch2Shared(Source source);

// 0/1 answers of chapter-4 geometry problem 16, (picture 0..7, question 0..3).
inline std::array<std::array<int, 4>, 8> T16Table{};

// Number of "," in s plus 1 (every character counts; "" gives 1).
int countItems(const std::string& s);

}  // namespace alg
