// What the teacher program trusts of a stored result: a paper of its user
// and Testid that gives its score and rates, the first stored on its draw.
#include "records/core/papers.h"

#include <gtest/gtest.h>

#include "tests/records/seed/answer_sets.h"

namespace {

using rectest::asStored;

TEST(RecordsPapers, OnlyTheFirstResultOnADrawCounts) {
  const rec::StoredTest t = rec::StoredTest::Ch2;
  const ans::Answers some = rectest::rightAnswers(t, 5, {1, 2, 11});
  const rectest::PaperKeys keys = rectest::paperKeys(t, 5);
  const ans::Answers all(keys.keys.begin(), keys.keys.end());
  const rec::Rescored first = rec::rescore(t, 5, some), again = rec::rescore(t, 5, all);
  ASSERT_LT(first.total, again.total);
  const QString seed = rec::seedText(5);
  // The same draw stored again an hour later with every key, and by another
  // student (his own paper) at that hour.
  rec::PaperCheck check(t, {{"2024001", "2026-01-05 11:00:00", seed, rec::answersText(all)},
                            {"2024001", "2026-01-05 10:00:00", seed, rec::answersText(some)},
                            {"2024002", "2026-01-05 11:00:00", seed, rec::answersText(all)}});
  EXPECT_FALSE(check.trusted("2024001", "2026-01-05 11:00:00", again.total, asStored(again.rates)));
  EXPECT_TRUE(check.trusted("2024001", "2026-01-05 10:00:00", first.total, asStored(first.rates)));
  EXPECT_TRUE(check.trusted("2024002", "2026-01-05 11:00:00", again.total, asStored(again.rates)));
}

TEST(RecordsPapers, ATextThatIsNoSeedOrNoAnswersGivesNoScore) {
  EXPECT_EQ(rec::seedOf(QStringLiteral("18446744073709551615")), 18446744073709551615ULL);
  for (const char* bad : {"", "-1", "+1", " 1", "0x1", "1e3", "18446744073709551616", "１"})
    EXPECT_FALSE(rec::seedOf(QString::fromUtf8(bad))) << bad;
  const ans::Answers typed{{"Text6", " 1 "}, {"TxtT2(3)", "1/2"}, {"TxtT2(4)", "\"引号\"\\"}, {"Text7", ""}};
  EXPECT_EQ(rec::answersOf(rec::answersText(typed)),
            (ans::Answers{{"Text6", " 1 "}, {"TxtT2(3)", "1/2"}, {"TxtT2(4)", "\"引号\"\\"}}));
  for (const char* bad : {"", "{", "[]", "{\"a\": 1}", "\"a\""})
    EXPECT_FALSE(rec::answersOf(QString::fromUtf8(bad))) << bad;
  // A row whose seed or answers cannot be read is trusted for nothing.
  const rec::Rescored empty = rec::rescore(rec::StoredTest::Ch1, 3, {});
  rec::PaperCheck check(rec::StoredTest::Ch1, {{"2024001", "t", "x", "{}"}, {"2024001", "t", "3", "["}});
  EXPECT_FALSE(check.trusted("2024001", "t", empty.total, asStored(empty.rates)));
}

}  // namespace
