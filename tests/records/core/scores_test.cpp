/*
 * Checks that storeResult writes a finished test into the table of that test, and that it reports
 * a refusal or a failed write. The first two tests call it in this process; the last starts two
 * helper processes that submit into one database file.
 */
#include "records/core/scores.h"

#include <QProcess>

#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

TEST_F(RecordsTest, ResultGoesIntoItsTestsTableWithRates) {
  putUser(QStringLiteral("2001"), 0, QStringLiteral("pw"));
  const rec::Actor a = rec::login(*db, QStringLiteral("2001"), QStringLiteral("pw")).actor;
  // The seven rates fill T1_1 to T1_6 and then T1_0: the fourth, 12.5, lands in T1_4, the missing
  // sixth becomes NULL, and the last, 80, lands in T1_0.
  rec::StoredResult r{rec::StoredTest::Ch1,
                      QStringLiteral("2026-01-05 10:30:00"),
                      83,
                      {100.0, 50.0, 0.0, 12.5, 100.0, std::nullopt, 80.0}};
  ASSERT_TRUE(rec::storeResult(*db, a, r).ok);
  rec::Result row =
      db->query(QStringLiteral("SELECT Userid, Testid, Score, T1_1, T1_4, T1_6, T1_0 FROM exam_analyse_01"));
  ASSERT_TRUE(row.ok);
  ASSERT_EQ(row.rows.size(), 1u);
  const rec::Row& x = row.rows[0];
  EXPECT_EQ(x[0].toString(), QStringLiteral("2001"));
  EXPECT_EQ(x[1].toString(), QStringLiteral("2026-01-05 10:30:00"));
  EXPECT_DOUBLE_EQ(x[2].toDouble(), 83);
  EXPECT_DOUBLE_EQ(x[3].toDouble(), 100);
  EXPECT_DOUBLE_EQ(x[4].toDouble(), 12.5);
  EXPECT_TRUE(x[5].isNull());
  EXPECT_DOUBLE_EQ(x[6].toDouble(), 80);
  // A default actor has not logged in, so the same result is refused.
  rec::Actor nobody;
  EXPECT_FALSE(rec::storeResult(*db, nobody, r).ok);
}

TEST_F(RecordsTest, FailedWriteSaysSo) {
  putUser(QStringLiteral("2001"), 0);
  rec::Actor a;
  a.StuID = QStringLiteral("2001");
  a.verified = true;
  // The actor is verified, so it is the missing table that makes the write fail.
  ASSERT_TRUE(db->exec(QStringLiteral("DROP TABLE exam_analyse_03")).ok);
  const rec::Outcome o = rec::storeResult(*db, a, {rec::StoredTest::Ch3, QStringLiteral("t"), 1, {}});
  EXPECT_FALSE(o.ok);
  EXPECT_FALSE(o.message.isEmpty());
}

TEST_F(RecordsTest, TwoProcessesSubmitIntoOneFile) {
  if (db->engine() != rec::Engine::SQLite) GTEST_SKIP() << "one file is a SQLite matter";
  putUser(QStringLiteral("A"), 0);
  putUser(QStringLiteral("B"), 0);
  QProcess a, b;
  a.start(QStringLiteral(RECORDS_TOOL),
          {QStringLiteral("submit"), settings.sqlitePath, QStringLiteral("A"), QStringLiteral("500")});
  // Started before the wait on the first, so that the two runs can overlap.
  b.start(QStringLiteral(RECORDS_TOOL),
          {QStringLiteral("submit"), settings.sqlitePath, QStringLiteral("B"), QStringLiteral("500")});
  ASSERT_TRUE(a.waitForFinished(120000));
  ASSERT_TRUE(b.waitForFinished(120000));
  EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
  EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
  EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 1000);
  // Of 1000 rows, 500 for A leave 500 for B.
  EXPECT_EQ(count(QStringLiteral("exam_analyse_01"), QStringLiteral(" WHERE Userid = 'A'")), 500);
}

}  // namespace
