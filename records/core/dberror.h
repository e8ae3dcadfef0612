#pragma once
// What a failed connection or statement means for whoever sits at the
// program. The engine's own error decides it: SQLite's result code with the
// system's errno (and, where SQLite gives up with a bare "cannot open", the
// file system the file lies on), a server's SQLSTATE or error number. Each
// condition has its own message naming the file or the server; only what
// none of them explains is the plain failure message.
#include <QString>

#include "records/core/settings.h"

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace rec {

enum class Fault {
  Other,        // none of the below: the plain failure message
  Missing,      // the SQLite file or its directory is not there
  NotRecords,   // the database opens but holds no records
  Unreachable,  // no connection to the server, or it refused the login
  DiskFull,
  ReadOnly,
  Permission,
  Locked,  // another program held the database past the wait
};

// An engine's answer, as the drivers report it.
struct EngineError {
  QString code;      // SQLite's extended result code, PostgreSQL's SQLSTATE,
                     // SQL Server's error number
  QString sqlState;  // the SQLSTATE an ODBC driver gave, where it gave one
  int osErrno = 0;   // SQLite: the errno of its last failed system call
  bool fileSystemReadOnly = false, fileSystemFull = false;  // SQLite's file's
};

Fault faultOf(Engine e, const EngineError& err);

// The message of a fault for the database the settings name.
QString faultMessage(Fault f, const Settings& s);

// A file of the SQLite database that could not be made: the system's errno
// and the file system at `path`.
EngineError fileError(int osErrno, const QString& path);

// What the drivers tell of the last failure of `q` (or, without a query, of
// the connection itself) on `db`.
EngineError engineError(const QSqlDatabase& db, const QSqlError& e, const QSqlQuery* q, const Settings& s);

}  // namespace rec
