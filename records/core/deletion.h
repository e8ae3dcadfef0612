#pragma once
// Deleting users: every table of the catalogue's deletion order in one
// transaction, user_info last, so a failure anywhere leaves everything as it
// was and a reused ID never inherits old results.
#include <QString>

#include "records/core/database.h"
#include "records/core/rights.h"
#include "records/core/users.h"

namespace rec {

Outcome deleteUser(Database& db, const Actor& a, const QString& typedId);
// Every user of a class within a department.
Outcome deleteClass(Database& db, const Actor& a, const QString& typedClass, const QString& typedDepartment);

}  // namespace rec
