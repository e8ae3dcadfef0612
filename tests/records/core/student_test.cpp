// The student program's login on the records: on a server it may log a
// student in, store a result for him and change his password knowing the
// old one, and the database refuses everything else whatever program sends
// it; on SQLite the same three actions go through the records' own
// statements.
#include "records/core/access.h"
#include "records/core/student.h"
#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

const QString kStudentPassword = QStringLiteral("lab-student-pw");

class StudentTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    if (HasFatalFailure()) return;
    putUser(QStringLiteral("2024001"), 0, rec::storedHash(*db, QStringLiteral("pw")));
    putUser(QStringLiteral("2024002"), 0, rec::storedHash(*db, QStringLiteral("pw2")));
    putUser(QStringLiteral("root"), 2, rec::storedHash(*db, QStringLiteral("rootpw")));
    ASSERT_TRUE(rec::setMetaValue(*db, QStringLiteral("RootUserID"), QStringLiteral("root")).ok);
    student = settings;
    if (server()) {
      // What --init-db does, then what the administrator is asked to do.
      const rec::AccessSetup access = rec::setUpStudentAccess(*db);
      ASSERT_TRUE(access.ok) << access.error.toStdString();
      ASSERT_TRUE(db->exec(QStringLiteral("ALTER ROLE quilora_student PASSWORD '") + kStudentPassword + u'\'').ok);
      student.login = QLatin1String(rec::kStudentLogin);
      student.password = kStudentPassword;
    }
    QString err;
    lab = rec::Database::open(student, {}, &err, rec::Opening::Student);
    ASSERT_TRUE(lab) << err.toStdString();
  }

  bool server() const { return settings.engine != rec::Engine::SQLite; }

  rec::StoredResult result(double score) {
    return {rec::StoredTest::Ch1, QStringLiteral("2026-01-05 10:00:00"), score, {50.0, 100.0}, 42, {{"Text6", "1"}}};
  }

  rec::Settings student;
  std::unique_ptr<rec::Database> lab;  // the student program's connection
};

// Plain statements as any client would send them with the student login:
// each is refused by the database, and nothing changes.
TEST_F(StudentTest, TheStudentLoginMayRunTheRecordsFunctionsAndNothingElse) {
  if (!server()) GTEST_SKIP() << "on SQLite the file's permissions are the boundary";
  ASSERT_TRUE(rec::storeResult(*db, rec::login(*db, QStringLiteral("2024002"), QStringLiteral("pw2")).actor,
                               result(60))
                  .ok);
  const QByteArray before = checksum();
  const char* const refused[] = {
      "SELECT Pwd FROM user_info",
      "SELECT UserID FROM user_info WHERE UserID = '2024001'",
      "SELECT * FROM exam_analyse_01",
      "SELECT * FROM exam_paper",
      "SELECT MetaValue FROM quilora_meta",
      "SELECT * FROM admin_scope",
      "INSERT INTO exam_analyse_01 (Userid, Testid, Score) VALUES ('2024002', '2026-01-05 11:00:00', 100)",
      "INSERT INTO exam_analyse_01 (Userid, Testid, Score) VALUES ('2024001', '2026-01-05 11:00:00', 100)",
      "INSERT INTO exam_paper (Userid, TestTable, Testid, Seed, Answers) "
      "VALUES ('2024001', 'exam_analyse_01', '2026-01-05 11:00:00', '1', '{}')",
      "UPDATE user_info SET Pwd = (SELECT Pwd FROM user_info WHERE UserID = '2024001') WHERE UserID = 'root'",
      "UPDATE user_info SET Pwd = 'x' WHERE UserID = '2024001'",
      "UPDATE exam_analyse_01 SET Score = 100",
      "DELETE FROM exam_analyse_01",
      "TRUNCATE exam_analyse_01",
      "DROP TABLE exam_analyse_01",
      "ALTER TABLE user_info ADD COLUMN x INTEGER",
      "CREATE TABLE stolen (x INTEGER)",
      "CREATE TEMP TABLE stolen (x INTEGER)",
      "CREATE SCHEMA stolen",
      "CREATE FUNCTION crypt(text, text) RETURNS text LANGUAGE sql AS 'SELECT ''x''::text'",
      "CREATE OR REPLACE FUNCTION quilora_schema_version() RETURNS varchar LANGUAGE sql AS 'SELECT ''9''::varchar'",
      "DROP FUNCTION quilora_login(varchar, varchar, varchar)",
      "SELECT quilora_hash('pw', 4)",
      "SELECT quilora_check('pw', 'x')",
      "GRANT SELECT ON user_info TO quilora_student",
  };
  for (const char* sql : refused) {
    const rec::Result r = lab->exec(QString::fromUtf8(sql));
    EXPECT_FALSE(r.ok) << sql;
    EXPECT_EQ(r.fault, rec::Fault::Permission) << sql;
  }
  // Through the functions, another's ID needs his password; a forged ID has
  // none.
  rec::Actor other;
  other.StuID = QStringLiteral("2024002");
  other.verified = true;
  rec::Actor forged = other;
  forged.StuID = QStringLiteral("2099999");
  for (const rec::Actor& a : {other, forged}) {
    const rec::Outcome o = rec::storeStudentResult(*lab, a, QStringLiteral("pw"), result(100));
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.expired);
  }
  for (const char* id : {"2024002", "root", "2099999"}) {
    const rec::Outcome o = rec::setStudentPassword(*lab, QString::fromLatin1(id), QStringLiteral("pw"), QStringLiteral("mine"));
    EXPECT_FALSE(o.ok) << id;
    EXPECT_EQ(o.message, rec::wrongLoginMessage()) << id;
  }
  const rec::Login wrong = rec::studentLogin(*lab, QStringLiteral("root"), QStringLiteral("pw"));
  EXPECT_FALSE(wrong.ok);
  EXPECT_TRUE(wrong.actor.StuName.isEmpty());
  EXPECT_EQ(checksum(), before);
}

// The three actions, on every engine: a login gives the student's own row,
// a result is stored for him with its paper, his password changes with the
// old one; a stale login stores nothing.
TEST_F(StudentTest, LogInStoreForHimselfAndChangeHisPassword) {
  EXPECT_FALSE(rec::studentLogin(*lab, QStringLiteral("2024001"), QStringLiteral("pw2")).ok);
  EXPECT_FALSE(rec::studentLogin(*lab, QStringLiteral("2099999"), QStringLiteral("pw")).ok);
  const rec::Login l = rec::studentLogin(*lab, QStringLiteral(" 2024001 "), QStringLiteral("pw"));
  ASSERT_TRUE(l.ok) << l.message.toStdString();
  EXPECT_EQ(l.actor.StuID, QStringLiteral("2024001"));
  EXPECT_EQ(l.actor.StuName, QStringLiteral("名2024001"));
  EXPECT_EQ(l.actor.StuClass, QStringLiteral("数学1班"));
  EXPECT_EQ(l.actor.CurUserLevel, 0);

  const rec::Outcome stored = rec::storeStudentResult(*lab, l.actor, QStringLiteral("pw"), result(80));
  ASSERT_TRUE(stored.ok) << stored.message.toStdString();
  const rec::Result row = db->query(QStringLiteral("SELECT Userid, Testid, Score, T1_1, T1_2, T1_3 FROM exam_analyse_01"));
  ASSERT_EQ(row.rows.size(), 1u);
  EXPECT_EQ(row.rows[0][0].toString(), QStringLiteral("2024001"));
  EXPECT_DOUBLE_EQ(row.rows[0][2].toDouble(), 80);
  EXPECT_DOUBLE_EQ(row.rows[0][4].toDouble(), 100);
  EXPECT_TRUE(row.rows[0][5].isNull());
  const rec::Result paper = db->query(QStringLiteral("SELECT Userid, TestTable, Testid, Seed, Answers FROM exam_paper"));
  ASSERT_EQ(paper.rows.size(), 1u);
  EXPECT_EQ(paper.rows[0][1].toString(), QStringLiteral("exam_analyse_01"));
  EXPECT_EQ(paper.rows[0][2].toString(), QStringLiteral("2026-01-05 10:00:00"));
  EXPECT_EQ(paper.rows[0][3].toString(), QStringLiteral("42"));
  EXPECT_EQ(rec::answersOf(paper.rows[0][4].toString()), (ans::Answers{{"Text6", "1"}}));

  // The comprehensive test's table too.
  rec::StoredResult zh = result(64);
  zh.test = rec::StoredTest::Comprehensive;
  ASSERT_TRUE(rec::storeStudentResult(*lab, l.actor, QStringLiteral("pw"), zh).ok);
  EXPECT_EQ(count(QStringLiteral("exam_analyse_00")), 1);
  EXPECT_EQ(count(QStringLiteral("exam_paper"), QStringLiteral(" WHERE TestTable = 'exam_analyse_00'")), 1);

  EXPECT_FALSE(rec::setStudentPassword(*lab, QStringLiteral("2024001"), QStringLiteral("pw2"), QStringLiteral("new")).ok);
  const rec::Outcome changed = rec::setStudentPassword(*lab, QStringLiteral("2024001"), QStringLiteral("pw"), QStringLiteral("new"));
  ASSERT_TRUE(changed.ok) << changed.message.toStdString();
  EXPECT_TRUE(rec::studentLogin(*lab, QStringLiteral("2024001"), QStringLiteral("new")).ok);
  EXPECT_FALSE(rec::studentLogin(*lab, QStringLiteral("2024001"), QStringLiteral("pw")).ok);
  EXPECT_TRUE(rec::studentLogin(*lab, QStringLiteral("2024002"), QStringLiteral("pw2")).ok);
  // The teacher program checks what the student login stored.
  EXPECT_TRUE(rec::login(*db, QStringLiteral("2024001"), QStringLiteral("new")).ok);

  // On a server, a result carries the password it logged in with: one
  // changed since is a login that no longer holds, and nothing is stored.
  if (server()) {
    const rec::Outcome stale = rec::storeStudentResult(*lab, l.actor, QStringLiteral("pw"), result(90));
    EXPECT_FALSE(stale.ok);
    EXPECT_TRUE(stale.expired);
    EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 1);
  }
}

// A student deleted, or made an administrator, after his login stores
// nothing: he is told his login no longer holds.
TEST_F(StudentTest, ADeletedOrPromotedStudentStoresNothing) {
  const rec::Actor me = rec::studentLogin(*lab, QStringLiteral("2024001"), QStringLiteral("pw")).actor;
  ASSERT_TRUE(me.verified);
  for (const char* change : {"UPDATE user_info SET Ifadmin = 1 WHERE UserID = '2024001'",
                             "DELETE FROM user_info WHERE UserID = '2024001'"}) {
    ASSERT_TRUE(db->exec(QString::fromLatin1(change)).ok) << change;
    const rec::Outcome o = rec::storeStudentResult(*lab, me, QStringLiteral("pw"), result(80));
    EXPECT_FALSE(o.ok) << change;
    EXPECT_TRUE(o.expired) << change;
    EXPECT_EQ(o.message, rec::expiredMessage()) << change;
    EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 0) << change;
    EXPECT_EQ(count(QStringLiteral("exam_paper")), 0) << change;
  }
}

// A server cannot compute Argon2id: a student whose hash an older version
// stored proves his password through it once, and from then on has the
// server's own hash; a clear password of a still older one likewise.
TEST_F(StudentTest, AnOlderHashLogsInOnceAndIsStoredAsTheServerHashes) {
  if (!server()) GTEST_SKIP() << "SQLite keeps Argon2id";
  ASSERT_TRUE(db->exec(QStringLiteral("UPDATE user_info SET Pwd = ? WHERE UserID = '2024001'"),
                       {rec::hashPassword(QStringLiteral("old1"))})
                  .ok);
  ASSERT_TRUE(db->exec(QStringLiteral("UPDATE user_info SET Pwd = 'clear2' WHERE UserID = '2024002'")).ok);
  const QByteArray before = checksum();
  EXPECT_FALSE(rec::studentLogin(*lab, QStringLiteral("2024001"), QStringLiteral("old")).ok);
  EXPECT_FALSE(rec::studentLogin(*lab, QStringLiteral("2024002"), QStringLiteral("clear")).ok);
  EXPECT_EQ(checksum(), before);
  // Knowing the stored string is no password.
  const QString argon = db->query(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = '2024001'")).rows[0][0].toString();
  EXPECT_FALSE(rec::studentLogin(*lab, QStringLiteral("2024001"), argon).ok);
  for (const auto& [id, pwd] : {std::pair{"2024001", "old1"}, std::pair{"2024002", "clear2"}}) {
    ASSERT_TRUE(rec::studentLogin(*lab, QString::fromLatin1(id), QString::fromLatin1(pwd)).ok) << id;
    const QString stored =
        db->query(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = ?"), {QString::fromLatin1(id)}).rows[0][0].toString();
    EXPECT_TRUE(storedAsHash(stored)) << id;
    EXPECT_TRUE(rec::studentLogin(*lab, QString::fromLatin1(id), QString::fromLatin1(pwd)).ok) << id;
  }
}

// A submission's answer lost on the way is sent again and stored once; a
// second result on a paper already stored is refused.
TEST_F(StudentTest, APaperIsStoredOnce) {
  if (!server()) GTEST_SKIP() << "the functions are a server's";
  const rec::Actor me = rec::studentLogin(*lab, QStringLiteral("2024001"), QStringLiteral("pw")).actor;
  ASSERT_TRUE(rec::storeStudentResult(*lab, me, QStringLiteral("pw"), result(80)).ok);
  ASSERT_TRUE(rec::storeStudentResult(*lab, me, QStringLiteral("pw"), result(80)).ok);
  EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 1);
  rec::StoredResult later = result(100);
  later.submitted = QStringLiteral("2026-01-05 11:00:00");
  EXPECT_FALSE(rec::storeStudentResult(*lab, me, QStringLiteral("pw"), later).ok);
  // Another test's paper on the same draw is another paper.
  later.test = rec::StoredTest::Ch2;
  EXPECT_TRUE(rec::storeStudentResult(*lab, me, QStringLiteral("pw"), later).ok);
  EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 1);
  EXPECT_EQ(count(QStringLiteral("exam_paper")), 2);
}

// What the functions store is checked there too: a result that no program
// of ours would send is refused as a whole.
TEST_F(StudentTest, TheStoreFunctionRefusesWhatNoSubmissionIs) {
  if (!server()) GTEST_SKIP() << "the functions are a server's";
  const rec::Actor me = rec::studentLogin(*lab, QStringLiteral("2024001"), QStringLiteral("pw")).actor;
  struct Bad {
    const char* what;
    QString testId, seed, answers;
    int test;
  };
  const Bad cases[] = {
      {"a Testid that is no time", QStringLiteral("x'); DROP TABLE user_info; --"), QStringLiteral("1"), QStringLiteral("{}"), 1},
      {"a seed that is no number", QStringLiteral("2026-01-05 10:00:00"), QStringLiteral("-1"), QStringLiteral("{}"), 1},
      {"answers that are no object", QStringLiteral("2026-01-05 10:00:00"), QStringLiteral("1"), QStringLiteral("[1]"), 1},
      {"answers that are no JSON", QStringLiteral("2026-01-05 10:00:00"), QStringLiteral("1"), QStringLiteral("{"), 1},
      {"no such test", QStringLiteral("2026-01-05 10:00:00"), QStringLiteral("1"), QStringLiteral("{}"), 7},
  };
  const QByteArray before = checksum();
  for (const Bad& b : cases) {
    std::vector<QVariant> p{me.StuID, QStringLiteral("pw"), 0, b.test, b.testId, 80.0};
    for (int i = 0; i < 7; ++i) p.push_back(QVariant(QMetaType(QMetaType::Double)));
    p.push_back(b.seed);
    p.push_back(b.answers);
    EXPECT_FALSE(lab->query(QStringLiteral("SELECT quilora_store_result(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), p).ok)
        << b.what;
  }
  EXPECT_EQ(checksum(), before);
}

}  // namespace
