/*
 * Deletes one user or a whole class, with the checks and the deletion in a single write
 * transaction. Typed values and the verified flag are checked before it begins; the actor is
 * confirmed, the users concerned are read and the rights to each are tested inside it. A refusal
 * on the way rolls back before returning, and only when nothing objects does deleteMembers take
 * over, which commits or undoes the transaction itself. It selects the users again by the same
 * condition, and the expected row count ties that selection to the users that were checked.
 */
#include "records/core/deletion.h"

#include <optional>
#include <vector>

#include "records/core/catalogue.h"
#include "records/core/fields.h"
#include "records/core/schema.h"

namespace rec {
namespace {


QString deletedMessage() { return QStringLiteral("删除用户成功！"); }
QString undoneMessage() { return QStringLiteral("删除失败，数据没有任何改动。"); }
// Undone as a whole, and why when the database said more than that it failed.
QString undone(const QString& why) {
  // The general failure message adds nothing to "nothing was changed", so only a more specific
  // reason gets a second line.
  return why.isEmpty() || why == failureMessage() ? undoneMessage() : undoneMessage() + u'\n' + why;
}
QString rootStaysMessage() { return QStringLiteral("根帐户不能删除！"); }

// The users `sql` selects (UserID, Ifadmin) as the rights see them, the
// root account marked: nothing when the database fails.
std::optional<std::vector<StoredUser>> members(Database& db, const QString& sql, const std::vector<QVariant>& params,
                                              Result* r) {
  bool ok = false;
  const QString rootId = metaValue(db, QStringLiteral("RootUserID"), &ok);
  *r = db.query(sql, params);
  // Without the root ID no user could be recognised as root, so failing to read it fails the whole
  // lookup. r->ok may then still be true with an empty error, which is why the callers fall back
  // to undoneMessage.
  if (!r->ok || !ok) return std::nullopt;
  std::vector<StoredUser> users;
  for (const Row& row : r->rows) {
    const QString id = row.at(0).toString();
    // A null Ifadmin counts as level 0. An empty root ID marks nobody, not even a user whose own
    // ID is empty.
    users.push_back({id, row.at(1).isNull() ? 0 : row.at(1).toInt(), !rootId.isEmpty() && id == rootId});
  }
  return users;
}

// `members` selects the UserIDs concerned with the bound `params`; every
// table loses their rows, user_info with `expected` rows, and then their
// scopes, so that a reused ID inherits no rights either.
Outcome deleteMembers(Database& db, const QString& members, const std::vector<QVariant>& params, qint64 expected) {
  // Removes the scopes of every AdminID that user_info no longer holds, not just of the members
  // deleted now. It therefore has to run after the user_info rows are gone.
  const QString scopes = QStringLiteral("DELETE FROM ") + sqlName(kAdminScope) +
                         QStringLiteral(" WHERE AdminID NOT IN (SELECT UserID FROM ") + sqlName(kUserInfo) + u')';
  // The subselect reads user_info anew for each table, so that table must come last: once its rows
  // are gone, the condition would find no members for the tables after it.
  for (std::string_view table : deletionOrder()) {
    const bool users = table == kUserInfo;
    const QString sql = QStringLiteral("DELETE FROM ") + sqlName(table) +
                        (users ? QStringLiteral(" WHERE UserID IN (") : QStringLiteral(" WHERE Userid IN (")) +
                        members + u')';
    Result r = db.exec(sql, params, users ? expected : -1);
    if (!r.ok) {
      db.rollback();
      return {false, undone(r.error)};
    }
  }
  if (const Result r = db.exec(scopes); !r.ok) {
    db.rollback();
    return {false, undone(r.error)};
  }
  QString err;
  if (!db.commit(&err)) return {false, undone(err)};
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
  Result r;
  const auto found = members(db,
                             QStringLiteral("SELECT UserID, Ifadmin FROM ") + sqlName(kUserInfo) +
                                 QStringLiteral(" WHERE ") + db.eq(QStringLiteral("UserID")),
                             {id.value}, &r);
  // No value means the lookup failed, an empty list means that nobody has this ID; each gets its
  // own message.
  if (!found || found->empty()) {
    db.rollback();
    return {false, found ? QStringLiteral("该学号的用户不存在！") : r.ok ? undoneMessage() : r.error};
  }
  const StoredUser& target = found->front();
  if (target.root) {
    db.rollback();
    return {false, rootStaysMessage()};
  }
  if (!allowed(a, Action::DeleteUser, target)) {
    db.rollback();
    // Only an actor who may list users learns that the target is an administrator; others get the
    // same refusal whatever its level.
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
  // The department may be empty, but its condition stays in the SQL, so leaving it out does not
  // widen the deletion to the class in other departments.
  const Field dept = checkField(typedDepartment, QStringLiteral("系别"), kTextWidth, false);
  if (!dept.ok()) return {false, dept.error};
  if (!a.verified) return {false, refusedMessage()};
  QString err;
  if (!db.begin(&err)) return {false, err};
  if (const Outcome me = confirmActor(db, a); !me.ok) {
    db.rollback();
    return me;
  }
  const QString classMembers = QStringLiteral("SELECT UserID FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") +
                          db.eq(QStringLiteral("Class")) + QStringLiteral(" AND ") +
                          db.eq(QStringLiteral("Department"));
  Result r;
  const auto found = members(db,
                             QStringLiteral("SELECT UserID, Ifadmin FROM ") + sqlName(kUserInfo) +
                                 QStringLiteral(" WHERE ") + db.eq(QStringLiteral("Class")) +
                                 QStringLiteral(" AND ") + db.eq(QStringLiteral("Department")),
                             {cls.value, dept.value}, &r);
  if (!found || found->empty()) {
    db.rollback();
    return {false, found ? QStringLiteral("该班级没有用户！") : r.ok ? undoneMessage() : r.error};
  }
  // All members are tested before the first row is deleted, so a single root account or forbidden
  // member keeps the whole class.
  for (const StoredUser& member : *found) {
    if (member.root) {
      db.rollback();
      return {false, rootStaysMessage()};
    }
    if (!allowed(a, Action::DeleteClass, member)) {
      db.rollback();
      return {false, member.level != 0 && allowed(a, Action::ListUsers)
                         ? QStringLiteral("只有超级管理员才能修改其他管理员信息！")
                         : refusedMessage()};
    }
  }
  // If 30 members were checked, user_info must lose exactly 30 rows; any other count fails that
  // statement and rolls everything back.
  return deleteMembers(db, classMembers, {cls.value, dept.value}, static_cast<qint64>(found->size()));
}

}  // namespace rec
