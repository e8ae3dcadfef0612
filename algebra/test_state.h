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

struct Ch1Shared {
    std::array<long long, 16> Ch1Key{};                   // 1..15
    std::array<int, 5> Ch1T1Perm{};                       // 1..4
    std::array<std::array<int, 5>, 4> Ch1T4Coef{};        // (1..3, 1..4); column 4 unused
    std::array<int, 10> Ch1T6Perm{};                      // 1..Ch1T6N
    int Ch1T6N = 0;                                       // 5..8
    std::array<int, 4> Ch1T8Perm{};                       // 1..3
    std::array<std::array<int, 3>, 3> Ch1T9Mat{};         // (0..2, 0..2)
    std::array<int, 16> Ch1T11Mat{};                      // row i, column j at 4i + j
    FracMatrix Ch1T11Det = FracMatrix(4, std::vector<std::string>(4));  // (0..3, 0..3)
    std::array<std::array<int, 5>, 4> Ch1T12Aug{};        // (1..3, 1..4)
    std::array<std::string, 4> Ch1T12Ans{};               // 1..3, reduced FracStr
    std::array<std::array<long long, 5>, 5> Ch1T13Coef{}; // (1..4, 1..4)
    std::array<std::array<int, 5>, 5> Ch1T13Mask{};       // (1..4, 1..4)
    std::array<std::array<int, 5>, 25> Perm4Table{};      // (1..24, 1..4)
    std::array<int, 25> Ch1T13Terms{};                    // 1..Ch1T13TermCount
    int Ch1T13TermCount = 0;
    std::array<std::array<long long, 4>, 4> Form10Mat4{}; // (0..3, 0..3)
    std::array<std::array<long long, 3>, 3> Form10Mat3{}; // (0..2, 0..2)
};
Ch1Shared& ch1Shared(Source source);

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

// What the ten chapter-3 solution windows that also explain bank problems 5,
// 6, 7, 22, 23, 24, 34, 35, 36 and 37 read, as the labels of their source
// show it. The chapter-3 generators fill the Chapter record, the
// comprehensive test's the Comprehensive one.
struct Ch3Shared {
    std::string T2Key;                   // "1" when the drawn statement is true
    std::array<std::string, 3> T4;       // shape "m*n", the rank, the order k of the minors
    std::string T4Key;                   // "1" when k = rank + 1
    std::string T5Key;                   // "1" when the drawn relation is " < "
    std::string T6Rank;                  // the rank shown in the solution
    std::string T7Key;                   // the key text of the solvability condition
    std::array<std::string, 3> T9;       // R(A), R(B), the bounded expression ("R(A , B) ≤ ")
    std::string T9Key;                   // the bound
    std::array<std::string, 12> T11;     // A (3x4) by rows
    std::array<std::string, 12> T11Jd;   // its reduced row echelon form by rows
    std::array<std::string, 20> T12;     // A (4x5) by rows
    std::array<std::string, 21> T12Jd;   // its row echelon form by rows, then the rank
    std::array<std::string, 15> T14;     // A (3x3) then B (3x2) by rows
    std::array<std::string, 6> T14Jd;    // X = A^-1 B by rows
    std::array<std::string, 27> T15Jd;   // two basis vectors, a particular solution, the augmented matrix
};
Ch3Shared& ch3Shared(Source source);

// 0/1 answers of chapter-4 geometry problem 16, (picture 0..7, question 0..3).
inline std::array<std::array<int, 4>, 8> T16Table{};

// Sets Ch1T13Terms[1..24] and Ch1T13TermCount to 0, then writes the 24
// permutations of 1..4 into Perm4Table in their fixed order (1432 before
// 1423 in rows 5 and 6). Without an argument: the chapter-1 record.
void initPerm4(Ch1Shared& s);
void initPerm4();

// Number of "," in s plus 1 (every character counts; "" gives 1).
int countItems(const std::string& s);

}  // namespace alg
