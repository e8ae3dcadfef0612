#pragma once
// Who may do what. Every action of the records goes through allowed(); the
// target is always the row as stored, read in the transaction of the action,
// never what a grid or a box shows.
#include <QString>
#include <QVariant>
#include <vector>
#include <optional>

namespace rec {

// The current user, as a verified login made him: CurUserLevel is his
// stored Ifadmin (0 student, 1 or 2 administrator), CurIDPrefix binds which
// IDs an administrator reaches (his admin_scope row).
struct Actor {
  QString StuID, StuName, StuClass;
  int CurUserLevel = 0;
  QString CurIDPrefix;
  bool root = false;   // the ID the meta table names as root
  bool super = false;  // the ID it names as super administrator
  bool verified = false;
};

struct StoredUser {
  QString id;
  int level = 0;
  bool root = false;  // the account the meta table names as root
};

enum class Action {
  ListUsers,
  StudentReport,  // one student's results; the target is that student
  ClassReport,
  Grades,
  Modify,
  SetPassword,
  ChangeLevel,
  AddUser,  // the target is the row to be added
  DeleteUser,   // never the root account, not even by root
  DeleteClass,  // checked once per member of the class
  Export,
};

// The user list's filter: which stored rows an administrator reaches at all.
bool reaches(const Actor& a, const StoredUser& t);
// The same filter as a condition on user_info rows (empty for root): appends
// " AND ..." on `levelColumn` and `idColumn` to `sql` and its values to
// `params`, so a statement returns only rows that reaches() accepts.
void appendReach(const Actor& a, const QString& idColumn, const QString& levelColumn, QString& sql,
                 std::vector<QVariant>& params);
bool allowed(const Actor& a, Action action, const std::optional<StoredUser>& target = std::nullopt);

// The ID prefix an actor gives a new administrator of `level`: a level-1
// administrator always has one, and nobody but root gives a reach beyond
// his own.
enum class GivenPrefix { Fits, Empty, Beyond };
GivenPrefix givenPrefix(const Actor& a, int level, const QString& prefix);

// The stored level after the administrator box of a modify: a level stays
// as it is unless being an administrator changes.
int levelAfterChoice(int stored, bool administrator);

}  // namespace rec
