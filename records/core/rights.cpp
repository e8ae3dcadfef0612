#include "records/core/rights.h"

#include "records/core/fields.h"

namespace rec {
namespace {

bool own(const Actor& a, const std::optional<StoredUser>& t) { return t && t->id == a.StuID; }

// Another administrator's data belongs to the super administrator alone.
bool mayTouch(const Actor& a, const StoredUser& t) { return a.super || t.level == 0 || t.id == a.StuID; }

bool administrator(const Actor& a) { return a.CurUserLevel == 1 || a.CurUserLevel == 2; }

}  // namespace

bool reaches(const Actor& a, const StoredUser& t) {
  if (a.CurUserLevel == 2 && a.root) return true;
  if (a.CurUserLevel == 2) return t.level != 2 && t.id.startsWith(a.CurIDPrefix);
  if (a.CurUserLevel == 1) return t.level == 0 && t.id.startsWith(a.CurIDPrefix);
  return false;
}

void appendReach(const Actor& a, const QString& idColumn, const QString& levelColumn, QString& sql,
                 std::vector<QVariant>& params) {
  if (a.root && a.CurUserLevel == 2) return;
  const QString level = QStringLiteral("COALESCE(") + levelColumn + QStringLiteral(", 0)");
  sql += a.CurUserLevel == 2 ? QStringLiteral(" AND ") + level + QStringLiteral(" <> 2")
                             : QStringLiteral(" AND ") + level + QStringLiteral(" = 0");
  sql += QStringLiteral(" AND ") + idColumn + QStringLiteral(" LIKE ? ESCAPE '!'");
  params.push_back(likePrefix(a.CurIDPrefix));
}

bool allowed(const Actor& a, Action action, const std::optional<StoredUser>& t) {
  if (!a.verified) return false;
  switch (action) {
    case Action::Export:
      return true;
    case Action::StudentReport:
      return own(a, t) || (administrator(a) && t && reaches(a, *t));
    case Action::ListUsers:
    case Action::ClassReport:
    case Action::Grades:
      return administrator(a) && (!t || reaches(a, *t));
    case Action::SetPassword:
      return own(a, t) || (a.root && administrator(a) && t && reaches(a, *t) && mayTouch(a, *t));
    case Action::DeleteUser:
    case Action::DeleteClass:
      // Without the account the meta table names, nobody would be root, and
      // whoever took its ID next would be.
      if (t && t->root) return false;
      [[fallthrough]];
    case Action::Modify:
      return administrator(a) && t && (own(a, t) || reaches(a, *t)) && mayTouch(a, *t);
    case Action::ChangeLevel:
      // Level 1 reaches students only, so any level he gave would leave his
      // reach; checked for the row before and after the change. Root stays
      // an administrator.
      return a.CurUserLevel == 2 && t && !t->root && !own(a, t) && reaches(a, *t) && mayTouch(a, *t);
    case Action::AddUser:
      return administrator(a) && t && !own(a, t) && reaches(a, *t) && mayTouch(a, *t);
  }
  return false;
}

GivenPrefix givenPrefix(const Actor& a, int level, const QString& prefix) {
  if (level == 1 && prefix.isEmpty()) return GivenPrefix::Empty;
  if (a.root && a.CurUserLevel == 2) return GivenPrefix::Fits;
  return prefix.startsWith(a.CurIDPrefix) ? GivenPrefix::Fits : GivenPrefix::Beyond;
}

int levelAfterChoice(int stored, bool administrator) {
  if (administrator) return stored == 0 ? 1 : stored;
  return 0;
}

}  // namespace rec
