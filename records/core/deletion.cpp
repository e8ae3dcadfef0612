#include "records/core/deletion.h"

#include <vector>

#include "records/core/catalogue.h"
#include "records/core/fields.h"

namespace rec {
namespace {


QString deletedMessage() { return QStringLiteral("删除用户成功！"); }
QString undoneMessage() { return QStringLiteral("删除失败，数据没有任何改动。"); }

// `members` selects the UserIDs concerned with the bound `params`; every
// table loses their rows, user_info with `expected` rows, and then their
// scopes, so that a reused ID inherits no rights either.
Outcome deleteMembers(Database& db, const QString& members, const std::vector<QVariant>& params, qint64 expected) {
  const QString scopes = QStringLiteral("DELETE FROM ") + sqlName(kAdminScope) +
                         QStringLiteral(" WHERE AdminID NOT IN (SELECT UserID FROM ") + sqlName(kUserInfo) + u')';
  for (std::string_view table : deletionOrder()) {
    const bool users = table == kUserInfo;
    const QString sql = QStringLiteral("DELETE FROM ") + sqlName(table) +
                        (users ? QStringLiteral(" WHERE UserID IN (") : QStringLiteral(" WHERE Userid IN (")) +
                        members + u')';
    Result r = db.exec(sql, params, users ? expected : -1);
    if (!r.ok) {
      db.rollback();
      return {false, undoneMessage()};
    }
  }
  if (!db.exec(scopes).ok) {
    db.rollback();
    return {false, undoneMessage()};
  }
  QString err;
  if (!db.commit(&err)) return {false, undoneMessage()};
  return {true, deletedMessage()};
}

}  // namespace

Outcome deleteUser(Database& db, const Actor& a, const QString& typedId) {
  const Field id = checkField(typedId, QStringLiteral("学号"), kIdWidth, true);
  if (!id.ok()) return {false, id.error};
  if (!a.verified) return {false, refusedMessage()};
  QString err;
  if (!db.begin(&err)) return {false, err};
  if (const Outcome me = confirmActor(db, a); !me.ok) {
    db.rollback();
    return me;
  }
  Result r = db.query(QStringLiteral("SELECT UserID, Ifadmin FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") +
                          db.eq(QStringLiteral("UserID")),
                      {id.value});
  if (!r.ok || r.rows.empty()) {
    db.rollback();
    return {false, r.ok ? QStringLiteral("该学号的用户不存在！") : undoneMessage()};
  }
  const Row& row = r.rows.front();
  const StoredUser target{row.at(0).toString(), row.at(1).isNull() ? 0 : row.at(1).toInt()};
  if (!allowed(a, Action::DeleteUser, target)) {
    db.rollback();
    return {false, target.level != 0 && allowed(a, Action::ListUsers)
                       ? QStringLiteral("只有超级管理员才能修改其他管理员信息！")
                       : refusedMessage()};
  }
  return deleteMembers(
      db, QStringLiteral("SELECT UserID FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") + db.eq(QStringLiteral("UserID")),
      {id.value}, 1);
}

Outcome deleteClass(Database& db, const Actor& a, const QString& typedClass, const QString& typedDepartment) {
  const Field cls = checkField(typedClass, QStringLiteral("班级"), kTextWidth, true);
  if (!cls.ok()) return {false, cls.error};
  const Field dept = checkField(typedDepartment, QStringLiteral("系别"), kTextWidth, false);
  if (!dept.ok()) return {false, dept.error};
  if (!a.verified) return {false, refusedMessage()};
  QString err;
  if (!db.begin(&err)) return {false, err};
  if (const Outcome me = confirmActor(db, a); !me.ok) {
    db.rollback();
    return me;
  }
  const QString members = QStringLiteral("SELECT UserID FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") +
                          db.eq(QStringLiteral("Class")) + QStringLiteral(" AND ") +
                          db.eq(QStringLiteral("Department"));
  Result r =
      db.query(QStringLiteral("SELECT UserID, Ifadmin FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") +
                   db.eq(QStringLiteral("Class")) + QStringLiteral(" AND ") + db.eq(QStringLiteral("Department")),
               {cls.value, dept.value});
  if (!r.ok || r.rows.empty()) {
    db.rollback();
    return {false, r.ok ? QStringLiteral("该班级没有用户！") : undoneMessage()};
  }
  for (const Row& row : r.rows) {
    const StoredUser member{row.at(0).toString(), row.at(1).isNull() ? 0 : row.at(1).toInt()};
    if (!allowed(a, Action::DeleteClass, member)) {
      db.rollback();
      return {false, member.level != 0 && allowed(a, Action::ListUsers)
                         ? QStringLiteral("只有超级管理员才能修改其他管理员信息！")
                         : refusedMessage()};
    }
  }
  return deleteMembers(db, members, {cls.value, dept.value}, static_cast<qint64>(r.rows.size()));
}

}  // namespace rec
