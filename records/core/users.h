#pragma once
// Users: the first account, login, adding a user, setting a password. Each
// runs in one transaction that re-reads the rows it decides on.
#include <QString>

#include "records/core/database.h"
#include "records/core/rights.h"

namespace rec {

// What a set-up or add-user window collects, as typed.
struct NewUser {
  QString id, name, password, department, cls;
  int level = 0;
  QString prefix;  // administrators: the IDs they may reach
};

struct Outcome {
  bool ok = false;
  QString message;  // for the user, success or failure
  // Refused because the actor's stored row no longer gives the rights his
  // login gave (deleted, level or reach changed): his session is over.
  bool expired = false;
};

struct Login {
  bool ok = false;
  QString message;
  Actor actor;
};

QString wrongLoginMessage();
QString refusedMessage();
QString expiredMessage();

// Every action, in its own transaction and beside its target: the actor's
// row, level, reach and roles as stored now must be those his login read.
// Otherwise the action is refused with `expired` set.
Outcome confirmActor(Database& db, const Actor& a);
// The same for an action that touches nothing else (exporting what a window
// shows), in a transaction of its own that only reads.
Outcome recheckActor(Database& db, const Actor& a);

// True when user_info holds no row; `ok` false on a database failure.
bool noUsers(Database& db, bool* ok);
// The root account, on a database without users.
Outcome createRoot(Database& db, const NewUser& u);
Login login(Database& db, const QString& typedId, const QString& typedPassword);
// An administrator he creates gets a reach within his own (root excepted),
// and a level-1 administrator always a prefix.
Outcome addUser(Database& db, const Actor& a, const NewUser& u);
// Own password: `current` must be right. Root sets another user's password
// without it.
Outcome setPassword(Database& db, const Actor& a, const QString& typedId, const QString& current,
                    const QString& typedNew);
// Root names the super administrator (an existing user ID).
Outcome setSuperAdmin(Database& db, const Actor& a, const QString& typedId);

// The user list's six boxes, as typed. `administrator` is the box reading
// "是" or "否"; `newPassword` counts for the root account only, and empty
// keeps the stored hash.
struct UserEdit {
  QString id, name, newPassword, department, cls, administrator;
};
// What the list showed of that row when the teacher set about changing it.
struct ShownUser {
  QString name, department, cls;
  bool administrator = false;
};
// The row as written, for the list to show.
struct Modified {
  Outcome outcome;
  QString name, department, cls;
  int level = 0;
};
// Rewrites exactly one user_info row, decided on the row as stored: only
// the values that differ from what was shown are written, and only while
// the row still holds what was shown (another teacher's change since is
// never overwritten unseen).
Modified modifyUser(Database& db, const Actor& a, const UserEdit& typed, const ShownUser& shown);
QString noSuchUserMessage(const QString& id);
QString changedMeanwhileMessage();

}  // namespace rec
