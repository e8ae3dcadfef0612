#pragma once
// What each test keeps of its last submission, apart from every other test:
// the points its report and the records read, and when its running paper
// was generated. Generating or submitting one test never changes what
// another test's windows read:
//     shell::testRecord(shell::TestId::Ch2).TScore[k]
// Arrays keep the 1-based slots of the windows that use them (element 0
// unused). The records live as long as the program, on the user-interface
// thread.
#include <array>

namespace shell {

enum class TestId { Ch1, Ch2, Ch3, Ch4, Ch5, Comprehensive };

struct TestRecord {
    // Points per problem slot of the last submission: slots 1..18 of a
    // chapter test (chapter 1 keeps problems 11, 12, 13 and 10 in slots 10,
    // 11, 12 and 13); bank problems 1..46 of the comprehensive test (its
    // zhTScore).
    std::array<int, 47> TScore{};
    // Points per knowledge point of the last submission (comprehensive test:
    // the six knowledge areas in 1..6).
    std::array<int, 9> ZsdScore{};  // 1..8
    // Points available per knowledge point on the submitted paper, where the
    // paper decides them (comprehensive test: its zhZsdMax, 1..6); 0 where the
    // test's maxima are fixed.
    std::array<int, 9> ZsdMax{};    // 1..8
    // When the running paper was generated: milliseconds on the program's
    // monotonic clock (the clock survives midnight; tests replace it).
    long long StartTime = 0;
};
TestRecord& testRecord(TestId test);

// Whose paper a solution window explains: its own chapter's test window or
// the comprehensive test's.
enum class Source { Chapter, Comprehensive };

}  // namespace shell
