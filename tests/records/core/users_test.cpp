/*
 * Runs the login, user creation, password and deletion services against the fixture's database and
 * reads the rows back to see what was really stored. A test usually creates root with rootActor()
 * or writes a row with putUser(), logs in, and hands the resulting actor to the service under
 * test. The services answer with ok and a message, which the tests check along with row counts and
 * checksum(). The tests count on a database without users at the start, since they use the same
 * IDs again and compare exact counts.
 */
#include "records/core/deletion.h"
#include "records/core/fields.h"
#include "tests/records/core/hostile_texts.h"
#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

// Creating root works only while there are no users. The ID is typed with spaces and the level
// given is 0, yet the login as "root" comes back at level 2: the ID is trimmed and the level in
// the form does not count.
TEST_F(RecordsTest, SetUpCreatesRootOnceAndRootLogsIn) {
  bool ok = false;
  EXPECT_TRUE(rec::noUsers(*db, &ok));
  rec::NewUser u{QStringLiteral(" root "),
                 QStringLiteral("管理员"),
                 QStringLiteral("s3cret"),
                 QStringLiteral("数学系"),
                 {},
                 0,
                 {}};
  ASSERT_TRUE(rec::createRoot(*db, u).ok);
  EXPECT_FALSE(rec::createRoot(*db, u).ok);  // a second root never
  rec::Login l = rec::login(*db, QStringLiteral("root"), QStringLiteral("s3cret"));
  ASSERT_TRUE(l.ok) << l.message.toStdString();
  EXPECT_TRUE(l.actor.root);
  EXPECT_TRUE(l.actor.super);
  EXPECT_EQ(l.actor.CurUserLevel, 2);
  rec::Result r = db->query(QStringLiteral("SELECT Pwd FROM user_info"));
  ASSERT_TRUE(r.ok);
  // Root's is the only row at this point, so the query needs no WHERE.
  EXPECT_TRUE(storedAsHash(r.rows.at(0).at(0).toString()));
}

// An unknown ID, a wrong password and an empty one must read alike, so that the message does not
// tell which IDs exist.
TEST_F(RecordsTest, WrongIdAndWrongPasswordGiveTheSameMessage) {
  rootActor();
  const rec::Login wrongId = rec::login(*db, QStringLiteral("nobody"), QStringLiteral("rootpw"));
  // One letter short of the real password: a beginning that matches is not enough.
  const rec::Login wrongPwd = rec::login(*db, QStringLiteral("root"), QStringLiteral("rootp"));
  const rec::Login empty = rec::login(*db, QStringLiteral("root"), QString());
  for (const rec::Login& l : {wrongId, wrongPwd, empty}) {
    EXPECT_FALSE(l.ok);
    EXPECT_FALSE(l.actor.verified);
    EXPECT_EQ(l.message, rec::wrongLoginMessage());
  }
  // One trim for every box, passwords too.
  EXPECT_TRUE(rec::login(*db, QStringLiteral("\u3000root "), QStringLiteral(" rootpw\u3000")).ok);
}

// A password stored in clear is accepted once, and that login replaces it with a hash. The second
// login with the same password is then checked against the hash.
TEST_F(RecordsTest, ClearPasswordLogsInOnceThenIsAHash) {
  putUser(QStringLiteral("2001"), 0, QStringLiteral("plain1"));
  rec::Login l = rec::login(*db, QStringLiteral("2001"), QStringLiteral("plain1"));
  ASSERT_TRUE(l.ok);
  EXPECT_FALSE(l.actor.root);
  EXPECT_FALSE(l.actor.super);  // unset never matches
  rec::Result r = db->query(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = '2001'"));
  const QString hash = r.rows.at(0).at(0).toString();
  EXPECT_TRUE(storedAsHash(hash));
  EXPECT_TRUE(rec::login(*db, QStringLiteral("2001"), QStringLiteral("plain1")).ok);
  // The stored hash typed as a password is just a wrong password.
  EXPECT_FALSE(rec::login(*db, QStringLiteral("2001"), hash).ok);
  // A clear value that is wrong changes nothing.
  putUser(QStringLiteral("2002"), 0, QStringLiteral("plain2"));
  // "plain" is only the beginning of "plain2". The failed login must also leave the clear value as
  // it is, not hash what was typed.
  EXPECT_FALSE(rec::login(*db, QStringLiteral("2002"), QStringLiteral("plain")).ok);
  EXPECT_EQ(db->query(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = '2002'")).rows.at(0).at(0).toString(),
            QStringLiteral("plain2"));
}

// A server checks its own hashes only: an Argon2id string an older version
// stored there logs in once and is stored again as the server hashes.
TEST_F(RecordsTest, AnOlderHashOnAServerIsStoredAgainAtLogin) {
  if (db->engine() == rec::Engine::SQLite) GTEST_SKIP() << "SQLite keeps Argon2id";
  // The wrong password is tried before and after the right one: before, it must not get in through
  // the old hash; after, it must not get in through the new one.
  putUser(QStringLiteral("2001"), 0, rec::hashPassword(QStringLiteral("old1")));
  EXPECT_FALSE(rec::login(*db, QStringLiteral("2001"), QStringLiteral("old")).ok);
  ASSERT_TRUE(rec::login(*db, QStringLiteral("2001"), QStringLiteral("old1")).ok);
  const QString stored = db->query(QStringLiteral("SELECT Pwd FROM user_info WHERE UserID = '2001'")).rows.at(0).at(0).toString();
  EXPECT_TRUE(storedAsHash(stored));
  EXPECT_TRUE(rec::login(*db, QStringLiteral("2001"), QStringLiteral("old1")).ok);
  EXPECT_FALSE(rec::login(*db, QStringLiteral("2001"), QStringLiteral("old")).ok);
}

TEST_F(RecordsTest, NullLevelReadsAsStudent) {
  putUser(QStringLiteral("2003"), 0, QStringLiteral("pw3"));
  ASSERT_TRUE(db->exec(QStringLiteral("UPDATE user_info SET Pwd = 'pw3' WHERE UserID = '2003'")).ok);
  rec::Login l = rec::login(*db, QStringLiteral("2003"), QStringLiteral("pw3"));
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.actor.CurUserLevel, 0);
}

// The teacher is made by root with level 1 and the prefix "20", then logs in and adds users with
// his own rights.
TEST_F(RecordsTest, AddUserWithinRightsAndPrefix) {
  const rec::Actor root = rootActor();
  rec::NewUser admin{
      QStringLiteral("t1"), QStringLiteral("老师"), QStringLiteral("tpw"), QStringLiteral("数学系"), {}, 1,
      QStringLiteral("20")};
  ASSERT_TRUE(rec::addUser(*db, root, admin).ok);
  const rec::Actor teacher = rec::login(*db, QStringLiteral("t1"), QStringLiteral("tpw")).actor;
  EXPECT_EQ(teacher.CurIDPrefix, QStringLiteral("20"));
  struct Case {
    const char* id;
    int level;
    bool ok;
  };
  // 2001 begins with "20" and is added; 3001 lies outside the prefix; 2002 fits, but a level-1
  // administrator may not create another one; the second 2001 is refused only because the first
  // succeeded, so the order counts.
  const Case cases[] = {{"2001", 0, true}, {"3001", 0, false}, {"2002", 1, false}, {"2001", 0, false} /* exists */};
  for (const Case& c : cases) {
    rec::NewUser u{QString::fromLatin1(c.id),
                   QStringLiteral("学生"),
                   QStringLiteral("pw"),
                   {},
                   QStringLiteral("1班"),
                   c.level,
                   {}};
    EXPECT_EQ(rec::addUser(*db, teacher, u).ok, c.ok) << c.id << " level " << c.level;
  }
  // Root, t1 and 2001: none of the three refusals left a row.
  EXPECT_EQ(count(QStringLiteral("user_info")), 3);
}

// The calls build on each other: each success sets the password that the next steps start from.
TEST_F(RecordsTest, PasswordChangesNeedTheOldOneOrRoot) {
  const rec::Actor root = rootActor();
  putUser(QStringLiteral("2001"), 0, QStringLiteral("old"));
  const rec::Actor student = rec::login(*db, QStringLiteral("2001"), QStringLiteral("old")).actor;
  EXPECT_FALSE(rec::setPassword(*db, student, QStringLiteral("2001"), QStringLiteral("bad"), QStringLiteral("new")).ok);
  // The old password given is the student's own and correct, but it gives him no right over
  // root's.
  EXPECT_FALSE(rec::setPassword(*db, student, QStringLiteral("root"), QStringLiteral("old"), QStringLiteral("new")).ok);
  EXPECT_TRUE(rec::setPassword(*db, student, QStringLiteral("2001"), QStringLiteral("old"), QStringLiteral("new")).ok);
  // Root leaves the old password empty and still succeeds.
  EXPECT_TRUE(rec::setPassword(*db, root, QStringLiteral("2001"), {}, QStringLiteral("fromroot")).ok);
  // An empty box never wipes a password.
  EXPECT_FALSE(rec::setPassword(*db, root, QStringLiteral("2001"), {}, QStringLiteral("  ")).ok);
  // The password from before the blank attempt still works, so that refusal stored nothing.
  EXPECT_TRUE(rec::login(*db, QStringLiteral("2001"), QStringLiteral("fromroot")).ok);
}

// Every typed field of the services against every hostile text: the schema
// and the other rows stay as they were, nobody logs in, and no message
// carries SQL.
TEST_F(RecordsTest, HostileTextsChangeNothingButTheirOwnRow) {
  const rec::Actor root = rootActor();
  putUser(QStringLiteral("2001"), 0, QStringLiteral("pw"));
  putResult(QStringLiteral("exam_analyse_01"), QStringLiteral("2001"), 90);
  const QStringList tablesBefore = db->handle().tables();
  // Looks for SQL words and a table name in any case, so that a database error passed on to the
  // user would be noticed.
  auto noSql = [](const QString& m) {
    for (const char* w : {"SELECT", "DELETE", "INSERT", "UPDATE", "user_info", "WHERE"})
      EXPECT_FALSE(m.contains(QLatin1String(w), Qt::CaseInsensitive)) << m.toStdString();
  };
  int n = 0;
  for (const QString& h : rectest::hostileTexts()) {
    // A fresh ID for each text, h1, h2 and so on, used whenever the hostile text is in another
    // box.
    const QString tag = QStringLiteral("h%1").arg(++n);
    const rec::Login asId = rec::login(*db, h, QStringLiteral("pw"));
    const rec::Login asPwd = rec::login(*db, QStringLiteral("2001"), h);
    EXPECT_FALSE(asId.ok);
    EXPECT_FALSE(asPwd.ok);
    noSql(asId.message);
    noSql(asPwd.message);
    // The state that each box, and the three calls after the loop, must lead back to.
    const QByteArray before = checksum();
    const qint64 users = count(QStringLiteral("user_info"));
    // Add user: each box in turn holds the hostile text.
    for (int box = 0; box < 6; ++box) {
      // Level 1 with a prefix, so that the prefix box takes part as well.
      rec::NewUser u{tag, QStringLiteral("名"), QStringLiteral("pw"), QStringLiteral("系"), QStringLiteral("班"),
                     1,   QStringLiteral("p")};
      QString* boxes[] = {&u.id, &u.name, &u.password, &u.department, &u.cls, &u.prefix};
      *boxes[box] = h;
      const rec::Outcome o = rec::addUser(*db, root, u);
      noSql(o.message);
      // Both answers are allowed. A refusal must leave nothing behind, and an accepted user is
      // deleted again, so the checksum after the block must hold either way.
      if (o.ok) {
        // Stored as typed (trimmed) in its own row, nothing else.
        EXPECT_EQ(count(QStringLiteral("user_info")), users + 1);
        // In the first box the hostile text is itself the ID and is stored trimmed, so the
        // deletion has to ask for the trimmed form.
        const QString id = box == 0 ? rec::trimmed(h) : tag;
        rec::Outcome d = rec::deleteUser(*db, root, id);
        ASSERT_TRUE(d.ok) << d.message.toStdString();
      }
      EXPECT_EQ(checksum(), before) << "box " << box;
    }
    // Here the text names the target of the call. Whether the call succeeds is left open; only its
    // message and the unchanged records count.
    noSql(rec::setPassword(*db, root, h, {}, QStringLiteral("x")).message);
    noSql(rec::deleteUser(*db, root, h).message);
    noSql(rec::deleteClass(*db, root, h, h).message);
    EXPECT_EQ(checksum(), before);
  }
  // The same tables as at the start: no text managed to create or drop one.
  EXPECT_EQ(db->handle().tables(), tablesBefore);
  EXPECT_EQ(count(QStringLiteral("exam_analyse_01")), 1);
}

}  // namespace
