#pragma once
// What the student program may do on a server engine, enforced by the
// database: its login (kStudentLogin) may run four functions of the records
// and nothing else. Each runs with its owner's rights (SECURITY DEFINER on
// PostgreSQL, ownership chaining of stored procedures on SQL Server) and
// checks the student's own ID and password inside the database:
//   quilora_schema_version()   whether the catalog holds the records
//   quilora_login              the student's name, class and level
//   quilora_store_result       one result and its paper, for himself
//   quilora_set_password       his own password, knowing the old one
// The teacher program keeps the administrator's login, which owns the
// tables and these functions; the hashing and checking of passwords are the
// database's too (quilora_hash, quilora_check), so both programs store what
// the other checks.
#include <QString>
#include <QStringList>

#include "records/core/database.h"

namespace rec {

inline constexpr const char* kStudentLogin = "quilora_student";

// The version of the functions below; a database whose meta table names
// another has them made again by the migration.
inline constexpr int kAccessVersion = 1;

// The statements that make the functions, for the schema the tables are in
// and the one pgcrypto is in (PostgreSQL), each run on its own. SQLite has
// none.
QStringList accessDdl(Engine e, const QString& schema, const QString& cryptoSchema);

// Gives the student login its grants and takes every other right from it
// and from everyone (PUBLIC): run by --init-db. Creates the login where the
// administrator's login may. What is left to a database administrator is
// returned, one note a line; `ok` false only when the database failed.
struct AccessSetup {
  bool ok = false;
  QString error;
  QStringList dbaNotes;
};
AccessSetup setUpStudentAccess(Database& db);

}  // namespace rec
