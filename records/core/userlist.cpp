/*
 * Answers the user list's query with one SELECT built from the query kind and the viewer's reach.
 * listUsers first settles what needs no database: the kind from kKinds, the viewer's right and the
 * four boxes. Only then does it open a reading transaction, in which confirmActor checks the
 * viewer before the statement runs, and each row is tested once more before it enters the list.
 */
#include "records/core/userlist.h"

#include <QStringList>

#include "records/core/catalogue.h"
#include "records/core/fields.h"

namespace rec {
namespace userlist {
namespace {

// A query kind and the columns its values are compared with.
struct Kind {
  const char* key;
  std::vector<const char*> columns;
};
// Values are bound by position, so the column order here must match the order of the parameters in
// listUsers: Class first, then Department. A new kind needs a branch there too, since the last one
// takes whatever is left as Class.
const Kind kKinds[] = {
    {"UserID", {"UserID"}},
    {"UserName", {"UserName"}},
    {"Department", {"Department"}},
    {"Class", {"Class", "Department"}},
};

const Kind* kindOf(const QString& key) {
  for (const Kind& k : kKinds)
    if (key == QLatin1String(k.key)) return &k;
  return nullptr;
}

}  // namespace
}  // namespace userlist

bool userQueryKind(const QString& kind) { return userlist::kindOf(kind) != nullptr; }

UserList listUsers(Database& db, const Actor& a, const UserQuery& q) {
  UserList out;
  auto refuse = [&out](Outcome o) {
    out.outcome = std::move(o);
    return out;
  };
  const userlist::Kind* kind = userlist::kindOf(q.QryType);
  if (!kind) return refuse({false, QStringLiteral("请选择查询类型！")});
  if (!allowed(a, Action::ListUsers)) return refuse({false, refusedMessage()});
  // Every box the query screen offers, used or not: a typed value is
  // refused before any statement sees it.
  struct Box {
    const QString* typed;
    const char* label;
    int width;
  };
  const Box boxes[] = {{&q.QryUserID, "学号", kIdWidth},
                       {&q.QryUserName, "姓名", kTextWidth},
                       {&q.QryDepartment, "系别", kTextWidth},
                       {&q.QryClass, "班级", kTextWidth}};
  // Same order as `boxes`: the four names below stand for positions 0 to 3.
  QString values[4];
  for (int i = 0; i < 4; ++i) {
    const Field f = checkField(*boxes[i].typed, QString::fromUtf8(boxes[i].label), boxes[i].width, false);
    if (!f.ok()) return refuse({false, f.error});
    values[i] = f.value;
  }
  const QString& id = values[0];
  const QString& name = values[1];
  const QString& department = values[2];
  const QString& cls = values[3];
  QStringList conditions;
  for (const char* c : kind->columns) conditions << db.eq(QLatin1String(c));
  QString sql = QStringLiteral("SELECT UserID, UserName, Department, Class, Ifadmin FROM ") + sqlName(kUserInfo) +
                QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
  std::vector<QVariant> params;
  const QString key = q.QryType;
  if (key == QLatin1String("UserID"))
    params = {id};
  else if (key == QLatin1String("UserName"))
    params = {name};
  else if (key == QLatin1String("Department"))
    params = {department};
  else
    params = {cls, department};
  // This must come after the kind's own values are in `params` and before ORDER BY is added, or
  // the placeholders and values would no longer line up.
  appendReach(a, QStringLiteral("UserID"), QStringLiteral("Ifadmin"), sql, params);
  // The same order on every engine.
  sql += QStringLiteral(" ORDER BY UserID");

  QString err;
  if (!db.begin(&err, false)) return refuse({false, err});
  if (Outcome me = confirmActor(db, a); !me.ok) {
    db.rollback();
    return refuse(me);
  }
  const Result r = db.query(sql, params);
  // Nothing was written and the rows are already in `r`, so a rollback is enough to end the
  // transaction.
  db.rollback();
  if (!r.ok) return refuse({false, r.error});
  for (const Row& row : r.rows) {
    // A NULL level counts as 0, a student. The ID is tested as stored and trimmed only for the
    // list.
    const StoredUser u{row.at(0).toString(), row.at(4).isNull() ? 0 : row.at(4).toInt()};
    // The statement's filter and the rights module must agree on every row.
    if (!reaches(a, u)) continue;
    out.users.push_back({trimmed(u.id), trimmed(row.at(1).toString()), trimmed(row.at(2).toString()),
                         trimmed(row.at(3).toString()), u.level});
  }
  out.outcome = {true, {}};
  return out;
}

}  // namespace rec
