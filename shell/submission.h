#pragma once
// What a scored paper hands on: one value, made by the test window's frame at
// submit and given to the window's report, to the scored hook (the records
// store it) and to whatever the student opens from it later. Nothing holds it
// for others to find; each test window keeps its own last one, so a test's
// report never shows another test's points:
//     const shell::Submission& s = *form20->lastSubmission();   s.TScore[k]
// Arrays keep the 1-based slots of the windows that use them (element 0
// unused).
#include <QString>
#include <array>
#include <cstdint>

#include "answers/answer.h"

namespace shell {

enum class TestId { Ch1, Ch2, Ch3, Ch4, Ch5, Comprehensive };

// Whose paper a solution window explains: its own chapter's test window or
// the comprehensive test's.
enum class Source { Chapter, Comprehensive };

// The student logged in to the records; all empty when nobody is (the
// student practises).
struct Student {
  QString StuID, StuName, StuClass;
};

struct Submission {
  shell::TestId test = shell::TestId::Ch1;
  Student student;
  int TestScore = 0;  // the total
  // Points per problem slot: slots 1..18 of a chapter test (chapter 1 keeps
  // problems 11, 12, 13 and 10 in slots 10, 11, 12 and 13); bank problems
  // 1..46 of the comprehensive test (its zhTScore).
  std::array<int, 47> TScore{};
  // Points per knowledge point (comprehensive test: the six knowledge areas
  // in 1..6).
  std::array<int, 9> ZsdScore{};  // 1..8
  // Points available per knowledge point on this paper, where the paper
  // decides them (comprehensive test: its zhZsdMax, 1..6); 0 where the test's
  // maxima are fixed.
  std::array<int, 9> ZsdMax{};  // 1..8
  // When the paper was generated and when it was submitted, as the clock
  // writes a date and time (clk::dateTimeText()).
  QString TestDate, SubmitDate;
  // The seed the generate took (rnd::randomize()). The paper library draws
  // the same paper again from it: rnd::seed(seed), then the test's
  // generate(); chapter 1 first draws its token, rnd::rndInt(10000, 0).
  std::uint64_t seed = 0;
  // Every answer box of the sheet by name, as typed.
  ans::Answers answers;
};

}  // namespace shell
