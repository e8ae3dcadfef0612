#pragma once
// The records connection: one object per open connection, closed when it is
// destroyed. Every statement passes its values as bound parameters; table
// and column names come from the catalogue. A failure is always a result
// with a message, never an empty answer, and the message never quotes SQL.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "records/core/dberror.h"
#include "records/core/settings.h"

namespace rec {

using Row = std::vector<QVariant>;

struct Result {
  bool ok = false;
  QString error;          // for the user; empty when ok
  Fault fault = Fault::Other;  // what the engine's error meant, when not ok
  std::vector<Row> rows;  // selects
  qint64 affected = -1;   // writes
};

// The message shown for every database failure.
QString failureMessage();

// The ODBC connection string for SQL Server through FreeTDS; every value is
// braced, so a ";" or "}" in it cannot start another key.
QString sqlServerConnectionString(const Settings& s, const QString& password);
// The same for PostgreSQL through the ODBC driver the settings name.
QString postgresOdbcConnectionString(const Settings& s, const QString& password);

// Only `quilora-records --init-db` and the settings window create a
// database; everything else opens one that exists and holds the records.
// The student program's login on a server may only run the records'
// functions: Student asks one of them whether the catalog holds the records.
enum class Opening { Existing, Create, Student };

// Where the settings say the records are, for messages: the SQLite file, or
// the catalog on its server.
QString databaseLocation(const Settings& s);

class Database {
 public:
  // Opens the database the settings name. `password` overrides the stored
  // one for the server engines. Existing: a missing file or directory, or a
  // database without the records' meta row, is a failure whose message
  // says where the program looked, and nothing is created. Create: a new
  // SQLite file (and its directory) is made, readable by its owner only, or
  // a file or catalog that holds no table but the records' own is used; one
  // holding any other table is refused, naming it, and nothing is written.
  // Nothing and a message on failure (the engine's own error decides it).
  static std::unique_ptr<Database> open(const Settings& s, const QString& password, QString* error,
                                        Opening how = Opening::Existing);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Engine engine() const { return engine_; }
  const Settings& settings() const { return settings_; }
  // "column = ?" comparing exactly: SQL Server's usual collations ignore
  // letter case, so its comparisons name a binary one.
  QString eq(const QString& column) const;
  QSqlDatabase handle() const;

  Result query(const QString& sql, const std::vector<QVariant>& params = {});
  // A write; `expected` >= 0 makes any other count of affected rows a failure.
  Result exec(const QString& sql, const std::vector<QVariant>& params = {}, qint64 expected = -1);

  // A write transaction (SQLite takes its write lock at once, so two
  // processes never deadlock upgrading a read lock), or with `write` false
  // one that only reads and so never waits for a writer.
  bool begin(QString* error, bool write = true);
  bool commit(QString* error);
  void rollback();

  // Called with true when a write transaction has to wait for another
  // program to let go of the database, and with false when the wait ends.
  void setWaitNotice(std::function<void(bool)> notice) { waitNotice_ = std::move(notice); }

  // Test hooks: the n-th statement from now fails (0: none); every write
  // fails as the engine does when it answers `nativeCode` (empty: none).
  void failNthStatement(int n) { failAt_ = n; }
  void failWritesWith(const QString& nativeCode) { failWrites_ = nativeCode; }

 private:
  Database(const Settings& s, QString name) : engine_(s.engine), settings_(s), name_(std::move(name)) {}
  Result run(const QString& sql, const std::vector<QVariant>& params, bool select);
  // A statement of transaction control: never counted by the test hooks.
  Result control(const QString& sql);
  Result failure(Fault f) const;
  Result failure(const QSqlError& e, const QSqlQuery* q) const;
  // What open() checks before anything is written: every table the
  // database holds, as "name" or "schema.name".
  Result tableNames();
  bool beginWrite(QString* error);
  Engine engine_;
  Settings settings_;
  QString name_;
  int failAt_ = 0;
  QString failWrites_;
  std::function<void(bool)> waitNotice_;
};

}  // namespace rec
