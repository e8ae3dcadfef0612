// Rights that follow the stored rows at every action: an actor whose row
// was deleted, demoted or re-scoped after his login is refused by every
// service, which changes nothing; an administrator gives no reach beyond
// his own; a query box refuses control characters before any statement.
#include <functional>

#include "records/core/deletion.h"
#include "records/core/grades.h"
#include "records/core/scorereport.h"
#include "records/core/scores.h"
#include "records/core/userlist.h"
#include "tests/records/core/records_fixture.h"

namespace standing_test {
namespace {

// Decodes as UTF-8, since the literals below hold Chinese names and messages that are compared
// with what the services return.
QString q(const char* s) { return QString::fromUtf8(s); }

class StandingTest : public rectest::RecordsTest {
 protected:
  // A fatal failure in the base SetUp() returns only from that function, so it is asked for here
  // before seed() writes to the database.
  void SetUp() override {
    RecordsTest::SetUp();
    if (HasFatalFailure()) return;
    seed();
  }

  // The tables that say who may do what, to put back after each case.
  struct Rights {
    // Rows exactly as read, the stored Pwd strings included, so the seed's passwords still log in
    // after a restore.
    std::vector<rec::Row> users, scopes, meta;
  };
  // The column order of each SELECT is the order of the INSERT in restore(), which binds whole
  // rows by position: change one only with the other.
  Rights rights() {
    return {db->query(QStringLiteral("SELECT UserID, UserName, Pwd, Department, Class, Ifadmin FROM user_info")).rows,
            db->query(QStringLiteral("SELECT AdminID, IDPrefix FROM admin_scope")).rows,
            db->query(QStringLiteral("SELECT MetaKey, MetaValue FROM quilora_meta")).rows};
  }
  // Puts back only the three tables of Rights. Whatever an action does to other tables, exam
  // results for instance, stays for the cases that follow.
  void restore(const Rights& r) {
    struct Table {
      const char* insert;
      const std::vector<rec::Row>* rows;
    };
    const Table tables[] = {
        {"INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) VALUES (?, ?, ?, ?, ?, ?)", &r.users},
        {"INSERT INTO admin_scope (AdminID, IDPrefix) VALUES (?, ?)", &r.scopes},
        {"INSERT INTO quilora_meta (MetaKey, MetaValue) VALUES (?, ?)", &r.meta}};
    // All three tables are emptied before the first row goes back, so rows that a case added
    // disappear and rows that it changed cannot clash with their saved copies.
    for (const char* t : {"user_info", "admin_scope", "quilora_meta"})
      ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM ") + QLatin1String(t)).ok);
    for (const Table& t : tables)
      for (const rec::Row& row : *t.rows) ASSERT_TRUE(db->exec(QLatin1String(t.insert), row, 1).ok);
  }
};

// What an action answered: the few things every service reports.
struct Answer {
  // Stays false unless a service says otherwise, so an answer left at its defaults counts as a
  // refusal.
  bool ok = false;
  QString message;
  // Tells a login that no longer holds from any other refusal.
  bool expired = false;
};
// Serves the services that return a plain Outcome. Lists, reports and grade tables build their
// Answer in their own lambda, because success there also depends on what came back.
Answer answer(const rec::Outcome& o) { return {o.ok, o.message, o.expired}; }

// The actor logs in first and apply runs after that, so the login the action receives is older
// than the change.
struct ActorChange {
  const char* actor;
  const char* change;
  // Returns void because gtest's ASSERT macros can only leave a void function; the caller then
  // asks HasFatalFailure().
  std::function<void(StandingTest&, rec::Database&)> apply;
  bool expires;
};

// One service call, made with the actor as he was at login.
struct ActionCase {
  const char* name;
  std::function<Answer(rec::Database&, const rec::Actor&)> run;
};

const rec::GradeScheme& firstScheme() { return rec::gradeSchemes().front(); }

// Each action must succeed for t1 with his seeded rights, which the "unchanged" case proves. A
// refusal in the other cases therefore comes from the change and not from bad arguments.
std::vector<ActionCase> actions() {
  return {
      {"add",
       [](rec::Database& db, const rec::Actor& a) {
         return answer(rec::addUser(db, a, {q("2024901"), q("新生"), q("pw"), q("数学系"), q("数学1班"), 0, {}}));
       }},
      {"modify",
       [](rec::Database& db, const rec::Actor& a) {
         // The first braces hold the new values, the second those before the edit. They agree
         // here, so only the actor's rights can decide the answer.
         return answer(
             rec::modifyUser(db, a, {q("2024001"), q("张三"), {}, q("数学系"), q("数学1班"), q("否")},
                             {q("张三"), q("数学系"), q("数学1班"), false})
                 .outcome);
       }},
      {"delete", [](rec::Database& db, const rec::Actor& a) { return answer(rec::deleteUser(db, a, q("2024003"))); }},
      {"password",
       [](rec::Database& db, const rec::Actor& a) {
         // His own password, with the right old one: even a change to his own row is refused once
         // his login no longer holds.
         return answer(rec::setPassword(db, a, a.StuID, q("pw"), q("pw2")));
       }},
      {"class deletion",
       [](rec::Database& db, const rec::Actor& a) { return answer(rec::deleteClass(db, a, q("计'A"), q("数学系"))); }},
      {"list",
       [](rec::Database& db, const rec::Actor& a) {
         // A list can be ok and yet empty, as it is for an administrator without a scope row, so
         // success also asks for at least one user.
         const rec::UserList l = rec::listUsers(db, a, {q("Department"), {}, {}, q("数学系"), {}});
         return Answer{l.outcome.ok && !l.users.empty(), l.outcome.message, l.outcome.expired};
       }},
      {"class report",
       [](rec::Database& db, const rec::Actor& a) {
         // A report about nobody still has two grid rows, so only a third shows that a student was
         // reached.
         const rec::ScoreReport r = rec::scoreReport(db, a, {q("Class1"), {}, q("数学1班")});
         return Answer{r.messages.isEmpty() && r.grid.rows() > 2, r.messages.join(u'\n'), r.expired};
       }},
      {"grade table",
       [](rec::Database& db, const rec::Actor& a) {
         const rec::GradeTable t = rec::gradeTable(db, a, firstScheme(), q("数学1班"), std::vector<double>{1});
         return Answer{t.ok, t.message, t.expired};
       }},
      {"stored result",
       [](rec::Database& db, const rec::Actor& a) {
         return answer(rec::storeResult(db, a, {rec::StoredTest::Ch1, q("2026-03-02 10:00:00"), 80, {}}));
       }},
      // What a window shows is written to a workbook only for a login that
      // still holds.
      {"export", [](rec::Database& db, const rec::Actor& a) { return answer(rec::recheckActor(db, a)); }},
  };
}

// Runs 7 changes against 10 actions, 70 cases in all: in 60 the login has expired and the action
// must change nothing, in the last 10 it must succeed. The rights are restored before each action,
// not just before each change, because an action may itself delete or alter the rows the next one
// needs.
TEST_F(StandingTest, EveryActionFollowsTheActorsStoredRow) {
  const ActorChange changes[] = {
      {"t1", "deleted by the super administrator",
       [](StandingTest&, rec::Database& db) {
         // Made through the service by s01, logged in separately; the actor under test keeps the
         // copy of his rights from before.
         ASSERT_TRUE(rec::deleteUser(db, rec::login(db, q("s01"), q("pw")).actor, q("t1")).ok);
       },
       true},
      {"t1", "demoted by the super administrator",
       [](StandingTest&, rec::Database& db) {
         const rec::Actor s01 = rec::login(db, q("s01"), q("pw")).actor;
         ASSERT_TRUE(rec::modifyUser(db, s01, {q("t1"), q("李老师"), {}, q("数学系"), {}, q("否")},
                                     {q("李老师"), q("数学系"), {}, true})
                         .outcome.ok);
       },
       true},
      {"t1", "re-scoped",
       [](StandingTest&, rec::Database& db) {
         // The new prefix is not empty: a changed scope ends the login just as a missing one does.
         ASSERT_TRUE(db.exec(q("UPDATE admin_scope SET IDPrefix = '2024a' WHERE AdminID = 't1'"), {}, 1).ok);
       },
       true},
      {"t1", "without his scope row",
       [](StandingTest&, rec::Database& db) {
         ASSERT_TRUE(db.exec(q("DELETE FROM admin_scope WHERE AdminID = 't1'"), {}, 1).ok);
       },
       true},
      {"a2", "set to level 1",
       [](StandingTest&, rec::Database& db) {
         // Written straight to the table, so no service has a chance to tell the actor; the
         // refusal has to come from reading the row again at the action.
         ASSERT_TRUE(db.exec(q("UPDATE user_info SET Ifadmin = 1 WHERE UserID = 'a2'"), {}, 1).ok);
       },
       true},
      {"s01", "no longer super administrator",
       [](StandingTest&, rec::Database& db) {
         // No row of s01 is named here: that the title passes to root is enough to end his login.
         ASSERT_TRUE(rec::setSuperAdmin(db, rec::login(db, q("root"), q("rootpw")).actor, q("root")).ok);
       },
       true},
      // Last: the actions succeed and change the records.
      {"t1", "unchanged", [](StandingTest&, rec::Database&) {}, false},
  };
  // Taken once, before any change, and used for every restore.
  const Rights seeded = rights();
  for (const ActorChange& c : changes) {
    for (const ActionCase& act : actions()) {
      SCOPED_TRACE(std::string(c.actor) + " " + c.change + " x " + act.name);
      restore(seeded);
      // The login comes after the restore and before the change. With the change first, he would
      // log in with the new rights and nothing would be out of date.
      const rec::Actor a = actor(q(c.actor));
      ASSERT_TRUE(a.verified);
      c.apply(*this, *db);
      // An ASSERT that fails inside apply leaves only the lambda, so the test has to stop here by
      // itself.
      if (HasFatalFailure()) return;
      // Taken after the change, so that the comparison below sees only what the action did.
      const QByteArray before = checksum();
      const Answer got = act.run(*db, a);
      EXPECT_EQ(got.expired, c.expires) << got.message.toStdString();
      if (c.expires) {
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.message, rec::expiredMessage());
        EXPECT_EQ(checksum(), before);
      } else {
        EXPECT_TRUE(got.ok) << got.message.toStdString();
      }
    }
  }
}

// A login the confirmation accepts is one whose rights are unchanged; a
// changed name or password is no change of rights.
TEST_F(StandingTest, OwnDataChangesKeepTheLogin) {
  // One login serves all three calls; it is not renewed after the name, the department and the
  // password have changed.
  const rec::Actor t1 = actor(q("t1"));
  ASSERT_TRUE(rec::modifyUser(*db, t1, {q("t1"), q("李老师傅"), {}, q("物理系"), {}, q("是")},
                              {q("李老师"), q("数学系"), {}, true})
                  .outcome.ok);
  ASSERT_TRUE(rec::setPassword(*db, t1, q("t1"), q("pw"), q("pw2")).ok);
  // Deleting a student needs his administrator's rights, so it shows that the old login still
  // carries them.
  EXPECT_TRUE(rec::deleteUser(*db, t1, q("2024001")).ok);
}

// An administrator whose scope row was never written reaches nobody: an
// empty prefix would reach everyone.
TEST_F(StandingTest, AnAdministratorWithoutAScopeRowReachesNobody) {
  // Both administrator levels, with the IDs t1x and t2x.
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    const QString id = QStringLiteral("t%1x").arg(level);
    // Inserted directly, because addUser() refuses a level-1 administrator without a prefix, as
    // the next test shows.
    ASSERT_TRUE(db->exec(q("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) "
                           "VALUES (?, '无范围', ?, '数学系', '', ?)"),
                         {id, rec::hashPassword(q("pw")), level}, 1)
                    .ok);
    const rec::Actor a = actor(id);
    ASSERT_TRUE(a.verified);
    // Each kind of query names values that fit the existing student 2024001, so an empty list
    // means he is out of reach. The outcome is still ok: the login holds, it just reaches nobody.
    for (const char* kind : {"Department", "Class", "UserID"}) {
      const rec::UserList l = rec::listUsers(*db, a, {q(kind), q("2024001"), {}, q("数学系"), q("数学1班")});
      EXPECT_TRUE(l.outcome.ok) << l.outcome.message.toStdString();
      EXPECT_TRUE(l.users.empty()) << kind << " " << l.users.size();
    }
    const rec::ScoreReport r = rec::scoreReport(*db, a, {q("Class1"), {}, q("数学1班")});
    // Two rows are the grid without any student.
    EXPECT_EQ(r.grid.rows(), 2);
    const rec::GradeTable t = rec::gradeTable(*db, a, firstScheme(), q("数学1班"), std::vector<double>{1});
    EXPECT_EQ(t.grid.rows(), 2);
    const QByteArray before = checksum();
    EXPECT_FALSE(rec::deleteUser(*db, a, q("2024003")).ok);
    EXPECT_EQ(checksum(), before);
  }
}

// The cases run in order on one database without a restore, so an ID can come again only after a
// refusal: t9 and t7 are first refused for an empty prefix, then added.
struct PrefixCase {
  const char* super;  // who is super administrator for the case
  const char* actor;
  const char* id;
  int level;
  const char* prefix;
  const char* message;  // nullptr: added
};

// A prefix given must lie within the giver's own. For a2, "20" is refused because it takes in more
// IDs than his own prefix, "3001" because it lies elsewhere, while "2024" and the narrower "2024a"
// pass. The new administrator's ID must be within reach too: 3001t is refused even with the prefix
// "2024".
TEST_F(StandingTest, NobodyGivesAReachBeyondHisOwn) {
  // Three messages, so that each refusal is shown to come from the expected rule and not from
  // another one.
  const char* kEmpty = "一级管理员必须有学号前缀！";
  const char* kBeyond = "学号前缀超出了您的管理范围！";
  const char* kRefused = "您没有执行此操作的权限！";
  const PrefixCase cases[] = {
      // Root (as super administrator) gives any prefix, but a level-1
      // administrator always has one.
      {"root", "root", "t9", 1, "", kEmpty},
      {"root", "root", "t9", 1, "3", nullptr},
      {"root", "root", "t8", 2, "", nullptr},
      // A super administrator who is not root: within his own prefix.
      {"a2", "a2", "2024t1", 1, "", kEmpty},
      {"a2", "a2", "2024t2", 1, "20", kBeyond},
      {"a2", "a2", "2024t3", 1, "3001", kBeyond},
      {"a2", "a2", "2024t4", 1, "2024", nullptr},
      {"a2", "a2", "2024t5", 1, "2024a", nullptr},
      {"a2", "a2", "3001t", 1, "2024", kRefused},
      // The seed's super administrator reaches every ID: any non-empty prefix.
      {"s01", "s01", "t7", 1, "", kEmpty},
      {"s01", "s01", "t7", 1, "3", nullptr},
      // Who is not super administrator creates no administrator at all.
      {"s01", "a2", "2024t6", 1, "2024", kRefused},
      {"s01", "t1", "2024t7", 1, "2024", kRefused},
  };
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(std::string(c.actor) + " adds " + c.id + " prefix \"" + c.prefix + "\"");
    // Set before the actor logs in, so that his login already knows who is super administrator in
    // this case.
    ASSERT_TRUE(rec::setSuperAdmin(*db, actor(q("root")), q(c.super)).ok);
    const rec::Actor a = actor(q(c.actor));
    const QByteArray before = checksum();
    const rec::Outcome o = rec::addUser(*db, a, {q(c.id), q("老师"), q("pw"), q("数学系"), {}, c.level, q(c.prefix)});
    if (!c.message) {
      ASSERT_TRUE(o.ok) << o.message.toStdString();
      // The new administrator's own login must carry the prefix as given, also the empty one of t8
      // at level 2.
      EXPECT_EQ(actor(q(c.id)).CurIDPrefix, q(c.prefix));
    } else {
      EXPECT_FALSE(o.ok);
      EXPECT_EQ(o.message, q(c.message));
      EXPECT_EQ(checksum(), before);
    }
  }
}

// Rows that break the rule are the administrator's to mend: migration
// reports them and changes nothing.
TEST_F(StandingTest, MigrationReportsALevelOneAdministratorWithoutPrefix) {
  putUser(q("t0"), 1, q("pw"), {}, q("数学系"), {});
  const QByteArray before = checksum();
  const rec::Migration m = rec::migrate(*db);
  ASSERT_TRUE(m.ok) << m.error.toStdString();
  EXPECT_EQ(checksum(), before);
  // Exactly one note, so the seeded administrators cause none.
  ASSERT_EQ(m.dbaNotes.size(), 1) << m.dbaNotes.join(u'\n').toStdString();
  // The space after t0 ends the ID, so a note about a longer ID that begins with t0 would not
  // match.
  EXPECT_TRUE(m.dbaNotes.front().contains(q("一级管理员 t0 ")));
}

// NUL, TAB and U+007F in each query box, behind a value that would select
// a row: refused with the box's name before any statement runs.
TEST_F(StandingTest, QueryBoxesRefuseControlCharactersBeforeAnyStatement) {
  // Root is used so that no limit of reach can be the reason for a refusal. 19 boxes, 3 characters
  // and 3 values make 171 cases.
  const rec::Actor root = actor(q("root"));
  const QChar controls[] = {QChar(0), QChar(u'\t'), QChar(0x7F)};
  struct Box {
    const char* label;
    std::function<Answer(const QString&)> run;
  };
  rec::Database& d = *db;
  // Fills one box and leaves the others empty. Its ok is true if the query succeeded or any user
  // came back, so a false one rules out both.
  auto list = [&d, &root](const char* kind, int box, const QString& v) {
    rec::UserQuery query{q(kind), {}, {}, {}, {}};
    // The order must be that of labels below, since one index picks both the field and the name
    // expected in the message.
    QString* boxes[] = {&query.QryUserID, &query.QryUserName, &query.QryDepartment, &query.QryClass};
    *boxes[box] = v;
    const rec::UserList l = rec::listUsers(d, root, query);
    return Answer{l.outcome.ok || !l.users.empty(), l.outcome.message, l.outcome.expired};
  };
  std::vector<Box> boxes;
  const char* labels[] = {"学号", "姓名", "系别", "班级"};
  // Each kind is tried with all four boxes: a bad character is refused even in a box that the kind
  // of query is not named after.
  for (const char* kind : {"UserID", "UserName", "Department", "Class"})
    for (int b = 0; b < 4; ++b)
      boxes.push_back({labels[b], [list, kind, b](const QString& v) { return list(kind, b, v); }});
  boxes.push_back({"姓名", [&d, &root](const QString& v) {
                     const rec::ScoreReport r = rec::scoreReport(d, root, {q("Only1"), v, q("数学1班")});
                     return Answer{r.grid.rows() > 2, r.messages.join(u'\n'), r.expired};
                   }});
  boxes.push_back({"班级", [&d, &root](const QString& v) {
                     const rec::ScoreReport r = rec::scoreReport(d, root, {q("Class1"), {}, v});
                     return Answer{r.grid.rows() > 2, r.messages.join(u'\n'), r.expired};
                   }});
  boxes.push_back({"班级", [&d, &root](const QString& v) {
                     const rec::GradeTable t = rec::gradeTable(d, root, firstScheme(), v, std::vector<double>{1});
                     return Answer{t.ok, t.message, t.expired};
                   }});
  for (const Box& b : boxes)
    for (QChar c : controls)
      for (const QString& v : {q("2024001") + c + q("' OR '1'='1"), q("数学1班") + c, c + q("数学系")}) {
        SCOPED_TRACE(std::string(b.label) + " U+" + std::to_string(c.unicode()));
        // A statement that ran would fail and say so instead.
        db->failNthStatement(1);
        const Answer got = b.run(v);
        db->failNthStatement(0);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.message, q(b.label) + q("中含有不允许的字符！"));
      }
}

}  // namespace
}  // namespace standing_test
