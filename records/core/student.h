#pragma once
// The student program's three actions on the records: logging in, storing
// a result for himself and changing his own password. On SQLite they are
// the records' own statements, and the file's permissions are the boundary.
// On a server they are the database's functions (records/core/access.h),
// the only thing the student login may run: each call carries the student's
// ID and password, which the database checks, so whatever program sends it,
// nobody stores a result for another, reads a hash or sets another's
// password. Connections for them are opened with Opening::Student.
#include <QString>

#include "records/core/database.h"
#include "records/core/scores.h"
#include "records/core/users.h"

namespace rec {

Login studentLogin(Database& db, const QString& typedId, const QString& typedPassword);

// `password` is the one the student logged in with (a server checks it
// again); refused with `expired` set when the login no longer holds: the ID
// is gone, the password changed, or the level is another.
Outcome storeStudentResult(Database& db, const Actor& a, const QString& password, const StoredResult& r);

// Without a login: the ID and the old password must log in.
Outcome setStudentPassword(Database& db, const QString& typedId, const QString& typedOld, const QString& typedNew);

}  // namespace rec
