/*
 * Runs the user and class deletion services against a real test database and counts rows or
 * compares checksums afterwards. The fixture gives three students one row in each table of
 * rec::deletionOrder(), so a table the deletion skips shows up as a leftover row. Successful
 * deletions are judged by rowsOf(), refused or failed ones by checksum() taken before and after
 * the call. The failure test breaks one statement or one table at a time and expects the whole
 * deletion to be undone.
 */
#include <functional>

#include "records/core/deletion.h"

#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

class DeletionTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // A fatal failure in the base SetUp() only returns from that function, so without this check
    // the lines below would use a fixture that is not ready.
    if (HasFatalFailure()) return;
    root = rootActor();
    for (const char* id : {"2001", "2002", "2003"}) {
      putUser(QString::fromLatin1(id), 0);
      // The three tables left out here get their row from putUser() or the direct inserts, which
      // gives every student 1 + 17 + 1 + 1 = 20 rows.
      for (std::string_view t : rec::deletionOrder())
        if (t != rec::kUserInfo && t != rec::kExamScore && t != rec::kPapers)
          putResult(rec::sqlName(t), QString::fromLatin1(id), 60);
      ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO exam_score (Userid) VALUES (?)"), {QString::fromLatin1(id)}).ok);
      ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO exam_paper (Userid, TestTable, Testid, Seed, Answers) "
                                          "VALUES (?, 'exam_analyse_01', '2026-01-05 09:00:00', '1', '{}')"),
                           {QString::fromLatin1(id)})
                      .ok);
    }
    // Same department but another class, and no results: this user owns a single row, which a
    // class deletion must leave alone.
    putUser(QStringLiteral("2009"), 0, QStringLiteral("pw"), QStringLiteral("数学2班"));
  }
  qint64 rowsOf(const QString& id) {
    qint64 n = 0;
    // Walking deletionOrder() rather than a fixed list means a table added there is counted too.
    for (std::string_view t : rec::deletionOrder())
      n += count(rec::sqlName(t),
                 t == rec::kUserInfo ? QStringLiteral(" WHERE UserID = ?") : QStringLiteral(" WHERE Userid = ?"), {id});
    return n;
  }
  rec::Actor root;
};

TEST_F(DeletionTest, OneUserLeavesNoRowInAnyTable) {
  ASSERT_EQ(rowsOf(QStringLiteral("2001")), 20);
  // The blanks around the ID are deliberate: the service has to trim them before it looks the user
  // up.
  const rec::Outcome o = rec::deleteUser(*db, root, QStringLiteral(" 2001 "));
  ASSERT_TRUE(o.ok) << o.message.toStdString();
  EXPECT_EQ(o.message, QStringLiteral("删除用户成功！"));
  EXPECT_EQ(rowsOf(QStringLiteral("2001")), 0);
  EXPECT_EQ(rowsOf(QStringLiteral("2002")), 20);
}

TEST_F(DeletionTest, UnknownIdChangesNothing) {
  const QByteArray before = checksum();
  const rec::Outcome o = rec::deleteUser(*db, root, QStringLiteral("9999"));
  EXPECT_FALSE(o.ok);
  EXPECT_FALSE(o.message.isEmpty());
  EXPECT_EQ(checksum(), before);
}

TEST_F(DeletionTest, ClassOfOneDepartmentOnly) {
  // The class name matches the deleted one and only the department differs, so matching on the
  // class alone would lose this user.
  putUser(QStringLiteral("5001"), 0, QStringLiteral("pw"), QStringLiteral("数学1班"), QStringLiteral("物理系"));
  ASSERT_TRUE(rec::deleteClass(*db, root, QStringLiteral("数学1班"), QStringLiteral("数学系")).ok);
  for (const char* gone : {"2001", "2002", "2003"}) EXPECT_EQ(rowsOf(QString::fromLatin1(gone)), 0) << gone;
  EXPECT_EQ(rowsOf(QStringLiteral("2009")), 1);
  EXPECT_EQ(rowsOf(QStringLiteral("5001")), 1);
}

TEST_F(DeletionTest, ClassWithAnotherAdministratorNeedsTheSuperAdministrator) {
  ASSERT_TRUE(rec::setSuperAdmin(*db, root, QStringLiteral("2009")).ok);
  // The role has passed to 2009, so root logs in again to get an Actor that reflects what is
  // stored now.
  root = rec::login(*db, QStringLiteral("root"), QStringLiteral("rootpw")).actor;
  putUser(QStringLiteral("a1"), 1, QStringLiteral("pw"), QStringLiteral("数学1班"));
  const QByteArray before = checksum();
  const rec::Outcome o = rec::deleteClass(*db, root, QStringLiteral("数学1班"), QStringLiteral("数学系"));
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.message, QStringLiteral("只有超级管理员才能修改其他管理员信息！"));
  // One administrator in the class blocks the whole deletion; the students beside him stay too.
  EXPECT_EQ(checksum(), before);
}

TEST_F(DeletionTest, ScopeOfADeletedAdministratorGoesWithHim) {
  putUser(QStringLiteral("t9"), 1, QStringLiteral("pw"), QStringLiteral("x"), QStringLiteral("y"),
          QStringLiteral("20"));
  ASSERT_TRUE(rec::deleteUser(*db, root, QStringLiteral("t9")).ok);
  // admin_scope is keyed by AdminID, which rowsOf() does not query, so it is counted directly.
  EXPECT_EQ(count(QStringLiteral("admin_scope"), QStringLiteral(" WHERE AdminID = 't9'")), 0);
}

// Statement k of the deletion fails, by the hook and by the database
// itself: every table stays exactly as before.
TEST_F(DeletionTest, FailureAtAnyStatementUndoesAll) {
  const int statements = 20;
  // The actor's row, the two roles and his scope, then root's ID and the
  // target, are read first; every statement from there on is a write.
  const int reads = 6;
  for (int k = 1; k <= statements; ++k) {
    const QByteArray before = checksum();
    // The reads shift the count: k = 1 breaks the 7th statement and k = 20 the 26th. Arm the hook
    // after checksum(), or its queries would be counted as well.
    db->failNthStatement(k + reads);
    const rec::Outcome o = rec::deleteUser(*db, root, QStringLiteral("2002"));
    // Zero disarms the hook, so that the checksum below can run.
    db->failNthStatement(0);
    EXPECT_FALSE(o.ok) << "statement " << k;
    EXPECT_EQ(o.message, QStringLiteral("删除失败，数据没有任何改动。")) << "statement " << k;
    EXPECT_EQ(checksum(), before) << "statement " << k;
  }
  if (db->engine() != rec::Engine::SQLite) return;
  const auto order = rec::deletionOrder();
  for (size_t k = 0; k < order.size(); ++k) {
    const QString table = rec::sqlName(order[k]);
    // SQLite fires this trigger once per deleted row, so it stops the deletion only if the table
    // holds a row of the class. That is why SetUp() fills every table.
    ASSERT_TRUE(db->exec(QStringLiteral("CREATE TRIGGER stop_delete BEFORE DELETE ON ") + table +
                         QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'kept'); END"))
                    .ok);
    const QByteArray before = checksum();
    const rec::Outcome o = rec::deleteClass(*db, root, QStringLiteral("数学1班"), QStringLiteral("数学系"));
    EXPECT_FALSE(o.ok) << table.toStdString();
    EXPECT_EQ(checksum(), before) << table.toStdString();
    // Dropped in each round, so just one table refuses at a time and the fixed trigger name can be
    // reused.
    ASSERT_TRUE(db->exec(QStringLiteral("DROP TRIGGER stop_delete")).ok);
  }
  // With hook and trigger gone the same deletion succeeds, so the failures above came from them
  // alone.
  EXPECT_TRUE(rec::deleteUser(*db, root, QStringLiteral("2002")).ok);
}

}  // namespace

namespace {

// The services decide on the stored row: a level-1 administrator whose
// prefix covers an administrator's ID still cannot touch him, and what he
// is refused leaves everything as it was.
TEST_F(DeletionTest, StoredRowDecidesForEveryService) {
  // The prefix 20 covers 20a and 2001 but not 3001, and t1 shares class x and department y with
  // 20a.
  putUser(QStringLiteral("t1"), 1, QStringLiteral("tpw"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("20"));
  putUser(QStringLiteral("20a"), 1, QStringLiteral("pw"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("20"));
  putUser(QStringLiteral("3001"), 0);
  const rec::Actor t1 = rec::login(*db, QStringLiteral("t1"), QStringLiteral("tpw")).actor;
  ASSERT_TRUE(t1.verified);
  struct Case {
    const char* what;
    std::function<rec::Outcome()> run;
    bool ok;
  };
  // The one permitted deletion comes last because it removes 2001, whom the password case still
  // needs.
  const Case cases[] = {
      {"delete an administrator in his prefix", [&] { return rec::deleteUser(*db, t1, QStringLiteral("20a")); }, false},
      {"delete a student outside his prefix", [&] { return rec::deleteUser(*db, t1, QStringLiteral("3001")); }, false},
      {"set a student's password", [&] { return rec::setPassword(*db, t1, QStringLiteral("2001"), {}, QStringLiteral("x")); },
       false},
      {"name the super administrator", [&] { return rec::setSuperAdmin(*db, t1, QStringLiteral("t1")); }, false},
      {"delete a class holding his own record", [&] {
         return rec::deleteClass(*db, t1, QStringLiteral("x"), QStringLiteral("y"));
       }, false},
      {"delete a student in his prefix", [&] { return rec::deleteUser(*db, t1, QStringLiteral("2001")); }, true},
  };
  for (const Case& c : cases) {
    const QByteArray before = checksum();
    const rec::Outcome o = c.run();
    EXPECT_EQ(o.ok, c.ok) << c.what << ": " << o.message.toStdString();
    if (!c.ok) {
      EXPECT_EQ(checksum(), before) << c.what;
    }
  }
}

}  // namespace
