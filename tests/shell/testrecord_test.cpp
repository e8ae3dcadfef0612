// Each test keeps its own record: what one test's submission writes another
// test's report never reads.
#include <gtest/gtest.h>

#include "shell/testrecord.h"

namespace {

TEST(TestRecords, EachTestKeepsItsOwn) {
  shell::testRecord(shell::TestId::Ch2).TScore[18] = 5;
  shell::testRecord(shell::TestId::Comprehensive).ZsdScore[6] = 12;
  EXPECT_EQ(shell::testRecord(shell::TestId::Ch2).TScore[18], 5);
  EXPECT_EQ(shell::testRecord(shell::TestId::Ch4).TScore[18], 0);
  EXPECT_EQ(shell::testRecord(shell::TestId::Ch5).ZsdScore[6], 0);
  EXPECT_EQ(&shell::testRecord(shell::TestId::Ch1), &shell::testRecord(shell::TestId::Ch1));
  shell::testRecord(shell::TestId::Ch2) = {};
  shell::testRecord(shell::TestId::Comprehensive) = {};
}

}  // namespace
