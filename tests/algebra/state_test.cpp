// Shared test state: per-test records stay apart, and the comma-list count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "algebra/test_state.h"

namespace {

// The count is the number of commas plus one and ignores what stands between them, so an empty
// text counts as one item and ",,," as four.
TEST(CountItems, CountsEveryComma) {
    EXPECT_EQ(alg::countItems(""), 1);
    EXPECT_EQ(alg::countItems("3"), 1);
    EXPECT_EQ(alg::countItems("1,2,3"), 3);
    EXPECT_EQ(alg::countItems(",,,"), 4);
    EXPECT_EQ(alg::countItems("1, ,2,"), 4);
    EXPECT_EQ(alg::countItems("1，2"), 1);  // a full-width comma is no separator
}

// Repeated calls for one id return the same object, so a write through the reference lasts.
// Entries nobody wrote are expected to read 0.
TEST(TestRecords, EachTestKeepsItsOwn) {
    alg::testRecord(alg::TestId::Ch2).TScore[18] = 5;
    alg::testRecord(alg::TestId::Ch3).StepOrder[1] = 7;
    alg::testRecord(alg::TestId::Comprehensive).ZsdScore[6] = 12;
    EXPECT_EQ(alg::testRecord(alg::TestId::Ch2).TScore[18], 5);
    EXPECT_EQ(alg::testRecord(alg::TestId::Ch4).TScore[18], 0);
    EXPECT_EQ(alg::testRecord(alg::TestId::Ch2).StepOrder[1], 0);
    EXPECT_EQ(alg::testRecord(alg::TestId::Ch5).ZsdScore[6], 0);
    EXPECT_EQ(&alg::testRecord(alg::TestId::Ch1), &alg::testRecord(alg::TestId::Ch1));
}


}  // namespace
