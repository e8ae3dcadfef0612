// Shared test state: per-test records stay apart, the permutation table, the
// comprehensive-test flags and the comma-list count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "algebra/test_state.h"

namespace {

TEST(CountItems, CountsEveryComma) {
    EXPECT_EQ(alg::countItems(""), 1);
    EXPECT_EQ(alg::countItems("3"), 1);
    EXPECT_EQ(alg::countItems("1,2,3"), 3);
    EXPECT_EQ(alg::countItems(",,,"), 4);
    EXPECT_EQ(alg::countItems("1, ,2,"), 4);
    EXPECT_EQ(alg::countItems("1，2"), 1);  // a full-width comma is no separator
}

TEST(InitPerm4, TableAndReset) {
    alg::Ch1Shared& s = alg::ch1Shared(alg::Source::Chapter);
    s.Ch1T13TermCount = 5;
    s.Ch1T13Terms[3] = 17;
    alg::initPerm4();
    EXPECT_EQ(s.Ch1T13TermCount, 0);
    EXPECT_EQ(s.Ch1T13Terms[3], 0);
    EXPECT_EQ(s.Perm4Table[5][2], 4);
    EXPECT_EQ(s.Perm4Table[6][2], 4);
    EXPECT_EQ(s.Perm4Table[5][3], 3);
    EXPECT_EQ(s.Perm4Table[6][3], 2);
    // Every row is a permutation of 1..4 and no two rows are equal.
    std::set<std::array<int, 4>> seen;
    for (int k = 1; k <= 24; ++k) {
        std::array<int, 4> row{s.Perm4Table[k][1], s.Perm4Table[k][2], s.Perm4Table[k][3],
                               s.Perm4Table[k][4]};
        std::array<int, 4> sorted = row;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 4>{1, 2, 3, 4})) << "row " << k;
        seen.insert(row);
    }
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(s.Perm4Table[1], (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(s.Perm4Table[24], (std::array<int, 5>{0, 4, 3, 2, 1}));
}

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


TEST(Ch1Shared, SourcesKeptApart) {
    alg::ch1Shared(alg::Source::Comprehensive).Ch1T4Coef[2][3] = -7;
    alg::ch1Shared(alg::Source::Comprehensive).Ch1T6N = 8;
    EXPECT_EQ(alg::ch1Shared(alg::Source::Chapter).Ch1T4Coef[2][3], 0);
    EXPECT_EQ(alg::ch1Shared(alg::Source::Chapter).Ch1T6N, 0);
    EXPECT_EQ(alg::ch1Shared(alg::Source::Comprehensive).Ch1T11Det.size(), 4u);
}

}  // namespace
