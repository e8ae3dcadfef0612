// The user list's maintenance on the shared seed: a modify rewrites one row
// as the rights allow, a class deletion stays inside its department.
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
