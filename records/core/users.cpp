/*
 * Keeps the user accounts: logging in, creating the first one, adding and changing users, and
 * naming the super administrator. signIn builds an Actor from the stored row, and the functions
 * that act for him compare it with the database again through confirmActor, inside their own
 * transaction. addUser, setPassword and modifyUser share one path: check the typed fields, hash
 * the password before the transaction opens, begin, confirm the actor, ask for his right over the
 * target, write and commit. A failure between begin and commit leaves through abandon, which rolls
 * back.
 */
#include "records/core/users.h"

#include <QStringList>
#include <optional>

#include "records/core/catalogue.h"
#include "records/core/fields.h"
#include "records/core/password.h"
#include "records/core/schema.h"

namespace rec {
namespace {

const QString kScope = sqlName(kAdminScope);

Outcome fail(const QString& m) { return {false, m}; }

// Ends a transaction that failed: rolled back, with the message given.
Outcome abandon(Database& db, const QString& m) {
  db.rollback();
  return fail(m);
}
// Passes the whole outcome on, so the `expired` flag from confirmActor reaches the window; the
// overload taking a text would lose it.
Outcome abandon(Database& db, const Outcome& o) {
  db.rollback();
  return o;
}

// A missing level is read as 0, a student's, so NULL gives nobody an administrator's level.
int levelOf(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

struct Checked {
  NewUser u;
  QString error;
};

// Works on a copy: the boxes point into c.u and each value is replaced by what checkField gives
// back, so callers must go on with c.u and not with what was typed. The first bad box ends the
// check.
Checked checkNewUser(const NewUser& typed, bool passwordRequired) {
  Checked c{typed, {}};
  struct Box {
    QString* value;
    const char* label;
    int width;
    bool required;
  };
  const Box boxes[] = {
      {&c.u.id, "学号", kIdWidth, true},
      {&c.u.name, "姓名", kTextWidth, true},
      {&c.u.password, "密码", kPasswordWidth, passwordRequired},
      {&c.u.department, "系别", kTextWidth, false},
      {&c.u.cls, "班级", kTextWidth, false},
      {&c.u.prefix, "学号前缀", kIdWidth, false},
  };
  for (const Box& b : boxes) {
    Field f = checkField(*b.value, QString::fromUtf8(b.label), b.width, b.required);
    if (!f.ok()) {
      c.error = f.error;
      return c;
    }
    *b.value = f.value;
  }
  if (c.u.level < 0 || c.u.level > 2) c.error = QStringLiteral("管理员级别无效！");
  return c;
}

// The row of `id` (UserID, Ifadmin, UserName, Department, Class, as
// stored) and whether the meta table names it as root.
std::optional<StoredUser> storedUser(Database& db, const QString& id, Result* r) {
  // Nothing is returned both when there is no such user and when the database failed; callers tell
  // the two apart by r->ok. On success `r` still holds the row, from which modifyUser takes the
  // name, department and class.
  bool ok = false;
  const QString rootId = metaValue(db, QStringLiteral("RootUserID"), &ok);
  *r = db.query(QStringLiteral("SELECT UserID, Ifadmin, UserName, Department, Class FROM ") + sqlName(kUserInfo) +
                    QStringLiteral(" WHERE ") + db.eq(QStringLiteral("UserID")),
                {id});
  // Without the meta value it is unknown whether this is root, so a row that was found is still
  // answered as a failure rather than as an ordinary user.
  if (r->ok && !ok) *r = Result{false, failureMessage(), Fault::Other, {}, -1};
  if (!r->ok || r->rows.empty()) return std::nullopt;
  const QString stored = r->rows.front().at(0).toString();
  return StoredUser{stored, levelOf(r->rows.front().at(1)), !rootId.isEmpty() && rootId == stored};
}

// Root, super administrator and reach of the user whose ID and level `a`
// holds, as stored: false on a database failure.
bool readRoles(Database& db, Actor& a) {
  bool ok1 = false, ok2 = false;
  const QString rootId = metaValue(db, QStringLiteral("RootUserID"), &ok1);
  const QString superId = metaValue(db, QStringLiteral("SuperAdminID"), &ok2);
  Result scope = db.query(
      QStringLiteral("SELECT IDPrefix FROM ") + kScope + QStringLiteral(" WHERE ") + db.eq(QStringLiteral("AdminID")),
      {a.StuID});
  if (!ok1 || !ok2 || !scope.ok) return false;
  // A meta value that is empty names nobody. The comparison is exact, so StuID must be the ID as
  // stored.
  a.root = !rootId.isEmpty() && rootId == a.StuID;
  a.super = !superId.isEmpty() && superId == a.StuID;
  // An administrator without a scope row reaches no ID but his own: an
  // empty prefix would reach everyone.
  a.CurIDPrefix = scope.rows.empty() ? a.StuID + QChar(0xFFFF) : scope.rows.front().at(0).toString();
  return true;
}

// An administrator takes two rows, the account and his scope, while level 0 takes only the first.
// The caller must have a transaction open, so that a failed second insert also undoes the first.
Result insertUser(Database& db, const NewUser& u, const QString& hash) {
  Result r =
      db.exec(QStringLiteral("INSERT INTO ") + sqlName(kUserInfo) +
                  QStringLiteral(" (UserID, UserName, Pwd, Department, Class, Ifadmin) VALUES (?, ?, ?, ?, ?, ?)"),
              {u.id, u.name, hash, u.department, u.cls, u.level}, 1);
  if (!r.ok || u.level == 0) return r;
  return db.exec(QStringLiteral("INSERT INTO ") + kScope + QStringLiteral(" (AdminID, IDPrefix) VALUES (?, ?)"),
                 {u.id, u.prefix}, 1);
}

}  // namespace

QString wrongLoginMessage() { return QStringLiteral("学号或密码错误！"); }
QString refusedMessage() { return QStringLiteral("您没有执行此操作的权限！"); }
QString expiredMessage() { return QStringLiteral("您的帐户已被删除或权限已改变，请重新登录！"); }
QString changedMeanwhileMessage() { return QStringLiteral("该用户已被他人修改，请刷新后重试。"); }

// Opens no transaction of its own: the caller runs it inside the one that does the work, so the
// rights are read together with what they are used for. An administrator whose prefix went from
// "20" to "21" since his login is refused as expired, while a database failure comes back without
// that flag.
Outcome confirmActor(Database& db, const Actor& a) {
  if (!a.verified) return fail(refusedMessage());
  const Result r = db.query(QStringLiteral("SELECT Ifadmin FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") +
                                db.eq(QStringLiteral("UserID")),
                            {a.StuID});
  if (!r.ok) return fail(r.error);
  Actor now;
  now.StuID = a.StuID;
  // Without a row `now` keeps its defaults, which could look like an ordinary student, so the
  // comparison below asks for the row as well.
  if (!r.rows.empty()) {
    now.CurUserLevel = levelOf(r.rows.front().at(0));
    if (!readRoles(db, now)) return fail(failureMessage());
  }
  // A student's prefix reaches nobody either way.
  const bool same = !r.rows.empty() && now.CurUserLevel == a.CurUserLevel && now.root == a.root &&
                    now.super == a.super && (a.CurUserLevel == 0 || now.CurIDPrefix == a.CurIDPrefix);
  if (same) return {true, {}};
  return {false, expiredMessage(), true};
}

// False has two meanings, users exist or the count could not be read, and only `ok` tells which.
bool noUsers(Database& db, bool* ok) {
  Result r = db.query(QStringLiteral("SELECT COUNT(*) FROM ") + sqlName(kUserInfo));
  *ok = r.ok && !r.rows.empty();
  return *ok && r.rows.front().at(0).toLongLong() == 0;
}

Outcome createRoot(Database& db, const NewUser& typed) {
  NewUser root = typed;
  // Whatever was typed, the first account gets level 2 and an empty prefix, the one that reaches
  // everyone.
  root.level = 2;
  root.prefix.clear();
  Checked c = checkNewUser(root, true);
  if (!c.error.isEmpty()) return fail(c.error);
  QString err;
  const QString hash = storedHash(db, c.u.password, &err);
  if (hash.isEmpty()) return fail(err);
  if (!db.begin(&err)) return fail(err);
  bool ok = false;
  // There is no actor to confirm yet, so the empty user table is what permits this. The count is
  // taken in the same transaction as the insert.
  if (!noUsers(db, &ok))
    return abandon(db, ok ? QStringLiteral("数据库中已有用户，不能再创建根帐户。") : failureMessage());
  Result r = insertUser(db, c.u, hash);
  if (!r.ok) return abandon(db, r.error);
  // The first account is root and super administrator until root names
  // another.
  for (const char* key : {"RootUserID", "SuperAdminID"}) {
    r = setMetaValue(db, QLatin1String(key), c.u.id);
    if (!r.ok) return abandon(db, r.error);
  }
  if (!db.commit(&err)) return fail(err);
  return {true, QStringLiteral("根帐户已创建。")};
}

namespace {

// One pass of a login: the row read and the password checked in a
// transaction that only reads, so a login never waits for a writer. A
// password kept in the clear by an older program is replaced by its hash in
// a second pass that writes (`write`), with everything checked again.
Login signIn(Database& db, const QString& id, const QString& password, bool write, bool* legacy) {
  Login out;
  QString err;
  if (!db.begin(&err, write)) {
    out.message = err;
    return out;
  }
  Result r = db.query(QStringLiteral("SELECT UserID, UserName, Class, Pwd, Ifadmin FROM ") + sqlName(kUserInfo) +
                          QStringLiteral(" WHERE ") + db.eq(QStringLiteral("UserID")),
                      {id});
  if (!r.ok) {
    out.message = abandon(db, r.error).message;
    return out;
  }
  // An unknown ID gets the same message as a wrong password, so the answer does not tell which IDs
  // exist.
  if (r.rows.empty()) {
    checkAgainstNothing(password);
    out.message = abandon(db, wrongLoginMessage()).message;
    return out;
  }
  const Row& row = r.rows.front();
  const PasswordCheck check = checkStored(db, row.at(3).toString(), password);
  if (check == PasswordCheck::Wrong || check == PasswordCheck::Failed) {
    out.message = abandon(db, check == PasswordCheck::Wrong ? wrongLoginMessage() : failureMessage()).message;
    return out;
  }
  if (check == PasswordCheck::RightLegacy) {
    // The reading pass cannot store a hash. It returns with ok false and no message, and only
    // `legacy` tells login to run the writing pass, whose result replaces this one.
    if (!write) {
      db.rollback();
      *legacy = true;
      return out;
    }
    // The password has just been found right, so its hash can take the place of the clear text. If
    // hashing or the update fails, the login fails too and the row stays as it was.
    const QString hash = storedHash(db, password, &err);
    Result u = hash.isEmpty() ? Result{false, err, Fault::Other, {}, -1}
                              : db.exec(QStringLiteral("UPDATE ") + sqlName(kUserInfo) +
                                            QStringLiteral(" SET Pwd = ? WHERE ") + db.eq(QStringLiteral("UserID")),
                                        {hash, id}, 1);
    if (!u.ok) {
      out.message = abandon(db, u.error).message;
      return out;
    }
  }
  Actor& a = out.actor;
  // The ID comes from the row and not from what was typed, because readRoles compares it character
  // by character with the IDs in the meta table.
  a.StuID = row.at(0).toString();
  a.StuName = trimmed(row.at(1).toString());
  a.StuClass = trimmed(row.at(2).toString());
  a.CurUserLevel = levelOf(row.at(4));
  if (!readRoles(db, a)) {
    out.message = abandon(db, failureMessage()).message;
    return out;
  }
  if (!db.commit(&err)) {
    out.message = err;
    return out;
  }
  // Set only after the commit, so a login that failed on the way never carries a verified actor.
  a.verified = true;
  out.ok = true;
  return out;
}

}  // namespace

Login login(Database& db, const QString& typedId, const QString& typedPassword) {
  const Field id = checkField(typedId, QStringLiteral("学号"), kIdWidth, true);
  const Field pwd = checkField(typedPassword, QStringLiteral("密码"), kPasswordWidth, true);
  // A field that fails its check is answered as a wrong login and not with the field's own error.
  if (!id.ok() || !pwd.ok()) {
    checkAgainstNothing(typedPassword);
    Login out;
    out.message = wrongLoginMessage();
    return out;
  }
  bool legacy = false;
  Login out = signIn(db, id.value, pwd.value, false, &legacy);
  if (legacy) out = signIn(db, id.value, pwd.value, true, &legacy);
  return out;
}

// For a caller without a transaction of its own. It only reads, so it ends with a rollback whether
// or not the actor still holds.
Outcome recheckActor(Database& db, const Actor& a) {
  if (!a.verified) return fail(refusedMessage());
  QString err;
  if (!db.begin(&err, false)) return fail(err);
  const Outcome me = confirmActor(db, a);
  db.rollback();
  return me;
}

Outcome addUser(Database& db, const Actor& a, const NewUser& typed) {
  Checked c = checkNewUser(typed, true);
  if (!c.error.isEmpty()) return fail(c.error);
  if (!a.verified) return fail(refusedMessage());
  QString err;
  const QString hash = storedHash(db, c.u.password, &err);
  if (hash.isEmpty()) return fail(err);
  if (!db.begin(&err)) return fail(err);
  if (const Outcome me = confirmActor(db, a); !me.ok) return abandon(db, me);
  // The right is asked for the user as he would become, with the new ID and level, since no row
  // exists yet.
  if (!allowed(a, Action::AddUser, StoredUser{c.u.id, c.u.level})) return abandon(db, refusedMessage());
  // A student's prefix is not looked at: insertUser writes no scope row for level 0.
  if (c.u.level > 0) {
    switch (givenPrefix(a, c.u.level, c.u.prefix)) {
      case GivenPrefix::Empty:
        return abandon(db, QStringLiteral("一级管理员必须有学号前缀！"));
      case GivenPrefix::Beyond:
        return abandon(db, QStringLiteral("学号前缀超出了您的管理范围！"));
      case GivenPrefix::Fits:
        break;
    }
  }
  Result r;
  // No user found is the good case here, but a failed query looks the same until r.ok is tested on
  // the next line.
  if (storedUser(db, c.u.id, &r)) return abandon(db, QStringLiteral("该学号已存在！"));
  if (!r.ok) return abandon(db, r.error);
  // The root account's ID, its row gone: whoever took it would be root.
  bool ok = false;
  if (metaValue(db, QStringLiteral("RootUserID"), &ok) == c.u.id)
    return abandon(db, QStringLiteral("该学号是根帐户的学号，不能用于新用户！"));
  if (!ok) return abandon(db, failureMessage());
  r = insertUser(db, c.u, hash);
  if (!r.ok) return abandon(db, r.error);
  if (!db.commit(&err)) return fail(err);
  return {true, QStringLiteral("添加用户成功！")};
}

Outcome setPassword(Database& db, const Actor& a, const QString& typedId, const QString& current,
                    const QString& typedNew) {
  const Field id = checkField(typedId, QStringLiteral("学号"), kIdWidth, true);
  if (!id.ok()) return fail(id.error);
  const Field pwd = checkField(typedNew, QStringLiteral("新密码"), kPasswordWidth, true);
  if (!pwd.ok()) return fail(pwd.error);
  // Decides what gives the right: one's own password needs the old one, which is checked below,
  // while for another user the old password may be empty and allowed decides alone.
  const bool own = id.value == a.StuID;
  const Field old = checkField(current, QStringLiteral("原密码"), kPasswordWidth, own);
  if (!old.ok()) return fail(old.error);
  QString err;
  const QString hash = storedHash(db, pwd.value, &err);
  if (hash.isEmpty()) return fail(err);
  if (!db.begin(&err)) return fail(err);
  if (const Outcome me = confirmActor(db, a); !me.ok) return abandon(db, me);
  Result r = db.query(QStringLiteral("SELECT UserID, Ifadmin, Pwd FROM ") + sqlName(kUserInfo) + QStringLiteral(" WHERE ") +
                          db.eq(QStringLiteral("UserID")),
                      {id.value});
  if (!r.ok) return abandon(db, r.error);
  // Only someone who may list users learns that the ID does not exist; others get the general
  // refusal.
  if (r.rows.empty())
    return abandon(db, allowed(a, Action::ListUsers) ? QStringLiteral("该学号的用户不存在！") : refusedMessage());
  const StoredUser target{r.rows.front().at(0).toString(), levelOf(r.rows.front().at(1))};
  if (!allowed(a, Action::SetPassword, target)) return abandon(db, refusedMessage());
  if (own) {
    // Compared with the hash read in this transaction, after the actor was confirmed.
    const PasswordCheck check = checkStored(db, r.rows.front().at(2).toString(), old.value);
    if (check == PasswordCheck::Wrong) return abandon(db, QStringLiteral("原密码不正确！"));
    if (check == PasswordCheck::Failed) return abandon(db, failureMessage());
  }
  r = db.exec(
      QStringLiteral("UPDATE ") + sqlName(kUserInfo) + QStringLiteral(" SET Pwd = ? WHERE ") + db.eq(QStringLiteral("UserID")),
      {hash, id.value}, 1);
  if (!r.ok) return abandon(db, r.error);
  if (!db.commit(&err)) return fail(err);
  return {true, QStringLiteral("密码已修改。")};
}

Outcome setSuperAdmin(Database& db, const Actor& a, const QString& typedId) {
  const Field id = checkField(typedId, QStringLiteral("学号"), kIdWidth, true);
  if (!id.ok()) return fail(id.error);
  if (!a.verified || !a.root) return fail(refusedMessage());
  QString err;
  if (!db.begin(&err)) return fail(err);
  if (const Outcome me = confirmActor(db, a); !me.ok) return abandon(db, me);
  Result r;
  if (!storedUser(db, id.value, &r)) return abandon(db, r.ok ? QStringLiteral("该学号的用户不存在！") : r.error);
  // The key holds one ID, so this replaces the previous super administrator. His Actor still says
  // `super`, so his next confirmActor answers that the login has expired; that includes root
  // himself when he held the role and names another.
  r = setMetaValue(db, QStringLiteral("SuperAdminID"), id.value);
  if (!r.ok) return abandon(db, r.error);
  if (!db.commit(&err)) return fail(err);
  return {true, QStringLiteral("超级管理员已设定。")};
}

QString noSuchUserMessage(const QString& id) { return QStringLiteral("没有学号为 %1 的用户！").arg(id); }

namespace {

// A column of the row being modified: the value as stored and as the list
// showed it (trimmed), and what the teacher typed.
struct EditedColumn {
  // `typed` against `shown` tells what the teacher changed, `stored` against `shown` what somebody
  // else changed, and `stored` goes into the WHERE of the update.
  const char* column;
  QVariant stored;
  QString shown, typed;
};

// "column = ?" for a stored value, "column IS NULL" for a missing one.
QString holds(const Database& db, const EditedColumn& c, std::vector<QVariant>& params) {
  const QString column = QLatin1String(c.column);
  // In SQL "column = NULL" is never true, so a missing value needs its own test and binds nothing.
  // Otherwise the value is pushed together with its "?", so calls must follow the order of the
  // conditions in the statement.
  if (c.stored.isNull()) return column + QStringLiteral(" IS NULL");
  params.push_back(c.stored);
  return db.eq(column);
}

}  // namespace

// Guards against overwriting another's change twice. First the stored row is compared with what
// the list showed, then the UPDATE repeats the stored values in its WHERE. If the class was shown
// as "A1" and became "A2" before the row is read, the comparison catches it; if it changes after
// the read, the update finds no row. Both end with the same message and nothing written.
Modified modifyUser(Database& db, const Actor& a, const UserEdit& typed, const ShownUser& shown) {
  Modified out;
  auto refuse = [&out](const QString& m) {
    out.outcome = fail(m);
    return out;
  };
  auto abandonWith = [&out, &db](const Outcome& o) {
    out.outcome = abandon(db, o);
    return out;
  };
  struct Box {
    const QString* typed;
    const char* label;
    int width;
    bool required;
  };
  const Box boxes[] = {
      {&typed.id, "学号", kIdWidth, true},
      {&typed.name, "姓名", kTextWidth, true},
      {&typed.department, "系别", kTextWidth, false},
      {&typed.cls, "班级", kTextWidth, false},
      {&typed.administrator, "是否管理员", kTextWidth, true},
      // Only root's box is read: anyone else's stays out of the write.
      {a.root ? &typed.newPassword : nullptr, "密码", kPasswordWidth, false},
  };
  QString values[6];
  for (int i = 0; i < 6; ++i) {
    // A skipped password box leaves its value empty, which below means that the password stays.
    if (!boxes[i].typed) continue;
    const Field f = checkField(*boxes[i].typed, QString::fromUtf8(boxes[i].label), boxes[i].width, boxes[i].required);
    if (!f.ok()) return refuse(f.error);
    values[i] = f.value;
  }
  const QString &id = values[0], &password = values[5];
  // Any other text would silently demote an administrator.
  if (values[4] != QStringLiteral("是") && values[4] != QStringLiteral("否"))
    return refuse(QStringLiteral("是否管理员只能填“是”或“否”！"));
  const bool administrator = values[4] == QStringLiteral("是");
  if (!a.verified) return refuse(refusedMessage());
  QString err, hash;
  if (!password.isEmpty()) {
    // Hashed only when there is a new password; an empty `hash` later keeps Pwd out of the update.
    hash = storedHash(db, password, &err);
    if (hash.isEmpty()) return refuse(err);
  }
  if (!db.begin(&err)) return refuse(err);
  if (const Outcome me = confirmActor(db, a); !me.ok) return abandonWith(me);
  Result r;
  const std::optional<StoredUser> target = storedUser(db, id, &r);
  if (!target) return abandonWith(fail(r.ok ? noSuchUserMessage(id) : r.error));
  // Someone who may list users is told that the target is an administrator; anyone else gets only
  // the general refusal.
  const QString adminRefusal = allowed(a, Action::ListUsers) ? QStringLiteral("只有超级管理员才能修改其他管理员信息！")
                                                             : refusedMessage();
  if (!allowed(a, Action::Modify, *target))
    return abandonWith(fail(target->level != 0 ? adminRefusal : refusedMessage()));
  // `row` points into `r`, which the update overwrites, so `columns` takes copies of the values
  // needed.
  const Row& row = r.rows.front();
  const EditedColumn columns[] = {{"UserName", row.at(2), shown.name, values[1]},
                                  {"Department", row.at(3), shown.department, values[2]},
                                  {"Class", row.at(4), shown.cls, values[3]}};
  // The row must still be the one the teacher saw: another's change since
  // is his to see before anything is written over it.
  bool same = (target->level != 0) == shown.administrator;
  // The list shows trimmed text, so the stored value is trimmed for the comparison; NULL reads as
  // an empty text.
  for (const EditedColumn& c : columns) same = same && trimmed(c.stored.toString()) == c.shown;
  if (!same) return abandonWith(fail(changedMeanwhileMessage()));
  const int level = levelAfterChoice(target->level, administrator);
  if (level != target->level) {
    // These tests stand inside the level change, so root's and one's own other details can still
    // be edited.
    if (target->root) return abandonWith(fail(QStringLiteral("不能取消根帐户的管理员身份！")));
    if (target->id == a.StuID) return abandonWith(fail(QStringLiteral("不能修改自己的管理员身份！")));
    // The right is needed for both the level the user has and the one he would get, so passing one
    // of the two is not enough.
    if (!allowed(a, Action::ChangeLevel, *target) || !allowed(a, Action::ChangeLevel, StoredUser{target->id, level}))
      return abandonWith(fail(adminRefusal));
  }
  // Only what the teacher changed, and only on the row as read above.
  QStringList set;
  std::vector<QVariant> params;
  // Compared with what was shown and not with what is stored: a class stored as "A1 " and shown
  // and typed as "A1" is left alone, and so is a NULL whose box stayed empty.
  for (const EditedColumn& c : columns)
    if (c.typed != c.shown) {
      set << QLatin1String(c.column) + QStringLiteral(" = ?");
      params.push_back(c.typed);
    }
  // A promotion writes only the level here. Without a scope row readRoles gives the new
  // administrator a prefix that reaches no ID but his own.
  if (level != target->level) {
    set << QStringLiteral("Ifadmin = ?");
    params.push_back(level);
  }
  if (!hash.isEmpty()) {
    set << QStringLiteral("Pwd = ?");
    params.push_back(hash);
  }
  // With nothing changed no update runs, and the answer is still success.
  if (!set.isEmpty()) {
    QString sql = QStringLiteral("UPDATE ") + sqlName(kUserInfo) + QStringLiteral(" SET ") +
                  set.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + db.eq(QStringLiteral("UserID"));
    // The values follow the placeholders: first those of SET, then the ID, the stored columns and
    // the level.
    params.push_back(id);
    for (const EditedColumn& c : columns) sql += QStringLiteral(" AND ") + holds(db, c, params);
    // COALESCE matches levelOf, so a row with a NULL level is found when the level was read as 0.
    sql += QStringLiteral(" AND COALESCE(Ifadmin, 0) = ?");
    params.push_back(target->level);
    // No row changed means that the row no longer matches what was read; any other count but one
    // is treated as a failure. Both roll back.
    r = db.exec(sql, params);
    if (!r.ok) return abandonWith(fail(r.error));
    // A server that let another writer change the row since it was read.
    if (r.affected != 1) return abandonWith(fail(r.affected == 0 ? changedMeanwhileMessage() : failureMessage()));
  }
  if (level == 0 && target->level != 0) {
    // A former administrator keeps no reach that a later promotion would
    // bring back unseen.
    r = db.exec(QStringLiteral("DELETE FROM ") + kScope + QStringLiteral(" WHERE ") + db.eq(QStringLiteral("AdminID")),
                {id});
    if (!r.ok) return abandonWith(fail(r.error));
  }
  if (!db.commit(&err)) return refuse(err);
  out.outcome = {true, QStringLiteral("修改信息成功！")};
  // The checked values go back to the caller rather than the typed ones, and only after the
  // commit.
  out.name = values[1];
  out.department = values[2];
  out.cls = values[3];
  out.level = level;
  return out;
}

}  // namespace rec
