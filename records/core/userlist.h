#pragma once
// The user list's query: the users one kind and its typed values select,
// within the viewer's reach (level and ID prefix in the statement itself,
// and again row by row). Every typed value is checked before any statement
// runs; the window only shows the rows.
#include <QString>
#include <vector>

#include "records/core/database.h"
#include "records/core/rights.h"
#include "records/core/users.h"

namespace rec {

// The query screen's kind ("UserID", "UserName", "Department", "Class")
// and its four boxes as typed.
struct UserQuery {
  QString QryType, QryUserID, QryUserName, QryDepartment, QryClass;
};

struct ListedUser {
  QString id, name, department, cls;
  int level = 0;
};

struct UserList {
  Outcome outcome;                // ok, or why there is no list
  std::vector<ListedUser> users;  // in UserID order
};

// Whether `kind` is one of the four kinds of the user list.
bool userQueryKind(const QString& kind);

UserList listUsers(Database& db, const Actor& a, const UserQuery& q);

}  // namespace rec
