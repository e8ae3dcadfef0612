// The user list's maintenance on the shared seed: a modify rewrites one row
// as the rights allow, a class deletion stays inside its department.
#include <QProcess>
#include <functional>
#include <map>

#include "records/core/deletion.h"
#include "records/core/fields.h"
#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

QString q(const char* s) { return QString::fromUtf8(s); }

const char* const kSuperOnly = "只有超级管理员才能修改其他管理员信息！";

class MaintenanceTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    if (HasFatalFailure()) return;
    seed();
  }

  // Every table's rows keyed by their user ID, each row as one text.
  using Snapshot = std::map<QString, std::multimap<QString, QString>>;
  Snapshot snapshot() {
    Snapshot s;
    QStringList tables{rec::sqlName(rec::kMeta), rec::sqlName(rec::kAdminScope)};
    for (std::string_view t : rec::deletionOrder()) tables << rec::sqlName(t);
    for (const QString& t : tables) {
      rec::Result r = db->query(QStringLiteral("SELECT * FROM ") + t);
      EXPECT_TRUE(r.ok) << t.toStdString();
      auto& rows = s[t];
      for (const rec::Row& row : r.rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        rows.emplace(row.at(0).toString(), cells.join(u'|'));
      }
    }
    return s;
  }

  // The snapshot without the rows of `ids`.
  static Snapshot without(Snapshot s, const QStringList& ids) {
    for (auto& [table, rows] : s)
      for (const QString& id : ids) rows.erase(id);
    return s;
  }

  struct Stored {
    QString name, department, cls, pwd;
    int level = -1;
  };
  Stored stored(const QString& id) {
    rec::Result r = db->query(
        QStringLiteral("SELECT UserName, Department, Class, Pwd, Ifadmin FROM user_info WHERE UserID = ?"), {id});
    EXPECT_TRUE(r.ok);
    if (!r.ok || r.rows.empty()) return {};
    const rec::Row& row = r.rows.front();
    return {row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(),
            row[4].isNull() ? 0 : row[4].toInt()};
  }

  // The row as a freshly opened list shows it.
  rec::ShownUser shown(const QString& id) {
    const Stored s = stored(id);
    return {rec::trimmed(s.name), rec::trimmed(s.department), rec::trimmed(s.cls), s.level > 0};
  }
};

struct ModifyCase {
  const char* actor;
  bool actorIsSuper;  // root named super administrator before the case
  rec::UserEdit edit;
  const char* message;  // "修改信息成功！" when written
  int level;            // stored level afterwards
  bool passwordChanged;
};

rec::UserEdit edit(const char* id, const char* name, const char* admin, const char* pwd = "",
                   const char* dept = "数学系", const char* cls = "数学1班") {
  return {q(id), q(name), q(pwd), q(dept), q(cls), q(admin)};
}

TEST_F(MaintenanceTest, ModifyWritesOneRowAsTheRightsAllow) {
  const char* ok = "修改信息成功！";
  const QString nul = QStringLiteral("数") + QChar(0) + QStringLiteral("学");
  const ModifyCase cases[] = {
      {"t1", false, edit(" 2024001 ", " 张三丰　", "否", "", "物理系", "数学3班"), ok, 0, false},
      // Anyone but root: the password box is not read.
      {"t1", false, edit("2024001", "张三", "否", "new"), ok, 0, false},
      {"a2", false, edit("2024001", "张三", "否", "new"), ok, 0, false},
      {"root", false, edit("2024003", "李四", "否", ""), ok, 0, false},
      {"root", false, edit("2024003", "李四", "否", " npw "), ok, 0, true},
      {"a2", false, edit("a2", "周主任", "是", "", "数学系", ""), ok, 2, false},
      {"s01", false, edit("2024a1", "冯十", "否"), ok, 0, false},
      {"s01", false, edit("2024003", "李四", "是"), ok, 1, false},
      {"t1", false, edit("2024004", "欧'阳%_[!", "否", "", "数学系", "计'A"), ok, 0, false},
      // Refused: nothing is written.
      {"a2", false, edit("2024003", "李四", "是"), kSuperOnly, 1, false},
      {"a2", false, edit("2024002", "张三", "是"), kSuperOnly, 0, false},
      {"a2", false, edit("a2", "周老师", "否", "", "数学系", ""), "不能修改自己的管理员身份！", 2, false},
      {"t1", false, edit("3001", "周九", "否", "", "外语系", "英语1班"), "您没有执行此操作的权限！", 0, false},
      {"t2", false, edit("2025001", "孙八", "否", "", "数学系", "数学2班"), "您没有执行此操作的权限！", 0, false},
      {"2024001", false, edit("2024001", "张三", "否"), "您没有执行此操作的权限！", 0, false},
      {"t1", false, edit("2024999", "某", "否"), "没有学号为 2024999 的用户！", -1, false},
      {"t1", false, edit("2024001", "张三", "x"), "是否管理员只能填“是”或“否”！", 0, false},
      {"t1", false, edit("2024001", "张三", ""), nullptr, 0, false},
      {"t1", false, {q("2024001"), q("张三"), {}, q("数学系"), nul, q("否")}, nullptr, 0, false},
      {"t1", false, edit("2024001", std::string(41, 'x').c_str(), "否"), nullptr, 0, false},
      {"root", false, edit("2024001", "张三", "否", "a\tb"), nullptr, 0, false},
      // Root as super administrator: the administrator box keeps a stored
      // level 2 (last: it changes who is super).
      {"root", true, edit("a2", "周老师", "是", "", "数学系", ""), ok, 2, false},
  };
  for (const ModifyCase& c : cases) {
    SCOPED_TRACE(std::string(c.actor) + " -> " + c.edit.id.toStdString() + " " + c.edit.name.toStdString());
    if (c.actorIsSuper) {
      ASSERT_TRUE(rec::setSuperAdmin(*db, actor(QStringLiteral("root")), QStringLiteral("root")).ok);
    }
    const rec::Actor a = actor(q(c.actor));
    const QString id = rec::trimmed(c.edit.id);
    const Stored before = stored(id);
    const Snapshot all = snapshot();
    const rec::Modified m = rec::modifyUser(*db, a, c.edit, shown(id));
    const Stored after = stored(id);
    EXPECT_EQ(after.level, c.level);
    if (c.message == ok) {
      ASSERT_TRUE(m.outcome.ok) << m.outcome.message.toStdString();
      EXPECT_EQ(m.outcome.message, q(ok));
      EXPECT_EQ(after.name, rec::trimmed(c.edit.name));
      EXPECT_EQ(after.department, c.edit.department);
      EXPECT_EQ(after.cls, c.edit.cls);
      EXPECT_EQ(m.name, after.name);
      EXPECT_EQ(m.level, after.level);
      EXPECT_EQ(after.pwd != before.pwd, c.passwordChanged);
      if (c.passwordChanged) {
        EXPECT_TRUE(rec::login(*db, id, QStringLiteral("npw")).ok);
      }
      // Every other row of every table as it was.
      EXPECT_EQ(without(snapshot(), {id}), without(all, {id}));
    } else {
      EXPECT_FALSE(m.outcome.ok);
      if (c.message) {
        EXPECT_EQ(m.outcome.message, q(c.message));
      }
      EXPECT_FALSE(m.outcome.message.isEmpty());
      EXPECT_EQ(snapshot(), all);
    }
  }
}

TEST_F(MaintenanceTest, DemotedAdministratorLosesHisScope) {
  ASSERT_EQ(count(QStringLiteral("admin_scope"), QStringLiteral(" WHERE AdminID = ?"), {QStringLiteral("2024a1")}), 1);
  ASSERT_TRUE(
      rec::modifyUser(*db, actor(QStringLiteral("s01")), edit("2024a1", "冯十", "否"), shown(q("2024a1"))).outcome.ok);
  EXPECT_EQ(count(QStringLiteral("admin_scope"), QStringLiteral(" WHERE AdminID = ?"), {QStringLiteral("2024a1")}), 0);
}

TEST_F(MaintenanceTest, ModifyFailingInTheDatabaseWritesNothing) {
  const rec::Actor a = actor(QStringLiteral("s01"));
  const rec::ShownUser seen = shown(q("2024a1"));
  // Four reads of the actor, root's ID and the target's row, its update,
  // its scope.
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const Snapshot all = snapshot();
    db->failNthStatement(k);
    const rec::Modified m = rec::modifyUser(*db, a, edit("2024a1", "冯十一", "否"), seen);
    db->failNthStatement(0);
    EXPECT_FALSE(m.outcome.ok);
    EXPECT_FALSE(m.outcome.message.isEmpty());
    EXPECT_EQ(snapshot(), all);
  }
}

// Two teachers edit one user: whoever writes over a row that changed since
// his list showed it is refused and writes nothing; a modify writes only the
// values that differ from what was shown.
TEST_F(MaintenanceTest, NoModifyIsSilentlyLost) {
  struct Case {
    const char* meanwhile;  // what the other teacher (or another list of his) changed
    std::function<rec::UserEdit(rec::ShownUser)> change;
    const char* other;
  };
  auto with = [](rec::ShownUser u, auto set) {
    set(u);
    return rec::UserEdit{q("2024001"), u.name, {}, u.department, u.cls, u.administrator ? q("是") : q("否")};
  };
  const Case cases[] = {
      {"class", [&](rec::ShownUser u) { return with(u, [](rec::ShownUser& x) { x.cls = q("计0902"); }); }, "root"},
      {"name", [&](rec::ShownUser u) { return with(u, [](rec::ShownUser& x) { x.name = q("张叁"); }); }, "t1"},
      {"department", [&](rec::ShownUser u) { return with(u, [](rec::ShownUser& x) { x.department = q("物理系"); }); },
       "root"},
      {"administrator", [&](rec::ShownUser u) { return with(u, [](rec::ShownUser& x) { x.administrator = true; }); },
       "s01"},
  };
  const rec::Actor s01 = actor(q("s01"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    // The super administrator's list shows the row; another changes it.
    const rec::ShownUser saw = shown(q("2024001"));
    ASSERT_TRUE(rec::modifyUser(*db, actor(q(c.other)), c.change(shown(q("2024001"))), shown(q("2024001"))).outcome.ok);
    const Snapshot changed = snapshot();
    // The super administrator changes only the name, over what he saw.
    rec::UserEdit rename{q("2024001"), q("张三丰"), {}, saw.department, saw.cls, saw.administrator ? q("是") : q("否")};
    const rec::Modified m = rec::modifyUser(*db, s01, rename, saw);
    EXPECT_FALSE(m.outcome.ok);
    EXPECT_EQ(m.outcome.message, rec::changedMeanwhileMessage());
    EXPECT_EQ(snapshot(), changed);
    // Seen afresh, his change goes in and keeps the other's.
    const rec::ShownUser fresh = shown(q("2024001"));
    rename = {q("2024001"), q("张三丰"), {}, fresh.department, fresh.cls, fresh.administrator ? q("是") : q("否")};
    ASSERT_TRUE(rec::modifyUser(*db, s01, rename, fresh).outcome.ok);
    const rec::ShownUser after = shown(q("2024001"));
    EXPECT_EQ(after.name, q("张三丰"));
    EXPECT_EQ(after.department, fresh.department);
    EXPECT_EQ(after.cls, fresh.cls);
    EXPECT_EQ(after.administrator, fresh.administrator);
  }
}

// The other teacher's change still open when the modify starts: on SQLite
// it waits for the file, on a server for the row, and then finds the row
// changed under it either way.
TEST_F(MaintenanceTest, AChangeCommittedDuringTheModifyIsNotOverwritten) {
  const rec::ShownUser saw = shown(q("2024001"));
  QProcess other;
  other.start(QStringLiteral(RECORDS_TOOL),
              {QStringLiteral("change"), db->engine() == rec::Engine::SQLite ? settings.sqlitePath : settings.catalog,
               QStringLiteral("600"), q("UPDATE user_info SET Class = '计0902' WHERE UserID = '2024001'")});
  ASSERT_TRUE(other.waitForReadyRead(10000)) << other.readAllStandardError().toStdString();
  const rec::Modified m =
      rec::modifyUser(*db, actor(q("root")), {q("2024001"), q("张三丰"), {}, saw.department, saw.cls, q("否")}, saw);
  ASSERT_TRUE(other.waitForFinished(10000));
  EXPECT_EQ(other.exitCode(), 0);
  EXPECT_FALSE(m.outcome.ok);
  EXPECT_EQ(m.outcome.message, rec::changedMeanwhileMessage());
  const rec::ShownUser now = shown(q("2024001"));
  EXPECT_EQ(now.name, saw.name);
  EXPECT_EQ(now.cls, q("计0902"));
}

TEST_F(MaintenanceTest, OnlyWhatChangedIsWritten) {
  // A row as an older program stored it, blanks and all: the list shows it
  // trimmed, and a new name leaves the rest as stored.
  ASSERT_TRUE(db->exec(q("UPDATE user_info SET Department = ' 数学系 ', Class = NULL WHERE UserID = '2024003'"), {}, 1).ok);
  const rec::Modified m = rec::modifyUser(*db, actor(q("t1")), {q("2024003"), q("李肆"), {}, q("数学系"), {}, q("否")},
                                          {q("李四"), q("数学系"), {}, false});
  ASSERT_TRUE(m.outcome.ok) << m.outcome.message.toStdString();
  const rec::Result r = db->query(q("SELECT UserName, Department, Class FROM user_info WHERE UserID = '2024003'"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rows.at(0).at(0).toString(), q("李肆"));
  EXPECT_EQ(r.rows.at(0).at(1).toString(), q(" 数学系 "));
  EXPECT_TRUE(r.rows.at(0).at(2).isNull());
}

// The account the meta table names as root stays: nobody deletes it, in a
// class or alone, and nobody takes its administrator rights, root included.
TEST_F(MaintenanceTest, RootsAccountIsNeverDeletedOrDemoted) {
  ASSERT_TRUE(db->exec(q("UPDATE user_info SET Class = '教研室' WHERE UserID IN ('root', 's01')"), {}, 2).ok);
  const rec::ShownUser rootSeen{q("王老师"), q("数学系"), q("教研室"), true};
  struct Case {
    const char* actor;
    std::function<rec::Outcome(const rec::Actor&)> run;
    const char* message;
  };
  rec::Database& d = *db;
  const Case cases[] = {
      {"root", [&d](const rec::Actor& a) { return rec::deleteUser(d, a, q("root")); }, "根帐户不能删除！"},
      {"s01", [&d](const rec::Actor& a) { return rec::deleteUser(d, a, q("root")); }, "根帐户不能删除！"},
      {"root", [&d](const rec::Actor& a) { return rec::deleteClass(d, a, q("教研室"), q("数学系")); }, "根帐户不能删除！"},
      {"s01", [&d](const rec::Actor& a) { return rec::deleteClass(d, a, q("教研室"), q("数学系")); }, "根帐户不能删除！"},
      {"root",
       [&d, rootSeen](const rec::Actor& a) {
         return rec::modifyUser(d, a, {q("root"), q("王老师"), {}, q("数学系"), q("教研室"), q("否")}, rootSeen).outcome;
       },
       "不能取消根帐户的管理员身份！"},
      {"s01",
       [&d, rootSeen](const rec::Actor& a) {
         return rec::modifyUser(d, a, {q("root"), q("王老师"), {}, q("数学系"), q("教研室"), q("否")}, rootSeen).outcome;
       },
       kSuperOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actor);
    const Snapshot all = snapshot();
    const rec::Outcome o = c.run(actor(q(c.actor)));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, q(c.message));
    EXPECT_EQ(snapshot(), all);
  }
  EXPECT_TRUE(actor(q("root")).root);
}

// Should root's row go missing all the same (by hand, in the database),
// nobody may take its ID, and --init-db says what to mend.
TEST_F(MaintenanceTest, AMissingRootIsReportedAndItsIdNotGivenAgain) {
  ASSERT_TRUE(db->exec(q("DELETE FROM user_info WHERE UserID = 'root'"), {}, 1).ok);
  const rec::Migration m = rec::migrate(*db);
  ASSERT_TRUE(m.ok) << m.error.toStdString();
  ASSERT_EQ(m.dbaNotes.size(), 1) << m.dbaNotes.join(u'\n').toStdString();
  EXPECT_TRUE(m.dbaNotes.front().contains(q("根帐户 root "))) << m.dbaNotes.front().toStdString();
  const Snapshot all = snapshot();
  const rec::Outcome o = rec::addUser(*db, actor(q("s01")), {q("root"), q("冒名"), q("pw"), q("数学系"), {}, 1, q("2024")});
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.message, q("该学号是根帐户的学号，不能用于新用户！"));
  EXPECT_EQ(snapshot(), all);
}

struct ClassCase {
  const char* actor;
  const char* cls;
  const char* department;
  QStringList gone;  // empty: refused, nothing changed
};

TEST_F(MaintenanceTest, ClassDeletionStaysInItsDepartment) {
  // Refusals first: they change nothing; each deletion then has its own users.
  const ClassCase cases[] = {
      // An administrator in the class, or a member out of reach.
      {"t1", "数学1班", "数学系", {}},
      {"a2", "数学1班", "数学系", {}},
      {"t2", "数学2班", "数学系", {}},
      {"t1", "数学1班", "", {}},
      {"2024001", "数学1班", "数学系", {}},
      // 数学1班 of 物理系 (2024006 and his result) stays.
      {"s01", "数学1班", "数学系", {"2024001", "2024002", "2024003", "2024A05", "2024a1"}},
      {"t1", "计'A", " 数学系 ", {"2024004"}},
      {"s01", "数学1班", "物理系", {"2024006"}},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(std::string(c.actor) + " " + c.cls + " " + c.department);
    const Snapshot all = snapshot();
    const rec::Outcome o = rec::deleteClass(*db, actor(q(c.actor)), q(c.cls), q(c.department));
    EXPECT_EQ(o.ok, !c.gone.isEmpty()) << o.message.toStdString();
    EXPECT_FALSE(o.message.isEmpty());
    const Snapshot now = snapshot();
    EXPECT_EQ(without(now, c.gone), without(all, c.gone));
    for (const QString& id : c.gone)
      for (const auto& [table, rows] : now) EXPECT_EQ(rows.count(id), 0u) << table.toStdString() << " " << id.toStdString();
  }
}

}  // namespace
